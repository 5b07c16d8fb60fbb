// The app workbook's list and the import of its marked reports into the working database.
#include "AppImportFixture.h"

using appimport::BuildList;
using appimport::Import;
using Result = appimport::ImportOutcome::Result;

namespace {
// Kinds B, K, R and P reach the list, while the x row and the lower-case p row leave no entry. A
// figure written with "#" is expected without it, so "#12" reads as 12. Tests below address the
// list by the row numbers this table yields, so a row added or moved here shifts them. The last
// article, abc, is in none of the catalogues the tests write.
const std::vector<std::vector<std::string>> kTwoSites = {
    {"B", "4711", "Schulhaus Au"},
    {"K", "5", "Maler"},
    {"R", "#12", "03.03.2025", "Waende"},
    {"P", "10000", "Dispersion", "#2", "Preis 2", "m2", "#2.5678", "#0.9"},
    {"P", "10010", "Abdecken", "", "", "m", "#10", ""},
    {"x", "ignored"},
    {"p", "lower case kind"},
    {"R", "#13", "04.03.2025", "Decke"},
    {"P", "10000", "Dispersion", "#1", "", "m2", "#4", "#0"},
    {"B", "4712", "Turnhalle"},
    {"K", "5", "Maler"},
    {"R", "#14", "05.03.2025", "Halle"},
    {"P", "abc", "Unbekannt", "#1", "", "Std", "#1", ""},
};
}  // namespace

// The row in Expect is the index in the list, not in the workbook. Counting starts at 1, and an
// empty row stands before each report and before the second site: site 1, catalogue 2, gap 3,
// report 4. The two ignored workbook rows take no place, so position 6 is followed by gap 7 and
// then report 13 at row 8.
TEST_F(AppImportTest, TheListPlacesEveryKindAsTheWorkbookOrdersIt) {
    const auto list = BuildList(Sheet(kTwoSites), false);
    struct Expect {
        int row;
        const char* kind;
        const char* c3;
    } rows[] = {{1, "B", "4711"}, {2, "K", "5"},     {4, "R", "12"},  {5, "P", "10000"}, {6, "P", "10010"},
                {8, "R", "13"},   {9, "P", "10000"}, {11, "B", "4712"}, {12, "K", "5"},   {14, "R", "14"},
                {15, "P", "abc"}};
    for (const auto& e : rows) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(list[std::size_t(e.row)].kind, e.kind);
        EXPECT_EQ(list[std::size_t(e.row)].cell[3], e.c3);
        // A freshly built list has its entries marked, so an import without any ChangeMark takes
        // the whole workbook.
        EXPECT_TRUE(list[std::size_t(e.row)].marked);
    }
    for (int r : {3, 7, 10, 13, 16}) EXPECT_TRUE(list[std::size_t(r)].kind.empty()) << r;
    // A short workbook is padded with empty rows up to kMinListRows, which keeps the fixed indexes
    // of these tests inside the list.
    EXPECT_EQ(list.size(), std::size_t(appimport::kMinListRows));
    // A source cell at index n stands in list cell n + 2: the report text from index 3 is in cell
    // 5, the quantity of a position from index 6 in cell 8.
    EXPECT_EQ(list[4].cell[5], "Waende");
    EXPECT_EQ(list[5].cell[5], "2");
    // The second argument of BuildList decides how the quantity is rounded: 2.5678 becomes 2.57
    // with false and 2.568 with true. The rounded figure is also what the import stores and
    // multiplies by the price.
    EXPECT_EQ(list[5].cell[8], "2.57");
    EXPECT_EQ(list[5].cell[9], "0.900");
    EXPECT_EQ(list[6].cell[5], "1");   // an empty price column is the first
    EXPECT_EQ(list[6].cell[9], "");
    EXPECT_EQ(list[9].cell[9], "");    // factor 0
    EXPECT_EQ(BuildList(Sheet(kTwoSites), true)[5].cell[8], "2.568");

    // A long workbook grows the list instead of losing rows.
    std::vector<std::vector<std::string>> many;
    for (int i = 1; i <= 700; ++i) many.push_back({"R", "#" + std::to_string(i), "", "t"});
    const auto big = BuildList(Sheet(many), false);
    int reports = 0;
    for (const auto& r : big) reports += r.kind == "R";
    EXPECT_EQ(reports, 700);
}

