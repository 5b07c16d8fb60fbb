// An object below the table that begins a page of its own ("newpage"): with its condition on it
// stands alone at the top of a new page, with the objects after it; off, it follows the table's end.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/core/LayoutEngine.h"

using namespace report;
using namespace reporttest;

namespace {

// Prints short and long tables followed by two closing objects, and checks on which page and at
// what height these land. run() carries out one complete job and hands back its pages with the
// content's end; yOf() then locates single texts on them. pSchluss carries the newpage condition
// and pGruss comes after it, so the pair shows whether later objects move along. The last test
// reads and writes the key without printing.
const char* const kBreakLayout = R"(
[layout]
font = Arial; 10

[text pSeite]
at = 20, 287, 170, 4
value = "Seite " & Page() & " / " & Pages()

[text pKopfFS]
pages = following
at = 20, 10, 170, 5
value = "Folgeseite"

[table pTab]
x = 20
width = 170
first = 60, 270
following = 30, 270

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

[text pSchluss]
after = table
newpage = bEigeneSeite
at = 20, 4, 170, 0
if = bSchlussDrucken
value = vSchluss

[text pGruss]
after = table
at = 20, 12, 170, 5
value = "Gruss"
)";

std::filesystem::path breakLayout() { return layoutFile("pagebreak", "Break.lst", kBreakLayout); }

// Gives the height of the first text that matches exactly, or -1 if the page has none. Checks for
// a value below 0 therefore mean "not on this page", and checks above 0 mean "present".
double yOf(const Page& p, const std::string& text) {
    for (const auto& d : p.items)
        if (d.kind == DrawItem::Kind::Text && d.text == text) return d.y;
    return -1;
}

// Copies of what a job produced, kept because the engine ends with run().
struct Result {
    std::vector<Page> pages;
    double contentBottom = 0;
};

// The three variables steer pSchluss: whether it takes its own page, whether it prints at all, and
// what it says.
Result run(const char* ownPage, int rows, const std::string& text = "Schlusstext", bool printed = true) {
    LayoutEngine e;
    e.defineVariable("bEigeneSeite", ownPage, kTypeBool);
    e.defineVariable("bSchlussDrucken", printed ? "true" : "false", kTypeBool);
    e.defineVariable("vSchluss", text, kTypeText);
    Result r;
    EXPECT_EQ(e.start(breakLayout(), "Test"), 0) << e.lastError();
    runRows(e, numberedRows(rows));
    // Has to be read before printEnd(), after which contentBottom() is 0 again.
    r.contentBottom = e.contentBottom();
    EXPECT_EQ(e.printEnd(), 0) << e.lastError();
    r.pages = e.pages().pages;
    return r;
}

}  // namespace

