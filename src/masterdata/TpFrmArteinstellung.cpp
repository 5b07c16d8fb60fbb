/*
 * One grid edits the type letters, captions and units of the cost types. It is laid out in blocks,
 * one per cost type: a heading row for the type itself, then a row for each price column in use.
 * FormActivate runs at the first showing and at each activation and rebuilds the grid, which ends
 * with loading the cells from the settings. Saving walks the same blocks back and then adjusts the
 * price panels of the current document window. Building, loading and saving each read the price
 * count anew and must agree on it, because it sets the row positions.
 */
#include "masterdata/TpFrmArteinstellung.h"
#include "masterdata/Fensterknoepfe.h"

#include "documents/DocumentWindow.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "masterdata/Artikel.h"
#include "masterdata/ArtikelMaske.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/StringGrid.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }
int preise() { return JoxAppData().ReadInteger("Artikelmaske", "Preise", 0); }
QColor farbe(int k) { return k % 2 == 0 ? QColor(195, 251, 167) : QColor(255, 255, 0); }

}  // namespace

TpFrmArteinstellung::TpFrmArteinstellung(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmArteinstellung");
    katalogui::HilfeKnopf(this, 69);
    katalogui::EinheitAufShiftF12(this, "Arteinstellung");
    setFixedSize(559, 466);
    setStyleSheet("QDialog#pFrmArteinstellung { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #87ceeb, "
                  "stop:1 rgb(62,105,156)); }");
    pAdvSGArtKostElement = new widgets::StringGrid(this);
    pAdvSGArtKostElement->setObjectName("pAdvSGArtKostElement");
    pAdvSGArtKostElement->setGeometry(32, 24, 280, 393);
    pLTitel = new QLabel(this);
    pLTitel->setObjectName("pLTitel");
    QFont bold = pLTitel->font();
    bold.setBold(true);
    pLTitel->setFont(bold);
    pLTitel->setGeometry(358, 48, 190, 20);
    pMSpaltentxt = new QPlainTextEdit(this);
    pMSpaltentxt->setObjectName("pMSpaltentxt");
    pMSpaltentxt->setReadOnly(true);
    pMSpaltentxt->setStyleSheet("background: #87ceeb;");
    pMSpaltentxt->setGeometry(358, 75, 155, 142);
    pBStandart2 = new QPushButton(this);
    pBStandart2->setObjectName("pBStandart2");
    pBStandart2->setGeometry(8, 437, 75, 22);
    pBBspeichern2 = new QPushButton(this);
    pBBspeichern2->setObjectName("pBBspeichern2");
    pBBspeichern2->setGeometry(217, 432, 95, 27);
    pBtexit_3 = new QPushButton(this);
    pBtexit_3->setObjectName("pBtexit_3");
    pBtexit_3->setGeometry(456, 432, 95, 27);
    // QDialog makes its push buttons auto-default, so Enter in a cell could press one of them;
    // here Enter is meant to advance in the grid.
    for (QPushButton* b : {pBStandart2, pBBspeichern2, pBtexit_3}) b->setAutoDefault(false);

    widgets::GridOptions o;
    o.editing = true;
    o.alwaysEdit = true;
    o.advanceOnEnter = true;
    pAdvSGArtKostElement->setOptions(o);
    // Column 1 is mixed: in a heading row it holds the type letter and can be edited, in a price
    // row it holds the running number from Tabelle_aufbauen and is locked. Columns 2 and 3 are
    // open below the title row.
    pAdvSGArtKostElement->onCanEditCell = [this](int col, int row, bool& canEdit) {
        const int p = preise();
        const bool imBlock = row >= 1 && row < artmaske::BlockZeile(10, p);
        if (row < 1 || col < 1) canEdit = false;
        else if (col == 1) canEdit = imBlock && istKostenartZeile(row);
        else canEdit = true;
    };
    pAdvSGArtKostElement->onGetEditorType = [this](int col, int row, widgets::CellEditor& e) {
        e.type = widgets::EditorType::Normal;
        e.maxLength = col == 1 && istKostenartZeile(row) ? 1 : 0;
    };
    connect(pBBspeichern2, &QPushButton::clicked, this, [this] { pBBspeichern2Click(); });
    connect(pBtexit_3, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(pBStandart2, &QPushButton::clicked, this, [this] { pBStandart2Click(); });
    JoxLogfile::ShowVideoTopic("ARTM");
}

// True for the first row of a cost type block. Row 0 is the title row, so blocks start at row 1
// and are p + 1 rows long: for p = 3 the rows 1, 5, 9 and so on pass, while 2 to 4 are price rows.
bool TpFrmArteinstellung::istKostenartZeile(int row) const {
    const int p = preise();
    return row >= 1 && row < artmaske::BlockZeile(10, p) && (row - 1) % (p + 1) == 0;
}

bool TpFrmArteinstellung::event(QEvent* e) {
    const bool r = QDialog::event(e);
    // Every activation rebuilds from the settings; the first showing too, before any activation.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !aufgebaut_)) {
        aufgebaut_ = true;
        FormActivate();
    }
    return r;
}

void TpFrmArteinstellung::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_X && e->modifiers() == Qt::ControlModifier) {
        setFixedSize(565, 495);
        if (QWidget* p = parentWidget()) move(p->geometry().center() - rect().center());
        return;
    }
    QDialog::keyPressEvent(e);
}

