// Objects that ask for LastPage() are placed when their page is finished, so that what the print
// declares after the table's end (a payment slip on the last page) still reaches them; how far
// the open page is filled; carriage returns alone as line breaks; the QR symbol under the cross.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/Barcode.h"
#include "platform/report/core/LayoutEngine.h"

using namespace report;
using namespace reporttest;

namespace {

const char* const kLastLayout = R"(
[layout]
font = Arial; 10

[text pSeite]
at = 20, 287, 170, 4
if = not (LastPage() and bSlip)
value = "Seite " & Page()

[text pSlip]
at = 20, 200, 100, 5
if = LastPage() and bSlip
value = "Zahlteil " & vBetrag

[text pLetzte]
at = 20, 280, 100, 5
value = If(LastPage(); "letzte Seite"; "")

[text pEnde]
after = table
at = 20, 2, 100, 10
value = vEnde

[table pTab]
x = 20
width = 170
first = 40, 250
following = 30, 250

[row Position]
height = 5
cell = 0, 100, left, Bezeichnung
)";

std::filesystem::path lastLayout() {
    const auto dir = testenv::freshDir("lastpage");
    std::ofstream(dir / "Last.lst") << kLastLayout;
    return dir / "Last.lst";
}

std::vector<std::string> texts(const Page& p) {
    std::vector<std::string> out;
    for (const auto& d : p.items)
        if (d.kind == DrawItem::Kind::Text) out.push_back(d.text);
    return out;
}

bool has(const Page& p, const std::string& t) {
    const auto all = texts(p);
    return std::find(all.begin(), all.end(), t) != all.end();
}

}  // namespace

TEST(ReportLastPage, ObjectsOfTheLastPageSeeWhatWasDeclaredAfterTheTable) {
    struct Case {
        const char* name;
        int rows;
        bool slip;
        size_t pages;
    };
    for (const Case c : {Case{"one page with slip", 3, true, 1}, Case{"three pages with slip", 90, true, 3},
                         Case{"three pages without", 90, false, 3}}) {
        SCOPED_TRACE(c.name);
        LayoutEngine e;
        e.defineVariable("bSlip", "false", kTypeBool);
        ASSERT_EQ(e.start(lastLayout(), "Test"), 0);
        runRows(e, numberedRows(c.rows));
        // Declared once the table has ended, as the print loop does.
        e.defineVariable("bSlip", c.slip ? "true" : "false", kTypeBool);
        e.defineVariable("vBetrag", "1213.10", kTypeText);
        ASSERT_EQ(e.printEnd(), 0);
        const auto& pages = e.pages().pages;
        ASSERT_EQ(pages.size(), c.pages);
        for (size_t i = 0; i < pages.size(); ++i) {
            const bool last = i + 1 == pages.size();
            EXPECT_EQ(has(pages[i], "Zahlteil 1213.10"), last && c.slip) << i;
            EXPECT_EQ(has(pages[i], "letzte Seite"), last) << i;
            EXPECT_EQ(has(pages[i], "Seite " + std::to_string(i + 1)), !(last && c.slip)) << i;
        }
    }
}

TEST(ReportLastPage, EachSectionHasItsLastPage) {
    LayoutEngine e;
    ASSERT_EQ(e.start(lastLayout(), "Test"), 0);
    runRows(e, numberedRows(60));
    e.resetProjectState();
    runRows(e, numberedRows(2));
    ASSERT_EQ(e.printEnd(), 0);
    const auto& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(has(pages[0], "letzte Seite"));
    EXPECT_TRUE(has(pages[1], "letzte Seite"));
    EXPECT_TRUE(has(pages[2], "letzte Seite"));
}

