// Import, export and renumbering of the whole address file.
#include "AddressTenant.h"

#include "masterdata/AddressBook.h"
#include "masterdata/AddressTransfer.h"

namespace {

using Transfer = AddressTenant;
using namespace addresstransfer;

// The search text doubles as the name, which lets the replace test below see that an old AD_NAME
// is gone. The number is passed on as given, so callers write it already padded. A failed ASSERT
// leaves this helper but not the test that called it.
void storeAddress(const std::string& nr, const std::string& search, const std::string& type = "1") {
    addressbook::Address a;
    a.set("AD_SUCHTEXT", search);
    a.set("AD_NAME", search);
    a.set("AD_ART", type);
    ASSERT_TRUE(addressbook::Store(nr, a));
}

// Puts one heading row in front, so the first row given is row 2 of the sheet. The row number
// expected in an error text further down depends on this.
excel::Sheet sheetOf(const std::vector<std::vector<excel::Cell>>& rows) {
    excel::Sheet s;
    s.rows.push_back({excel::Cell::ofText("Nr")});
    for (const auto& r : rows) s.rows.push_back(r);
    return s;
}

TEST_F(Transfer, ImportFormatsNumbersAndReplacesByNumber) {
    settings("[Rudud]\r\nLAdrNr=8\r\n");
    storeAddress("00000042", "alt");
    storeAddress("00000001", "bleibt");
    // The number 42.9 loses its fraction and is padded to the eight digits of LAdrNr: 42.9, 42,
    // "00000042", which is the stored "alt". The text "x" holds no number and lands on "00000000".
    const auto r = ImportSheet(sheetOf({{excel::Cell::ofNumber(42.9), excel::Cell::ofText("neu")},
                                        {excel::Cell::ofText("x"), excel::Cell::ofText("null")}}),
                               false);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(addressbook::Load("00000042")->get("AD_SUCHTEXT"), "neu");
    EXPECT_EQ(addressbook::Load("00000042")->get("AD_NAME"), "");  // replaced whole
    EXPECT_TRUE(addressbook::Load("00000000"));
    // With false as the second argument, an address that the sheet does not name stays in the
    // file.
    EXPECT_TRUE(addressbook::Load("00000001"));
}

TEST_F(Transfer, ImportWritesTheWidthAndReplaceAllKeepsOnlyTheSheet) {
    settings("");
    storeAddress("000001", "alt");
    // Without a width in the settings the import uses six digits and writes that width back, so 7
    // becomes "000007".
    ASSERT_TRUE(ImportSheet(sheetOf({{excel::Cell::ofNumber(7)}}), true).ok);
    EXPECT_NE(settingsText().find("LAdrNr=6"), std::string::npos);
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable"), std::vector<std::string>{"000007"});
}

TEST_F(Transfer, ANumberBeyondItsRangeRefusesTheSheetAndChangesNothing) {
    storeAddress("000001", "alt");
    // Three ways to leave the range: a number cell far too large, a text with too many digits, and
    // a good address number 5 whose last column holds 4e9, more than the 2147483647 of a signed
    // 32-bit integer.
    for (const std::vector<excel::Cell>& bad :
         {std::vector<excel::Cell>{excel::Cell::ofNumber(1e300)},
          std::vector<excel::Cell>{excel::Cell::ofText("-99999999999999999999999")},
          [] {
              std::vector<excel::Cell> row(20, excel::Cell::ofText("x"));
              row[0] = excel::Cell::ofNumber(5);
              row[19] = excel::Cell::ofNumber(4e9);  // the language
              return row;
          }()}) {
        // The good row comes before the bad one and everything is to be replaced. Deleting first
        // would lose 000001, and storing row by row would leave 000002 behind. Counted with the
        // heading, the bad row is row 3.
        const auto r = ImportSheet(sheetOf({{excel::Cell::ofNumber(2)}, bad}), true);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find("row 3"), std::string::npos) << r.error;
        EXPECT_EQ(r.messageKey, "T_XLS03");
        EXPECT_TRUE(addressbook::Load("000001"));
        EXPECT_FALSE(addressbook::Load("000002"));
    }
}

TEST_F(Transfer, BrokenWorkbookChangesNothing) {
    storeAddress("000001", "alt");
    testenv::writeFile(root / "kaputt.xls", "no workbook");
    // Replace-all is asked for here too, so the stored address survives only if the workbook is
    // read before anything is deleted.
    const auto r = ImportFile(root / "kaputt.xls", true);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.messageKey, "T_XLS02");  // told in the user's language: not a workbook
    EXPECT_TRUE(addressbook::Load("000001"));
}

