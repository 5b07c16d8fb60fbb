/*
 * Lets the user pair import fields, in the left grid, with headings of the price list, in the
 * right grid. The constructor builds the window and ends with FormCreate, which fills both grids
 * and shows the pairs stored under "xlsSpalten". The arrow buttons and a double click change only
 * column 3 of the left grid. The settings are written in pBBokClick alone, once the required
 * fields have passed, so leaving any other way keeps the stored pairs.
 */
#include "masterdata/TpFrmKatImportSpalten.h"
#include "masterdata/Fensterknoepfe.h"

#include "foundation/JoxAppData.h"
#include "masterdata/KatalogDialoge.h"
#include "masterdata/KatalogPreisliste.h"
#include "platform/widgets/StringGrid.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace katalogui;

TpFrmKatImportSpalten::TpFrmKatImportSpalten(QWidget* owner, const std::vector<std::string>& ueberschriften)
    : QDialog(owner), ueberschriften_(ueberschriften) {
    setObjectName("pFrmKatImportSpalten");
    katalogui::HilfeKnopf(this, 480);
    katalogui::EinheitAufShiftF12(this, "KatImportSpalten");
    resize(780, 620);
    auto* l = new QGridLayout(this);
    pAdvSGSpalten = new widgets::StringGrid(this);
    pAdvSGSpalten->setObjectName("pAdvSGSpalten");
    pAdvSGxls = new widgets::StringGrid(this);
    pAdvSGxls->setObjectName("pAdvSGxls");
    // Every column of the fields in view: the assigned heading is what the user works on.
    pAdvSGSpalten->setMinimumWidth(16 + 80 + 150 + 150 + 24);
    pBBli = new QPushButton("<", this);
    pBBre = new QPushButton(">", this);
    pBBok = new QPushButton(this);
    pBBzurueck = new QPushButton(this);
    // Push buttons in a dialog are auto-default ones, so without this Enter in a grid could press
    // one of them.
    for (QPushButton* b : {pBBli, pBBre, pBBok, pBBzurueck}) b->setAutoDefault(false);
    auto* mid = new QVBoxLayout;
    mid->addStretch();
    mid->addWidget(pBBli);
    mid->addWidget(pBBre);
    mid->addStretch();
    l->addWidget(pAdvSGSpalten, 0, 0);
    l->addLayout(mid, 0, 1);
    l->addWidget(pAdvSGxls, 0, 2);
    l->addWidget(pBBzurueck, 1, 0, Qt::AlignLeft);
    l->addWidget(pBBok, 1, 2, Qt::AlignRight);
    l->setColumnStretch(0, 3);
    l->setColumnStretch(2, 2);
    for (widgets::StringGrid* g : {pAdvSGSpalten, pAdvSGxls}) {
        widgets::GridOptions o = g->options();
        o.rowSelect = true;
        g->setOptions(o);
        g->setFixedRows(1);
    }
    // Row 0 is the title. The heading goes to the row that is current in the left grid, as with
    // the "<" button.
    pAdvSGxls->onDblClickCell = [this](int, int row) {
        if (row >= 1) pBBliClick();
    };
    connect(pBBli, &QPushButton::clicked, this, [this] { pBBliClick(); });
    connect(pBBre, &QPushButton::clicked, this, [this] { pBBreClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // The back button leaves as the close box does: nothing stored.
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    FormCreate();
}

void TpFrmKatImportSpalten::FormCreate() {
    setWindowTitle(QT("T_3111"));
    pBBok->setText(QT("T_95"));
    pBBzurueck->setText(QT("T_7"));
    widgets::StringGrid& g = *pAdvSGSpalten;
    g.clearCells();
    g.setColCount(4);
    // Row 0 holds the titles, rows 1 to 34 the fields, and row 35 stays empty as an end mark for
    // pBBliClick.
    g.setRowCount(36);
    g.setFixedCols(1);
    // The minimum width in the constructor adds up these four widths plus 24 (420 in all), so both
    // places change together.
    g.setColWidth(0, 16);
    g.setColWidth(1, 80);
    g.setColWidth(2, 150);
    g.setColWidth(3, 150);
    g.setCell(1, 0, T("T_3112"));
    g.setCell(2, 0, T("T_3113"));
    g.setCell(3, 0, T("T_3114"));
    const auto& felder = katalog::ImportFelder();
    JoxAppData ad;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const std::string& f = felder[i];
        std::string caption;
        if (i < 4) caption = T(std::vector<std::string>{"T_8", "T_32", "T_33", "T_119"}[i]);
        else {
            // From the fifth field on the captions repeat in groups of three with a running
            // number: i = 4, 5, 6 give T_11, T_12, T_13 with 1, i = 7 starts again at T_11 with 2,
            // and i = 33 is T_13 with 10.
            const int k = static_cast<int>(i - 4) / 3 + 1;
            const char* key = (i - 4) % 3 == 0 ? "T_11" : (i - 4) % 3 == 1 ? "T_12" : "T_13";
            caption = T(key) + " " + std::to_string(k);
        }
        g.setCell(1, r, f);
        g.setCell(2, r, caption);
        // A field with nothing stored starts empty. A stored heading is shown without comparing it
        // with the headings of this list.
        g.setCell(3, r, ad.ReadString("xlsSpalten", f, ""));
    }
    g.setCurrentCell(3, 1);
    widgets::StringGrid& x = *pAdvSGxls;
    x.clearCells();
    x.setColCount(1);
    x.setFixedCols(0);
    x.setRowCount(static_cast<int>(ueberschriften_.size()) + 1);
    x.setColWidth(0, 200);
    x.setCell(0, 0, T("T_3115"));
    for (std::size_t i = 0; i < ueberschriften_.size(); ++i) x.setCell(0, static_cast<int>(i) + 1, ueberschriften_[i]);
    if (x.rowCount() > 1) x.setCurrentCell(0, 1);
}

// Copies the text of the heading, not its position, and moves to the next field, so that repeated
// clicks work down the list. After row 34 the next field name is empty and the current row stays.
void TpFrmKatImportSpalten::pBBliClick() {
    widgets::StringGrid& g = *pAdvSGSpalten;
    const int r = g.row(), h = pAdvSGxls->row();
    if (r < 1 || r > 34 || h < 1 || h >= pAdvSGxls->rowCount()) return;
    g.setCell(3, r, pAdvSGxls->cell(0, h));
    if (r + 1 < g.rowCount() && !g.cell(1, r + 1).empty()) g.setCurrentCell(3, r + 1);
}

void TpFrmKatImportSpalten::pBBreClick() {
    const int r = pAdvSGSpalten->row();
    if (r >= 1 && r <= 34) pAdvSGSpalten->setCell(3, r, "");
}

void TpFrmKatImportSpalten::pBBokClick() {
    widgets::StringGrid& g = *pAdvSGSpalten;
    static const std::pair<const char*, const char*> kPflicht[] = {
        {"ARTNR1", "T_3117"}, {"SUCHTXT", "T_3118"}, {"ARTTXT", "T_3119"}};
    // The first required field without a heading ends the check and gets selected; nothing has
    // been written by then.
    for (int r = 1; r < g.rowCount(); ++r)
        for (const auto& [f, key] : kPflicht)
            if (g.cell(1, r) == f && g.cell(3, r).empty()) {
                Melden(this, T(key));
                g.setCurrentCell(3, r);
                g.clearRowSelection();
                g.selectRow(r);
                return;
            }
    JoxAppData ad;
    // Empty assignments are written too; skipping them would leave the old heading of a cleared
    // field stored.
    for (int r = 1; r <= 34; ++r) ad.WriteString("xlsSpalten", g.cell(1, r), true, g.cell(3, r));
    accept();
}
