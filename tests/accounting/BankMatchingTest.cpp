// Payments matched with the document index of a temporary tenant, and booked as paid.
#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "accounting/BankMatching.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundation/TabEintrag.h"
#include "platform/os/Environment.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using bankfile::Payment;

// Builds a small tenant in a temporary folder, feeds payments to a PaymentList and books its rows,
// then checks what landed in the database. Add looks up the invoice for a payment in the document
// index; Book and BookRows write the result both to the index row and to the working database of
// that document. The helpers exec, index and basis share the one connection of TpSQLitefrm, so
// each opens the database it needs and closes it again. The tests therefore call them one after
// the other and keep no connection open while the booking runs.
class BankMatching : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("bank");
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) fs::create_directories(data / sub);
        // The program folder has to point into the temporary root before paths and settings are
        // read, because Mandanten.ini there leads to the data folder of the tenant Firma.
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_3019=kein Dokument\r\n");
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        Tenant().CloudModus = false;
        // Dokument() is global and Book leaves the last booked document in it, so it starts empty
        // here; otherwise the checks on it could pass on values from an earlier test.
        Dokument().aKBezOrdner = Dokument().aAliasOrdner = Dokument().aAliasDoku = Dokument().aKBezDoku = Dokument().aBezDoku = "";
        // ReadImportSettings takes its layout and number pattern from these entries: position 17
        // and width 4 are checked in the first test. The stored number 0-41 has the shape in which
        // the digits 42 are found as 0-42.
        JoxAppData().WriteInteger("EZ", "FakNrPos", true, 17);
        JoxAppData().WriteInteger("EZ", "FakNrLen", true, 10);
        TabEintrag().WriteFloat("Faktura", "FakStellen", 4);
        TabEintrag().WriteString("Faktura", "FakNr", false, "0-41");
        // invoice 0-42 (gross 250.00), short name 77 (net only 80.00), and one more alias 5 elsewhere
        exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKNR, DK_FAKDAT, DK_BRUTTO, DK_NETTO, "
             "DK_STATUS, DK_ALIASINT) VALUES "
             "('5', 'Bau', 'R1', 'Rechnung Bau', '0-42', '2024.03.01', 250, 0, 1, '9'), "
             "('6', 'Bau', '77', 'Kurzname', '', '', 0, 80, 1, '9'), "
             "('5', 'Umbau', 'R9', 'Other', '', '', 0, 0, 1, '8')");
        // Each index row gets its own working database. NETT starts at 5, a value no payment has,
        // so that both a reset to 0 and a remembered amount can be told from an untouched row.
        for (const char* doc : {"Bau/5", "Bau/6", "Umbau/5"}) {
            fs::create_directories(data / "Dokumente" / doc);
            const std::string group = fs::path(doc).parent_path().string(), alias = fs::path(doc).filename().string();
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(20, group, alias));
            TpSQLitefrm::CreateTable(21);
            ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxBasis (PKEY, STAT, NETT) VALUES ('B01', 1, 5)"));
            TpSQLitefrm::CloseDataBase();
        }
    }
    void TearDown() override {
        TpSQLitefrm::CloseDataBase();
        // The program folder is process-wide; clearing it keeps later tests from looking in this
        // temporary root.
        os::setProgramFolder({});
    }
    void exec(const std::string& sql) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        TpSQLitefrm::CreateTable(14);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(sql)) << sql;
        TpSQLitefrm::CloseDataBase();
    }
    // Returns "?" when no row matches, which differs from a column that is present but empty.
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    std::string index(const std::string& group, const std::string& alias, const std::string& column) {
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        const db::DataSet set = TpSQLitefrm::connection().select(
            "SELECT " + column + " FROM JoxTable WHERE DK_GRUPPE = '" + group + "' AND DK_ALIASDOKU = '" + alias + "'");
        TpSQLitefrm::CloseDataBase();
        return set.rows().empty() ? "?" : set.rows()[0][0].toString();
    }
    std::string basis(const std::string& group, const std::string& alias, const std::string& column) {
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(20, group, alias));
        const db::DataSet set = TpSQLitefrm::connection().select("SELECT " + column + " FROM JoxBasis WHERE PKEY = 'B01'");
        TpSQLitefrm::CloseDataBase();
        return set.rows().empty() ? "?" : set.rows()[0][0].toString();
    }
    // Date and charges are the same for each payment, so a test states just what it varies:
    // digits, amount, format and reference.
    static Payment pay(const std::string& digits, double amount, bool camt = false, const std::string& ref = "") {
        Payment p;
        p.digits = digits;
        p.amount = amount;
        p.date = "11.03.2024";
        p.charges = 0.75;
        p.camt = camt;
        p.reference = ref;
        return p;
    }
    fs::path root, data;
};

