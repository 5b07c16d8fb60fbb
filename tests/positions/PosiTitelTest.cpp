// Level sums of titles and subtotals, the total label and the title operation.
#include "PosiTenant.h"

namespace {
using namespace posi;

// Works on an engine whose grid is emptied after the tenant is set up, so a test fills in just the
// cells it depends on. Nothing is loaded from the database, and the rows carry no keys unless a
// test gives them some.
class PosiTitel : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.Posi_Grid_leeren();
    }
    // Rows from a list of (unit, total).
    void rows(std::initializer_list<std::pair<const char*, const char*>> list) {
        int r = 1;
        for (auto [meh, total] : list) {
            e.grid.setCell(cMeh, r, meh);
            e.grid.setCell(cTotal, r, total);
            ++r;
        }
    }
};

TEST_F(PosiTitel, LevelSums) {
    // Each Z closes the level with as many stars: 10 + 20 + 30 = 60 and 5 at level 2, then 65 at
    // level 1. Adding the two Z** rows as well would give 130.
    rows({{"T*", ""}, {"T**", ""}, {"m", "10.00"}, {"m", "20.00"}, {"m", "30.00"}, {"Z**", ""},
          {"T**", ""}, {"m", "5.00"}, {"Z**", ""}, {"Z*", ""}});
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 6), "60.00");
    EXPECT_EQ(e.grid.cell(cTotal, 9), "5.00");
    EXPECT_EQ(e.grid.cell(cTotal, 10), "65.00");  // the article rows, not the subtotals
    EXPECT_EQ(e.totalLabel, "65.00");
}

// A total counts by its value, in whatever form the cell holds it.
TEST_F(PosiTitel, TotalsInAnyFormCount) {
    // The odd forms count as 1234.50, 1234.50, 0.50, -2, 1 and 123, together 2591.50; the large
    // total brings this to 12'345'678'903'826.00. A misplaced separator as in 1'23.00 does not
    // drop the row.
    rows({{"m", "1'234.50"}, {"m", "1234.5"}, {"m", "0.50"}, {"m", "-2.00"}, {"m", "01.00"}, {"m", "1'23.00"},
          {"m", "12'345'678'901'234.50"}, {"Z*", ""}});
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 8), "12'345'678'903'826.00");
    e.Posi_Grid_leeren();
    rows({{"m", "1'234.50"}, {"m", "2.5"}, {"m", ""}});
    EXPECT_DOUBLE_EQ(e.Posi_Total_summieren(), 1237);
    // The same values must be read and written with swapped separators. The fixture's SetUp sets
    // them back for the next test.
    ASSERT_TRUE(os::setDecimalSign(","));
    ASSERT_TRUE(os::setThousandsSeparator("."));
    e.Posi_Grid_leeren();
    rows({{"m", "1.234,50"}, {"m", "2,50"}, {"Z*", ""}});
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 3), "1.237,00");
}

TEST_F(PosiTitel, RowsLeftOutOfTheSums) {
    // Only the first row reaches the subtotal: the others fall out by case 4722, by the quantity
    // "Per" (the fixture's vonOben word, in another case) and by the missing unit. The label still
    // takes 10 + 7 + 9 = 26.
    rows({{"m", "10.00"}, {"m", "(5.00)"}, {"m", "7.00"}, {"", "9.00"}, {"Z*", ""}});
    e.grid.setCell(cFall, 2, "4722");
    e.grid.setCell(cMenge, 3, "Per");
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 5), "10.00");
    EXPECT_DOUBLE_EQ(e.Posi_Total_summieren(), 26);  // the label sums every shown total but 4722 and markers
}

TEST_F(PosiTitel, NoMarkerOrTimeAndMaterialOnlyUpdateTheLabel) {
    rows({{"m", "10.00"}, {"T**", "3.00"}});
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 2), "3.00");
    // Now a Z* row is there to be filled, so only RegieDoku can be what keeps its 3.00.
    rows({{"m", "10.00"}, {"Z*", "3.00"}});
    e.RegieDoku = true;
    e.Posi_Titel_Totale_rechnen();
    EXPECT_EQ(e.grid.cell(cTotal, 2), "3.00");
}

