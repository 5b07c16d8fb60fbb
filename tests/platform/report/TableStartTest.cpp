// Where the table begins: below the texts above it, as the print's callback reports their places;
// a text that goes on over the page keeps the table from beginning under it; the numbers of the
// table's lines in the notifications.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/core/LayoutEngine.h"

using namespace report;
using namespace reporttest;

namespace {

const char* const kStartLayout = R"(
[layout]
font = Arial; 10

[rtf pVortxt]
pages = first
at = 20, 60, 170, 270 - 60
flow = 20, 20, 170, 200
value = vVortxt

[table pTab]
x = 20
width = 170
first = iUnten + iAbst, 270
following = iObenFS, 270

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

std::filesystem::path startLayout() {
    const auto dir = testenv::freshDir("tablestart");
    std::ofstream(dir / "Start.lst") << kStartLayout;
    return dir / "Start.lst";
}

std::string paragraphs(int n) {
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 1; i <= n; ++i) rtf += "Absatz " + std::to_string(i) + "\\par ";
    return rtf + "}";
}

// The y of the first text item that reads `text`; -1 when the page has none.
double yOf(const Page& p, const std::string& text) {
    for (const auto& d : p.items)
        if (d.kind == DrawItem::Kind::Text && d.text == text) return d.y;
    return -1;
}

struct Job {
    LayoutEngine e;
    double preTextBottom = 0;
    std::vector<Notification> lines;
    explicit Job(const std::string& preText) {
        e.defineVariable("vVortxt", preText, kTypeRtf);
        e.defineVariable("iUnten", "110", kTypeNumber);
        e.defineVariable("iAbst", "8", kTypeNumber);
        e.defineVariable("iObenFS", "25", kTypeNumber);
        // As the print's callback does: the pre-text's bottom becomes a variable in millimetres.
        e.setCallback([this](const Notification& n) {
            if (n.kind == Notification::Kind::ObjectPrinted && n.name == "pVortxt") {
                preTextBottom = n.bottom * 0.1;
                e.defineVariable("iUnten", numberText(preTextBottom), kTypeNumber);
            }
            if (n.kind == Notification::Kind::TableLine) lines.push_back(n);
            return 0;
        });
    }
    const std::vector<Page>& run(int rows) {
        EXPECT_EQ(e.start(startLayout(), "Test"), 0);
        runRows(e, numberedRows(rows));
        EXPECT_EQ(e.printEnd(), 0);
        return e.pages().pages;
    }
};

}  // namespace

TEST(ReportTableStart, TheFirstPageTableBeginsBelowThePreTextShortOrLong) {
    struct Case {
        int paragraphs;
    };
    double lastHeader = 0;
    for (const Case c : {Case{1}, Case{12}, Case{30}}) {
        SCOPED_TRACE(c.paragraphs);
        Job job(paragraphs(c.paragraphs));
        const auto& pages = job.run(3);
        ASSERT_EQ(pages.size(), 1u);
        const double header = yOf(pages[0], "Kopf");
        const double lastText = yOf(pages[0], "Absatz " + std::to_string(c.paragraphs));
        ASSERT_GT(header, 0);
        EXPECT_GT(header, lastText) << "the table under the text, not under a fixed place";
        // The head's text stands on its baseline, a few mm below the head's top.
        EXPECT_NEAR(header - job.preTextBottom, 8 + 3.5, 1) << "the distance the layout asks for";
        EXPECT_GT(header, lastHeader) << "a longer text moves the table down";
        lastHeader = header;
        EXPECT_GT(yOf(pages[0], "Position 1"), header);
    }
}

TEST(ReportTableStart, APreTextThatGoesOnOverThePageKeepsTheTableOffThatPage) {
    Job job(paragraphs(120));
    const auto& pages = job.run(2);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_LT(yOf(pages[0], "Kopf"), 0) << "no table head under a text that goes on";
    EXPECT_LT(yOf(pages[0], "Übertrag"), 0);
    const Page& last = pages.back();
    EXPECT_GT(yOf(last, "Absatz 120"), 0);
    EXPECT_GT(yOf(last, "Kopf"), yOf(last, "Absatz 120")) << "the table after the text's end";
    EXPECT_GT(yOf(last, "Position 2"), yOf(last, "Position 1"));
}

TEST(ReportTableStart, FollowingPagesBeginAtTheirOwnTop) {
    Job job(paragraphs(1));
    const auto& pages = job.run(80);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_NEAR(yOf(pages[1], "Kopf"), 25, 6);
    job.e.defineVariable("iObenFS", "60", kTypeNumber);
    const auto& moved = job.run(80);
    ASSERT_GE(moved.size(), 2u);
    EXPECT_NEAR(yOf(moved[1], "Kopf"), 60, 6);
}

TEST(ReportTableStart, TableLinesAreNumberedOnTheirPageWithTheirKind) {
    Job job(paragraphs(1));
    const auto& pages = job.run(60);
    ASSERT_GE(pages.size(), 2u);
    ASSERT_FALSE(job.lines.empty());
    // Page 1: the head (0), the rows (1 ...), the carry-over at its foot; page 2 begins at 0 again.
    EXPECT_EQ(job.lines[0].lineType, kLineHeader);
    EXPECT_EQ(job.lines[0].line, 0);
    EXPECT_EQ(job.lines[0].page, 1);
    EXPECT_EQ(job.lines[1].lineType, kLineData);
    EXPECT_EQ(job.lines[1].line, 1);
    int rows = 0, previous = -1, page = 1;
    for (const Notification& n : job.lines) {
        if (n.page != page) {
            EXPECT_EQ(previous, job.lines[&n - job.lines.data() - 1].line);
            EXPECT_EQ(job.lines[&n - job.lines.data() - 1].lineType, kLineFooter) << "the carry-over ends the page";
            EXPECT_EQ(n.line, 0);
            page = n.page;
        } else {
            EXPECT_EQ(n.line, previous + 1);
        }
        previous = n.line;
        if (n.lineType == kLineData) ++rows;
    }
    EXPECT_EQ(rows, 60) << "each row once";
    EXPECT_EQ(job.lines.back().lineType, kLineFooter);
}