TEST_F(BankMatching, ListsPaymentsBesideTheirInvoices) {
    const auto settings = bankmatch::ReadImportSettings();
    EXPECT_EQ(settings.layout.position, 17);
    EXPECT_EQ(settings.pattern.width, 4);
    bankmatch::PaymentList list(settings);
    EXPECT_TRUE(list.Add(pay("0000000042", 250.00)));            // formatted 0-42 by invoice number
    EXPECT_TRUE(list.Add(pay("0000000077", 80.00, true, "R")));  // plain 77 by short name, camt exact
    EXPECT_TRUE(list.Add(pay("0000000000", 12.30)));             // nothing
    // Refused although its digits are those of the first payment; the row count and the sum below
    // must not include its 1.00.
    EXPECT_FALSE(list.Add(pay("0000000042", 1.00, true, "RF18CH5")));
    ASSERT_EQ(list.rows().size(), 3u);
    // 250.00 + 80.00 + 12.30; the unmatched payment counts as well.
    EXPECT_EQ(list.Sum(), 342.30);

    const auto& a = list.rows()[0].cells;
    EXPECT_EQ(a[1], "0-42");
    EXPECT_EQ(a[2], "R1");
    EXPECT_EQ(a[3], "Rechnung Bau");
    EXPECT_EQ(a[4], "Bau");
    EXPECT_EQ(a[5], "01.03.2024");
    EXPECT_EQ(a[6], "11.03.2024");
    // Days from the invoice date 01.03.2024 to the payment date 11.03.2024.
    EXPECT_EQ(a[7], "10");
    EXPECT_EQ(a[8], "250");
    EXPECT_EQ(a[9], "250.00");
    EXPECT_EQ(a[10], "0.00");  // record file: shown even when exact
    EXPECT_EQ(a[11], "11.03.2024");
    EXPECT_EQ(a[12], "0.75");
    EXPECT_EQ(a[13], "5");

    const auto& b = list.rows()[1].cells;
    EXPECT_EQ(b[1], "");  // found by short name
    EXPECT_EQ(b[2], "77");
    EXPECT_EQ(b[8], "80");  // no gross: the net amount
    EXPECT_EQ(b[10], "");   // exact camt payment
    // The index row has no invoice date; the empty text is shown as this date instead of a blank.
    EXPECT_EQ(b[5], "01.01.1900");

    const auto& c = list.rows()[2].cells;
    EXPECT_FALSE(list.rows()[2].matched());
    EXPECT_EQ(c[1], "");
    EXPECT_EQ(c[3], "<-- kein Dokument -->");
    // Without an invoice there is nothing to set against the payment, so the whole 12.30 is the
    // difference.
    EXPECT_EQ(c[10], "12.30");
    EXPECT_EQ(c[13], "");
}

