// The article import's staging, arranging and row writer on small sources and catalogue files.
#include <gtest/gtest.h>

#include "TestEnv.h"
#include "exchange/AppImpExp.h"
#include "exchange/ArtImportCloud.h"
#include "platform/db/Connection.h"
#include "platform/richtext/PlainText.h"
#include "programs/catalogue_app/CatalogueFile.h"

namespace fs = std::filesystem;
using namespace artimport;

namespace {

// Builds the grid as the import leaves it for the row writer: row 0 holds the table's column names
// from index 1 on, index 0 stays empty, and each data row has kArrangeColumns cells. The caller
// names only the filled cells as pairs of column and value, so {18, "m2"} sets the unit and the
// rest stays empty.
Grid staging(std::vector<std::vector<std::pair<int, std::string>>> rows) {
    Grid g(rows.size() + 1, std::vector<std::string>(kArrangeColumns));
    g[0] = {""};
    for (const auto& n : TableColumns()) g[0].push_back(n);
    g[0].resize(kArrangeColumns);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (auto& [c, v] : rows[r]) g[r + 1][std::size_t(c)] = v;
    return g;
}

db::DataSet articles(const fs::path& file) {
    // The connection is static so that it is still open while the caller steps through the
    // returned records. It is closed first because the next call may name another file. The order
    // is by text, so "10000" comes before "200.10".
    static db::Connection c;
    c.close();
    EXPECT_TRUE(c.open(file));
    return c.select("SELECT * FROM ART_JoxRudud ORDER BY ARTNR1");
}

}  // namespace

TEST(ArtRowWriter, StoredValuesOfTheStagingCells) {
    // The same cell goes into columns 16, 28 and 38 and is read there as cost type, VAT class and
    // price. "B" is cost type 4 and VAT class 1 but no price. "2.7" is cut to 2 for the two
    // classes and stays 2.7 as a price. "1'250.50" is read across its thousands mark.
    struct Case { std::string cell; int typ; int mwst; double vk; };
    const std::vector<Case> cases = {{"M", 2, 0, 0}, {"3", 3, 3, 3}, {"2.7", 2, 2, 2.7}, {"Q", 0, 0, 0},
                                     {"s", 0, 0, 0}, {"B", 4, 1, 0}, {"C", 0, 2, 0}, {"", 0, 0, 0},
                                     {"1'250.50", 1250, 1250, 1250.5}, {"abc", 0, 0, 0}};
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows.push_back({{1, std::to_string(100 + i)}, {16, cases[i].cell}, {28, cases[i].cell},
                        {38, cases[i].cell}, {17, "7"}, {3, "{\\rtf1 Wand {\\b Farbe}}"}});
    const fs::path file = testenv::freshDir("art") / "ART_1.3db";
    const auto res = WriteArticles(file, staging(rows), false, false);
    ASSERT_TRUE(res.ok) << res.error;
    auto ds = articles(file);
    ASSERT_EQ(ds.recordCount(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i, ds.next()) {
        SCOPED_TRACE(cases[i].cell);
        EXPECT_EQ(ds.fieldByName("TYP").asInteger(), cases[i].typ);
        EXPECT_EQ(ds.fieldByName("MWST1").asInteger(), cases[i].mwst);
        EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), cases[i].vk);
        EXPECT_EQ(ds.fieldByName("WAEHRUNG").asInteger(), 0);
        EXPECT_EQ(ds.fieldByName("SUCHTXT").asString(), "Wand Farbe");
    }
}

TEST(ArtRowWriter, LaterRowReplacesAndRowsWithoutNumberAreDropped) {
    const fs::path file = testenv::freshDir("art") / "ART_2.3db";
    ASSERT_TRUE(WriteArticles(file, staging({{{1, "300"}, {18, "alt"}}}), false, false).ok);
    // Without the replace flag, the last argument, article 300 from the first call stays. Of the
    // two rows numbered 100 the later one wins with unit "c", and the row without a number is
    // skipped, so two articles remain. With the flag, as in the next call, the old articles go and
    // 200 is left alone.
    const auto res = WriteArticles(file, staging({{{1, "100"}, {18, "a"}}, {{18, "ohne"}}, {{1, "100"}, {18, "c"}}}), false, false);
    ASSERT_TRUE(res.ok) << res.error;
    auto ds = articles(file);
    ASSERT_EQ(ds.recordCount(), 2u);
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "100");
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "c");
    ASSERT_TRUE(WriteArticles(file, staging({{{1, "200"}}}), false, true).ok);
    ds = articles(file);
    ASSERT_EQ(ds.recordCount(), 1u);
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "200");
}

