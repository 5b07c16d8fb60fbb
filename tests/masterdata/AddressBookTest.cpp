// The address record: numbers, store and load, delete with the bank row, types, clipboard and hand-over.
#include "AddressTenant.h"

#include "masterdata/AddressBook.h"

namespace {

using Addresses = AddressTenant;
using namespace addressbook;

// The name gets two blanks on each side and the memo one, so that a test can see which fields
// Store trims: the name comes back bare, the memo with its blanks.
Address named(const std::string& search, const std::string& type = "1") {
    Address a;
    a.set("AD_SUCHTEXT", search);
    a.set("AD_NAME", "  " + search + "  ");
    a.set("AD_MEMO", " memo ");
    a.set("AD_ART", type);
    return a;
}

// Padding fills with zeros on the left and never cuts: "1234567" stays whole at width 6. A typed
// number keeps only its whole part, so "12.7" becomes "000012", and text without digits becomes
// "000000".
TEST(AddressNumbers, PaddingAndTypedNumbers) {
    const struct { std::string in; int width; std::string out; } pad[] = {
        {"12", 6, "000012"}, {"1234567", 6, "1234567"}, {"", 6, "000000"}, {"42", 8, "00000042"}};
    for (const auto& c : pad) EXPECT_EQ(PadNumber(c.in, c.width), c.out) << c.in;
    const struct { std::string in, out; } typed[] = {{"12", "000012"}, {"12.7", "000012"}, {"abc", "000000"},
                                                     {" 7 ", "000007"}};
    for (const auto& c : typed) EXPECT_EQ(FormatTypedNumber(c.in), c.out) << c.in;
}

TEST_F(Addresses, StoreTrimsLoadReadsAndNextNumberStepsOnInTextOrder) {
    EXPECT_EQ(NextNumber(), "000001");
    EXPECT_EQ(StoredNumber("12"), "000012");
    // The settings file began with the numbering switch alone; the calls above have added the
    // number length.
    EXPECT_NE(settingsText().find("LAdrNr=6"), std::string::npos);
    ASSERT_TRUE(Store("000012", named("Muster")));
    ASSERT_TRUE(Store("000123", named("Zeta", "20")));
    const auto a = Load("000012");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->get("AD_NAME"), "Muster");
    EXPECT_EQ(a->get("AD_MEMO"), " memo ");
    EXPECT_FALSE(Load("000099"));
    // The next number follows the highest one, 000123, and does not fill the gap after 000012.
    EXPECT_EQ(NextNumber(), "000124");
    const Counter c = ReadCounter();
    EXPECT_EQ(c.count, 2);
    EXPECT_EQ(c.highest, "000123");
    EXPECT_EQ(Neighbour("000012", true), "000123");
    EXPECT_EQ(Neighbour("000123", true), "");
    EXPECT_EQ(Neighbour("000012", false), "");
    // A number typed without padding sorts above the padded ones; the next number must be free.
    ASSERT_TRUE(Store("124", named("kurz")));
    ASSERT_TRUE(Store("000125", named("belegt")));
    // As text "124" is the highest, since '1' sorts above '0'. Counting on from it gives 000125,
    // which is stored already, so the search goes on to 000126.
    EXPECT_EQ(NextNumber(), "000126");
    // This switch is shared state that outlives the test, so it is put back below. While it is on,
    // the number is still trimmed but no longer padded.
    Adressen().AdrNrOhneNullen = true;
    EXPECT_EQ(StoredNumber(" 12 "), "12");
    Adressen().AdrNrOhneNullen = false;
}

TEST_F(Addresses, NextNumberNeedsAutomaticNumbering) {
    // Overwrites the settings the fixture wrote, and with them the switch for automatic numbering.
    settings("");
    EXPECT_EQ(NextNumber(), "");
}

TEST_F(Addresses, DeleteRemovesTheAddressAndItsBankRow) {
    ASSERT_TRUE(Store("000001", named("Bank", "20")));
    Bank b;
    b.banknr = " CH93 0076 2011 6238 5295 7 ";
    b.typ = 2;
    // Key and bank number are passed with outer blanks: the row is found under the bare key, and
    // the number loses its outer blanks but keeps the inner ones.
    ASSERT_TRUE(StoreBank(" 000001 ", b));
    const auto loaded = LoadBank("000001");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->banknr, "CH93 0076 2011 6238 5295 7");
    EXPECT_EQ(loaded->typ, 2);
    ASSERT_TRUE(Delete("000001"));
    EXPECT_FALSE(Load("000001"));
    EXPECT_FALSE(LoadBank("000001"));
}

