// The demo offer's conditions as a user sets them: a customer discount and the 0.05 rounding on
// the conditions tab; the positions tab, the conditions total and the print then agree to the centime.
#include "AcceptanceTotals.h"

namespace acceptance {
namespace {

using posi::cMeh;
using posi::cMenge;
using posi::cPreis;
using posi::cTotal;

class ConditionsWalk : public TotalsWalk {};

TEST_F(ConditionsWalk, ACustomerDiscountAndTheRoundingAgreeOnThePositionsTabTheConditionsAndThePrint) {
    openDocument("OF-001");
    showConditions();
    const int a1 = kondRow("A1");
    ASSERT_GT(a1, 0);
    typeCell(kond(), 2, a1, "Kundenrabatt");
    typeCell(kond(), 3, a1, "3");
    setRounding(true);

    // A position of 3 x 1.23 typed below the demo's rows: 3.70 in steps of 0.05.
    showPositions();
    const int r = firstEmptyRow();
    typeCell(posi(), cMeh, r, "Stk");
    typeCell(posi(), cMenge, r, "3");
    typeCell(posi(), cPreis, r, dec("1.23"));
    EXPECT_DOUBLE_EQ(amount(posi()->cell(cTotal, r)), 3.70) << posi()->cell(cTotal, r);
    EXPECT_EQ(storedOfRow("TOTAL", r), "3.7");
    const std::vector<double> label = labelAmounts(totalLabel());
    ASSERT_FALSE(label.empty()) << totalLabel();
    EXPECT_DOUBLE_EQ(label[0], 18453.70) << totalLabel();

    // The conditions: Total 1 is the positions' total; 3 % of it is 553.61, rounded 553.60.
    showConditions();
    EXPECT_DOUBLE_EQ(amount(kond()->cell(10, 0)), 18453.70) << kond()->cell(10, 0);
    EXPECT_DOUBLE_EQ(amount(kond()->cell(8, kondRow("A1"))), 553.60);
    const double t3 = kondAmount(10, "MT");
    EXPECT_DOUBLE_EQ(t3, 17900.10);
    // VAT 8.1 % of 17'900.10 is 1'449.9081: 1'449.90 in steps of 0.05; the final amount 19'350.00.
    EXPECT_DOUBLE_EQ(amount(kond()->cell(9, kondRow("T1"))), 1449.90) << kond()->cell(9, kondRow("T1"));
    const double finalAmount = kondAmount(10, "ET");
    EXPECT_DOUBLE_EQ(finalAmount, 19350.00);
    if (label.size() > 1) EXPECT_DOUBLE_EQ(label[1], 19948.45) << totalLabel();  // the gross of the positions alone

    // The print: the positions' total, the discount, the VAT and the final amount as on the tab.
    const std::filesystem::path pdf = print("conditions");
    ASSERT_FALSE(pdf.empty());
    const std::string printed = text(pdf);
    const std::vector<double> onPrint = amountsIn(printed);
    for (double v : {3.70, 18453.70, 553.60, 17900.10, 1449.90, 19350.00})
        EXPECT_NE(std::find(onPrint.begin(), onPrint.end(), v), onPrint.end()) << v << " is not on the print:\n" << printed;
    // The subtotals of the totals block: the positions, and what the discount leaves.
    EXPECT_EQ(lineTotals(printed, IniTexte::Text("T_625")), (std::vector<double>{18453.70, t3})) << printed;
    EXPECT_EQ(lineTotals(printed, "Kundenrabatt"), std::vector<double>{553.60}) << printed;
    EXPECT_EQ(lineTotals(printed, "Total SFr"), std::vector<double>{finalAmount}) << printed;
}

}  // namespace
}  // namespace acceptance