TEST(ReportPageBreak, TheObjectBeginsANewPageWhenItsConditionIsOnAndFollowsTheTableWhenOff) {
    struct Case {
        const char* ownPage;
        int rows;
        size_t pages;
    };
    // Sixty rows of 5 mm need 300 mm, more than the 210 mm between 60 and 270 on the first page,
    // so the table alone takes two pages. A condition that is on adds one page in both lengths,
    // and "1" and "0" work like "true" and "false".
    for (const Case c : {Case{"false", 3, 1}, Case{"true", 3, 2}, Case{"1", 3, 2}, Case{"0", 3, 1},
                         Case{"false", 60, 2}, Case{"true", 60, 3}}) {
        SCOPED_TRACE(std::string(c.ownPage) + " " + std::to_string(c.rows));
        const Result r = run(c.ownPage, c.rows);
        ASSERT_EQ(r.pages.size(), c.pages);
        const Page& last = r.pages.back();
        const std::string lastRow = "Position " + std::to_string(c.rows);
        ASSERT_GT(yOf(last, "Schlusstext"), 0) << pageText(last);
        EXPECT_GT(yOf(last, "Gruss"), yOf(last, "Schlusstext")) << "the objects after it go with it";
        const bool own = std::string(c.ownPage) == "true" || std::string(c.ownPage) == "1";
        if (own) {
            // Alone on its page: no table line, at the top the following pages give the table.
            EXPECT_LT(yOf(last, "Kopf"), 0) << pageText(last);
            EXPECT_LT(yOf(last, lastRow), 0);
            EXPECT_LT(yOf(last, "Übertrag"), 0);
            // The following pages' table begins at 30 mm and the object's own offset is 4 mm; 3.2
            // allows for the distance from the top of the object to the y of its text.
            EXPECT_NEAR(yOf(last, "Schlusstext"), 30 + 4 + 3.2, 1);
            EXPECT_GT(yOf(last, "Folgeseite"), 0) << "the page's own objects are there";
            // There is a page before the last one here, since each case with the condition on
            // expects at least two pages and the count was asserted above.
            const Page& before = r.pages[r.pages.size() - 2];
            EXPECT_GT(yOf(before, lastRow), 0) << pageText(before);
            EXPECT_LT(yOf(before, "Übertrag"), 0) << "the table ended there: no carry-over";
            EXPECT_LT(yOf(before, "Gruss"), 0);
        } else {
            EXPECT_GT(yOf(last, "Schlusstext"), yOf(last, lastRow)) << "under the table's end";
            // A row of 5 mm, the footer's 2 mm and the offset of 4 mm make about 11 mm from row to
            // text.
            EXPECT_LT(yOf(last, "Schlusstext") - yOf(last, lastRow), 12);
        }
        // The total must include the page that the object began, although it was added after the
        // last row.
        EXPECT_TRUE(pageText(last).find("Seite " + std::to_string(c.pages) + " / " + std::to_string(c.pages)) !=
                    std::string::npos)
            << pageText(last);
        // What follows (a payment slip) sees the new page's end, not the table's.
        EXPECT_NEAR(r.contentBottom, yOf(last, "Gruss") + 2, 3);
    }
}

// A text that prints nothing takes no page of its own, nor one that its condition leaves out.
TEST(ReportPageBreak, AnObjectThatPrintsNothingBeginsNoPage) {
    // An empty string, RTF with nothing but a paragraph mark, and blanks alone all count as
    // printing nothing.
    for (const std::string& text : {std::string(), std::string("{\\rtf1\\ansi \\par}"), std::string("  ")})
        EXPECT_EQ(run("true", 3, text).pages.size(), 1u) << text;
    EXPECT_EQ(run("true", 3, "Schlusstext", false).pages.size(), 1u);
    // The counterpart to the cases above: the same kind of RTF with a word in it does take a page.
    EXPECT_EQ(run("true", 3, "{\\rtf1\\ansi Schluss\\par}").pages.size(), 2u);
}

TEST(ReportPageBreak, TheKeyIsReadWrittenBackAndRefusedOnAnObjectThatIsNotBelowTheTable) {
    Layout l, back;
    std::string error;
    ASSERT_TRUE(readLayout(kBreakLayout, "Break.lst", l, error)) << error;
    // Going through writeLayout shows that the key survives saving, not just reading.
    ASSERT_TRUE(readLayout(writeLayout(l), "Back.lst", back, error)) << error;
    bool found = false;
    for (const LayoutObject& o : back.objects)
        if (o.name == "pSchluss") {
            found = true;
            EXPECT_EQ(o.newPage.source(), "bEigeneSeite");
            EXPECT_TRUE(o.afterTable);
        } else {
            // Objects without the key must come back without it, so the writer may not add a
            // default.
            EXPECT_TRUE(o.newPage.empty()) << o.name;
        }
    EXPECT_TRUE(found);
    EXPECT_FALSE(readLayout("[layout]\n\n[text pA]\nnewpage = true\nvalue = \"A\"\n", "Bad.lst", back, error));
    EXPECT_NE(error.find("Bad.lst:3: newpage needs after = table"), std::string::npos) << error;
    EXPECT_FALSE(readLayout("[text pA]\nafter = table\nnewpage = (1 +\n", "Bad.lst", back, error));
    EXPECT_NE(error.find("Bad.lst:3"), std::string::npos) << error;
}
