// The time-and-material print's callback on the layout engine: the numbers of the table lines it
// keeps for the whole program, and its marker objects, as the engine really draws them.
#include <gtest/gtest.h>

#include <fstream>

#include "TestEnv.h"
#include "platform/report/core/LayoutEngine.h"
#include "printing/DokDruckA4Hoch01.h"

namespace {

const char* const kLayout = R"(
[layout]
font = Arial; 10

[line pTrickLinie]
pages = first
at = 20, 50, 190, 50

[table pTab]
x = 20
width = 170
first = 60, 200
following = 30, 200

[header]
height = 6
cell = 0, 100, left, "Kopf"

[row Position]
height = 5
cell = 0, 100, left, Bezeichnung

[carry bottom]
height = 6
cell = 0, 100, left, "Übertrag"

[footer]
height = 2
cell = 0, 1, left, ""
)";

struct Lauf {
    report::LayoutEngine e;
    DokDruckSchalter s;
    DokDruckTabelle t;
    LLA4Hoch01 a4{e, s, t};
    // Prints `rows` rows; the last data line and the last other line as the callback left them
    // after each page's first row.
    void run(int rows) {
        const auto dir = testenv::freshDir("zeilen");
        std::ofstream(dir / "Z.lst") << kLayout;
        e.setCallback([this](const report::Notification& n) { return a4.DefineTrickLinie(n); });
        ASSERT_EQ(e.start(dir / "Z.lst", "Z"), 0);
        e.print();
        for (int r = 1; r <= rows; ++r) {
            e.defineField("Bezeichnung", "Position " + std::to_string(r), report::kTypeText);
            while (e.printFields() == report::kPageFull) e.print();
        }
        while (e.printFieldsEnd() == report::kPageFull) {}
        ASSERT_EQ(e.printEnd(), 0);
    }
};

}  // namespace

TEST(TabellenZeilen, TheCallbackKeepsTheLastDataLineAndTheLastOtherLine) {
    LetzteTabellenZeilen() = {};
    {
        Lauf l;
        l.run(3);
        // Head 0, rows 1 to 3, the table's end line 4 on the one page.
        EXPECT_EQ(LetzteTabellenZeilen().letzteDatenzeile, 4);
        EXPECT_EQ(LetzteTabellenZeilen().letzteAndereZeile, 4);
        EXPECT_EQ(l.e.declarations().find(report::DeclKind::Variable, "iTrickPeriode")->content, "50")
            << "the marker line's place in millimetres";
    }
    {
        // Over two pages: the numbers start again on the second page.
        Lauf l;
        l.run(40);
        ASSERT_EQ(l.e.pages().pages.size(), 2u);
        const int onFirst = (200 - 60 - 6 - 6) / 5;   // rows under the head, above the carry-over
        const int rest = 40 - onFirst;
        EXPECT_EQ(LetzteTabellenZeilen().letzteDatenzeile, rest + 1);
        EXPECT_EQ(LetzteTabellenZeilen().letzteAndereZeile, rest + 1);
    }
}