// With the third argument set, a row without a number belongs to the article above it, and the
// texts are joined by line breaks. Unit and price come from the last of its rows: 18.50 replaces
// the 9 of the first row, and the Door loses its 5 and ends at 0 because its last row has no
// price.
TEST(ArtRowWriter, MultiLineArticlesJoinTheirRows) {
    const fs::path file = testenv::freshDir("art") / "ART_3.3db";
    const auto res = WriteArticles(file,
                                   staging({{{1, "10"}, {4, "Wall"}, {38, "9"}},
                                            {{4, "primer"}},
                                            {{4, "two coats"}, {18, "m2"}, {38, "18.50"}},
                                            {{1, "11"}, {4, "Door"}, {38, "5"}},
                                            {{4, "no price"}}}),
                                   true, false);
    ASSERT_TRUE(res.ok) << res.error;
    auto ds = articles(file);
    ASSERT_EQ(ds.recordCount(), 2u);
    EXPECT_EQ(richtext::rtfToPlainText(ds.fieldByName("ARTTXT").asString()), "Wall\nprimer\ntwo coats");
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "m2");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 18.5);
    EXPECT_TRUE(ds.fieldByName("STXT1").isNull());
    ds.next();
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 0);
}

// The call asks for a replace, so the old row would be deleted first. It has to survive, which
// means the columns are checked before anything is removed.
TEST(ArtRowWriter, ATableLackingAColumnRefusesBeforeAnyRow) {
    const fs::path file = testenv::freshDir("art") / "ART_4.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE ART_JoxRudud (ARTNR1 TEXT PRIMARY KEY, ARTTXT BLOB)"));
        ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud VALUES ('1', 'x')"));
    }
    const auto res = WriteArticles(file, staging({{{1, "2"}}}), false, true);
    EXPECT_FALSE(res.ok);
    EXPECT_FALSE(res.error.empty());
    EXPECT_EQ(articles(file).recordCount(), 1u);   // the replace did not happen either
}

TEST(ArtImport, AppCatalogueLineBecomesAnArticle) {
    // A P line holds number and text, then six groups of index, short text, unit and price, and
    // last the letter of the cost type. That makes 3 + 6 x 4 = 27 fields before the letter. The S
    // and K lines yield no article.
    std::string csv = "S;ARTNR1;...\r\nK;7;Maler;\r\nP;100;Wall paint;1;Paint;l;12.50;";
    for (int n = 2; n <= 6; ++n) csv += std::to_string(n) + ";;;;";
    csv += "M;\r\n";
    Grid g;
    ASSERT_TRUE(ReadCsvText(csv, g));
    // The order matters: the cells must be in their table columns before WrapTexts puts the font
    // around the article text. SUCHTXT still has to be plain afterwards, while ARTTXT carries the
    // font chosen for zero stars.
    ArrangeColumns(g, SourceKind::AppCatalogueCsv);
    WrapTexts(g, [](int stars) { return PositionFont{stars ? "Title" : "Verdana", 11, false, false, false}; });
    const fs::path file = testenv::freshDir("art") / "ART_7.3db";
    ASSERT_TRUE(WriteArticles(file, g, false, true).ok);
    auto ds = articles(file);
    ASSERT_EQ(ds.recordCount(), 1u);
    EXPECT_EQ(ds.fieldByName("SUCHTXT").asString(), "Wall paint");
    EXPECT_NE(ds.fieldByName("ARTTXT").asString().find("Verdana"), std::string::npos);
    EXPECT_EQ(richtext::rtfToPlainText(ds.fieldByName("ARTTXT").asString()), "Wall paint");
    EXPECT_EQ(ds.fieldByName("STXT1").asString(), "Paint");
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "l");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 12.5);
    EXPECT_EQ(ds.fieldByName("TYP").asInteger(), 2);
}