TEST_F(AppImportTest, AnOverlongCellIsCutAtACharacterNotInsideOne) {
    // The "ü" takes two bytes and is the last character that still fits. The limit therefore has
    // to count characters: cutting after kMaxCellChars bytes would leave half of it, while the
    // expected text is kMaxCellChars + 1 bytes long.
    const std::string text = std::string(appimport::kMaxCellChars - 1, 'a') + "\xC3\xBC" + "bbb";  // ... "ü" "bbb"
    const auto list = BuildList(Sheet({{"R", "#12", "03.03.2025", text}}), false);
    const auto r = std::find_if(list.begin(), list.end(), [](const auto& row) { return row.kind == "R"; });
    ASSERT_NE(r, list.end());
    EXPECT_EQ(r->cell[5], text.substr(0, appimport::kMaxCellChars + 1));  // 32,767 characters, "ü" whole
}

TEST_F(AppImportTest, MarksPassFromSitesAndReportsToTheirRows) {
    auto list = BuildList(Sheet(kTwoSites), false);
    // Unmarking a report reaches down to its positions 5 and 6 and stops there. The site and
    // catalogue above it and report 13 at row 8 keep their marks.
    appimport::ChangeMark(list, 4, false);   // report 12
    for (int r : {4, 5, 6}) EXPECT_FALSE(list[std::size_t(r)].marked) << r;
    for (int r : {1, 2, 8, 9}) EXPECT_TRUE(list[std::size_t(r)].marked) << r;
    // A position changes nothing but itself, so it can be marked while its report at row 4 is not.
    // The list allows that state; the import then leaves the position out because its report is
    // unmarked.
    appimport::ChangeMark(list, 5, true);    // a single position
    EXPECT_TRUE(list[5].marked);
    EXPECT_FALSE(list[6].marked);
    appimport::ChangeMark(list, 1, false);   // the first site, up to the next
    for (int r : {1, 2, 4, 5, 6, 8, 9}) EXPECT_FALSE(list[std::size_t(r)].marked) << r;
    for (int r : {11, 12, 14, 15}) EXPECT_TRUE(list[std::size_t(r)].marked) << r;
    appimport::ChangeMark(list, 2, true);    // a catalogue changes only itself
    EXPECT_TRUE(list[2].marked);
    EXPECT_FALSE(list[4].marked);
    appimport::ClearMarks(list);
    // The loop also covers the gaps and the padding, so no row of any kind may stay marked.
    for (const auto& r : list) EXPECT_FALSE(r.marked);
}