TEST(ReportLastPage, ContentBottomIsTheEndOfTheTableAndWhatFollowsIt) {
    LayoutEngine e;
    EXPECT_EQ(e.contentBottom(), 0);
    e.defineVariable("vEnde", "Freundliche Grüsse\rMaler Muster", kTypeText);
    ASSERT_EQ(e.start(lastLayout(), "Test"), 0);
    runRows(e, numberedRows(4));
    // Four rows of 5 mm from 40 mm, then the closing text 2 mm below: two lines of 10 pt.
    const double bottom = e.contentBottom();
    EXPECT_GT(bottom, 60 + 2 + 2 * 3.5);
    EXPECT_LT(bottom, 60 + 2 + 2 * 5.5);
    ASSERT_EQ(e.printEnd(), 0);
    EXPECT_EQ(e.contentBottom(), 0);
    // The carriage return alone broke the line.
    const auto all = texts(e.pages().pages[0]);
    EXPECT_NE(std::find(all.begin(), all.end(), "Maler Muster"), all.end());
    EXPECT_EQ(std::find(all.begin(), all.end(), "Freundliche Grüsse Maler Muster"), all.end());
}

// The Swiss cross over the middle of a QR-bill symbol must hide data modules only: the symbol is
// one of the versions without an alignment pattern in its middle while the payload fits them.
TEST(ReportBarcode, QrSymbolsAreOfAVersionWithoutAMiddleAlignmentPattern) {
    struct Case {
        size_t bytes;
        double minModules, maxModules;
    };
    for (const Case c : {Case{30, 73, 73}, Case{300, 73, 73}, Case{500, 77, 97}, Case{900, 101, 177}}) {
        BarcodeShape shape;
        std::string error;
        ASSERT_TRUE(makeBarcode(DrawItem::Kind::Qr, std::string(c.bytes, 'x'), shape, error)) << error;
        const double modules = shape.width / 2;   // zint's vectors draw a module 2 units wide
        EXPECT_EQ(shape.width, shape.height);
        EXPECT_GE(modules, c.minModules) << c.bytes;
        EXPECT_LE(modules, c.maxModules) << c.bytes;
    }
}

// A print draws each symbol more than once (the preview, then the PDF): a symbol made again is the
// one made first, and no other payload or symbology is given a symbol made before.
TEST(ReportBarcode, ASymbolMadeAgainIsTheSameAndNoOtherPayloadGetsIt) {
    auto make = [](DrawItem::Kind kind, const std::string& payload) {
        BarcodeShape shape;
        std::string error;
        EXPECT_TRUE(makeBarcode(kind, payload, shape, error)) << payload << ": " << error;
        std::string bars;
        for (const auto& b : shape.bars) bars += std::to_string(b.x) + "," + std::to_string(b.y) + "," + std::to_string(b.w) + ";";
        for (const auto& l : shape.labels) bars += l.text + ";";
        return bars;
    };
    const std::string qr1 = make(DrawItem::Kind::Qr, "4006381333931"), qr2 = make(DrawItem::Kind::Qr, "4006381333948");
    const std::string ean = make(DrawItem::Kind::Ean13, "4006381333931"), ean8 = make(DrawItem::Kind::Ean8, "9638507");
    EXPECT_NE(qr1, qr2);
    EXPECT_NE(qr1, ean);
    EXPECT_NE(ean, ean8);
    // More symbols than are kept, then the first ones again.
    for (int i = 0; i < 20; ++i) make(DrawItem::Kind::Qr, "payload " + std::to_string(i));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(make(DrawItem::Kind::Qr, "4006381333931"), qr1);
        EXPECT_EQ(make(DrawItem::Kind::Ean13, "4006381333931"), ean);
        EXPECT_EQ(make(DrawItem::Kind::Qr, "4006381333948"), qr2);
        EXPECT_EQ(make(DrawItem::Kind::Ean8, "9638507"), ean8);
    }
    // A refused payload stays refused.
    for (int round = 0; round < 2; ++round) {
        BarcodeShape shape;
        std::string error;
        EXPECT_FALSE(makeBarcode(DrawItem::Kind::Ean13, "40063813339AB", shape, error));
        EXPECT_FALSE(error.empty());
    }
}