TEST_F(BankMatching, BookingMarksInvoicesPaidToTheCentime) {
    bankmatch::PaymentList list(bankmatch::ReadImportSettings());
    list.Add(pay("0000000042", 250.00));  // exact
    list.Add(pay("0000000077", 50.05));   // part payment
    list.Add(pay("0000009999", 10.00));   // unmatched
    // The count covers booked rows, so the unmatched third payment is passed over and does not
    // stop the others.
    EXPECT_EQ(bankmatch::Book(list.rows()), 2);

    EXPECT_EQ(index("Bau", "5", "DK_STATUS"), "2");
    // The index stores dates with the year first, so the payment's 11.03.2024 has to be turned
    // round.
    EXPECT_EQ(index("Bau", "5", "DK_BEZDAT"), "2024.03.11");
    EXPECT_EQ(os::parseNumber(index("Bau", "5", "DK_NETTO")), 250.00);
    EXPECT_EQ(os::parseNumber(basis("Bau", "5", "NETT")), 0.0);  // exact payment: nothing to remember
    EXPECT_EQ(basis("Bau", "5", "STAT"), "2");

    EXPECT_EQ(index("Bau", "6", "DK_STATUS"), "2");
    // The part payment replaces the net amount 80 and still sets status 2; the working database
    // keeps 50.05 too, unlike after an exact payment.
    EXPECT_EQ(os::parseNumber(index("Bau", "6", "DK_NETTO")), 50.05);
    EXPECT_EQ(os::parseNumber(basis("Bau", "6", "NETT")), 50.05);

    // the same alias in another project is left alone
    EXPECT_EQ(index("Umbau", "5", "DK_STATUS"), "1");
    EXPECT_EQ(basis("Umbau", "5", "STAT"), "1");
    // Booking leaves the last booked document as the current one: alias 6 in Bau, with the
    // DK_ALIASINT value 9 as folder alias.
    EXPECT_EQ(Dokument().aAliasDoku, "6");
    EXPECT_EQ(Dokument().aKBezOrdner, "Bau");
    EXPECT_EQ(Dokument().aAliasOrdner, "9");
}

TEST_F(BankMatching, RowsWhoseDocumentIsGoneAreNotBooked) {
    bankmatch::PaymentList list(bankmatch::ReadImportSettings());
    list.Add(pay("0000000042", 250.00));
    // The row disappears after Add has matched it, so Book has to look at the index again and must
    // not rely on the match stored in the list.
    exec("DELETE FROM JoxTable WHERE DK_GRUPPE = 'Bau' AND DK_ALIASDOKU = '5'");
    EXPECT_EQ(bankmatch::Book(list.rows()), 0);
    EXPECT_EQ(basis("Bau", "5", "STAT"), "1");
}

// A document open at someone's would be written back over the booking when it is left there.
TEST_F(BankMatching, ADocumentMarkedOpenIsNotBookedAndNamedWithItsHolder) {
    bankmatch::PaymentList list(bankmatch::ReadImportSettings());
    list.Add(pay("0000000042", 250.00));
    list.Add(pay("0000000077", 80.00));
    // The field holds the user name padded with blanks, then the time; the report is expected to
    // name just bob. The condition on the alias also marks Umbau/5, which no payment refers to.
    exec("UPDATE JoxTable SET DK_INUSEFROM = 'bob                 11.03.2024 08:00:00' WHERE DK_ALIASDOKU = '5'");
    const bankmatch::BookReport report = bankmatch::BookRows(list.rows());
    EXPECT_EQ(report.booked, 1);
    EXPECT_EQ(report.failed, std::vector<std::string>{"0-42 (bob)"});
    EXPECT_EQ(index("Bau", "5", "DK_STATUS"), "1");
    EXPECT_EQ(basis("Bau", "5", "STAT"), "1");
    EXPECT_EQ(index("Bau", "6", "DK_STATUS"), "2");
}

TEST(BankDays, DatesAndNonDates) {
    long d = 0;
    ASSERT_TRUE(bankmatch::DaysBetween("01.03.2024", "01.02.2024", d));
    // The result is second date minus first, so it is negative here; February 2024 has 29 days.
    EXPECT_EQ(d, -29);
    EXPECT_FALSE(bankmatch::DaysBetween("31.02.2024", "01.03.2024", d));
    EXPECT_FALSE(bankmatch::DaysBetween("", "01.03.2024", d));
}

}  // namespace
