/*
 * Edits the document types in a grid and stores them as a whole. FormActivate loads the rows on
 * show, and from then on the grid is the working copy: the delete and arrow buttons read it into a
 * doktyp::Grid, let a doktyp function change that, and write it back. Edits, switches and moves
 * set changed_, which decides whether OK stores anything and whether closing asks first. An open
 * cell editor is closed before the rows or changed_ are used, so that the last typing counts.
 * DialogOk carries the outcome outside: 1 after a successful save, otherwise 0.
 */
#include "foundation/MainGlobals.h"
#include "documents/DocumentDialogs.h"
#include "documents/TpFrmDokTyp2.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundationui/WebAddresses.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/StringGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

QString text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

std::string interfaceLanguage() { return InterfaceLanguage(); }

// Row 0 holds the titles, so the type at index n of a doktyp::Grid sits in grid row n + 1.
constexpr int kRows = doktyp::kMaxTypes + 1;
// A width of 0 means that DokTyp_laden sets none; this is column 5, which it hides.
constexpr int kWidths[7] = {14, 210, 210, 210, 30, 0, 30};

}  // namespace

TpFrmDokTyp2::TpFrmDokTyp2(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmDokTyp2");
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    pLTitel->setGeometry(16, 8, 300, 24);
    pAdvCGDokTyp = new widgets::StringGrid(this);
    pAdvCGDokTyp->setObjectName("pAdvCGDokTyp");
    pAdvCGDokTyp->setGeometry(16, 40, 722, 420);
    pSpeedButton2 = new QToolButton(this);
    pSpeedButton2->setObjectName("pSpeedButton2");
    pSpeedButton2->setArrowType(Qt::UpArrow);
    pSpeedButton1 = new QToolButton(this);
    pSpeedButton1->setObjectName("pSpeedButton1");
    pSpeedButton1->setArrowType(Qt::DownArrow);
    pBBloeschen = new QPushButton(this);
    pBBloeschen->setObjectName("pBBloeschen");
    pBBok = new QPushButton(this);
    pBBok->setObjectName("pBBok");
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setObjectName("pBBzurueck");
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setObjectName("pLMDCaptionButtons1");
    pLMDCaptionButtons1->setText("?");

    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBloeschen, &QPushButton::clicked, this, [this] { pBBloeschenClick(); });
    connect(pSpeedButton1, &QToolButton::clicked, this, [this] { pSpeedButton1Click(); });
    connect(pSpeedButton2, &QToolButton::clicked, this, [this] { pSpeedButton2Click(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });

    widgets::GridOptions o = pAdvCGDokTyp->options();
    o.editing = true;
    o.alwaysEdit = true;
    o.advanceOnEnter = true;
    o.tabs = true;
    pAdvCGDokTyp->setOptions(o);
    pAdvCGDokTyp->onEditChange = [this](int, int, const std::string&) { changed_ = true; };
    // The editor opens on every cell the cursor enters: only a changed value counts as an edit,
    // or leaving the window without typing would store the list and ask for a restart.
    pAdvCGDokTyp->onCellValidate = [this](int, int, std::string& value, bool&) {
        if (value != pAdvCGDokTyp->editStartText()) changed_ = true;
    };
    pAdvCGDokTyp->onCheckBoxClick = [this](int, int, bool) { changed_ = true; };
    // Only the three designation columns take text. Columns 4 and 6 are check boxes and report
    // through onCheckBoxClick instead.
    pAdvCGDokTyp->onCanEditCell = [](int col, int, bool& canEdit) { canEdit = col >= 1 && col <= 3; };
    pAdvCGDokTyp->onGetEditorType = [](int col, int, widgets::CellEditor& editor) {
        editor.type = col >= 1 && col <= 3 ? widgets::EditorType::Normal : widgets::EditorType::None;
    };
    pAdvCGDokTyp->onGetAlignment = [](int col, int, Qt::Alignment& a) {
        if (col == 4 || col == 6) a = Qt::AlignCenter;
    };
    documentdialogs::ShowCutTexts(pAdvCGDokTyp);

    // FormCreate sets the captions; ApplyOpenerSize then places the buttons, which have had no
    // geometry up to here.
    FormCreate();
    ApplyOpenerSize(JoxAppData().ReadBool("Allgemein", "KdMehrsprachig", false));
}

