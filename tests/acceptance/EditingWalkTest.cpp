// The editing walks: a position's quantity typed into the demo offer, rows added with the article
// search and the toolbar, and a new project with an invoice typed from scratch.
#include "AcceptanceEditing.h"

#include "documents/Services.h"
#include "positions/Zahlformat.h"

#include <QLabel>
#include <QTest>

namespace acceptance {
namespace {

using posi::cMenge;
using posi::cTotal;

// An amount as the program shows it under the regional settings of this run.
std::string amount(double v) { return posi::Format("#,###,##0.00", v); }

class EditingWalk1 : public EditingWalk {};

// Quantity 320 becomes 300 on "Wände streichen" (28.50): the row 8'550.00, the subtotal
// 17'880.00, the offer 17'880.00 + 8.1 % VAT = 19'328.28, rounded to 5 centimes 19'328.30. The
// program closes with the cell open.
TEST_F(EditingWalk1, ATypedQuantityIsKeptWhenTheProgramClosesWithTheCellOpen) {
    start();
    std::string before;
    openFromBrowser("OF-001", &before);
    widgets::StringGrid* g = grid();
    ASSERT_EQ(g->cell(posi::cPosNr, 2), "1.1");
    const std::string subtotalBefore = g->cell(cTotal, 6);
    clickCell(g, cMenge, 2);
    type(g, "300");
    wait(50);
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->shownText(cTotal, 2), amount(8550));
    EXPECT_EQ(g->shownText(cTotal, 6), amount(17880)) << subtotalBefore;
    EXPECT_EQ(totalLabel().substr(0, amount(17880).size()), amount(17880)) << totalLabel();
    const std::string alias = Dokument().aAliasDoku, group = Dokument().aKBezOrdner;
    closeWindow();

    const auto rows = storedPositions(group, alias);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[1].menge, 300);
    EXPECT_DOUBLE_EQ(rows[1].total, 8550);

    start();
    const std::string after = browserAmount("OF-001");
    EXPECT_EQ(before, amount(19944.45));
    EXPECT_EQ(after, amount(19328.30));
    openFromBrowser("OF-001");
    EXPECT_EQ(grid()->shownText(cMenge, 2), amount(300));
    EXPECT_EQ(grid()->shownText(cTotal, 6), amount(17880));
    // The conditions tab of the reopened offer ends on the amount the browser shows.
    const auto* conditions = child<widgets::StringGrid>(window().pTSKonditionen, "pAdvSGKond");
    ASSERT_NE(conditions, nullptr);
    EXPECT_EQ(QString::fromStdString(conditions->shownText(10, Kondi_Blockzeile(7))).trimmed().toStdString(), after);
}

}  // namespace
}  // namespace acceptance
