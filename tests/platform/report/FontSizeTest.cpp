// A layout object's font size may name a variable: the size the print declares, or the fixed
// size of the layout where the variable is missing or holds no size.
#include <gtest/gtest.h>

#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/Types.h"

using namespace report;

namespace {

// Checks how a font size given by the variable iGroesse is resolved, written and refused. One
// layout serves both tests: pBank has the fixed size 10 behind the bar, while pBlock has none and
// falls back to the layout's 9. The first test declares the variable in different ways and reads
// the sizes off a sample page through sizes(); the second works on the layout text alone.
const char* const kFontLayout = R"(
[layout]
font = Arial; 9

[text pBank]
at = 20, 20, 80, 20
font = Arial; iGroesse | 10; bold
value = "Musterbank"

[rtf pBlock]
at = 20, 50, 80, 20
font = Arial; iGroesse
value = "Konto"
)";

struct Sized {
    double bank = 0, block = 0;
};

// Finds the two objects by their drawn text. A text that is not drawn leaves its size at 0, which
// no case expects, so a missing object fails the comparison.
Sized sizes(const Layout& layout, LayoutEngine& e) {
    Sized s;
    for (const DrawItem& d : e.sample(layout).items) {
        if (d.text == "Musterbank") s.bank = d.font.size;
        if (d.text == "Konto") s.block = d.font.size;
    }
    return s;
}

TEST(ReportFontSize, TheDeclaredSizeOrTheFixedOne) {
    Layout layout;
    std::string err;
    ASSERT_TRUE(readLayout(kFontLayout, "F.lst", layout, err)) << err;
    struct Case {
        const char* name;
        const char* content;   // nullptr: not declared
        std::uint32_t type;
        double bank, block;    // block: without a fixed size of its own, the layout's
    };
    // Text content counts when it reads as a usable size, as 11.5 does. Zero, 4000, a word and a
    // switch are all treated like a variable that was not declared: 10 for pBank, 9 for pBlock.
    const Case cases[] = {
        {"8 points", "8", kTypeNumber, 8, 8},
        {"12 points", "12", kTypeNumber, 12, 12},
        {"a size in a text", "11.5", kTypeText, 11.5, 11.5},
        {"not declared", nullptr, kTypeNumber, 10, 9},
        {"no number", "gross", kTypeText, 10, 9},
        {"a number no font has", "0", kTypeNumber, 10, 9},
        {"far too large", "4000", kTypeNumber, 10, 9},
        {"a switch", "true", kTypeBool, 10, 9},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps declarations apart; otherwise "not declared" would
        // still see the 11.5 of the case before it.
        LayoutEngine e;
        if (c.content) e.defineVariable("iGroesse", c.content, c.type);
        const Sized s = sizes(layout, e);
        EXPECT_DOUBLE_EQ(s.bank, c.bank) << c.name;
        EXPECT_DOUBLE_EQ(s.block, c.block) << c.name;
    }
}

TEST(ReportFontSize, ReadWrittenAndRefusedWhereASizeMustBeANumber) {
    Layout layout;
    std::string err;
    ASSERT_TRUE(readLayout(kFontLayout, "F.lst", layout, err)) << err;
    ASSERT_EQ(layout.objects.size(), 2u);
    EXPECT_TRUE(layout.objects[0].font.bold);
    EXPECT_DOUBLE_EQ(layout.objects[0].font.size, 10);
    const std::string text = writeLayout(layout);
    EXPECT_NE(text.find("font = Arial; iGroesse | 10; bold"), std::string::npos) << text;
    Layout again;
    ASSERT_TRUE(readLayout(text, "again", again, err)) << err;
    // Writing what was read back must give the same text again, so repeated saving does not drift.
    EXPECT_EQ(writeLayout(again), text);

    struct Bad {
        const char* text;
        const char* where;
    };
    // The layout's own font and a row's font take no variable, even with a fixed size behind it.
    // An object's font may, but not with an open parenthesis or a fixed size of 0. The expected
    // prefix names the line of the font key.
    for (const Bad& b : {Bad{"[layout]\nfont = Arial; iGroesse\n", "L.lst:2:"},
                         Bad{"[table t]\n[row r]\nfont = Arial; iGroesse | 9\n", "L.lst:3:"},
                         Bad{"[text a]\nfont = Arial; (iGroesse | 9\n", "L.lst:2:"},
                         Bad{"[text a]\nfont = Arial; iGroesse | 0\n", "L.lst:2:"}}) {
        Layout l;
        EXPECT_FALSE(readLayout(b.text, "L.lst", l, err)) << b.text;
        EXPECT_EQ(err.rfind(b.where, 0), 0u) << b.text << " -> " << err;
    }
}

}  // namespace