// In the wide form the arrows follow the grid's right edge, 16 + 722 + 12 = 750. In the narrow
// form they stand at a fixed 463, well right of the grid's end at 366.
void TpFrmDokTyp2::ApplyOpenerSize(bool multilingual) {
    const int width = multilingual ? 807 : 570;
    const int gridWidth = multilingual ? 722 : 350;
    resize(width, 520);
    pAdvCGDokTyp->setGeometry(16, 40, gridWidth, 420);
    const int arrows = multilingual ? 16 + gridWidth + 12 : 463;
    pSpeedButton2->setGeometry(arrows, 200, 28, 28);
    pSpeedButton1->setGeometry(arrows, 236, 28, 28);
    pBBloeschen->setGeometry(multilingual ? 480 : 360, 474, 90, 28);
    pBBok->setGeometry(multilingual ? 590 : 460, 474, 90, 28);
    pBBzurueck->setGeometry(16, 474, 90, 28);
    pLMDCaptionButtons1->setGeometry(width - 36, 8, 24, 24);
}

void TpFrmDokTyp2::FormCreate() {
    JoxLogfile::ShowVideoTopic("GRUND03");
    DialogOk = 0;
    setWindowTitle(text("T_281"));
    pBBok->setText(text("T_90"));
    pBBloeschen->setText(text("T_79"));
    pBBzurueck->setText(text("T_7"));
    pLTitel->setText(text("T_257"));
}

void TpFrmDokTyp2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmDokTyp2::FormActivate() {
    DialogOk = 0;
    DokTyp_laden();
    // Cleared after the load, so that nothing the filling of the grid may have set counts as an
    // edit of the user's.
    changed_ = false;
    pAdvCGDokTyp->setFocus();
    pAdvCGDokTyp->setCurrentCell(1, 1);
}

void TpFrmDokTyp2::DokTyp_laden() {
    widgets::StringGrid* g = pAdvCGDokTyp;
    // Column 5 may still be hidden from an earlier load. It is shown while the columns are set up
    // by number and hidden again after the titles are in place.
    g->unhideColumn(5);
    g->setDefaultRowHeight(18);
    g->setRowCount(kRows);
    g->setColCount(7);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 7; ++c)
        if (kWidths[c] > 0) g->setColWidth(c, kWidths[c]);
    g->clearCells();
    const std::string title = IniTexte::Text("T_257", "", 99);
    g->setRowTexts(0, {"", title + " D", title + " F", title + " I", IniTexte::Text("T_2390", "", 99), "",
                       IniTexte::Text("T_2950", "", 99)});
    // The switch columns are as wide as their titles.
    for (int c : {4, 6}) g->widenToTitle(c);
    g->hideColumn(5);
    // The setting is read again on each load, and multilingual_ then tells which columns are
    // shown.
    multilingual_ = JoxAppData().ReadBool("Allgemein", "KdMehrsprachig", false);
    int stored = 0;
    doktyp::Grid rows = doktyp::Load(&stored);
    const int language = doktyp::LanguageIndex(interfaceLanguage());
    // Load reports through stored how many types it found; the count goes along with the rows, the
    // mode and the language so that an empty table can be given the "T_1134" designation.
    doktyp::ApplyEmptyDefault(rows, stored, multilingual_, language, IniTexte::Text("T_1134", "", 99));
    showRows(rows);
    // With one language, only the column of the interface language stays visible. The rows have
    // already been written to all three columns, and GridRows reads all three, so the hidden
    // designations take part in a save.
    if (!multilingual_) {
        for (int i = 0; i < 3; ++i) {
            if (i == language) {
                g->unhideColumn(1 + i);
                // The designation gives up what the two switch columns need beyond it, so both stay
                // in view of the narrow grid.
                const int room = g->width() - 2 * g->frameWidth() -
                                 g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g) - g->colWidth(0) -
                                 g->colWidth(4) - g->colWidth(6);
                // At most 255, less if the room is smaller, but never narrower than the title.
                // With a title of 90, a room of 300 gives 255, 180 gives 180 and 60 gives 90.
                g->setColWidth(1 + i, std::max(g->titleWidth(1 + i), std::min(255, room)));
            } else {
                g->hideColumn(1 + i);
            }
        }
    }
}

