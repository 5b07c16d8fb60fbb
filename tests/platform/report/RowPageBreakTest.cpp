// The room the open page's table has left, as the lists ask for it before an entry's head line,
// and a row that begins a new page when its condition says so ("newpage" on a row).
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/RecordingEngine.h"

using namespace report;
using reporttest::layoutFile;
using reporttest::pageHas;

namespace {

// 40 mm for rows on the first page below the 6 mm head: eight rows of 5 mm; the font is the default.
const char* const kRowsLayout = R"(
[layout]
orientation = portrait

[table pTab]
x = 20
width = 170
first = 60, 106
following = 20, 106

[header]
height = 6
cell = 0, 100, left, "Kopf"

[row Kopf]
if = iTyp = 2
newpage = bSeitenwechsel
height = 5
cell = 0, 100, left, Text

[row Zeile]
if = iTyp = 3
height = 5
cell = 0, 100, left, Text
)";

std::filesystem::path rowsLayout() { return layoutFile("rowbreak", "Rows.lst", kRowsLayout); }

struct Line {
    int typ;
    std::string text;
};

// Each line asks for the room first, as the lists do, and a head line with less than 10.5 mm left
// asks for the next page. The rooms asked for, in order.
std::vector<int> print(LayoutEngine& e, const std::vector<Line>& lines) {
    std::vector<int> rooms;
    EXPECT_EQ(e.start(rowsLayout(), "Test"), 0) << e.lastError();
    while (e.print() == kPageFull) {}
    for (const Line& l : lines) {
        rooms.push_back(e.printGetRemainingSpacePerTable("Text", 1));
        e.defineField("bSeitenwechsel", l.typ == 2 && rooms.back() < 10500 ? "true" : "false", kTypeBool);
        e.defineField("iTyp", std::to_string(l.typ), kTypeNumber);
        e.defineField("Text", l.text, kTypeText);
        int guard = 0;
        while (e.printFields() == kPageFull && ++guard < 10) e.print();
    }
    while (e.printFieldsEnd() == kPageFull) {}
    EXPECT_EQ(e.printEnd(), 0) << e.lastError();
    return rooms;
}

}  // namespace

TEST(ReportRowPageBreak, AHeadLineWithTooLittleRoomBeginsTheNextPageWithItsLines) {
    LayoutEngine e;
    // Three entries of a head and two lines: the third head would have 10 mm left below it.
    std::vector<Line> lines;
    for (const char* entry : {"A", "B", "C"}) {
        lines.push_back({2, std::string("Kopf ") + entry});
        lines.push_back({3, std::string(entry) + "1"});
        lines.push_back({3, std::string(entry) + "2"});
    }
    const std::vector<int> rooms = print(e, lines);
    ASSERT_EQ(rooms.size(), 9u);
    EXPECT_EQ(rooms[0], 40000);   // below the head, before the first row
    EXPECT_EQ(rooms[1], 35000);
    EXPECT_EQ(rooms[6], 10000);
    const auto& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pageHas(pages[0], "B2"));
    EXPECT_FALSE(pageHas(pages[0], "Kopf C"));
    for (const char* t : {"Kopf C", "C1", "C2"}) EXPECT_TRUE(pageHas(pages[1], t)) << t;
}

// With the flag off the head line stays where the room is; a head at the top of a page never
// breaks it again; the key is read and written back; an engine that lays out nothing has room.
TEST(ReportRowPageBreak, TheFlagOffKeepsThePageAndTheKeyIsWrittenBack) {
    LayoutEngine e;
    EXPECT_EQ(e.start(rowsLayout(), "Test"), 0) << e.lastError();
    while (e.print() == kPageFull) {}
    for (int i = 1; i <= 7; ++i) {
        e.defineField("bSeitenwechsel", i == 1 ? "true" : "false", kTypeBool);
        e.defineField("iTyp", i == 7 ? "2" : "3", kTypeNumber);
        e.defineField("Text", "Z" + std::to_string(i), kTypeText);
        ASSERT_EQ(e.printFields(), 0) << i;   // also the first row with the flag on: the page has no rows yet
    }
    while (e.printFieldsEnd() == kPageFull) {}
    ASSERT_EQ(e.printEnd(), 0);
    ASSERT_EQ(e.pages().pages.size(), 1u);

    Layout l, back;
    std::string error;
    ASSERT_TRUE(readLayout(kRowsLayout, "Rows.lst", l, error)) << error;
    ASSERT_TRUE(readLayout(writeLayout(l), "Back.lst", back, error)) << error;
    ASSERT_TRUE(back.table);
    ASSERT_EQ(back.table->rows.size(), 2u);
    EXPECT_EQ(back.table->rows[0].newPage.source(), "bSeitenwechsel");
    EXPECT_TRUE(back.table->rows[1].newPage.empty());

    RecordingEngine rec;
    EXPECT_GE(rec.printGetRemainingSpacePerTable("Text", 1), 10500);
}