void TpFrmArteinstellung::FormActivate() {
    setWindowTitle(q(T("T_1") + T("T_593")));
    pLTitel->setText(q(T("T_11")));
    pBtexit_3->setText(q(T("T_7")));
    pBStandart2->setText(q(T("T_664")));
    pBStandart2->setToolTip(q(IniTexte::Text("H_054")));
    pBBspeichern2->setText(q(T("T_90")));
    QString text;
    for (const std::string& z : artmaske::Uebersicht()) text += q(z) + "\n";
    text.chop(1);
    pMSpaltentxt->setPlainText(text);
    pMSpaltentxt->moveCursor(QTextCursor::Start);
    Tabelle_aufbauen();
}

void TpFrmArteinstellung::Tabelle_aufbauen() {
    widgets::StringGrid* g = pAdvSGArtKostElement;
    const int p = preise();
    g->beginUpdate();
    g->hide();
    g->clearCells();
    g->setDefaultRowHeight(18);
    g->setColCount(4);
    // The row count follows the price count, which may have changed since the last activation, and
    // must stand before cells are filled.
    g->setRowCount(artmaske::Zeilen(p));
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setColWidth(0, 18);
    g->setColWidth(1, 40);
    g->setColWidth(2, 135);
    g->setColWidth(3, 65);
    QFont f("Arial");
    f.setPointSize(8);
    g->setFont(f);
    g->setRowTexts(0, {"", T("T_1272"), T("T_11"), T("T_12")});
    for (int c = 1; c <= 3; ++c) g->widenToTitle(c);
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 1; c <= 3; ++c) {
            g->setAlignment(c, r, Qt::AlignLeft | Qt::AlignVCenter);
            // White goes down first; the loop over the cost types then colours the heading rows
            // and column 1. The other way round, white would wipe the block colours.
            if (r >= 1) g->setCellColor(c, r, Qt::white);
        }
    for (int k = 0; k < artikel::kKostenarten; ++k) {
        const int r = artmaske::BlockZeile(k, p);
        for (int n = 1; n <= p; ++n) {
            g->setCell(1, r + n, std::to_string(n));
            g->setCellColor(1, r + n, farbe(k));
        }
        for (int c = 1; c <= 3; ++c) g->setCellColor(c, r, farbe(k));
    }
    Spaltentexte_laden();
    g->show();
    g->endUpdate();
}

void TpFrmArteinstellung::Spaltentexte_laden() {
    const JoxAppData ad;
    const int p = preise();
    for (int k = 0; k < artikel::kKostenarten; ++k) {
        const std::string stamm = artikel::KostenartStamm(k);
        const int r = artmaske::BlockZeile(k, p);
        // Index 0 is the heading row with the caption of the type itself, 1 to p are its price
        // columns. With p = 2 a type reads the keys ending in -0, -1 and -2, their MEH
        // counterparts and one Typ key.
        for (int n = 0; n <= p; ++n) {
            pAdvSGArtKostElement->setCell(2, r + n, ad.ReadString("Spaltentext", stamm + "-" + std::to_string(n), ""));
            pAdvSGArtKostElement->setCell(3, r + n, ad.ReadString("Spaltentext", stamm + "MEH-" + std::to_string(n), ""));
            if (n == 0) pAdvSGArtKostElement->setCell(1, r, ad.ReadString("Spaltentext", stamm + "Typ", ""));
        }
    }
}

void TpFrmArteinstellung::Spaltentexte_speichern() {
    // The cell editor is closed before the cells are read, since alwaysEdit can leave one open.
    pAdvSGArtKostElement->hideEditor(true);
    const JoxAppData ad;
    const int p = preise();
    for (int k = 0; k < artikel::kKostenarten; ++k) {
        const std::string stamm = artikel::KostenartStamm(k);
        const int r = artmaske::BlockZeile(k, p);
        // The rows and keys are those of Spaltentexte_laden, and the two must change together.
        // Keys beyond p are not written, so the texts of columns switched off stay stored.
        for (int n = 0; n <= p; ++n) {
            ad.WriteString("Spaltentext", stamm + "-" + std::to_string(n), true, pAdvSGArtKostElement->cell(2, r + n));
            ad.WriteString("Spaltentext", stamm + "MEH-" + std::to_string(n), true, pAdvSGArtKostElement->cell(3, r + n));
            if (n == 0) ad.WriteString("Spaltentext", stamm + "Typ", true, pAdvSGArtKostElement->cell(1, r));
        }
    }
    Preisfelder_anzeigen();
}

void TpFrmArteinstellung::Preisfelder_anzeigen() {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return;
    const int p = preise();
    for (int n = 1; n <= 10; ++n) {
        auto* panel = w->Control<QGroupBox>(("pGBSp" + std::to_string(n)).c_str());
        if (!panel) continue;
        // With p = 3 panels 1 to 3 are shown and 4 to 10 hidden. Panel 1 is never hidden here:
        // with p = 0 neither branch applies to it.
        if (p >= n) panel->setVisible(true);
        else if (n >= 2) panel->setVisible(false);
    }
    if (auto* tab = w->Control<QWidget>("pTSPositionen")) tab->update();
}

void TpFrmArteinstellung::pBBspeichern2Click() {
    // An edit that cannot be finished stops the save before anything is written.
    if (!widgets::EndEdits(this)) return;
    Spaltentexte_speichern();
    FormActivate();
}

void TpFrmArteinstellung::Standardwerte_schreiben() { artmaske::Standardwerte_schreiben(); }

void TpFrmArteinstellung::pBStandart2Click() {
    Standardwerte_schreiben();
    // This has to come second, because the cells show what the settings hold after the defaults
    // were written.
    Spaltentexte_laden();
}
