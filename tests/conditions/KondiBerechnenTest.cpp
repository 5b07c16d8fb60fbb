// The totals cascade on the plain conditions grid and overview, checked to the centime.
#include <gtest/gtest.h>

#include "KondiNumbers.h"

#include "conditions/KondiBerechnen.h"
#include "foundation/JoxStrings.h"

namespace {
using namespace kondi;

// A grid as the full recompute leaves it: built, sums taken, empty cost types and (with one VAT
// rate) VAT rows B and C removed.
struct Doc {
    // Cells are addressed column first, then row. In kond, column 1 holds the row key, 3 a
    // percent, 4 a fixed amount, 7 the base, 8 the resulting amount and 10 the total of a title
    // row; VAT rows keep their base in 4 and the tax in 9. In the total rows of blind, columns 2
    // to 4 are VAT classes A to C and column 5 is their sum.
    Kaskade k;
    explicit Doc(bool several = true) {
        Raster_aufbauen(k.kond, 0, {}, "MWST");
        Uebersicht_beschriften(k.blind);
        k.mwstMehrere = several;
    }
    // The first index is 0 for discountable sums and 1 for net positions, the second is the VAT
    // class, 0 to 2 for A to C. A second call with the same indices replaces the value instead of
    // adding to it. Call it before prepare, which carries the sums into the grid.
    void sum(int net, int cls, int costType, double v) {
        k.dKeSumme[static_cast<size_t>(net)][static_cast<size_t>(cls)][static_cast<size_t>(costType)] = v;
    }
    void prepare(double rateA, double rateB) {
        k.Summen_uebernehmen();
        for (int kt = 0; kt < 10; ++kt) {
            // Cost type kt sits in row kt + 1 because row 0 is the block title. A sum of zero is
            // written as an empty cell, which the removal below reads as 0.
            k.kond.setCell(6, kt + 1, k.dKeNetto[size_t(kt)] ? Zahltext(k.dKeNetto[size_t(kt)]) : "");
            k.kond.setCell(7, kt + 1, k.dKeRabattfaehig[size_t(kt)] ? Zahltext(k.dKeRabattfaehig[size_t(kt)]) : "");
        }
        // Runs from the bottom up, so removing a row never shifts one that is still to be checked,
        // and stops at 1 to keep the title. A cost type with only net positions survives, since
        // both columns must be 0 for a removal.
        for (int r = k.blockzeile(2) - 1; r >= 1; --r)
            if (k.kond.number(6, r) == 0 && k.kond.number(7, r) == 0) k.kond.removeRow(r);
        // Looked up only after the removal, because the title moves up with each row taken out:
        // with eight cost types gone it lies in row 17 instead of 25.
        const int tt = k.blockzeile(5);
        k.kond.setCell(3, tt + 1, Zahltext(rateA));
        k.kond.setCell(3, tt + 2, Zahltext(rateB));
        if (!k.mwstMehrere) {
            // Row C goes before row B. The other way round, C would move up into B's place and the
            // second call would remove the title of the next block.
            k.kond.removeRow(tt + 3);
            k.kond.removeRow(tt + 2);
        }
    }
    // Finds a row by its key, since row numbers change once empty cost types are gone. A key that
    // was removed gives -1; set, total and cell pass the result on unchecked, so they need a key
    // that is still in the grid.
    int row(const std::string& key) const {
        for (int r = 0; r < k.kond.rowCount(); ++r)
            if (k.kond.cell(1, r) == key) return r;
        return -1;
    }
    void set(const std::string& key, int col, const std::string& text) { k.kond.setCell(col, row(key), text); }
    double total(const std::string& titleKey) const { return N(k.kond.cell(10, row(titleKey))); }
    double cell(const std::string& key, int col) const { return N(k.kond.cell(col, row(key))); }
};

// Cost type 1 discountable 1000 (A) and 500 (B), cost type 2 net 200 (A); 10 % on cost type 1,
// 5 % discount A), 500 already invoiced, VAT 8.1 / 2.6.
Doc twoClasses(int vatMode) {
    Doc d;
    d.sum(0, 0, 1, 1000);
    d.sum(0, 1, 1, 500);
    d.sum(1, 0, 2, 200);
    d.k.schalter.mwstModus = vatMode;
    d.prepare(8.1, 2.6);
    d.set("K1", 3, "10");
    d.set("A1", 3, "5");
    d.set("M3", 4, "500");
    d.k.endbetragText = "Endbetrag";
    // Row 0 is the first title, so this run computes the whole cascade, and the discounts and the
    // invoiced amount have to be entered before it.
    d.k.Kondi_berechnen(0);
    return d;
}

TEST(KondiKaskade, TwoVatClassesWithDiscountsAndAnAmountAlreadyInvoiced) {
    Doc d = twoClasses(0);
    EXPECT_EQ(d.k.kond.rowCount(), 29);  // eight empty cost types removed
    EXPECT_DOUBLE_EQ(d.total("KT"), 1700);
    EXPECT_DOUBLE_EQ(d.cell("K1", 8), 150);
    EXPECT_DOUBLE_EQ(d.total("AT"), 1550);
    // The base is 1700 - 150 and still contains the 200 of net positions, because the switch that
    // keeps them out is not set here.
    EXPECT_DOUBLE_EQ(d.cell("A1", 7), 1550);
    EXPECT_DOUBLE_EQ(d.cell("A1", 8), 77.5);
    EXPECT_DOUBLE_EQ(d.total("MT"), 1472.5);
    EXPECT_DOUBLE_EQ(d.total("LT"), 972.5);
    // Per class: Total 2 1100 / 450, Total 3 1045 / 427.5, invoiced shares 354.84 / 145.16.
    EXPECT_DOUBLE_EQ(d.k.blind.number(2, 49), 1100);
    EXPECT_DOUBLE_EQ(d.k.blind.number(3, 49), 450);
    // The 500 already invoiced is split by each class's part of Total 3: 500 * 1045 / 1472.5 =
    // 354.84 for A and 500 * 427.5 / 1472.5 = 145.16 for B.
    EXPECT_DOUBLE_EQ(d.k.blind.number(3, 114), 354.84);
    EXPECT_DOUBLE_EQ(d.k.blind.number(3, 115), 145.16);
    // Class A is left with 1045 - 354.84 = 690.16, taxed at 8.1 % to 55.90; class B with 427.5 -
    // 145.16 = 282.34, taxed at 2.6 % to 7.34. The final total is 972.50 + 55.90 + 7.34 = 1035.74.
    EXPECT_DOUBLE_EQ(d.cell("T1", 4), 690.16);
    EXPECT_DOUBLE_EQ(d.cell("T1", 9), 55.9);
    EXPECT_DOUBLE_EQ(d.cell("T2", 4), 282.34);
    EXPECT_DOUBLE_EQ(d.cell("T2", 9), 7.34);
    EXPECT_EQ(d.k.kond.cell(4, d.row("T3")), "");  // class C without base
    EXPECT_DOUBLE_EQ(d.total("NT"), 1035.74);
    EXPECT_DOUBLE_EQ(d.total("ET"), 1035.74);
    EXPECT_DOUBLE_EQ(d.k.total6(), 1035.74);
    EXPECT_EQ(d.k.kond.cell(2, d.row("ET")), "Endbetrag");
    EXPECT_EQ(d.k.kond.cell(10, d.row("ET")).back(), ' ');
}

// Mode 1 takes the VAT out of the amount instead of adding it: 690.16 * 8.1 / 108.1 = 51.71 and
// 282.34 * 2.6 / 102.6 = 7.15, together 58.86. The brackets are part of the cell text, hence the
// string comparison.
TEST(KondiKaskade, PricesInclusiveOfVatShowTheContainedVatInBrackets) {
    Doc d = twoClasses(1);
    EXPECT_EQ(d.k.kond.cell(9, d.row("T1")), "(51.71)");
    EXPECT_EQ(d.k.kond.cell(9, d.row("T2")), "(7.15)");
    EXPECT_DOUBLE_EQ(d.total("NT"), 972.5);  // the total including VAT is Total 5
    EXPECT_DOUBLE_EQ(d.k.total6(), 972.5);
    EXPECT_DOUBLE_EQ(d.k.blind.number(3, 160), 58.86);
}

// Each amount is rounded before it enters the next total, so the rounded values add up: 1234.55 -
// 37.05 = 1197.50, plus 97.00 VAT gives 1294.50. The entered 10.02 also becomes 10.00 before it is
// deducted.
TEST(KondiKaskade, RoundingToFiveCentimesRoundsEveryAmountAndTotal) {
    Doc d(false);
    d.k.schalter.runden = true;
    d.sum(0, 0, 1, 1234.55);
    d.prepare(8.1, 0);
    d.set("A1", 3, "3");
    d.set("N1", 4, "10.02");
    d.k.Kondi_berechnen(0);
    EXPECT_EQ(d.row("T2"), -1);
    EXPECT_DOUBLE_EQ(d.cell("A1", 8), 37.05);  // 37.0365
    EXPECT_DOUBLE_EQ(d.total("MT"), 1197.5);
    EXPECT_DOUBLE_EQ(d.cell("T1", 9), 97);  // 96.9975
    EXPECT_DOUBLE_EQ(d.total("NT"), 1294.5);
    EXPECT_DOUBLE_EQ(d.cell("N1", 8), 10);
    EXPECT_DOUBLE_EQ(d.total("ET"), 1284.5);
}

// A percent or amount typed and then cleared again in the grid: the recompute from its row leaves
// the row without an amount and every total as it was before, as a full recompute does.
TEST(KondiKaskade, AClearedDiscountOrSurchargeTakesItsAmountOutOfTheTotals) {
    struct Case {
        const char* key;
        int col;
        const char* value;
    };
    for (const Case& c : {Case{"K1", 3, "10"}, Case{"K1", 4, "50"}, Case{"A1", 3, "5"}, Case{"A1", 4, "20"},
                          Case{"M3", 4, "100"}, Case{"L1", 3, "10"}, Case{"L1", 4, "30"}, Case{"N1", 3, "2"},
                          Case{"N1", 4, "10"}}) {
        Doc d(false);
        d.sum(0, 0, 1, 1000);
        d.prepare(8.1, 0);
        d.k.endbetragText = "Endbetrag";
        d.k.Kondi_berechnen(0);
        const double before = d.total("ET");
        d.set(c.key, c.col, c.value);
        // Starts at the edited row, not at 0, so an amount left behind in that row or in a later
        // total would show up in the checks below.
        d.k.Kondi_berechnen(d.row(c.key));
        // Proves that the value took effect at all; without this, clearing it again would pass
        // even if the recompute ignored the cell.
        ASSERT_NE(d.total("ET"), before) << c.key << " " << c.col;
        d.set(c.key, c.col, "");
        d.k.Kondi_berechnen(d.row(c.key));
        EXPECT_EQ(d.k.kond.cell(8, d.row(c.key)), "") << c.key << " " << c.col;
        // Totals 2 to 5 return to 1000, while the two titles after the VAT return to the earlier
        // end total, 1000 plus 8.1 % = 1081.
        for (const char* title : {"AT", "MT", "LT", "TT", "NT", "ET"})
            EXPECT_DOUBLE_EQ(d.total(title), title == std::string("NT") || title == std::string("ET") ? before : 1000)
                << c.key << " " << c.col << " " << title;
    }
}

TEST(KondiKaskade, DiscountsFromTotalTwoDoNotCompound) {
    struct Case {
        bool rab2;
        double second, total3;
    };
    // With the switch off the second discount works on what the first one left, 5 % of 900 = 45.
    // With it on both start from Total 2, so it is 5 % of 1000 = 50.
    for (const Case& c : {Case{false, 45, 855}, Case{true, 50, 850}}) {
        Doc d(false);
        d.k.schalter.rabAbTot2 = c.rab2;
        d.sum(0, 0, 0, 1000);
        d.prepare(8.1, 0);
        d.set("A1", 3, "10");
        d.set("A2", 3, "5");
        d.k.Kondi_berechnen(0);
        EXPECT_DOUBLE_EQ(d.cell("A2", 8), c.second) << c.rab2;
        EXPECT_DOUBLE_EQ(d.total("MT"), c.total3) << c.rab2;
        EXPECT_DOUBLE_EQ(d.k.blind.number(5, 98), c.total3) << c.rab2;
    }
}

// With nettoPos set, the 10 % applies to the discountable 800 only. The 200 of net positions still
// counts in the total: 1000 - 80 = 920.
TEST(KondiKaskade, NetPositionsStayOutOfTheDiscountBase) {
    Doc d(false);
    d.k.schalter.nettoPos = true;
    d.sum(0, 0, 1, 800);
    d.sum(1, 0, 2, 200);
    d.prepare(8.1, 0);
    d.set("A1", 3, "10");
    d.k.Kondi_berechnen(0);
    EXPECT_DOUBLE_EQ(d.cell("A1", 7), 800);
    EXPECT_DOUBLE_EQ(d.cell("A1", 8), 80);
    EXPECT_DOUBLE_EQ(d.k.blind.number(3, 53), 80);
    EXPECT_DOUBLE_EQ(d.total("MT"), 920);
}

// Invoiced in full before: nothing is asked for again, surcharge and VAT included.
TEST(KondiKaskade, TotalFourOfZeroStaysZeroAndSurchargesBuildOnIt) {
    Doc d(false);
    d.sum(0, 0, 0, 1000);
    d.prepare(8.1, 0);
    d.set("M3", 4, "1000");
    d.set("L1", 3, "10");
    d.k.Kondi_berechnen(0);
    EXPECT_DOUBLE_EQ(d.total("LT"), 0);
    EXPECT_DOUBLE_EQ(d.cell("L1", 8), 0);
    EXPECT_DOUBLE_EQ(d.total("TT"), 0);
    EXPECT_DOUBLE_EQ(d.total("NT"), 0);
}

TEST(KondiKaskade, ARunFromTheVatTitleLeavesTheRowsAboveAndStoresTheFirstComputedBlock) {
    Doc d(false);
    d.sum(0, 0, 0, 1000);
    d.prepare(8.1, 0);
    d.k.Kondi_berechnen(0);
    std::vector<std::string> stored;
    // Attached after the first full run, so the list holds only the keys reported by the partial
    // run below.
    d.k.blockSpeichern = [&](const std::string& key, int, int) { stored.push_back(key); };
    d.k.kond.setCell(10, d.row("MT"), "stale");  // above the start row: left as it stands
    d.set("N1", 3, "1");
    d.k.kondiGeaendert = true;
    // Starts at the VAT title, which leaves the marker in the Total 3 row untouched. VAT is
    // computed anew to 1081, and the 1 % deduction of 10.81 then gives 1070.19.
    d.k.Kondi_berechnen(d.k.blockzeile(5));
    EXPECT_EQ(d.k.kond.cell(10, d.row("MT")), "stale");
    EXPECT_DOUBLE_EQ(d.total("NT"), 1081);
    EXPECT_DOUBLE_EQ(d.total("ET"), 1070.19);
    EXPECT_EQ(stored, (std::vector<std::string>{"TT", "TN"}));
}

// ---- the per-class steps on the overview alone ----

Kaskade steps(std::array<double, 3> total, int totalRow) {
    // Prepares one cascade step in isolation: only the class totals that the step reads are filled
    // in, in the total row given. Row 49 feeds the discounts, 98 the quantity step, 128 the
    // surcharges and 153 the VAT. The cost type rows all stay, so block rows keep their full
    // layout positions.
    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    Uebersicht_beschriften(k.blind);
    for (int c = 0; c < 3; ++c) k.blind.setCell(2 + c, totalRow, Zahltext(total[size_t(c)]));
    return k;
}

// A fixed amount is shared by class base, 100 over 1000 and 500 giving 66.67 and 33.33, and takes
// precedence over a percent in the same row. Each share is rounded on its own, so three equal
// classes get 33.33 each, or 33.35 with rounding to 0.05. Without any base nothing is shared out.
// An empty first discount passes its base on unchanged.
TEST(KondiStufen, DiscountsAtoFSplitOverTheVatClasses) {
    struct Case {
        const char* name;
        bool rab2, runden;
        std::array<double, 3> t2;
        const char *aP, *aF, *bP;
        std::array<double, 3> aAmount, bBase, bAmount;
    };
    const Case cases[] = {
        {"cascade", false, false, {1000, 500, 200}, "10", "", "5", {100, 50, 20}, {900, 450, 180}, {45, 22.5, 9}},
        {"from total 2", true, false, {1000, 500, 200}, "10", "", "5", {100, 50, 20}, {1000, 500, 200}, {50, 25, 10}},
        {"fixed", false, false, {1000, 500, 0}, "", "100", "", {66.67, 33.33, 0}, {933.33, 466.67, 0}, {0, 0, 0}},
        {"fixed equal", false, false, {1, 1, 1}, "", "100", "", {33.33, 33.33, 33.33}, {-32.33, -32.33, -32.33}, {0, 0, 0}},
        {"fixed equal 0.05", false, true, {1, 1, 1}, "", "100", "", {33.35, 33.35, 33.35}, {-32.35, -32.35, -32.35}, {0, 0, 0}},
        {"fixed wins", false, false, {1000, 500, 0}, "10", "100", "", {66.67, 33.33, 0}, {933.33, 466.67, 0}, {0, 0, 0}},
        {"no bases", false, false, {0, 0, 0}, "", "100", "", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"gap above", false, false, {1000, 500, 200}, "", "", "10", {0, 0, 0}, {1000, 500, 200}, {100, 50, 20}},
    };
    for (const Case& c : cases) {
        Kaskade k = steps(c.t2, 49);
        k.schalter.rabAbTot2 = c.rab2;
        k.schalter.runden = c.runden;
        const int a = k.blockzeile(2) + 1;
        k.kond.setCell(3, a, c.aP);
        k.kond.setCell(4, a, c.aF);
        k.kond.setCell(3, a + 1, c.bP);
        k.Kondi_Stufe_Rabatte();
        double t3 = 0;
        for (int cl = 0; cl < 3; ++cl) {
            // Each discount has one overview row per class, base in column 2 and amount in column
            // 3: the first discount from row 53, the second from row 59.
            EXPECT_DOUBLE_EQ(k.blind.number(3, 53 + cl), c.aAmount[size_t(cl)]) << c.name << cl;
            EXPECT_DOUBLE_EQ(k.blind.number(2, 59 + cl), c.bBase[size_t(cl)]) << c.name << cl;
            EXPECT_DOUBLE_EQ(k.blind.number(3, 59 + cl), c.bAmount[size_t(cl)]) << c.name << cl;
            const double own = c.aAmount[size_t(cl)] + c.bAmount[size_t(cl)];
            // Rows 89, 91 and 93 gather all discounts of one class, and row 98 holds what remains
            // of its Total 2.
            EXPECT_NEAR(k.blind.number(2, 89 + 2 * cl), own, 1e-9) << c.name;
            EXPECT_NEAR(k.blind.number(2 + cl, 98), c.t2[size_t(cl)] - own, 1e-9) << c.name;
            t3 += c.t2[size_t(cl)] - own;
        }
        EXPECT_NEAR(k.blind.number(5, 98), t3, 1e-9) << c.name;
    }
}

// The same cascade object runs twice with no rebuild between, so the step itself has to overwrite
// its old results. Row 62 sums the second discount over the classes: 5 % of 1700 = 85 at first,
// then a written "0" rather than the old value.
TEST(KondiStufen, ARemovedDiscountLeavesNoAmountBehindWithoutTheOverviewRebuild) {
    Kaskade k = steps({1000, 500, 200}, 49);
    const int a = k.blockzeile(2) + 1;
    k.kond.setCell(3, a + 1, "5");
    k.Kondi_Stufe_Rabatte();
    EXPECT_DOUBLE_EQ(k.blind.number(3, 62), 85);
    k.kond.setCell(3, a + 1, "");
    k.Kondi_Stufe_Rabatte();
    EXPECT_EQ(k.blind.cell(3, 62), "0");
    EXPECT_DOUBLE_EQ(k.blind.number(5, 98), 1700);
}

// The order is quantity discount, graduated discount, invoiced amount, each working on what the
// one before left. For class A with both boxes checked: 2 % of 1000 = 20, then 3 % of 980 = 29.40,
// which leaves 950.60.
TEST(KondiStufen, QuantityAndGraduatedDiscountsAndTheAmountAlreadyInvoiced) {
    struct Case {
        bool quantity, graduated, runden;
        const char* invoiced;
        std::array<double, 3> qAmount, gBase, gAmount, invBase, invShare;
    };
    const Case cases[] = {
        {false, false, false, "", {0, 0, 0}, {1000, 500, 0}, {0, 0, 0}, {1000, 500, 0}, {0, 0, 0}},
        {true, false, false, "", {20, 10, 0}, {980, 490, 0}, {0, 0, 0}, {980, 490, 0}, {0, 0, 0}},
        {true, true, false, "", {20, 10, 0}, {980, 490, 0}, {29.4, 14.7, 0}, {950.6, 475.3, 0}, {0, 0, 0}},
        {false, false, false, "500", {0, 0, 0}, {1000, 500, 0}, {0, 0, 0}, {1000, 500, 0}, {333.33, 166.67, 0}},
        {false, false, true, "500", {0, 0, 0}, {1000, 500, 0}, {0, 0, 0}, {1000, 500, 0}, {333.35, 166.65, 0}},
    };
    for (const Case& c : cases) {
        Kaskade k = steps({1000, 500, 0}, 98);
        k.schalter.runden = c.runden;
        const int m = k.blockzeile(3);
        // The percents below are entered in all cases, so it is the check box alone that decides
        // whether a discount counts.
        k.kond.setChecked(m + 1, c.quantity);
        k.kond.setCell(3, m + 1, "2");
        k.kond.setChecked(m + 2, c.graduated);
        k.kond.setCell(3, m + 2, "3");
        k.kond.setCell(4, m + 3, c.invoiced);
        k.Kondi_Stufe_MengenStaffel();
        for (int cl = 0; cl < 3; ++cl) {
            const size_t i = size_t(cl);
            EXPECT_NEAR(k.blind.number(3, 102 + cl), c.qAmount[i], 1e-9);
            EXPECT_NEAR(k.blind.number(2, 108 + cl), c.gBase[i], 1e-9);
            EXPECT_NEAR(k.blind.number(3, 108 + cl), c.gAmount[i], 1e-9);
            EXPECT_NEAR(k.blind.number(2, 114 + cl), c.invBase[i], 1e-9);
            EXPECT_NEAR(k.blind.number(3, 114 + cl), c.invShare[i], 1e-9);
            // Total 4 is derived again from the starting totals and the expected deductions, so a
            // deduction that is computed but not subtracted is noticed.
            const double t4 = (cl == 2 ? 0 : cl == 0 ? 1000 : 500) - c.qAmount[i] - c.gAmount[i] - c.invShare[i];
            EXPECT_NEAR(k.blind.number(2 + cl, 128), t4, 1e-9);
        }
    }
}

// The second surcharge includes the first in its base. Class A goes from 1000 to 1100 and with 5 %
// more to 1155, class B from 500 to 550 and on to 577.50. Row 135 sums the first surcharge over
// the classes, row 153 is Total 5.
TEST(KondiStufen, SurchargesBuildOnEachOther) {
    Kaskade k = steps({1000, 500, 0}, 128);
    const int l = k.blockzeile(4);
    k.kond.setCell(3, l + 1, "10");
    k.kond.setCell(3, l + 2, "5");
    k.Kondi_Stufe_Zuschlaege();
    EXPECT_DOUBLE_EQ(k.blind.number(2, 135), 1500);
    EXPECT_DOUBLE_EQ(k.blind.number(3, 135), 150);
    EXPECT_DOUBLE_EQ(k.blind.number(2, 138), 1100);
    EXPECT_DOUBLE_EQ(k.blind.number(3, 139), 27.5);
    EXPECT_DOUBLE_EQ(k.blind.number(2, 153), 1155);
    EXPECT_DOUBLE_EQ(k.blind.number(3, 153), 577.5);
    EXPECT_DOUBLE_EQ(k.blind.number(5, 153), 1732.5);
    // A fixed surcharge B shares by the bases after surcharge A.
    k.kond.setCell(3, l + 1, "");
    // The first surcharge changes from a percent to a fixed 100, shared 2 to 1 by the bases of
    // 1000 and 500. The second is cleared, and its former 55 for class A has to become "0".
    k.kond.setCell(4, l + 1, "100");
    k.kond.setCell(3, l + 2, "");
    k.Kondi_Stufe_Zuschlaege();
    EXPECT_DOUBLE_EQ(k.blind.number(3, 132), 66.67);
    EXPECT_DOUBLE_EQ(k.blind.number(3, 133), 33.33);
    EXPECT_EQ(k.blind.cell(3, 138), "0");
}

// A fixed surcharge on a Total 4 of 0 has no share to go by: class A takes it whole.
TEST(KondiStufen, AFixedSurchargeWithoutBaseGoesToClassA) {
    Kaskade k = steps({0, 0, 0}, 128);
    const int l = k.blockzeile(4);
    k.kond.setCell(4, l + 1, "100");
    // Unlike a fixed discount, which comes to 0 when no class has a base, a fixed surcharge is
    // still charged in full.
    k.Kondi_Stufe_Zuschlaege();
    EXPECT_DOUBLE_EQ(k.blind.number(3, 132), 100);
    EXPECT_EQ(k.blind.cell(3, 133), "0");
    EXPECT_EQ(k.blind.cell(3, 134), "0");
    EXPECT_DOUBLE_EQ(k.blind.number(2, 153), 100);
    EXPECT_DOUBLE_EQ(k.blind.number(5, 153), 100);
}

// Mode 0 adds the VAT to Total 5; mode 1 takes it out and leaves the total alone, 1077 * 7.7 /
// 107.7 = 77. A negative total gives negative VAT. A rate of -100 in mode 1 would make the divisor
// 100 + rate zero, and the expected VAT is then 0.
TEST(KondiStufen, VatPerClass) {
    struct Case {
        int mode;
        bool runden;
        std::array<double, 3> t5;
        double rateA, rateB, vatA, vatB, t6;
    };
    const Case cases[] = {
        {0, false, {1000, 0, 0}, 7.7, 0, 77, 0, 1077},
        {1, false, {1077, 0, 0}, 7.7, 0, 77, 0, 1077},
        {0, false, {0, 333.33, 0}, 7.7, 2.5, 0, 8.33, 341.66},
        {0, true, {0, 333.33, 0}, 7.7, 2.5, 0, 8.35, 341.68},
        {0, false, {0, 0, 500}, 7.7, 2.5, 0, 0, 500},
        {0, false, {-1000, 0, 0}, 7.7, 2.5, -77, 0, -1077},
        {1, false, {500, 0, 0}, -100, 0, 0, 0, 500},
    };
    for (const Case& c : cases) {
        Kaskade k = steps(c.t5, 153);
        k.schalter.mwstModus = c.mode;
        k.schalter.runden = c.runden;
        const int tt = k.blockzeile(5);
        k.kond.setCell(3, tt + 1, Zahltext(c.rateA));
        k.kond.setCell(3, tt + 2, Zahltext(c.rateB));
        // Class C gets a rate in every case, yet its VAT stays "0", even in the case where its
        // Total 5 is 500.
        k.kond.setCell(3, tt + 3, "7.7");
        k.Kondi_Stufe_Mwst();
        EXPECT_DOUBLE_EQ(k.blind.number(3, 157), c.vatA);
        EXPECT_DOUBLE_EQ(k.blind.number(3, 158), c.vatB);
        EXPECT_EQ(k.blind.cell(3, 159), "0");
        EXPECT_DOUBLE_EQ(k.blind.number(3, 160), c.vatA + c.vatB);
        EXPECT_NEAR(k.total6(), c.t6, 1e-9);
    }
}

// The fixed 90 on K3 follows the class sums of 600 and 300 as 60 and 30, while K5 takes 10 % of
// 1000 and of 500. The classes' row groups lie 14 apart, at 6, 20 and 34. Within a group the
// position follows the rows left in the grid, so K5 comes directly after K3.
TEST(KondiStufen, CostTypeDiscountsShareOverTheClasses) {
    Doc d;
    d.sum(0, 0, 3, 600);
    d.sum(0, 1, 3, 300);
    d.sum(0, 0, 5, 1000);
    d.sum(0, 1, 5, 500);
    d.sum(1, 2, 5, 40);
    d.prepare(8.1, 2.6);
    d.set("K3", 4, "90");
    d.set("K5", 3, "10");
    d.k.Kondi_Stufe_Kostenarten();
    EXPECT_DOUBLE_EQ(d.k.blind.number(4, 6), 60);   // first cost-type row of class A: K3
    EXPECT_DOUBLE_EQ(d.k.blind.number(4, 20), 30);
    EXPECT_EQ(d.k.blind.cell(4, 34), "0");
    EXPECT_DOUBLE_EQ(d.k.blind.number(4, 7), 100);  // K5
    EXPECT_DOUBLE_EQ(d.k.blind.number(4, 21), 50);
    EXPECT_DOUBLE_EQ(d.k.blind.number(5, 49), 2440 - 240);
    EXPECT_DOUBLE_EQ(d.k.blind.number(4, 49), 40);  // net positions pass whole
}

// The quantity discount is taken first, 5 % of 10000 = 500, and the graduated table is then asked
// with the remaining 9500. Its lambda returns 3.3 for exactly that base, so a wrong base would
// yield 0.
TEST(KondiMengenStaffel, RowsFromTheTablesInSinglePrecision) {
    Kaskade k;
    Raster_aufbauen(k.kond, 0, {}, "MWST");
    const int m = k.blockzeile(3);
    k.kond.setCell(10, m, Totaltext(10000));
    k.kond.setChecked(m + 1, true);
    k.kond.setChecked(m + 2, true);
    k.Kondi_MengenStaffel_Prozent([](double) { return 5.0; }, [](double b) { return b == 9500 ? 3.3 : 0.0; });
    EXPECT_DOUBLE_EQ(k.kond.number(7, m + 1), 10000);
    EXPECT_EQ(k.kond.cell(3, m + 1), "5");
    EXPECT_EQ(k.kond.cell(8, m + 1), "500");
    EXPECT_EQ(k.kond.cell(7, m + 2), "9500");
    // The percent passes through a float, and 3.3 in single precision prints as this value. The
    // amount still rounds to 313.5.
    EXPECT_EQ(k.kond.cell(3, m + 2), "3.29999995231628");
    EXPECT_EQ(k.kond.cell(8, m + 2), "313.5");
    // Unchecking the quantity discount empties its percent, base and amount, and the graduated
    // discount gets the full 10000 as its base again.
    k.kond.setChecked(m + 1, false);
    k.Kondi_MengenStaffel_Prozent([](double) { return 5.0; }, [](double) { return 1.0; });
    for (int col : {3, 7, 8}) EXPECT_EQ(k.kond.cell(col, m + 1), "");
    EXPECT_EQ(k.kond.cell(7, m + 2), "10000");
}

TEST(KondiLookups, CostTypesAndBlockCounts) {
    // The position in this array is the cost type number. The lookup ignores case, and an unknown
    // or empty letter falls back to 0.
    const std::array<std::string, 10> letters{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    EXPECT_EQ(Kostenart_Index("l", letters), 1);
    EXPECT_EQ(Kostenart_Index("Q", letters), 0);
    EXPECT_EQ(Kostenart_Index("", letters), 0);

    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    g.setCell(8, 10, "12.5");  // K9
    g.setCell(8, 1, "3");      // K0
    const std::array<std::string, 10> none{};
    EXPECT_TRUE(Kostenart_mit_Betrag(g, "", none));    // empty letter: cost type 9
    EXPECT_TRUE(Kostenart_mit_Betrag(g, "Z", letters));
    EXPECT_FALSE(Kostenart_mit_Betrag(g, "L", letters));
    g.setCell(8, 1, "");
    EXPECT_FALSE(Kostenart_mit_Betrag(g, "", letters));  // with letters: cost type 0
    // Row 3 is K2, so K9 moves up from row 10 to row 9 and must be found by its key.
    g.removeRow(3);
    EXPECT_TRUE(Kostenart_mit_Betrag(g, "Z", letters));  // K9 found wherever it lies

    std::array<std::string, 10> captions{};
    captions[1] = "Arbeit";
    // The caption's index picks the letter, so index 1 gives "L". A false flag or an unknown
    // caption gives an empty text, not the letter of cost type 0.
    EXPECT_EQ(Kostenart_Kennzeichen("Arbeit", true, captions, letters), "L) ");
    EXPECT_EQ(Kostenart_Kennzeichen("Arbeit", false, captions, letters), "");
    EXPECT_EQ(Kostenart_Kennzeichen("Sonst", true, captions, letters), "");

    const int tt = Blockzeile(g, 5);
    g.setCell(4, tt + 1, "100");
    EXPECT_EQ(Kondi_Block_Anzahl(g, "TT", false), 1);
    // Without the flag only K9, which has an amount, is counted; with it all nine cost type rows
    // left after the removal are. An unknown block key gives 0.
    EXPECT_EQ(Kondi_Block_Anzahl(g, "TK", false), 1);
    EXPECT_EQ(Kondi_Block_Anzahl(g, "TK", true), 9);
    EXPECT_EQ(Kondi_Block_Anzahl(g, "XX", true), 0);
    g.setCell(10, 0, Totaltext(1000));
    g.setCell(10, Blockzeile(g, 2), Totaltext(950));
    // The discount is the difference of two title rows: the total before the cost type discounts,
    // 1000, less the one after them, 950.
    EXPECT_DOUBLE_EQ(Kostenart_Rabatt_Total(g), 50);
}

// The 37 rows are seven titles and 30 entries: ten K, six A, three M, two L, three T and six N
// rows. The second argument adds N rows, so 4 moves the last title from row 36 to 40 and leaves
// the blocks above in place.
TEST(KondiRaster, LayoutAndBlockRows) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    EXPECT_EQ(g.rowCount(), 37);
    EXPECT_EQ(Blockzeile(g, 7), 36);
    Raster_aufbauen(g, 4, {}, "MWST");
    EXPECT_EQ(g.rowCount(), 41);
    EXPECT_EQ(g.cell(1, 39), "N10");
    EXPECT_EQ(Blockzeile(g, 1), 0);
    // A block number past the last one gives row 0, the same as block 1, so the result alone does
    // not tell the two apart.
    EXPECT_EQ(Blockzeile(g, 8), 0);
    EXPECT_EQ(g.cell(2, 27), "MWST B)");
    EXPECT_TRUE(g.hasCheckBox(19));
    EXPECT_FALSE(g.hasCheckBox(21));
    // The range ends before it starts, as it does for a block without rows, and sums to 0.
    EXPECT_EQ(g.columnSum(8, 5, 4), 0);
}
}  // namespace
