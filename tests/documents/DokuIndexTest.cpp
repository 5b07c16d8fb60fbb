// The index row of a new document, locally and as the change text cloud users receive.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuIndex.h"
#include "foundation/JoxPCloud.h"
#include "platform/os/NumberText.h"

namespace {

using DokuIndex = DokuIndexTenant;

TEST_F(DokuIndex, NewRowHasTodayNoPaymentDateZeroAmountsAndFlagsByNameAndKind) {
    const struct {
        const char* shortName;
        bool regie;
        const char* sit;
        const char* regieCol;
    } cases[] = {
        {"A_S01", false, "2", "0"},
        {"a_s01", false, "0", "0"},  // the progress test is case-sensitive
        {"000042", true, "0", "1"},
    };
    const std::string today = dokuindex::TodayIndexDate();
    int n = 0;
    for (const auto& c : cases) {
        Dokument().RegieModus = c.regie;
        Doku_insert_Index("4550" + std::to_string(++n), "Bau", c.shortName, "Neubau", "77", "", "K1");
    }
    const auto r = rows();
    ASSERT_EQ(r.size(), 3u);
    for (std::size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(cases[i].shortName);
        EXPECT_EQ(r[i].at("DK_KBEZ"), cases[i].shortName);
        EXPECT_EQ(r[i].at("DK_SITRECHNUNG"), cases[i].sit);
        EXPECT_EQ(r[i].at("DK_REGIE"), cases[i].regieCol);
        EXPECT_EQ(r[i].at("DK_FAKDAT"), today);
        EXPECT_EQ(r[i].at("DK_ERFDAT"), today);
        EXPECT_EQ(r[i].at("DK_BEZDAT"), "1900.01.01");
        EXPECT_EQ(r[i].at("DK_STATUS"), "0");
        for (const char* amount : {"DK_BRUTTO", "DK_NETTO", "DK_BRUTTO2", "DK_NETTO2"}) EXPECT_EQ(os::parseNumber(r[i].at(amount)), 0.0);
        EXPECT_EQ(r[i].at("DK_FAKNR"), "");
        EXPECT_EQ(r[i].at("DK_DOKUTYP"), "");
        EXPECT_EQ(r[i].at("DK_INUSEFROM"), "");
        EXPECT_EQ(r[i].at("DK_GRUPPE"), "Bau");
        EXPECT_EQ(r[i].at("DK_ALIASINT"), "77");
        EXPECT_EQ(r[i].at("DK_KATALOG"), "K1");
    }
    EXPECT_TRUE(changes().empty());  // not in cloud mode
}

TEST_F(DokuIndex, EmptyShortNameShowsNoticeOnceAndWritesNothing) {
    Doku_insert_Index("1", "Bau", "", "x", "77", "", "");
    EXPECT_EQ(shown(), std::vector<std::string>{"N1642."});
    EXPECT_TRUE(rows().empty());
    cloud();
    Doku_insert_Index("1", "Bau", "", "x", "77", "", "");
    EXPECT_TRUE(changes().empty());
}

TEST_F(DokuIndex, SameAliasAndProjectReplacesTheRowWhole) {
    Doku_insert_Index("1", "Bau", "A1", "first", "77", "", "");
    exec("UPDATE JoxTable SET DK_STATUS = 5, DK_INUSEFROM = 'anna'");
    Doku_insert_Index("1", "Bau", "A2", "second", "77", "", "");
    Doku_insert_Index("1", "Umbau", "A3", "other project", "78", "", "");
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    std::map<std::string, Row> byGroup;
    for (const auto& row : r) byGroup[row.at("DK_GRUPPE")] = row;
    EXPECT_EQ(byGroup["Bau"].at("DK_BEZ"), "second");
    EXPECT_EQ(byGroup["Bau"].at("DK_STATUS"), "0");
    EXPECT_EQ(byGroup["Bau"].at("DK_INUSEFROM"), "");
}

TEST_F(DokuIndex, CloudChangeTextQuotesEveryValueAndCarriesItsOwnPaymentDate) {
    cloud();
    Dokument().RegieModus = true;
    Doku_insert_Index("123", "O'Brien", "R_S01", "Dach 'Nord'", "9", "", "K7");
    ASSERT_EQ(changes().size(), 1u);
    EXPECT_EQ(changes()[0].kind, 14);
    // The receivers' reader takes it and gets the values back intact.
    const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
    ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
    EXPECT_TRUE(parsed->orReplace);
    ASSERT_EQ(parsed->columns.size(), 21u);
    std::map<std::string, CloudValue> v;
    for (std::size_t i = 0; i < parsed->columns.size(); ++i) v[parsed->columns[i]] = parsed->values[i];
    for (const auto& [col, value] : v) EXPECT_FALSE(value.number) << col;
    EXPECT_EQ(v["DK_GRUPPE"].text, "O'Brien");
    EXPECT_EQ(v["DK_BEZ"].text, "Dach 'Nord'");
    EXPECT_EQ(v["DK_BEZDAT"].text, "1999.01.01");
    EXPECT_EQ(v["DK_REGIE"].text, "1");
    EXPECT_EQ(v["DK_SITRECHNUNG"].text, "2");
    EXPECT_EQ(v["DK_ALIASDOKU"].text, "123");
    // The local row keeps its own payment date.
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].at("DK_BEZDAT"), "1900.01.01");
    EXPECT_EQ(r[0].at("DK_BEZ"), "Dach 'Nord'");
}

TEST(DokuIndexTexts, NumbersAndUpdateTexts) {
    EXPECT_EQ(dokuindex::NumberText(1234.5), "1234.5");
    EXPECT_EQ(dokuindex::NumberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(dokuindex::NumberText(-7.0), "-7");
    EXPECT_EQ(dokuindex::NumberText(30LL), "30");
    const std::string u = dokuindex::UpdateChangeText({{"DK_STATUS", "2"}, {"DK_BEZDAT", ""}}, "55", "A'B");
    EXPECT_EQ(u, "UPDATE JoxTable SET DK_STATUS = '2', DK_BEZDAT = '' WHERE DK_ALIASDOKU = '55' AND DK_GRUPPE = 'A''B'");
    const auto parsed = JoxPCloud::ParseChange(u, 14);
    ASSERT_TRUE(parsed.has_value());
    ASSERT_EQ(parsed->where.size(), 2u);
    EXPECT_EQ(parsed->where[1].value.text, "A'B");
}

TEST(DokuIndexTexts, LikeValueEscapesItsOwnWildcards) {
    const struct {
        const char* value;
        const char* escaped;
    } cases[] = {{"P-1", "P-1"}, {"50%", "50\\%"}, {"a_b", "a\\_b"}, {"C:\\x", "C:\\\\x"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(dokuindex::LikeWholeValue(c.value), c.escaped) << c.value;
}

}  // namespace