TEST_F(Transfer, ExportWritesTickedFieldsNumbersAsTextAndReadsBack) {
    std::string error;
    std::array<bool, 20> all{};
    all.fill(true);
    // An empty address file has a result of its own, apart from a failed write.
    EXPECT_EQ(ExportAddresses(root / "e.xlsx", all, error), ExportResult::NoAddresses);
    addressbook::Address a;
    a.set("AD_SUCHTEXT", "Muster");
    a.set("AD_PLZ", "8000");
    ASSERT_TRUE(addressbook::Store("000012", a));
    ASSERT_EQ(ExportAddresses(root / "e.xlsx", all, error), ExportResult::Written) << error;
    excel::Workbook book;
    ASSERT_TRUE(excel::readWorkbook(root / "e.xlsx", book, error)) << error;
    const excel::Sheet& s = book.sheets.at(0);
    // The address number goes out as text because a number cell would turn 000012 into 12. The
    // postcode has no leading zeros to lose here and goes out as a number.
    EXPECT_EQ(s.at(1, 0), excel::Cell::ofText("000012"));
    EXPECT_EQ(s.at(1, 8), excel::Cell::ofNumber(8000));
    // The language was never set on this address, and the empty field still gives a number cell
    // with 0.
    EXPECT_EQ(s.at(1, 19), excel::Cell::ofNumber(0));
    // Round trip: the import reads what the export wrote.
    ASSERT_TRUE(ImportFile(root / "e.xlsx", true).ok);
    // The number cell comes back as the text "8000", without a decimal part.
    EXPECT_EQ(addressbook::Load("000012")->get("AD_PLZ"), "8000");

    std::array<bool, 20> some{};
    // Unticked fields leave no gap: field 1 was column 1 in the full export and is column 0 here.
    some[1] = true;
    ASSERT_EQ(ExportAddresses(root / "e.xlsx", some, error), ExportResult::Written);
    ASSERT_TRUE(excel::readWorkbook(root / "e.xlsx", book, error));
    EXPECT_EQ(book.sheets.at(0).columnCount(), 1u);
    EXPECT_EQ(book.sheets.at(0).at(1, 0), excel::Cell::ofText("Muster"));
}

TEST(TransferNumbers, NumberCellsAndQuestion) {
    double v = 0;
    // The refused texts are ones that strtod would take in whole or in part: it reads 8000 from
    // "8000 Zürich", and it knows "inf" and hexadecimal.
    for (const auto& [text, isNumber] : std::vector<std::pair<std::string, bool>>{
             {"8000", true}, {"1.5", true}, {"8000 Zürich", false}, {"", false}, {"inf", false}, {"0x1F", false}})
        EXPECT_EQ(ReadsAsNumber(text, v), isNumber) << text;
    // Both the small and the capital x stand for the start number, which is padded to six digits.
    EXPECT_EQ(RenumberQuestion("Ab x? (X)", 5), "Ab 000005? (000005)");
}

TEST_F(Transfer, RenumberKeepsOrderAndMovesBankRowsWithoutClashes) {
    storeAddress("000001", "erste", "20");
    storeAddress("000002", "zweite", "20");
    storeAddress("000010", "dritte", "1");
    addressbook::Bank b;
    b.zeile1 = "eins";
    ASSERT_TRUE(addressbook::StoreBank("000001", b));
    b.zeile1 = "zwei";
    ASSERT_TRUE(addressbook::StoreBank("000002", b));
    // Starting at 2, the numbers 1, 2 and 10 become 2, 3 and 4. "erste" moves to 000002 while
    // "zweite" still holds it, so moving the rows one after another in rising order would clash,
    // for the addresses as for their bank rows.
    ASSERT_TRUE(Renumber(2));
    EXPECT_EQ(column(10, "SELECT AD_SUCHTEXT FROM JoxTable ORDER BY AD_NR"),
              (std::vector<std::string>{"erste", "zweite", "dritte"}));
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable ORDER BY AD_NR"),
              (std::vector<std::string>{"000002", "000003", "000004"}));
    EXPECT_EQ(addressbook::LoadBank("000002")->zeile1, "eins");
    EXPECT_EQ(addressbook::LoadBank("000003")->zeile1, "zwei");
    // The bank row was moved, not copied: nothing is left under the old number.
    EXPECT_FALSE(addressbook::LoadBank("000001"));
}

TEST_F(Transfer, RenumberFromZeroAndPastSixDigits) {
    storeAddress("000005", "a");
    storeAddress("000020", "b");
    ASSERT_TRUE(Renumber(0));
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable ORDER BY AD_NR"), (std::vector<std::string>{"000000", "000001"}));
    // The two addresses get 999999 and 1000000. The seven-digit number is asked for directly
    // because as text it sorts before "999999".
    ASSERT_TRUE(Renumber(999999));
    EXPECT_EQ(column(10, "SELECT AD_SUCHTEXT FROM JoxTable WHERE AD_NR = '1000000'"), std::vector<std::string>{"b"});
}

}  // namespace
