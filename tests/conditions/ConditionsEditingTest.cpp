// The conditions grid's rules: which cells open an editor, which rows a print hides and which keys
// a cell takes. The tab itself is walked through in the real main window (tests/acceptance).
#include "conditions/KondiEditieren.h"
#include "conditions/KondiService.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace kondi;

// Whether a cell opens depends on its block, its column and what the row already holds. Cost type
// K0 in row 1 opens percent and amount only because column 7 gives it a base of 500. Title rows
// stay closed, the first quantity row opens column 5 but not its percent, and the VAT rate is
// closed too.
TEST(ConditionsRules, WhichCellsOpenAnEditor) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    const int at = Blockzeile(g, 2), mt = Blockzeile(g, 3), lt = Blockzeile(g, 4), tt = Blockzeile(g, 5),
              nt = Blockzeile(g, 6);
    g.setCell(7, 1, "500");
    struct Case {
        int row, col;
        bool can;
    } cases[] = {{0, 3, false},      {1, 3, true},       {1, 4, true},       {at, 2, false},  {at + 1, 2, true},
                 {at + 1, 4, true},  {at + 1, 5, false}, {mt + 1, 5, true},  {mt + 1, 3, false}, {mt + 3, 4, true},
                 {mt + 3, 3, false}, {lt + 1, 3, true},  {tt + 1, 3, false}, {nt + 1, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Kondi_Zelle_editierbar(g, c.row, c.col, false, false), c.can) << c.row << "/" << c.col;
    g.setCell(3, 1, "5");
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, 1, 4, false, false));  // a percent refuses the amount
    g.setCell(3, 1, "");
    g.setCell(7, 1, "");
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, 1, 4, false, false));  // nothing to discount
    int told = 0;
    // The cell is refused, and the callback run once, when both flags are true. With the second
    // flag false the same cell opens and the counter stays at 1.
    EXPECT_FALSE(Kondi_Zelle_editierbar(g, nt + 1, 3, true, true, [&] { ++told; }));
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Kondi_Zelle_editierbar(g, nt + 1, 3, true, false, [&] { ++told; }));
    EXPECT_EQ(told, 1);
}

// The returned list holds the rows to hide, so a count of 0 means the row is printed, and a count
// of 1 also rules out duplicates. Without the flag row 2 is hidden despite its 300, as it has no
// discount; with it only rows without amounts, such as row 3, go.
TEST(ConditionsRules, CostTypeRowsHiddenBeforeAPrint) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    g.setCell(7, 1, "500");
    g.setCell(8, 1, "25");
    g.setCell(7, 2, "300");  // positions, no discount
    const std::vector<int> plain = Kondi_Druckzeilen(g, false);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 1), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 2), 1);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), 0), 0);  // the title row stays
    const std::vector<int> all = Kondi_Druckzeilen(g, true);
    EXPECT_EQ(std::count(all.begin(), all.end(), 2), 0);  // printed while it has amounts
    EXPECT_EQ(std::count(all.begin(), all.end(), 3), 1);
}

// The key is changed in place, and '\0' means it was swallowed. Row and column decide together:
// 'x' is dropped in the percent cell of the first discount but passes in that of the first
// surcharge.
TEST(ConditionsRules, KeysOfNumberCellsAndOtherCells) {
    TextRaster g;
    Raster_aufbauen(g, 0, {}, "MWST");
    const int at = Blockzeile(g, 2), lt = Blockzeile(g, 4);
    auto never = [](int, int) { return false; };
    struct Case {
        int row, col;
        char in, out;
    } cases[] = {{at + 1, 3, 'x', '\0'}, {at + 1, 3, '7', '7'}, {at + 1, 3, '-', '-'}, {at + 1, 3, '.', '.'},
                 {at + 1, 3, '\b', '\b'}, {at + 1, 2, 'x', 'x'}, {lt + 1, 3, 'x', 'x'}, {1, 2, 'x', '\0'}};
    for (const Case& c : cases) {
        char k = c.in;
        Kondi_Taste(g, c.row, c.col, k, '.', '\'', never);
        EXPECT_EQ(k, c.out) << c.row << "/" << c.col << " " << c.in;
    }
}

}  // namespace