TEST(ArtImport, KindRulesOfWorkbookSources) {
    // Mapped headings, association completion, the VAT price list and multi-line numbers.
    Grid m = {{"", "ART-NR", "Bezeichnung", "preis c", "meh1"}, {"", "5", "Text", "3.5", "Stk"}};
    // The callback tells which source heading feeds a table column. Headings match regardless of
    // case, "Art-Nr" against "ART-NR". For MEH1 it returns nothing, and the column is then found
    // under its own name.
    ArrangeColumns(m, SourceKind::MappedWorkbook, [](const std::string& t) {
        return t == "ARTNR1" ? "Art-Nr" : t == "ARTTXT" ? "bezeichnung" : t == "VK3" ? "Preis C" : "";
    });
    EXPECT_EQ(m[1][1], "5");
    EXPECT_EQ(m[1][4], "Text");
    EXPECT_EQ(m[1][40], "3.5");
    EXPECT_EQ(m[1][18], "Stk");

    Grid a = {{"", "PREIS1", "ARTTXT", "ARTNR"}, {"", "4", "Rolle", "2.105"}, {"", "", "Titel", "3"}};
    ArrangeColumns(a, SourceKind::AssociationWorkbook);
    // Runs on the arranged grid and fills in what the source does not carry, such as cost type 2
    // and VAT class A for the priced row. The row without a price becomes a title, marked T* in
    // the unit column.
    CompleteCatalogueRows(a, SourceKind::AssociationWorkbook);
    EXPECT_EQ(a[1][16], "2");
    EXPECT_EQ(a[1][28], "A");
    EXPECT_EQ(a[1][15], "1");
    EXPECT_EQ(a[1][64], "1");
    EXPECT_EQ(a[1][48], "4");
    EXPECT_EQ(a[1][4], "Rolle");
    EXPECT_EQ(a[2][18], "T*");

    Grid v = {{"", "h", "h", "h", "h", "h", "h", "h"},
              {"", "1", "10", "Walls", "", "Stk", "CHF 5.00", "2.50%"},
              {"", "0", "11", "Filler", "Two coats", "kg", "chf 2", ""}};
    // All headings are the same here, so the columns are taken by position. "CHF" is stripped in
    // either case, 2.50% becomes class B and an empty rate class C. The two text columns are
    // joined by a line break, but an empty second one adds none. The first row becomes a title
    // although it has the unit Stk.
    ArrangeColumns(v, SourceKind::VatPriceWorkbook);
    EXPECT_EQ(v[1][18], "T*");
    EXPECT_EQ(v[1][4], "Walls");
    EXPECT_EQ(v[1][28], "B");
    EXPECT_EQ(v[1][38], "5.00");
    EXPECT_EQ(v[2][4], "Filler\nTwo coats");
    EXPECT_EQ(v[2][28], "C");

    Grid ml = {{"", "a", "b", "c"}, {"", "12", "", "A"}, {"", "", "", "B"}, {"", "12a", "", "C"}, {"", "13", "", ""}};
    // "12a" is not taken as a number: its cell is emptied and the row continues article 12. Row 13
    // has no text and is dropped, which leaves the heading and three rows.
    ArrangeColumns(ml, SourceKind::MultiLineWorkbook);
    ASSERT_EQ(ml.size(), 4u);
    EXPECT_EQ(ml[1][1], "12");
    EXPECT_EQ(ml[3][1], "");
    EXPECT_EQ(ml[3][4], "C");
}

// The grid is filled with occupied rows one after the other, so sheet row 60000 becomes grid row 2
// instead of forcing 60,000 rows. Sheet columns count from 0 and grid columns from 1. Column 250
// lies outside and must not widen its row.
TEST(ArtImport, EmptyRowsOfAWideSheetTakeNoPlaceInTheStagingGrid) {
    excel::Sheet sheet;
    sheet.set(0, 0, excel::Cell::ofText("ARTNR1"));
    sheet.set(1, 0, excel::Cell::ofText("100.10"));
    sheet.set(60000, 0, excel::Cell::ofText("100.20"));
    sheet.set(60000, 250, excel::Cell::ofNumber(7));  // far to the right: beyond the staging grid
    Grid grid;
    GridFromSheet(sheet, grid);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_EQ(grid[0][1], "ARTNR1");
    EXPECT_EQ(grid[1][1], "100.10");
    EXPECT_EQ(grid[2][1], "100.20");
    for (const auto& row : grid) EXPECT_EQ(row.size(), std::size_t(kArrangeColumns));
}

// Fractions are cut, so 3.9 gives 3, and negative whole numbers pass. The three huge values do not
// fit an int, and converting such a double in C++ is undefined, so the range has to be tested
// before the conversion. They read as 0, like text that is no number.
TEST(ArtImport, CostTypesAndVatClassesBeyondAWholeNumberReadAsNone) {
    struct Case {
        const char* cell;
        int cost, vat;
    } cases[] = {{"S", 0, 0}, {"L", 1, 0}, {"B", 4, 1}, {"3", 3, 3}, {"3.9", 3, 3}, {"-2", -2, -2},
                 {"99999999999", 0, 0}, {"1e300", 0, 0}, {"-1e19", 0, 0}, {"abc", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CostTypeOf(c.cell), c.cost) << c.cell;
        EXPECT_EQ(VatClassOf(c.cell), c.vat) << c.cell;
    }
}

