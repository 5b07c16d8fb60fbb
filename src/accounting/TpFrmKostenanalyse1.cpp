/*
 * Fills two read-only views of the open document's costs: a small head grid with its names and
 * total hours, and a table of ten cost types plus a total row. FormActivate does the work on each
 * show, reading the open document, the cost type names and the conditions grid found below the
 * owner window. The amounts go through kostenanalyse::Compute, and its table is copied cell by
 * cell into the grid. Nothing is written back to the document, and the print button puts the
 * analysis grid alone on paper.
 */
#include "accounting/TpFrmKostenanalyse1.h"

#include "accounting/Kostenanalyse.h"
#include "conditions/ConditionTables.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/StringGrid.h"
#include "positions/Kostenarten.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string T(const char* key) { return IniTexte::Text(key); }
// Starting widths of the head columns, 697 pixels in sum. FormActivate sets them afresh before
// widening any of them, so showing the window again does not add up earlier widenings.
const int kKopfWidths[9] = {100, 270, 80, 12, 20, 75, 65, 10, 65};
const int kWidths[7] = {120, 80, 70, 100, 80, 100, 70};

}  // namespace

TpFrmKostenanalyse1::TpFrmKostenanalyse1(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmKostenanalyse1");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    pAdvSGKopf = new widgets::StringGrid(this);
    pAdvSGKopf->setObjectName("pAdvSGKopf");
    pAdvSGAnalyse = new widgets::StringGrid(this);
    pAdvSGAnalyse->setObjectName("pAdvSGAnalyse");
    for (auto* g : {pAdvSGKopf, pAdvSGAnalyse}) {
        // Tells both grids that no cell is a float, since the cells are filled with finished text.
        g->onGetFloatFormat = [](int, int, std::string&, bool& isFloat) { isFloat = false; };
    }
    pAdvSGKopf->setColCount(9);
    pAdvSGKopf->setRowCount(2);
    pAdvSGKopf->setFixedRows(0);
    pAdvSGKopf->setFixedCols(0);
    pAdvSGKopf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAdvSGKopf->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAdvSGKopf->setFixedHeight(2 * 24 + 4);
    pAdvSGAnalyse->setColCount(7);
    // One title row, ten cost types in rows 1 to 10 and the total in row 11. FormActivate writes
    // to these fixed positions, so a change here has to be made there too.
    pAdvSGAnalyse->setRowCount(12);
    pAdvSGAnalyse->setFixedRows(1);
    pAdvSGAnalyse->setFixedCols(0);
    pAdvSGAnalyse->onGetAlignment = [](int col, int, Qt::Alignment& a) {
        a = (col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    };
    // The hours and the number beside their captions stand to the right; cells not named here keep
    // the alignment the grid passes in.
    pAdvSGKopf->onGetAlignment = [](int col, int row, Qt::Alignment& a) {
        if (col == 6 || col == 8 || (col == 3 && row == 1)) a = Qt::AlignRight | Qt::AlignVCenter;
        else if (col == 7) a = Qt::AlignCenter;
    };
    pBBzurueck = new QPushButton(this);
    pBBdrucken = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pBBzurueck);
    buttons->addStretch(1);
    buttons->addWidget(pBBdrucken);
    auto* all = new QVBoxLayout(this);
    all->addWidget(pAdvSGKopf);
    all->addWidget(pAdvSGAnalyse, 1);
    all->addLayout(buttons);
    pAdvSGAnalyse->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAdvSGAnalyse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pAdvSGAnalyse->setMinimumHeight(12 * 24 + 6);
    setFixedSize(720, 430);
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { reject(); });
    connect(pBBdrucken, &QPushButton::clicked, this, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted) return;
        QPainter p(&printer);
        // Stretches the grid to the page width, with the same factor for the height so that the
        // proportions stay. A grid 700 pixels wide on a page of 4900 device pixels is drawn at
        // factor 7.
        const double scale = printer.pageRect(QPrinter::DevicePixel).width() / double(pAdvSGAnalyse->width());
        p.scale(scale, scale);
        pAdvSGAnalyse->render(&p);
    });
}

void TpFrmKostenanalyse1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Comes after the base call and on each show, so a document changed in between is read anew.
    FormActivate();
}

void TpFrmKostenanalyse1::keyPressEvent(QKeyEvent* event) {
    // Shift+F12 puts the form's name in the title bar; the next FormActivate restores the caption.
    // The comparison is exact, so a further modifier key sends the event on to QDialog.
    if (event->key() == Qt::Key_F12 && event->modifiers() == Qt::ShiftModifier) {
        setWindowTitle("Kostenanalyse1");
        return;
    }
    QDialog::keyPressEvent(event);
}