// Existing blanks are dropped, then five groups of four are cut and the rest follows as a sixth.
// The five separating blanks stay even where groups are empty, so twelve digits end in three
// blanks and an empty number gives five.
TEST(AddressBank, GroupingAndKinds) {
    const struct { std::string in, out; } cases[] = {
        {"CH9300762011623852957", "CH93 0076 2011 6238 5295 7"},
        {"CH93 00762011 623852957", "CH93 0076 2011 6238 5295 7"},
        {"123456789012", "1234 5678 9012   "},
        {"", "     "},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCD EFGH IJKL MNOP QRST UVWXYZ"}};
    for (const auto& c : cases) EXPECT_EQ(GroupBankNumber(c.in), c.out) << c.in;
    EXPECT_FALSE(LookOfKind(-1).valid);
    EXPECT_FALSE(LookOfKind(0).bankNrShown);
    EXPECT_EQ(LookOfKind(3).colour, 0xFFB871u);
    EXPECT_TRUE(LookOfKind(4).bankNrKept);
    EXPECT_FALSE(LookOfKind(2).tnrShown);
    EXPECT_TRUE(LookOfKind(2).kidShown);
}

TEST_F(Addresses, TypeTableHoldsTwentyRowsAndEntriesReadBack) {
    // One name is enough to get all twenty rows; the others read back empty. The list counts from
    // 0, so its last entry is index 19.
    ASSERT_TRUE(StoreTypeNames({"Kunde"}));
    const auto names = TypeNames();
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(names[0], "Kunde");
    EXPECT_EQ(names[19], "");
    EXPECT_EQ(column(7, "SELECT AY_NR FROM JoxTable WHERE AY_NR = '20'").size(), 1u);
    EXPECT_EQ(TypeEntryText(9, "X"), "9)    X");
    EXPECT_EQ(TypeEntryText(10, ""), "10)  ");
    // Reading an entry back yields the number before the bracket, whether or not a name follows;
    // an empty entry gives 0.
    for (const auto& [entry, n] : std::vector<std::pair<std::string, int>>{{"9)    X", 9}, {"10)  ", 10}, {"", 0}})
        EXPECT_EQ(TypeNumberOfEntry(entry), n) << entry;
}

TEST(AddressClipboard, FieldsPairsAndSearchText) {
    auto f = ParseClipboardAddress("Anna\tMuster");
    EXPECT_EQ(f["AD_VORNAME"], "Anna");
    EXPECT_EQ(f["AD_SUCHTEXT"], "Muster Anna");
    // Reading with [] gives "" for an absent key as well, so the two checks below use count to
    // show that those keys were not set at all.
    EXPECT_EQ(f["AD_ORT"], "");
    EXPECT_EQ(f.count("AD_NATEL"), 0u);
    EXPECT_EQ(f.count("AD_FAX"), 0u);
    // Seven address fields come first, empty ones included, then pairs of label and value. The
    // second "Tel" does not replace the first, so 01 stays and 03 is not taken.
    f = ParseClipboardAddress("A\tB\t\t\t\t8000\tZH\tTel\t01\tMobil\t079\tFax\t02\tTel\t03\ta@b.ch\twww");
    EXPECT_EQ(f["AD_TELEFON"], "01");
    EXPECT_EQ(f["AD_NATEL"], "079");
    EXPECT_EQ(f["AD_FAX"], "02");
    EXPECT_EQ(f["AD_EMAIL"], "a@b.ch");
    EXPECT_EQ(f["AD_WEBSEITE"], "www");
}

TEST(AddressHandOver, WordAndExcelTexts) {
    Address a;
    EXPECT_EQ(AddressText(a, '\n'), "");
    a.set("AD_VORNAME", "Anna");
    a.set("AD_ADRESSE1", "Weg 1");
    a.set("AD_PLZ", "8000");
    a.set("AD_BRIEFANREDE", "Liebe Anna");
    // Unset fields leave no gap. With a line break as separator, name and street share a line and
    // the postcode starts the next; with a tab, each filled field is set off by one.
    EXPECT_EQ(AddressText(a, '\n'), "Anna Weg 1\n8000 Liebe Anna");
    EXPECT_EQ(AddressText(a, '\t'), "Anna\tWeg 1\t8000\tLiebe Anna");
    const struct { std::string in, out; } urls[] = {{"www.x.ch", "http://www.x.ch"}, {"https://x.ch", "https://x.ch"},
                                                    {"file:///c:/x.exe", ""}, {"c:\\x.exe", ""}, {"javascript:x", ""}};
    for (const auto& u : urls) EXPECT_EQ(SafeWebUrl(u.in), u.out) << u.in;
}

TEST_F(Addresses, ListFiltersByTypeAndOrders) {
    ASSERT_TRUE(Store("000002", named("alpha", "1")));
    ASSERT_TRUE(Store("000001", named("Beta", "1")));
    ASSERT_TRUE(Store("000003", named("gamma", "2")));
    // Indexed by the type number itself, hence 21 places for types up to 20. A filter with no type
    // set yields no rows, not all of them.
    std::array<int, 21> filter{};
    filter[1] = 1;
    auto rows = ListRows(1, filter);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].get("AD_NR"), "000001");
    rows = ListRows(2, filter);
    // Case is ignored in the order by search text: a plain byte comparison would put "Beta" before
    // "alpha".
    EXPECT_EQ(rows[0].get("AD_SUCHTEXT"), "alpha");
    EXPECT_TRUE(ListRows(1, std::array<int, 21>{}).empty());
}

}  // namespace