TEST_F(PosiTitel, LabelWithVatWhenPricesExcludeIt) {
    rows({{"m", "100.00"}});
    e.mwstModus = 0;
    // The rate is a percentage: 100.00 at 8.1 gives 108.10. Any type but "A" would add nothing.
    e.mwstSatz = [](const std::string& typ) { return typ == "A" ? 8.1 : 0.0; };
    e.Posi_Total_anzeigen();
    EXPECT_EQ(e.totalLabel, "100.00    /    108.10");
    rows({{"m", ""}});
    e.Posi_Total_anzeigen();
    EXPECT_EQ(e.totalLabel, "");
}

TEST_F(PosiTitel, ChangedSubtotalsAreStored) {
    // A row without a key is not stored, so the keys come first: row r gets r + 100.
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
    // The first subtotal already shows its sum and is not written; only the stale 1.00 in row 4,
    // key 104, is.
    rows({{"m", "4.00"}, {"Z*", "4.00"}, {"m", "6.00"}, {"Z*", "1.00"}});
    e.Posi_Titel_Totale_rechnen();
    const auto keys = stored("MEH");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys.count(104));
}

TEST_F(PosiTitel, TitleAndRevert) {
    e.PosiZeile = 1;
    e.grid.setCell(cMeh, 1, "");
    e.grid.setCell(cMenge, 1, "3");
    EXPECT_TRUE(e.Posi_Titel_einfuegen(3));
    EXPECT_EQ(e.grid.cell(cMeh, 1), "T***");
    EXPECT_EQ(e.grid.cell(cMenge, 1), "");
    EXPECT_TRUE(e.Posi_Titel_einfuegen(1));  // a title again at level 1: no title any more
    EXPECT_EQ(e.grid.cell(cMeh, 1), "");
    // A row with an article's unit is refused: it stays as it was and the user gets one message.
    e.grid.setCell(cMeh, 1, "m2");
    EXPECT_FALSE(e.Posi_Titel_einfuegen(2));
    EXPECT_EQ(e.grid.cell(cMeh, 1), "m2");
    EXPECT_EQ(e.meldungen.size(), 1u);
}

TEST_F(PosiTitel, SubtotalTakesTheTitleOfItsLevel) {
    rows({{"T*", ""}, {"m", "10.00"}});
    e.grid.setCell(cText, 1, "Fassade");
    e.PosiZeile = 2;
    std::array<int, 6> gezaehlt{};
    // The callback stands in for the level dialog: it receives the counts indexed by level and
    // returns the picked level.
    e.Posi_Zwischentotal_einfuegen([&](const std::array<int, 6>& n) {
        gezaehlt = n;
        return 1;
    });
    EXPECT_EQ(gezaehlt[1], 1);
    EXPECT_EQ(gezaehlt[2], 0);  // the level-2 button stays disabled
    EXPECT_EQ(e.grid.cell(cMeh, 3), "Z*");
    EXPECT_EQ(e.grid.cell(cFall, 3), "888");
    EXPECT_EQ(RtfNachText(e.grid.cell(cText, 3)), e.w.totalWort + " Fassade");
    EXPECT_EQ(e.PosiZeile, 4);
}

// The row below is taken: a picked level inserts the subtotal's row, a cancelled pick none.
TEST_F(PosiTitel, ACancelledSubtotalPickInsertsNoRow) {
    rows({{"T*", ""}, {"m", "10.00"}, {"m", "5.00"}});
    const int count = e.grid.rowCount();
    e.PosiZeile = 2;
    // 99 is no level and counts as cancelling. PosiZeile must stay at 2, as the second call starts
    // from it.
    e.Posi_Zwischentotal_einfuegen([](const std::array<int, 6>&) { return 99; });
    EXPECT_EQ(e.grid.rowCount(), count);
    EXPECT_EQ(e.grid.cell(cMeh, 3), "m");
    EXPECT_EQ(e.PosiZeile, 2);
    e.Posi_Zwischentotal_einfuegen([](const std::array<int, 6>&) { return 1; });
    EXPECT_EQ(e.grid.rowCount(), count + 1);
    EXPECT_EQ(e.grid.cell(cMeh, 3), "Z*");
    EXPECT_EQ(e.grid.cell(cMeh, 4), "m");
}

}  // namespace