TEST_F(AppImportTest, MarkedReportsArePricedFromTheirCatalogueAndFilledUp) {
    // Article, cost type and two prices. Cost type "2" comes out as KETYP M and an empty one as S.
    // The price column of the position picks the price: column 2 gives 12.0 for 10000, and the
    // empty column of 10010 counts as column 1 and gives 3.0.
    Catalogue("5", {{"10000", "2", 10.0, 12.0}, {"10010", "", 3.0, 4.0}, {"ABC", "1", 99.0, 99.0}});
    // An existing report keeps its order; the new ones follow the document's highest.
    {
        // The block closes this connection before Import opens the same database.
        db::Connection c;
        ASSERT_TRUE(c.open(WorkingDb(), db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.execScript(TpSQLitefrm::CreateTableSql(34)));
        ASSERT_TRUE(c.execScript(TpSQLitefrm::CreateTableSql(32)));
        // The highest order number is 7, so the new reports 12 and 14 get 8 and 9. Report 13
        // exists already: it keeps its 4, but its period "alt" gives way to the date from the
        // workbook.
        ASSERT_TRUE(c.exec("INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE) VALUES (13, 4, 'alt'), (99, 7, 'x')"));
        // Key 101 occurs under report 13 and under 0, so a position is identified by report and
        // key together. Key 5000 matches neither a new position nor a filler row, so it goes away
        // only if the old rows are deleted by report, not overwritten key by key.
        ASSERT_TRUE(c.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR) VALUES (101, 13, 'old'), (5000, 13, 'old'), (101, 0, 'own')"));
    }
    const auto res = Import(BuildList(Sheet(kTwoSites), false), Setup());
    ASSERT_EQ(res.result, Result::Done) << res.detail;
    // Article abc is not in the catalogue, yet this raises no error mark. It is stored with price
    // 0 and type S.
    EXPECT_FALSE(res.errorMark);
    EXPECT_EQ(res.reports, 3);
    EXPECT_EQ(Query("SELECT PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB FROM JoxRapKopf ORDER BY PKEY"),
              (std::vector<std::vector<std::string>>{{"12", "8", "03.03.2025", "Waende", "Waende"},
                                                     {"13", "4", "04.03.2025", "Decke", "Decke"},
                                                     {"14", "9", "05.03.2025", "Halle", "Halle"},
                                                     {"99", "7", "x", "NULL", "NULL"}}));
    // Positions are numbered from 101 within their report. The total is quantity x factor x price:
    // 2.57 x 0.9 x 12 = 27.756. An empty factor is stored as 0 but does not zero the total: 10 x 3
    // = 30.
    EXPECT_EQ(Query("SELECT PKEY, POSNR, KETYP, SPNR, SPTXT, MEH, MENGE, RABFAKT, PREIS, ROUND(TOTAL, 6), PICHOEHE FROM JoxPosi "
                    "WHERE RAPNR = 12 AND PKEY < 1200 ORDER BY PKEY"),
              (std::vector<std::vector<std::string>>{{"101", "10000", "M", "2", "Preis 2", "m2", "2.57", "0.9", "12", "27.756", "1"},
                                                     {"102", "10010", "S", "1", "", "m", "10", "0", "3", "30", "1"}}));
    // The document's own positions and other reports stay; report 13 lost its old rows.
    EXPECT_EQ(Query("SELECT POSNR FROM JoxPosi WHERE RAPNR = 0"), (std::vector<std::vector<std::string>>{{"own"}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxPosi WHERE RAPNR = 13 AND POSNR = 'old'")[0][0], "0");
    // Two positions and 27 filler rows 1200 x k (k = 3 .. 29).
    const auto fillers = Query("SELECT PKEY FROM JoxPosi WHERE RAPNR = 12 AND PKEY >= 1200 ORDER BY PKEY");
    ASSERT_EQ(fillers.size(), 27u);
    EXPECT_EQ(fillers.front()[0], "3600");
    EXPECT_EQ(fillers.back()[0], "34800");
    // Article numbers compare with their case: "abc" is not "ABC".
    EXPECT_EQ(Query("SELECT KETYP, PREIS FROM JoxPosi WHERE RAPNR = 14 AND PKEY = 101"),
              (std::vector<std::vector<std::string>>{{"S", "0"}}));
    const auto text = Query("SELECT POSTXT FROM JoxPosi WHERE RAPNR = 12 AND PKEY = 101")[0][0];
    EXPECT_EQ(text, "RGlzcGVyc2lvbg==");   // base64 of the text

    // The same workbook again: headers updated in place, positions replaced, nothing doubled.
    const auto again = Import(BuildList(Sheet(kTwoSites), false), Setup());
    ASSERT_EQ(again.result, Result::Done);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxRapKopf")[0][0], "4");
    EXPECT_EQ(Query("SELECT IFOLGE FROM JoxRapKopf WHERE PKEY = 14")[0][0], "9");
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxPosi WHERE RAPNR = 12")[0][0], "29");
}

// Fillers continue the count after the last position with key 1200 x row number. Up to 29
// positions are filled to 29 rows, the last key being 29 x 1200 = 34800. With 30 no filler is
// added, while 35 are filled to 44 rows, ending at 44 x 1200 = 52800.
TEST_F(AppImportTest, FillerRowsFollowTheNumberOfPositions) {
    struct Case {
        int positions, rows;
        const char* lastFiller;
    } cases[] = {{0, 29, "34800"}, {3, 29, "34800"}, {29, 29, ""}, {30, 30, ""}, {35, 44, "52800"}};
    int report = 100;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.positions);
        // Each case gets a report number of its own, 101 to 105, because the database is kept
        // through the loop and the counts below are taken per report.
        std::vector<std::vector<std::string>> rows = {{"R", "#" + std::to_string(++report), "", ""}};
        for (int i = 0; i < k.positions; ++i) rows.push_back({"P", "A" + std::to_string(i), "t", "#1", "", "m", "#1", ""});
        ASSERT_EQ(Import(BuildList(Sheet(rows), false), Setup(false)).result, Result::Done);
        const std::string where = " FROM JoxPosi WHERE RAPNR = " + std::to_string(report);
        EXPECT_EQ(Query("SELECT COUNT(*)" + where)[0][0], std::to_string(k.rows));
        const auto last = Query("SELECT MAX(PKEY)" + where + " AND PKEY >= 1200")[0][0];
        // An empty lastFiller stands for no filler at all: MAX over no rows is NULL in SQL, which
        // Query shows as the text "NULL".
        EXPECT_EQ(last, *k.lastFiller ? k.lastFiller : "NULL");
    }
}

TEST_F(AppImportTest, PricesThatCannotBeLookedUpGoToTheMemo) {
    Catalogue("5", {{"10000", "2", 10.0, 12.0}});
    auto rows = kTwoSites;
    rows[3][3] = "#11";   // no price column 11
    auto list = BuildList(Sheet(rows), false);
    auto res = Import(list, Setup());
    ASSERT_EQ(res.result, Result::Done);
    EXPECT_TRUE(res.errorMark);
    ASSERT_EQ(res.memo.size(), 1u);
    // A memo line is the article number followed by the stored, base64 form of its text. Articles
    // 10010 and abc are missing from this catalogue but add no line, so the memo is about prices
    // that cannot be read, not about unknown articles.
    EXPECT_EQ(res.memo[0], "10000 RGlzcGVyc2lvbg==");
    EXPECT_EQ(Query("SELECT SPNR, PREIS FROM JoxPosi WHERE RAPNR = 12 AND PKEY = 101"),
              (std::vector<std::vector<std::string>>{{"11", "0"}}));

    // Without any catalogue opened every position has no price to look up.
    list = BuildList(Sheet(kTwoSites), false);
    // Both catalogue rows are unmarked, so none is opened and all four positions of the workbook
    // land in the memo.
    list[2].marked = list[12].marked = false;
    res = Import(list, Setup());
    EXPECT_TRUE(res.errorMark);
    EXPECT_EQ(res.memo.size(), 4u);
    // Two catalogues: the positions after the second are priced from it.
    Catalogue("6", {{"10000", "2", 70.0, 80.0}});
    // Article 10000 stands in both catalogues at different prices. Report 1 takes 10 from
    // catalogue 5 and report 2 takes 70 from catalogue 6, so a catalogue row applies to what
    // follows it until the next one.
    res = Import(BuildList(Sheet({{"K", "5", "a"}, {"R", "#1", "", ""}, {"P", "10000", "t", "#1", "", "m", "#1", ""},
                                  {"K", "6", "b"}, {"R", "#2", "", ""}, {"P", "10000", "t", "#1", "", "m", "#1", ""}}),
                           false),
                 Setup());
    EXPECT_EQ(Query("SELECT RAPNR, PREIS FROM JoxPosi WHERE PKEY = 101 AND RAPNR IN (1, 2) ORDER BY RAPNR"),
              (std::vector<std::vector<std::string>>{{"1", "10"}, {"2", "70"}}));
    // Taken over without catalogues: no price, no memo.
    res = Import(BuildList(Sheet(kTwoSites), false), Setup(false));
    EXPECT_FALSE(res.errorMark);
    EXPECT_EQ(Query("SELECT SUM(PREIS) FROM JoxPosi WHERE RAPNR IN (12, 13, 14)")[0][0], "0");
}

// In three of the cases a valid report 7 comes before the faulty row. No header may be left from
// it, so an import takes effect as a whole or not at all. A refusal names its message in textKey,
// while a catalogue that cannot be opened leaves textKey empty.
TEST_F(AppImportTest, ABrokenWorkbookImportsNothingAtAll) {
    Catalogue("5", {{"10000", "2", 10.0, 12.0}});
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> rows;
        Result result;
        const char* key;
    } cases[] = {
        {"report without number", {{"R", "#7", "", "a"}, {"P", "1", "t", "", "", "m", "#1", ""}, {"R", "abc", "", "b"}},
         Result::Refused, "T_APP01"},
        {"report 0", {{"R", "#0", "", "a"}}, Result::Refused, "T_APP01"},
        {"position before any report", {{"B", "1", "Bau"}, {"P", "1", "t", "", "", "m", "#1", ""}}, Result::Refused, "T_APP02"},
        {"catalogue outside its folder", {{"R", "#7", "", "a"}, {"K", "../5", "x"}, {"R", "#8", "", "b"}},
         Result::CatalogueFailed, ""},
        {"missing catalogue", {{"R", "#7", "", "a"}, {"K", "6", "x"}}, Result::CatalogueFailed, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto res = Import(BuildList(Sheet(k.rows), false), Setup());
        EXPECT_EQ(res.result, k.result);
        EXPECT_EQ(res.textKey, k.key);
        // The faulty row is the last one in each refused case, so its number equals the row count.
        // It must not be the list row, which the gaps push down: report 0 is row 1 of the workbook
        // but row 2 of the list.
        if (k.result == Result::Refused) EXPECT_EQ(res.row, int(k.rows.size()));   // the workbook's row
        EXPECT_EQ(One("SELECT COUNT(*) FROM JoxRapKopf"), "0");
    }
    // The attempt to open catalogue "../5" must not create a database beside the folder either.
    EXPECT_FALSE(std::filesystem::exists(t.data / "Kataloge" / ".." / "5.3db"));
}

// The position without a number is dropped and uses up no key, so B follows A as 102 rather than
// 103.
TEST_F(AppImportTest, PositionsAfterOneWithoutArticleNumberKeepTheirOwnRows) {
    const std::vector<std::vector<std::string>> rows = {
        {"R", "#3", "", ""},
        {"P", "A", "eins", "#1", "", "m", "#1", ""},
        {"P", "", "ohne Nummer", "#1", "", "m", "#1", ""},
        {"P", "B", "zwei", "#1", "", "m", "#2", ""},
    };
    ASSERT_EQ(Import(BuildList(Sheet(rows), false), Setup(false)).result, Result::Done);
    EXPECT_EQ(Query("SELECT PKEY, POSNR FROM JoxPosi WHERE PKEY < 1200 ORDER BY PKEY"),
              (std::vector<std::vector<std::string>>{{"101", "A"}, {"102", "B"}}));
    // An unmarked report takes its positions with it, even one marked again by hand.
    auto list = BuildList(Sheet({{"R", "#4", "", ""}, {"P", "C", "t", "#1", "", "m", "#1", ""}}), false);
    // The report opens this workbook, so the gap takes row 1, the report is row 2 and its position
    // row 3.
    appimport::ChangeMark(list, 2, false);
    appimport::ChangeMark(list, 3, true);
    ASSERT_EQ(Import(list, Setup(false)).result, Result::Done);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM JoxPosi WHERE RAPNR = 4")[0][0], "0");
}

TEST_F(AppImportTest, AHostileWorkbookIsRefusedWithItsMessage) {
    const auto bad = t.root / "bad.xls";
    testenv::writeFile(bad, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\xff'));
    excel::Sheet sheet;
    appimport::ReadError error;
    EXPECT_FALSE(appimport::ReadWorkbook(bad, sheet, error));
    EXPECT_FALSE(error.textKey.empty());
    // The key must have an entry in the text table, otherwise the user would get an empty message.
    EXPECT_FALSE(IniTexte::Text(error.textKey).empty()) << error.textKey;
    EXPECT_FALSE(appimport::ReadWorkbook(t.root / "missing.xls", sheet, error));
}