TEST(ReportTableStart, AnExpressionTopIsKeptWhenTheLayoutIsWrittenBack) {
    Layout l;
    std::string error;
    ASSERT_TRUE(readLayout(kStartLayout, "Start.lst", l, error)) << error;
    ASSERT_TRUE(l.table);
    EXPECT_EQ(l.table->firstTopAt.source(), "iUnten + iAbst");
    Layout back;
    ASSERT_TRUE(readLayout(writeLayout(l), "Back.lst", back, error)) << error;
    EXPECT_EQ(back.table->firstTopAt.source(), "iUnten + iAbst");
    EXPECT_EQ(back.table->followingTopAt.source(), "iObenFS");
    EXPECT_EQ(back.table->firstBottom, 270);
    // A plain number stays a number, and a bottom above it is still refused.
    EXPECT_FALSE(readLayout("[table t]\nfirst = 200, 100\n", "Bad.lst", back, error));
    EXPECT_NE(error.find("Bad.lst:2"), std::string::npos) << error;
}

TEST(ReportTableStart, TheTableHeadNeverStandsAloneUnderTheTextsAboveIt) {
    // Texts of every length up to one that goes on over the page: where the head is, its first
    // row is too, and nothing of the table lies below the table's bottom.
    for (int n = 1; n <= 70; n += 3) {
        SCOPED_TRACE(n);
        Job job(paragraphs(n));
        const auto& pages = job.run(3);
        for (const Page& p : pages) {
            if (yOf(p, "Kopf") < 0) continue;
            EXPECT_NE(pageText(p).find("Kopf|Position "), std::string::npos) << pageText(p);
            EXPECT_LT(yOf(p, "Kopf"), 270);
        }
        EXPECT_GT(yOf(pages.back(), "Position 3"), 0);
    }
}

// An object placed by the variables the print data declares: the user's place where one is set,
// the layout's own where it is 0 or not declared at all (the designer without print data).
TEST(ReportObjectPlace, AnObjectFollowsThePlaceItsVariablesGiveAndTheDesignerKeepsTheExpression) {
    const char* const placed = R"(
[layout]
font = Arial; 10

[text pTitel]
at = If(iTitelX > 0; iTitelX; 20), If(iTitelY > 0; iTitelY; 96), 120, 8
value = "Offerte"

[text pErg]
at = 20, If(iTitelY > 0; iTitelY; 96) + 8, 120, 8
value = "Zusatz"
)";
    const auto dir = testenv::freshDir("objectplace");
    std::ofstream(dir / "Placed.lst") << placed;
    struct Case {
        const char* x;   // nullptr: not declared
        const char* y;
        double wantX, wantY;
    };
    double defaultY = -1;
    for (const Case c : {Case{nullptr, nullptr, 20, 96}, Case{"0", "0", 20, 96}, Case{"35", "140", 35, 140},
                         Case{"0", "60", 20, 60}}) {
        SCOPED_TRACE(std::string(c.x ? c.x : "-") + "/" + (c.y ? c.y : "-"));
        LayoutEngine e;
        if (c.x) e.defineVariable("iTitelX", c.x, kTypeNumber);
        if (c.y) e.defineVariable("iTitelY", c.y, kTypeNumber);
        ASSERT_EQ(e.start(dir / "Placed.lst", "Test"), 0) << e.lastError();
        while (e.print() == kPageFull) {}
        ASSERT_EQ(e.printEnd(), 0) << e.lastError();
        const Page& p = e.pages().pages.at(0);
        const double y = yOf(p, "Offerte");
        ASSERT_GE(y, 0) << pageText(p);
        if (defaultY < 0) defaultY = y;   // the baseline lies a font's ascent below the object's top
        EXPECT_NEAR(y - defaultY, c.wantY - 96, 0.01);
        EXPECT_NEAR(yOf(p, "Zusatz") - y, 8, 0.01) << "the supplement follows the title";
        double x = -1;
        for (const auto& d : p.items)
            if (d.kind == DrawItem::Kind::Text && d.text == "Offerte") x = d.x;
        EXPECT_NEAR(x, c.wantX, 0.01);
    }
    Layout l, back;
    std::string error;
    ASSERT_TRUE(readLayout(placed, "Placed.lst", l, error)) << error;
    ASSERT_TRUE(readLayout(writeLayout(l), "Back.lst", back, error)) << error;
    ASSERT_EQ(back.objects.size(), 2u);
    EXPECT_EQ(back.objects[0].x.source(), "If(iTitelX > 0; iTitelX; 20)");
    EXPECT_EQ(back.objects[0].y.source(), "If(iTitelY > 0; iTitelY; 96)");
    EXPECT_EQ(back.objects[1].y.source(), "If(iTitelY > 0; iTitelY; 96) + 8");
}