// Fills head and table from scratch. An exception on the way ends in a message box, and the cells
// set up to then keep their values.
void TpFrmKostenanalyse1::FormActivate() {
    try {
        const OpenDocument& doc = Dokument();
        setWindowTitle(Q(T("T_1452")));
        pBBzurueck->setText(Q(T("T_7")));
        pBBdrucken->setText(Q(T("T_83")));
        auto* k = pAdvSGKopf;
        for (int c = 0; c < 9; ++c) k->setColWidth(c, kKopfWidths[c]);
        k->setCell(0, 0, T("T_304"));
        // Documents in RegieModus get other captions here and in column 5; the cells and the
        // calculation are the same.
        k->setCell(0, 1, T(doc.RegieModus ? "T_1134" : "T_403"));
        k->setCell(1, 0, doc.aBezOrdner);
        k->setCell(1, 1, doc.aBezDoku);
        k->setFontColor(1, 0, Qt::blue);
        k->setFontColor(1, 1, Qt::blue);
        k->setCell(2, 1, T("T_1453"));
        k->setCell(3, 1, "1");
        k->setCell(5, 0, T(doc.RegieModus ? "T_1248" : "T_164"));
        k->setCell(5, 1, T("T_1454"));
        // Captions longer than their column in this font widen it, and the window with it.
        for (int c : {0, 2, 5})
            for (int r = 0; r < 2; ++r)
                k->setColWidth(c, std::max(k->colWidth(c),
                                           QFontMetrics(k->cellFont(c, r)).horizontalAdvance(Q(k->cell(c, r))) + 8));
        int headWidth = 0;
        for (int c = 0; c < 9; ++c) headWidth += k->colWidth(c);
        // The fixed size has to be set again, as the user cannot resize the window. Unwidened
        // columns give 697 + 24 = 721, just above the minimum of 720; a caption needing 30 pixels
        // more makes it 751.
        setFixedSize(std::max(720, headWidth + 24), height());

        const posi::Kostenarten kinds = posi::Posi_Spalten_Kostenarten();
        const std::string currency = kostenanalyse::CurrencyText();
        auto* g = pAdvSGAnalyse;
        for (int c = 0; c < 7; ++c) g->setColWidth(c, kWidths[c]);
        const std::string titles[7] = {T("T_1455"), T("T_309"), "%", T("T_1465") + " " + currency, T("T_310"),
                                       currency + T("T_1464"), "%"};
        for (int c = 0; c < 7; ++c) g->setCell(c, 0, titles[c]);
        // Index i of the cost types belongs to table row i + 1, as row 0 holds the titles.
        for (int i = 0; i < 10; ++i)
            g->setCell(0, i + 1, kinds.buchstaben[static_cast<std::size_t>(i)] + ") " + kinds.namen[static_cast<std::size_t>(i)]);
        g->setCell(0, 11, T("T_123"));
        for (int c = 0; c < 7; ++c) g->setFontBold(c, 11, true);
        g->setFontColor(5, 11, Qt::red);

        // The hours are counted for the second cost type, index 1. The same figure is shown in the
        // head and handed to Compute below.
        const double hours =
            kostenanalyse::TotalHours(doc.aKBezOrdner, doc.aAliasDoku, kinds.buchstaben[1], T("T_140"), T("T_1466"));
        k->setCell(6, 1, JoxStrings::Trim(conditiontables::FormatNumber("", hours)));
        k->setFontColor(6, 1, Qt::red);

        // A cost type without a row in the conditions grid stays empty, which Compute can tell
        // from a type whose amounts are 0.
        std::array<std::optional<kostenanalyse::CostType>, 10> costs;
        // Found by object name among the owner's children. Without an owner or such a grid all ten
        // types stay empty, and the table is still computed.
        auto* kond = parentWidget() ? parentWidget()->findChild<widgets::StringGrid*>("pAdvSGKond") : nullptr;
        if (kond)
            for (int i = 0; i < 10; ++i) {
                // Rows are matched by their key in column 1, K0 to K9, so their order in the
                // conditions grid does not matter. The first row with the key counts and the
                // search stops there.
                const std::string key = "K" + std::to_string(i);
                for (int r = 0; r < kond->rowCount(); ++r)
                    if (kond->cell(1, r) == key) {
                        // The first value is the sum of columns 6 and 7, the second is column 8:
                        // cells of 100, 20 and 5 give 120 and 5.
                        costs[static_cast<std::size_t>(i)] = kostenanalyse::CostType{
                            JoxStrings::ToNumber(kond->cell(6, r), false) + JoxStrings::ToNumber(kond->cell(7, r), false),
                            JoxStrings::ToNumber(kond->cell(8, r), false)};
                        break;
                    }
            }
        const kostenanalyse::Table table = kostenanalyse::Compute(costs, hours);
        // Table and grid share their indices. Row 0 and column 0 are left out because they carry
        // the captions set above.
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c < 7; ++c) g->setCell(c, r, table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    } catch (const std::exception& e) {
        JoxMessage::Show(1, 2, e.what(), x(), y(), width(), height());
    }
}
