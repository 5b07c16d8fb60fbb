// The document picker: the rows of its three modes, what a pick hands to the caller, an empty
// list, and the document overview's rows and sort styles.
#include "PickerTenant.h"
#include "documents/OpenDocument.h"

#include "documents/Dokuauflisten2.h"
#include "documents/Dokuuebersicht.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "documents/TpFrmDokuUebersicht.h"
#include "platform/widgets/StringGrid.h"

#include <algorithm>

namespace {

// Fixture with project names that are easily confused: "Bau_1" and "bau_1" differ in case alone,
// and "Baux1" would match them if "_" stood for any character.
class Picker : public PickerTenant {
protected:
    void SetUp() override {
        PickerTenant::SetUp();
        // The fields of a row are alias, project short name, project alias, short name, long name,
        // a date and a flag. Mode 2 lists the rows whose flag is 1, so D3 qualifies for it and D1
        // does not.
        addDocs({{"D3", "Bau_1", "P1", "30", "Dach", "2024.01.01", 1},
                 {"D1", "bau_1", "P1", "10", "Fassade", "2024.01.01", 0},
                 {"D2", "Baux1", "P2", "20", "Keller", "2024.01.01", 1},
                 {"D4", "O'Neil", "P3", "40", "Garten", "2024.01.01", 0}});
        Dokument().aKBezDoku = Dokument().aBezDoku = Dokument().aKBezOrdner = Dokument().aAliasDoku = Dokument().aAliasOrdner = "";
        // 5 and 99 are markers: a pick or an empty list writes 0 or 1, so a marker that is still
        // there proves that the field was not written.
        DokuPicker().DokuGewaehlt = 5;
        DokuPicker().DokuPicked = 5;
        DokuPicker().DokuPickedRegie = 5;
        DokuPicker().PickState = 99;
    }
    static std::vector<std::string> aliasesOf(const std::vector<dokupicker::Row>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(r.aliasDoku);
        return out;
    }
};

TEST_F(Picker, EachModeListsItsRowsByProjectAndWildcardsMatchThemselvesOnly) {
    // Mode 0 lists all documents, mode 1 those of the project, and mode 2 those of the project
    // with the flag set. An unknown mode text such as "x" behaves like mode 0. "Bau%" finds
    // nothing although three project names begin with "Bau".
    const struct {
        const char* mode;
        const char* project;
        std::vector<std::string> aliases;
    } cases[] = {
        {"0", "", {"D3", "D1", "D2", "D4"}},
        {"1", "BAU_1", {"D3", "D1"}},         // case ignored, "_" is no wildcard
        {"2", "bau_1", {"D3"}},
        {"1", "O'Neil", {"D4"}},
        {"1", "Bau%", {}},
        {"x", "", {"D3", "D1", "D2", "D4"}},
    };
    for (const auto& c : cases) {
        const auto rows = dokupicker::Load(dokupicker::ModeFromText(c.mode), c.project);
        auto got = aliasesOf(rows);
        auto want = c.aliases;
        // Both lists are sorted because this test is about which rows are returned, not about
        // their order. The expected list is copied first, since the cases are const.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.mode << " " << c.project;
    }
}

TEST_F(Picker, AnEmptyListTellsTheUserAndLeavesEverythingButDokuPicked) {
    // In mode 2 "Baux1" has a matching document (D2) and "nothing" has none. The name changes
    // after the window is built, so Dokus_laden has to read the project at the time of the call to
    // come back empty.
    Dokument().aKBezOrdner = "Baux1";
    TpFrmDokuAuflisten2 w(nullptr, "2");
    w.pAdvSGDokus->setCell(1, 1, "stale");
    Dokument().aKBezOrdner = "nothing";
    EXPECT_FALSE(w.Dokus_laden());
    EXPECT_EQ(texts(), std::vector<std::string>{"N3068."});
    EXPECT_EQ(sets->sets()[0], 1);
    // The empty list resets this one field to 0, while the other two keep their markers 5 and 99.
    EXPECT_EQ(DokuPicker().DokuPicked, 0);
    EXPECT_EQ(DokuPicker().DokuGewaehlt, 5);
    EXPECT_EQ(DokuPicker().PickState, 99);
    EXPECT_EQ(Dokument().aAliasDoku, "");
}

TEST_F(Picker, OkTakesTheSelectedRowAfterSortingAndBackChangesNothing) {
    // A value that no seeded project has, so a Back that wrote a project name would show.
    Dokument().aKBezOrdner = "keep";
    TpFrmDokuAuflisten2 back(nullptr, "0");
    // The window is not shown here, so the test runs the activation itself.
    back.FormActivate();
    back.pBBzurueckClick();
    EXPECT_EQ(DokuPicker().DokuGewaehlt, 5);
    EXPECT_EQ(DokuPicker().PickState, 99);
    EXPECT_EQ(Dokument().aKBezOrdner, "keep");

    TpFrmDokuAuflisten2 w(nullptr, "0");
    w.FormActivate();
    widgets::StringGrid* g = w.pAdvSGDokus;
    // Row 0 is the header, so four documents give five rows. The assertion protects the cell
    // access below.
    ASSERT_EQ(g->rowCount(), 5);
    // Sorted by short name for the user: 10, 20, 30, 40.
    EXPECT_EQ(g->cell(1, 1), "10");
    // D3 was seeded first but stands in row 3 after sorting. A pick that went by the seeding order
    // would hand over D2, the third one seeded.
    EXPECT_EQ(g->cell(1, 3), "30");
    EXPECT_EQ(g->cell(0, 3), "r");
    g->setCurrentCell(1, 3);
    w.pBBokClick();
    // A pick overwrites the markers: the three flags become 1 and PickState becomes 0.
    EXPECT_EQ(DokuPicker().DokuGewaehlt, 1);
    EXPECT_EQ(DokuPicker().DokuPicked, 1);
    EXPECT_EQ(DokuPicker().DokuPickedRegie, 1);
    EXPECT_EQ(DokuPicker().PickState, 0);
    EXPECT_EQ(Dokument().aKBezDoku, "30");
    EXPECT_EQ(Dokument().aBezDoku, "Dach");
    // The project comes from the picked row and replaces "keep", so picking a document also
    // changes the open project.
    EXPECT_EQ(Dokument().aKBezOrdner, "Bau_1");
    EXPECT_EQ(Dokument().aAliasDoku, "D3");
    EXPECT_EQ(Dokument().aAliasOrdner, "P1");
}

TEST(OverviewSortStyle, StoredCodesChooseTheGridStyles) {
    using widgets::SortStyle;
    // Codes 10 to 17 each have their own style. 0, 9 and 41 lie outside that range and give
    // Automatic, so an odd stored value still yields a usable style.
    const std::pair<int, SortStyle> cases[] = {
        {10, SortStyle::Natural},        {11, SortStyle::Numeric},       {12, SortStyle::AlphaCase},
        {13, SortStyle::AlphaNoCase},    {14, SortStyle::AlphaNumeric},  {15, SortStyle::AlphaNumericNoCase},
        {16, SortStyle::AnsiAlphaCase},  {17, SortStyle::AnsiAlphaNoCase}, {0, SortStyle::Automatic},
        {41, SortStyle::Automatic},      {9, SortStyle::Automatic},
    };
    for (const auto& [code, style] : cases) EXPECT_EQ(dokuuebersicht::SortStyleForCode(code), style) << code;
}

// Uses PickerTenant directly, so the rows added here are the only ones from this file in the
// index.
TEST_F(PickerTenant, OverviewSortsShortNamesByTheStoredStyle) {
    addDocs({{"A1", "G", "P", "10", "zehn", "", 0}, {"A2", "G", "P", "9", "neun", "", 0},
             {"A3", "G", "P", "b", "klein", "", 0}, {"A4", "G", "P", "B2", "gross", "", 0}});
    // With code 11, "B2" and "b" both count 0 and come before 9 and 10. With code 13, "10"
    // precedes "9" because "1" sorts before "9", and "b" precedes "B2" because it is the shorter
    // text with the same beginning.
    const struct {
        int code;
        std::vector<std::string> order;
    } cases[] = {
        {11, {"B2", "b", "9", "10"}},   // numbers by value; texts count 0 and keep their order
        {13, {"10", "9", "b", "B2"}},   // text, case ignored
    };
    for (const auto& c : cases) {
        // The style is written before the window exists and each case builds a new window, so no
        // case sees the style of the one before.
        settings("[DokuSort]\r\nreinNumerisch=" + std::to_string(c.code) + "\r\n");
        TpFrmDokuUebersicht w;
        w.FormActivate();
        std::vector<std::string> got;
        // Starts at 1 to leave out the header; column 1 holds the short name.
        for (int r = 1; r < w.pAdvSGDokuUebersicht->rowCount(); ++r) got.push_back(w.pAdvSGDokuUebersicht->cell(1, r));
        EXPECT_EQ(got, c.order) << c.code;
    }
}

TEST_F(PickerTenant, OverviewOfAnEmptyIndexHasNoDocumentRows) {
    TpFrmDokuUebersicht w;
    w.FormActivate();
    // The one row left is the header.
    EXPECT_EQ(w.pAdvSGDokuUebersicht->rowCount(), 1);
}

}  // namespace
