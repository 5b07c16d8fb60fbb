// The print dialog's address block: the lines of an address without the empty ones.
#include "printing/TpFrmPrnDoku1folge.h"

#include <gtest/gtest.h>

namespace {

// A first name of blanks vanishes together with the space after it. The street lines bring their
// own line break and the place comes last, so an address without postcode and town ends in a
// break, while a wholly empty one gives an empty text.
TEST(AdressBlock, LinesWithoutEmptyOnes) {
    struct Case {
        const char *first, *name, *extra, *line1, *line2, *plz, *town, *expected;
    } cases[] = {
        {"Anna", "Muster", "", "Weg 1", "", "8000", "Bern", "Anna Muster\r\nWeg 1\r\n8000 Bern"},
        {"   ", "Muster", "", "", "", "8000", "Bern", "Muster\r\n8000 Bern"},
        {"Anna", "Muster", "c/o Meier", "Weg 1", "Postfach", "", "Bern", "Anna Muster\r\nc/o Meier\r\nWeg 1\r\nPostfach\r\nBern"},
        {"", "Muster AG", "", "Weg 1", "", "", "", "Muster AG\r\nWeg 1\r\n"},
        {"", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TpFrmPrnDoku1folge::AdressBlock(c.first, c.name, c.extra, c.line1, c.line2, c.plz, c.town), c.expected);
}

}  // namespace
