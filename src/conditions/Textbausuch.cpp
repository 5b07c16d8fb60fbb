/*
 * Runs the block search: showing the window loads the blocks into a two-column grid, and typing
 * picks a sort order, finds a row and previews it. sortMode_ decides which column holds the
 * number, so it must always match the way the grid was last filled. currentRow_ is the row that
 * counts for preview and OK, kept beside the grid's own cursor. The result leaves through
 * aTextbauNr and DialogOk, and closing the window also closes the database.
 */
#include "foundation/MainGlobals.h"
#include "conditions/Textbausuch.h"

#include "conditions/Textbau.h"
#include "conditions/TextbauStore.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxForm.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/StringGrid.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

QString text(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

constexpr int kRowHeight = 17;

}  // namespace

// Builds the controls without captions or rows; FormActivate supplies both when the window is
// shown.
TpFrmTextbauSuch::TpFrmTextbauSuch(QWidget* owner, char mode, const std::string& startText)
    : QDialog(owner), sortMode_(mode == 'a' ? 2 : 1), startText_(startText) {
    setObjectName("pTextbauSuch");
    new widgets::FormSize(this, "pTextbauSuch");
    resize(760, 470);
    pEEingabe = new QLineEdit(this);
    pEEingabe->setObjectName("pEEingabe");
    pEEingabe->setGeometry(16, 12, 250, 22);
    pRBnum = new QRadioButton(this);
    pRBnum->setGeometry(280, 12, 110, 22);
    pRBalpha = new QRadioButton(this);
    pRBalpha->setGeometry(390, 12, 110, 22);
    pAdvSGTxt = new widgets::StringGrid(this);
    pAdvSGTxt->setObjectName("pAdvSGTxt");
    pAdvSGTxt->setGeometry(16, 42, 390, 370);
    pLMDREText = new widgets::RichEdit(this);
    pLMDREText->setObjectName("pLMDREText");
    pLMDREText->setGeometry(414, 42, 330, 370);
    pLMDREText->setDefaultFont("Arial", 8);
    pBBEdit = new QPushButton("Textbausteine", this);  // not translated
    pBBEdit->setObjectName("pBBEdit");
    pBBEdit->setGeometry(16, 424, 120, 28);
    pBBzurueck = new QPushButton(this);
    pBBzurueck->setGeometry(536, 424, 100, 28);
    pBBok = new QPushButton(this);
    pBBok->setGeometry(644, 424, 100, 28);
    pLMDCaptionButtons1 = new QToolButton(this);
    pLMDCaptionButtons1->setText("?");
    pLMDCaptionButtons1->setGeometry(720, 8, 24, 24);

    widgets::GridOptions o = pAdvSGTxt->options();
    o.editing = false;
    o.rowSelect = true;
    pAdvSGTxt->setOptions(o);
    pAdvSGTxt->onRowChanging = [this](int, int newRow, bool&) { pAdvSGTxtRowChanging(newRow); };
    // Row 0 holds the headings, so a double click there accepts nothing.
    pAdvSGTxt->onDblClickCell = [this](int, int row) {
        if (row >= 1) pBBokClick();
    };
    pAdvSGTxt->onKeyDown = [this](int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            key = 0;
            pBBokClick();
        }
    };

    connect(pEEingabe, &QLineEdit::textChanged, this, [this] { pEEingabeChange(); });
    connect(pRBnum, &QRadioButton::clicked, this, [this] { pRBnumClick(); });
    connect(pRBalpha, &QRadioButton::clicked, this, [this] { pRBalphaClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
    connect(pBBEdit, &QPushButton::clicked, this, [this] { pBBEditClick(); });
    connect(pLMDCaptionButtons1, &QToolButton::clicked, this, [this] { pLMDCaptionButtons1Click(); });
    // The filter sees the keys before the line edit does; eventFilter hands them to
    // pEEingabeKeyDown.
    pEEingabe->installEventFilter(this);
}

void TpFrmTextbauSuch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TpFrmTextbauSuch::closeEvent(QCloseEvent* event) {
    FormClose();
    QDialog::closeEvent(event);
}

// The narrow width of 60 follows the number and 287 the search text: by number they are columns 1
// and 2, by search text the other way round.
void TpFrmTextbauSuch::setColumns() {
    const bool numeric = sortMode_ == 1;
    pAdvSGTxt->setColWidth(0, 16);
    pAdvSGTxt->setColWidth(1, numeric ? 60 : 287);
    pAdvSGTxt->setColWidth(2, numeric ? 287 : 60);
    pAdvSGTxt->setCell(0, 0, "");
    pAdvSGTxt->setCell(1, 0, IniTexte::Text(numeric ? "T_375" : "T_32", "", 99));
    pAdvSGTxt->setCell(2, 0, IniTexte::Text(numeric ? "T_32" : "T_375", "", 99));
}

void TpFrmTextbauSuch::FormActivate() {
    // Anything but OK counts as no choice, so the result starts at 0 on each activation.
    DialogOk = 0;
    setWindowTitle(text("T_374"));
    pBBok->setText(text("T_95"));
    pBBzurueck->setText(text("T_7"));
    pRBalpha->setText(text("T_3"));
    pRBnum->setText(text("T_98"));

    pLMDREText->clearText();
    pAdvSGTxt->hide();
    pAdvSGTxt->clearCells();
    pAdvSGTxt->setDefaultRowHeight(kRowHeight);
    pAdvSGTxt->setColCount(3);
    pAdvSGTxt->setFixedCols(1);
    // One row more than there are blocks, for the headings: 12 blocks give 13 rows.
    pAdvSGTxt->setRowCount(textbau::Anzahl() + 1);
    pAdvSGTxt->setFixedRows(1);
    for (int r = 0; r < pAdvSGTxt->rowCount(); ++r) pAdvSGTxt->setRowHeight(r, kRowHeight);
    setColumns();
    fill(sortMode_);

    if (pAdvSGTxt->rowCount() > 1) pAdvSGTxt->setCurrentCell(1, 1);
    // Called directly so that currentRow_ is 1 even with an empty list; NrOfRow then finds row 1
    // past the end and gives no number.
    pAdvSGTxtRowChanging(1);
    pAdvSGTxt->show();
    pEEingabe->setFocus();
}

void TpFrmTextbauSuch::fill(int mode) {
    // Set first, because setColumns reads it for the widths and headings.
    sortMode_ = mode;
    pAdvSGTxt->clearRows(1, std::max(0, pAdvSGTxt->rowCount() - 1));
    setColumns();
    const std::vector<textbau::Block> blocks = textbau::Liste(mode);
    // The row count was set from the count; a block added since then does not fit and is left out.
    for (std::size_t i = 0; i < blocks.size() && int(i) + 1 < pAdvSGTxt->rowCount(); ++i) {
        const int row = int(i) + 1;
        pAdvSGTxt->setCell(1, row, mode == 1 ? blocks[i].nr : blocks[i].suchtext);
        pAdvSGTxt->setCell(2, row, mode == 1 ? blocks[i].suchtext : blocks[i].nr);
    }
    (mode == 1 ? pRBnum : pRBalpha)->setChecked(true);
}

void TpFrmTextbauSuch::pRBnumClick() { fill(1); }
void TpFrmTextbauSuch::pRBalphaClick() { fill(2); }

// Refills only when the order really changes, so typing on in the same order does not reload the
// list.
void TpFrmTextbauSuch::tick(int mode) {
    if (mode != sortMode_) fill(mode);
}

void TpFrmTextbauSuch::pEEingabeChange() {
    const std::string typed = pEEingabe->text().toStdString();
    // A result of 0 keeps the present order. The order is settled before the search, because
    // Eingabe_suchen looks through the rows as they stand in the grid.
    if (const int mode = textbau::SortFuerEingabe(typed)) tick(mode);
    Eingabe_suchen();
    // Brings the current row near the middle. At height 370, 370 / 17 - 1 gives 20 visible rows,
    // so row 50 puts row 40 on top, while row 5 would give -5 and is held at 1.
    const int visible = std::max(1, pAdvSGTxt->height() / kRowHeight - 1);
    pAdvSGTxt->setTopRow(std::max(1, currentRow_ - visible / 2));
}

void TpFrmTextbauSuch::Eingabe_suchen() {
    const std::string typed = pEEingabe->text().toStdString();
    if (typed.empty()) return;
    std::vector<std::pair<std::string, std::string>> rows;
    for (int r = 1; r < pAdvSGTxt->rowCount(); ++r) rows.emplace_back(pAdvSGTxt->cell(1, r), pAdvSGTxt->cell(2, r));
    const textbau::Treffer hit = textbau::SucheZeile(rows, typed);
    // Without a match the selection and the preview stay where they were.
    if (hit.row < 1) return;
    if (hit.row != currentRow_) pAdvSGTxtRowChanging(hit.row);
    pAdvSGTxt->setCurrentCell(hit.col, hit.row);
}

// Row 0 and rows past the end give an empty string, so a heading is never taken for a block
// number.
std::string TpFrmTextbauSuch::NrOfRow(int row) const {
    if (row < 1 || row >= pAdvSGTxt->rowCount()) return "";
    return pAdvSGTxt->cell(sortMode_ == 1 ? 1 : 2, row);
}

void TpFrmTextbauSuch::preview(int row) {
    const std::optional<textbau::Block> b = textbau::Lesen(NrOfRow(row));
    if (b)
        pLMDREText->loadRtf(b->text);
    else
        pLMDREText->clearText();
}

void TpFrmTextbauSuch::pAdvSGTxtRowChanging(int newRow) {
    currentRow_ = newRow;
    preview(newRow);
}

void TpFrmTextbauSuch::pEEingabeKeyDown(int key) {
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        pAdvSGTxt->setFocus();
        break;
    case Qt::Key_F6:
    case Qt::Key_F7:
        // Clearing typed text runs pEEingabeChange at once, which may change the order itself; the
        // order the key asks for is therefore set afterwards.
        pEEingabe->clear();
        tick(key == Qt::Key_F6 ? 1 : 2);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        pBBokClick();
        break;
    default:
        break;
    }
}

