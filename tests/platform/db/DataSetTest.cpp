/*
 * Checks data sets and values built in memory, without opening a database. A helper supplies three
 * rows for the lookups and cursor moves, and tables of cases cover the empty sets and the
 * conversions between types.
 */
#include "platform/db/Connection.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

using db::Blob;
using db::DataSet;
using db::Value;

namespace {

DataSet threeRows()
{
    return DataSet({"AD_NR", "AD_Name"}, {{Value(1), Value("Meier")}, {Value(2), Value("Müller")}, {Value(3), Value()}});
}

TEST(DbDataSet, FieldsByNameWithoutCase)
{
    const DataSet d = threeRows();
    // No first() is needed: a new set already stands on its first row.
    for (const char* name : {"AD_NR", "ad_nr", "Ad_Nr"}) EXPECT_EQ(d.fieldByName(name).asInteger(), 1) << name;
    for (const char* name : {"AD_NAME", "ad_name"}) EXPECT_EQ(d.fieldByName(name).asString(), "Meier") << name;
    EXPECT_EQ(d.fieldByName("ad_name").name(), "AD_Name");
    // A longer name must not match by its beginning. findField answers -1, whereas fieldByName
    // throws.
    EXPECT_EQ(d.findField("AD_NAMEX"), -1);
    EXPECT_THROW(d.fieldByName("AD_NAMEX"), std::out_of_range);
    EXPECT_THROW(d.field(2), std::out_of_range);
    EXPECT_EQ(d.fieldNames(), (std::vector<std::string>{"AD_NR", "AD_Name"}));
}

TEST(DbDataSet, CursorWalksTheRowsLikeTheOriginal)
{
    DataSet d = threeRows();
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(d.recordCount(), 3u);
    EXPECT_TRUE(d.bof());
    std::vector<std::string> seen;
    for (d.first(); !d.eof(); d.next()) seen.push_back(d.fieldByName("AD_NAME").asString());
    EXPECT_EQ(seen, (std::vector<std::string>{"Meier", "Müller", ""}));
    // The end is a state beside the position: after the loop the cursor still stands on row index
    // 2, and a further next() changes nothing.
    EXPECT_EQ(d.fieldByName("AD_NR").asInteger(), 3);  // past the end it stays on the last row
    d.next();
    EXPECT_TRUE(d.eof());
    EXPECT_EQ(d.recNo(), 2u);

    // Moving back from the end goes to the second row; it does not merely clear the end state.
    d.prior();
    EXPECT_FALSE(d.eof());
    EXPECT_EQ(d.fieldByName("AD_NR").asInteger(), 2);
    // The first call reaches the first row, the second finds nothing before it and sets bof().
    d.prior();
    d.prior();
    EXPECT_TRUE(d.bof());
    EXPECT_EQ(d.fieldByName("AD_NR").asInteger(), 1);
    d.last();
    EXPECT_EQ(d.fieldByName("AD_NR").asInteger(), 3);
    EXPECT_TRUE(d.fieldByName("AD_NAME").isNull());
}

TEST(DbDataSet, EmptyAndClosedDataSetsReadNull)
{
    // An empty result is a success whose columns still exist and read as null; a failed set
    // carries its message.
    const DataSet cases[] = {DataSet({"A"}, {}), DataSet(), DataSet::failed("boom")};
    for (const DataSet& d : cases) {
        EXPECT_TRUE(d.eof());
        EXPECT_TRUE(d.isEmpty());
        EXPECT_EQ(d.recordCount(), 0u);
    }
    EXPECT_TRUE(cases[0].ok());
    EXPECT_TRUE(cases[0].fieldByName("a").isNull());
    EXPECT_EQ(cases[0].fieldByName("a").asString(), "");
    EXPECT_FALSE(cases[2].ok());
    EXPECT_EQ(cases[2].error(), "boom");
}

TEST(DbValue, ConversionsFollowSQLite)
{
    struct Case { Value v; std::string text; std::int64_t integer; double real; };
    // Fractions are cut towards zero, so -2.75 gives -2, and 1e300 is held at the largest integer.
    // Text counts as far as it starts with a number: "12abc" gives 12, "-4.5e1" gives -45, and
    // "inf" gives 0. A blob is read as the text of its bytes.
    const Case cases[] = {
        {Value(), "", 0, 0.0},
        {Value(42), "42", 42, 42.0},
        {Value(-7), "-7", -7, -7.0},
        {Value(2.5), "2.5", 2, 2.5},
        {Value(-2.75), "-2.75", -2, -2.75},
        {Value(0.1), "0.1", 0, 0.1},
        {Value(1e300), "1e+300", INT64_MAX, 1e300},
        {Value("12abc"), "12abc", 12, 12.0},
        {Value("  3.9 "), "  3.9 ", 3, 3.9},
        {Value("-4.5e1"), "-4.5e1", -45, -45.0},
        {Value("+8"), "+8", 8, 8.0},
        {Value("9223372036854775807"), "9223372036854775807", INT64_MAX, 9223372036854775807.0},
        {Value("abc"), "abc", 0, 0.0},
        {Value("inf"), "inf", 0, 0.0},
        {Value("Grüezi"), "Grüezi", 0, 0.0},
        {Value(Blob{'1', '5'}), "15", 15, 15.0},
        {Value(true), "1", 1, 1.0},
        {Value(static_cast<const char*>(nullptr)), "", 0, 0.0},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.v.toString(), k.text) << k.text;
        EXPECT_EQ(k.v.toInteger(), k.integer) << k.text;
        EXPECT_DOUBLE_EQ(k.v.toFloat(), k.real) << k.text;
    }
    EXPECT_TRUE(Value(static_cast<const char*>(nullptr)).isNull());
    EXPECT_EQ(Value("ab").toBlob(), (Blob{'a', 'b'}));
    // The length 2 is needed because the expected string begins with a zero byte.
    EXPECT_EQ(Value(Blob{0, 1}).toString(), std::string("\0\1", 2));
}

}  // namespace
