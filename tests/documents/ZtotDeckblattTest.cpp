// The cover sheet's subtotal rows as the dialog lists them and the choice it hands over. The dialog
// itself is walked through on the print road of the real main window (tests/acceptance).
#include "documents/ZtotDeckblatt.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(ZtotSelection, ManySubtotalsAreListedAll) {
    widgets::StringGrid g;
    g.setColCount(22);
    g.setRowCount(80);
    for (int r = 1; r < 80; ++r) g.setCell(7, r, "Z*");
    EXPECT_EQ(ztot::Zwischentotale(g).size(), 79u);
    EXPECT_EQ(ztot::Auswahl({12, 25}), "\t12\t25\t");
}

}  // namespace