void TpFrmTextbauSuch::pBBokClick() {
    // Taken from currentRow_ through NrOfRow, so it is the number of the row the preview belongs
    // to.
    aTextbauNr = NrOfRow(AktuelleZeile());
    DialogOk = 1;
    close();
}

void TpFrmTextbauSuch::pBBzurueckClick() {
    DialogOk = 0;
    close();
}

// Passes the current number to the editing window through aTextbauNr. The FormActivate afterwards
// also puts DialogOk back to 0, so whatever the editing window left there does not count as a
// choice in this search.
void TpFrmTextbauSuch::pBBEditClick() {
    aTextbauNr = NrOfRow(AktuelleZeile());
    {
        TpFrmTextbau editor(this);
        JoxForm places;
        editor.move(places.Left("pFrmTextbau"), places.Top("pFrmTextbau"));
        ShowPlacedDialog(&editor);
    }
    // Active again: the list shows the file as it is now, row 1 current.
    FormActivate();
    preview(currentRow_);
}

void TpFrmTextbauSuch::FormClose() { TpSQLitefrm::CloseDataBase(); }

void TpFrmTextbauSuch::pLMDCaptionButtons1Click() {
    OpenHelpTopic(521);
}

bool TpFrmTextbauSuch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pEEingabe && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        pEEingabeKeyDown(key);
        // Return stops here, as the dialog would otherwise answer it by clicking its default
        // button. The arrows stop too, having only moved the focus to the grid; F6 and F7 still go
        // on to the base class.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) return true;
    }
    return QDialog::eventFilter(watched, event);
}