// Writes every type row, so rows emptied by a deletion are overwritten as well. It leaves changed_
// alone; the handlers set it themselves after a change.
void TpFrmDokTyp2::showRows(const doktyp::Grid& rows) {
    widgets::StringGrid* g = pAdvCGDokTyp;
    for (int r = 1; r < kRows; ++r) {
        const doktyp::Row& row = rows[r - 1];
        for (int i = 0; i < 3; ++i) g->setCell(1 + i, r, row.names[i]);
        // The rows are shown again after each move or deletion, so a check box is added only where
        // the cell has none yet. Its state is set every time.
        if (!g->hasCheckBox(4, r)) g->addCheckBox(4, r);
        if (!g->hasCheckBox(6, r)) g->addCheckBox(6, r);
        g->setCheckBoxState(4, r, row.bs);
        g->setCheckBoxState(6, r, row.po);
    }
}

// Reads the cells, so an open editor has to be closed first, as the callers here do. Grid row r
// goes to index r - 1, and if the grid has fewer rows than expected, the remaining entries keep
// their initial blank values.
doktyp::Grid TpFrmDokTyp2::GridRows() const {
    doktyp::Grid rows{};
    for (int r = 1; r < kRows && r < pAdvCGDokTyp->rowCount(); ++r) {
        doktyp::Row& row = rows[r - 1];
        for (int i = 0; i < 3; ++i) row.names[i] = pAdvCGDokTyp->cell(1 + i, r);
        row.bs = pAdvCGDokTyp->checkBoxState(4, r);
        row.po = pAdvCGDokTyp->checkBoxState(6, r);
    }
    return rows;
}

bool TpFrmDokTyp2::save() {
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    // Both values are set for success before the attempt and taken back below if Save fails.
    DialogOk = 1;
    changed_ = false;
    if (doktyp::Save(GridRows())) return true;
    // Nothing was stored: no restart, and the edits stay for another try.
    DialogOk = 0;
    changed_ = true;
    return false;
}

void TpFrmDokTyp2::pBBokClick() {
    // Has to come before the test of changed_: closing the editor can run onCellValidate, which
    // may be what marks the last cell as changed.
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    if (!changed_) {
        DialogOk = 0;
        close();
        return;
    }
    // After a failed save the window stays open with the edits in it.
    if (!save()) return;
    // close() runs closeEvent before it returns. The flag keeps the question away during that
    // call, even if changed_ were set again in the meantime.
    saving_ = true;
    close();
    saving_ = false;
}

// Asks nothing here, because closeEvent puts the question for every way of closing that reaches
// it.
void TpFrmDokTyp2::pBBzurueckClick() { close(); }

void TpFrmDokTyp2::pBBloeschenClick() {
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    doktyp::Grid rows = GridRows();
    // DeleteRow is given the grid's row number, which counts the title row as 0, not an index into
    // rows.
    doktyp::DeleteRow(rows, pAdvCGDokTyp->row());
    showRows(rows);
    changed_ = true;
}

void TpFrmDokTyp2::pSpeedButton2Click() {
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    doktyp::Grid rows = GridRows();
    const int from = pAdvCGDokTyp->row();
    const int to = doktyp::MoveUp(rows, from);
    // MoveUp returns the row the type now stands in. The same row back means that nothing moved,
    // so changed_ is left as it was.
    if (to == from) return;
    showRows(rows);
    // The cursor follows the moved type, so repeated clicks carry the same type further.
    pAdvCGDokTyp->setCurrentCell(pAdvCGDokTyp->col(), to);
    changed_ = true;
}

// Works like pSpeedButton2Click, but downwards.
void TpFrmDokTyp2::pSpeedButton1Click() {
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    doktyp::Grid rows = GridRows();
    const int from = pAdvCGDokTyp->row();
    const int to = doktyp::MoveDown(rows, from);
    if (to == from) return;
    showRows(rows);
    pAdvCGDokTyp->setCurrentCell(pAdvCGDokTyp->col(), to);
    changed_ = true;
}

void TpFrmDokTyp2::pLMDCaptionButtons1Click() {
    OpenHelpTopic(52);
}

void TpFrmDokTyp2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        pLMDCaptionButtons1Click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {  // through the close question, like the back button
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmDokTyp2::closeEvent(QCloseEvent* event) {
    // Closing the editor first lets typing in the current cell count for the question below.
    if (pAdvCGDokTyp->isEditing()) pAdvCGDokTyp->hideEditor(true);
    if (changed_ && !saving_) {
        const QRect r = frameGeometry();
        // Yes stores the list. Any other answer lets the window close without storing, and
        // DialogOk keeps its 0.
        if (JoxMessage::Show(766, 1, IniTexte::Text("T_141", "", 99), r.x(), r.y(), r.width(), r.height()) ==
            JoxMessage::kYes)
            save();
    }
    QDialog::closeEvent(event);
}