TEST(ArtImport, BrokenSourcesTellWhyAndChangeNothing) {
    const fs::path dir = testenv::freshDir("art");
    testenv::writeFile(dir / "kaputt.xls", "no workbook at all");
    Grid g;
    ReadError e;
    EXPECT_FALSE(ReadWorkbook(dir / "kaputt.xls", g, e));
    EXPECT_FALSE(e.textKey.empty());
    EXPECT_FALSE(ReadCsvFile(dir / "fehlt.csv", g, e));
    EXPECT_EQ(e.textKey, "T_58");
}

TEST(AppCatalogue, RoundTripThroughTheCatalogueApp) {
    // Export -> Brisolt reads the file into its rows -> Brisolt writes it -> the import reads it back.
    const fs::path dir = testenv::freshDir("app");
    const fs::path cat = dir / "ART_9.3db";
    // The second article has the unit "*" and comes back as a title with T*. The third fills only
    // the second unit and price, which shows whether the price groups keep their places on the
    // way.
    ASSERT_TRUE(WriteArticles(cat,
                              staging({{{1, "10000"}, {4, "Wall paint"}, {5, "Paint"}, {18, "l"}, {38, "1250.5"}, {16, "M"}},
                                       {{1, "200.10"}, {4, "Title"}, {18, "*"}},
                                       {{1, "30000"}, {4, "Door"}, {19, "Stk"}, {39, "12"}}}),
                              false, false).ok);
    // The letter is picked by cost type as index: type 2 of the first article gives M, which the
    // import turns back into 2.
    const std::array<std::string, 10> letters = {"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    const auto ex = appexport::ExportCatalogue(cat, "9", "Maler", letters, dir / "9.csv");
    ASSERT_TRUE(ex.ok) << ex.error;
    EXPECT_EQ(ex.lines, 3u);
    const std::string text = testenv::readFile(dir / "9.csv");
    EXPECT_NE(text.find("P;10000;Wall paint;1;Paint;l;1'250.50;"), std::string::npos) << text;

    std::vector<std::vector<std::string>> rows;
    for (const std::string& piece : brisolt::ReadPieces(text)) {
        const int code = brisolt::RowCode(piece);
        // Pieces with a code below 3 are no article rows; skipping them leaves exactly the three
        // articles.
        if (code < 3) continue;
        const auto f = brisolt::SplitFields(piece);
        std::vector<std::string> cells(brisolt::kColumns);
        // The app keeps the cost letter, the last field of the line, in column 2. The text
        // therefore moves from 2 to 3 and fields 3 to 26 move up by one. The piece must have at
        // least 28 fields for this.
        cells[0] = f[0], cells[1] = f[1], cells[3] = f[2];
        for (int c = 3; c <= 26; ++c) cells[std::size_t(c + 1)] = f[std::size_t(c)];
        cells[2] = f[27];
        rows.push_back(cells);
    }
    ASSERT_EQ(rows.size(), 3u);
    std::string error;
    ASSERT_TRUE(brisolt::WriteCatalogueFile(dir / "9b.csv", "9", "Maler", rows, error)) << error;

    Grid g;
    ReadError e;
    ASSERT_TRUE(ReadCsvFile(dir / "9b.csv", g, e));
    ArrangeColumns(g, SourceKind::AppCatalogueCsv);
    // Written to a new file, so the values checked below can come only from the CSV and not from
    // the first catalogue.
    const fs::path back = dir / "ART_10.3db";
    ASSERT_TRUE(WriteArticles(back, g, false, true).ok);
    auto ds = articles(back);
    ASSERT_EQ(ds.recordCount(), 3u);
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "10000");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK1").asFloat(), 1250.5);
    EXPECT_EQ(ds.fieldByName("STXT1").asString(), "Paint");
    EXPECT_EQ(ds.fieldByName("TYP").asInteger(), 2);
    ds.next();
    EXPECT_EQ(ds.fieldByName("ARTNR1").asString(), "200.10");
    EXPECT_EQ(ds.fieldByName("MEH1").asString(), "T*");
    ds.next();
    EXPECT_EQ(ds.fieldByName("MEH2").asString(), "Stk");
    EXPECT_DOUBLE_EQ(ds.fieldByName("VK2").asFloat(), 12);
}
