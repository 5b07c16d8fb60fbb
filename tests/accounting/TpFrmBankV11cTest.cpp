// The bank import window offscreen: a record file read into the list and booked on a temporary tenant.
#include "AccountingTenant.h"
#include "HostRegionalCopy.h"
#include "accounting/TpFrmBankV11c.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundation/TabEintrag.h"
#include "foundationui/WebAddresses.h"
#include "platform/os/Environment.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "platform/widgets/WaitPanel.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The reference starts after 12 characters and has 27: 16 zeros, 10 invoice digits and a closing
// "7". The 10-character amount counts in Rappen, so "0000025000" is 250.00. The date is year,
// month, day with two digits each. The fields are read by position, so digits and amount must keep
// their 10 characters; a shorter value would shift whatever follows it.
std::string record(const std::string& code, const std::string& digits, const std::string& amount,
                   const std::string& date) {
    // These parts come to 3 + 9 + 16 + 10 + 1 + 10 = 49 characters. The padding then puts the date
    // at offset 71 and the closing "0075" at offset 96, for a record of 100. The padding length is
    // an unsigned difference, so the text in front must not already be longer than 71.
    std::string l = code + std::string(9, '0') + std::string(16, '0') + digits + "7" + amount;
    l += std::string(71 - l.size(), ' ') + date;
    l += std::string(96 - l.size(), ' ') + "0075";
    return l;
}

// Gives the tests two open invoices in folder Bau: 0-42 over 250 (alias 5) and 0-43 over 100
// (alias 6). The file dialog and the shell call are replaced by hooks, so a test sets openFile or
// saveAs first, then clicks the form's buttons and reads the outcome from the messages, the grid
// and the databases.
class BankWindow : public AccountingTenant {
protected:
    void SetUp() override {
        // The texts are short invented words, so an expected message can be put together from
        // them: "gebucht: 2" is T_2042 with a count, and "nicht offen." is T_58 with a full stop.
        setUpTenant("bankwin",
                    "T_58=nicht offen\r\nT_1327=nichts\r\nT_2042=gebucht\r\nT_3019=kein Dokument\r\n"
                    "T_3931=unlesbar\r\nT_2043=Zahlungen\r\nT_592=Total\r\nT_1106=alle\r\nT_1326=keine\r\n"
                    "T_336=Bank\r\nT_4101=uebersprungen\r\nT_4102=Teilzahlung\r\nT_4103=schon bezahlt\r\n"
                    "T_4104=nicht geschrieben\r\nT_4105=nicht mehr da\r\nT_98400=nicht gelesen\r\nT_98401=Betrag\r\n"
                    "T_98402=Datum\r\nT_98403=Zeile\r\nT_98404=weitere\r\nT_98405=Laenge\r\nT_2036=Spesen\r\n");
        // Position 17, counted from 1, and length 10 pick the invoice digits out of the
        // 27-character reference. Together with the Faktura settings below, "0000000042" becomes
        // the invoice number 0-42.
        JoxAppData().WriteInteger("EZ", "FakNrPos", true, 17);
        JoxAppData().WriteInteger("EZ", "FakNrLen", true, 10);
        TabEintrag().WriteFloat("Faktura", "FakStellen", 4);
        TabEintrag().WriteString("Faktura", "FakNr", false, "0-41");
        exec(14, "", "", 14,
             "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKNR, DK_FAKDAT, DK_BRUTTO, "
             "DK_NETTO, DK_STATUS, DK_ALIASINT) VALUES ('5', 'Bau', 'R1', 'Rechnung Bau', '0-42', '2024.03.01', "
             "250, 0, 1, '9'), ('6', 'Bau', 'R2', 'Zweite', '0-43', '2024.03.05', 100, 0, 1, '9')");
        // Each invoice also has a header row in its own document database. NETT starts at 5, a
        // value that no booking in these tests produces, so a later 0 or 40 shows that the booking
        // wrote it.
        for (const char* alias : {"5", "6"})
            exec(20, "Bau", alias, 21, "INSERT INTO JoxBasis (PKEY, STAT, NETT) VALUES ('B01', 1, 5)");
        keepMessages();
        // The hook belongs to the class and not to one window, so it serves whichever form a test
        // creates. It keeps the proposed name for checking and answers from saveAs or openFile,
        // depending on the direction of the dialog.
        TpFrmBankV11c::SetFileDialogHook([this](bool save, const std::string& proposed) {
            asked.push_back(proposed);
            return save ? saveAs : openFile;
        });
        SetShellOpenHook([this](const std::string& target) {
            opened = target;
            return true;
        });
    }
    // Both hooks hold a pointer to this fixture, so they are taken out before it goes away;
    // otherwise a later call would reach a destroyed object.
    void TearDown() override {
        TpFrmBankV11c::SetFileDialogHook(nullptr);
        SetShellOpenHook(nullptr);
        AccountingTenant::TearDown();
    }
    // Kind 14 is addressed without folder and alias, since its table holds the rows of both
    // invoices. The other kind used here, 20, belongs to one document and needs both. The base
    // class name is spelled out because this overload hides it.
    std::string value(int kind, const std::string& alias, const std::string& sql) {
        return AccountingTenant::value(kind, kind == 14 ? "" : "Bau", kind == 14 ? "" : alias, sql);
    }
    // Status 1 is an open invoice and 2 a paid one. The value comes back as text, so the tests
    // compare it with "1" and "2".
    std::string status(const std::string& alias) {
        return value(14, alias, "SELECT DK_STATUS FROM JoxTable WHERE DK_GRUPPE = 'Bau' AND DK_ALIASDOKU = '" + alias + "'");
    }
    // The V11 file: invoices 0-42 (exact), 0-99 (unknown) and 0-43 (part payment), then the total record.
    std::string writeCredits(const std::vector<std::string>& lines) {
        // Each line ends in CR LF. The file name is fixed, so a second call within a test replaces
        // the first file.
        std::string text;
        for (const auto& l : lines) text += l + "\r\n";
        const fs::path file = root / "credit.v11";
        testenv::writeFile(file, text);
        return os::toWindowsPath(file);
    }
    std::vector<std::string> asked;
    std::string openFile, saveAs, opened;
};

// Follows one file from the dialog to the databases: reading fills the grid and marks rows, and
// booking takes the selection and writes both the invoice row and the header row of the document.
TEST_F(BankWindow, RecordFileListedMarkedAndBooked) {
    openFile = writeCredits({record("002", "0000000042", "0000025000", "240311"),
                             record("002", "0000000099", "0000001230", "240312"),
                             record("002", "0000000043", "0000004000", "240313"),
                             record("999", "9999999999", "9999999999", "240401")});
    // An earlier file name is stored first, to show that the dialog proposes it and that the file
    // just opened then takes its place.
    JoxAppData().WriteString("Bankdatei", "DateiName", true, "c:\\alt\\vorher.v11");
    TpFrmBankV11c form;
    form.pBBoeffnenClick();
    ASSERT_EQ(asked, std::vector<std::string>{"c:\\alt\\vorher.v11"});
    EXPECT_EQ(JoxAppData().ReadString("Bankdatei", "DateiName", ""), openFile);
    widgets::StringGrid* g = form.pAdvSGBankV11;
    // Four records give three rows, because the closing "999" record is not listed as a payment.
    // The grid counts one row more for its header in row 0. Cells are addressed as column, then
    // row; column 13 holds the alias of the matched document.
    ASSERT_EQ(form.Listed(), 3);
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->colCount(), 14);
    EXPECT_EQ(g->cell(1, 1), "0-42");
    EXPECT_EQ(g->cell(13, 1), "5");
    EXPECT_EQ(g->cell(3, 2), "<-- kein Dokument -->");
    EXPECT_EQ(g->cell(13, 3), "6");
    EXPECT_EQ(form.pPanel2->text().toStdString().substr(0, 14), "Zahlungen: 3  ");
    // 250.00 + 12.30 + 40.00 = 302.30, so the payment without a matching document counts in the
    // total as well.
    EXPECT_NE(form.pPanel2->text().indexOf("Total: 302.30"), -1) << form.pPanel2->text().toStdString();
    // the mark action ran once after the read: the leading run of matched rows, row 2 stops it
    EXPECT_EQ(g->selectedRows(), (std::set<int>{1}));
    EXPECT_EQ(form.MarkTag(), 1);
    EXPECT_EQ(form.pBBmarkiere->text(), "keine");
    // the user widens the selection over the unmatched row: only matched rows are booked
    for (int r : {2, 3}) g->selectRow(r);
    form.pBBbezahltClick();
    // the count, and the part payment named
    EXPECT_EQ(messages(), std::vector<std::string>{"gebucht: 2\nTeilzahlung: 0-43."});
    EXPECT_EQ(status("5"), "2");
    EXPECT_EQ(status("6"), "2");
    // The exact payment of 250.00 leaves NETT at 0, while the part payment stores what came in:
    // 40.00 of 100.
    EXPECT_EQ(os::parseNumber(value(20, "5", "SELECT NETT FROM JoxBasis WHERE PKEY = 'B01'")), 0.0);
    EXPECT_EQ(os::parseNumber(value(20, "6", "SELECT NETT FROM JoxBasis WHERE PKEY = 'B01'")), 40.0);
    // The labels still name the document booked last, which is row 3 with alias 6.
    EXPECT_EQ(form.pLAliasDoku->text(), "6");
    EXPECT_EQ(form.pLGruppe->text(), "Bau");
}

// The unmatched payment comes first here, so the leading run of matched rows is empty although row
// 2 would match. Booking without a selection writes nothing, gives its message and still clears
// the grid.
TEST_F(BankWindow, NothingBookableIsToldAndTheListIsEmptied) {
    openFile = writeCredits({record("002", "0000000099", "0000001230", "240312"),
                             record("002", "0000000042", "0000025000", "240311")});
    TpFrmBankV11c form;
    form.pBBoeffnenClick();
    ASSERT_EQ(form.Listed(), 2);
    EXPECT_TRUE(form.pAdvSGBankV11->selectedRows().empty());  // row 1 unmatched: nothing selected
    form.pBBbezahltClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"nichts."});
    EXPECT_EQ(status("5"), "1");
    EXPECT_EQ(form.pAdvSGBankV11->cell(3, 1), "");
    // the toggle keeps its state: the next file selects row 1 only
    form.pBBoeffnenClick();
    // The first read had turned the mark state to 1, so this second read in the same window turns
    // it back to 0. Row 1 is again the unmatched 0-99, and in this state it is selected all the
    // same.
    EXPECT_EQ(form.MarkTag(), 0);
    EXPECT_EQ(form.pAdvSGBankV11->selectedRows(), (std::set<int>{1}));
}

// A file that is not there and a file that cannot be parsed give different texts. The first two
// names are deliberately not created; bad.xml declares an entity of its own, and bad.zip is plain
// text under a zip name.
TEST_F(BankWindow, FilesThatGiveNothingAreTold) {
    testenv::writeFile(root / "bad.xml", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"x\">]><Document>&e;</Document>");
    testenv::writeFile(root / "bad.zip", "not a zip");
    const struct {
        std::string file, message;
    } cases[] = {{"missing.v11", "nicht offen."}, {"missing.xml", "nicht offen."}, {"bad.xml", "unlesbar."},
                 {"bad.zip", "unlesbar."}};
    for (const auto& c : cases) {
        modal->clearTexts();
        openFile = os::toWindowsPath(root / c.file);
        // A new form for each case keeps rows and totals of the case before out of the checks.
        TpFrmBankV11c form;
        form.pBBoeffnenClick();
        EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(form.Listed(), 0) << c.file;
        EXPECT_FALSE(form.pAdvSmPanel->isVisible()) << c.file;
        EXPECT_EQ(form.pPanel2->text(), "Zahlungen: 0  /  Total: 0.00") << c.file;
    }
}

// The camt message of the given entries: value date, amount and the reference of invoice digits.
std::string camtFile(const std::vector<std::array<std::string, 3>>& entries) {
    // Amount and date go into the XML exactly as given, so a test can pass "NaN" or a thirteenth
    // month. Nothing is escaped, so the values must be free of markup characters. The reference
    // has the same 27 characters as in a V11 record.
    std::string xml = "<?xml version=\"1.0\"?><Document><BkToCstmrDbtCdtNtfctn><Ntfctn>";
    for (const auto& [date, amount, digits] : entries)
        xml += "<Ntry><ValDt><Dt>" + date + "</Dt></ValDt><NtryDtls><TxDtls><Amt Ccy=\"CHF\">" + amount +
               "</Amt><RmtInf><Strd><CdtrRefInf><Ref>" + std::string(16, '0') + digits +
               "7</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls></Ntry>";
    return xml + "</Ntfctn></BkToCstmrDbtCdtNtfctn></Document>";
}

// Entries whose amount or date cannot be right (a line past 511 characters, a payment of 0.00) are
// named after the read and never listed: booking the whole list pays the good entry only, the
// invoice of the bad ones stays open.
TEST_F(BankWindow, EntriesThatCannotBeRightAreNamedAndNeverBooked) {
    const std::string ref42 = std::string(16, '0') + "0000000042" + "7";
    // Four entries that must be refused point at 0-42 and the one good entry at 0-43. The status
    // of 0-42 therefore tells whether a refused entry was booked after all.
    testenv::writeFile(root / "bad.xml", camtFile({{"2024-03-11", "1e308", "0000000042"},
                                                   {"2024-03-11", std::string(400, '9'), "0000000042"},
                                                   {"2024-03-11", "NaN", "0000000042"},
                                                   {"2024-13-45", "250.00", "0000000042"},
                                                   {"2024-03-13", "100.00", "0000000043"}}));
    // V11 refusals name the line, counted from 1; camt refusals start with the reference. The
    // faulty amounts keep their 10 characters, so the fields behind them stay in place. The
    // 600-character line is named by its 27 characters at the reference position. A long value is
    // cut after 40 characters and gets "...".
    const struct {
        std::string file, refused;
    } cases[] = {
        {writeCredits({record("002", "0000000042", "00000A2550", "240311"), record("002", "0000000042", "-000025000", "240311"),
                       record("002", "0000000042", "0000025000", "241345"), std::string(600, '1'),
                       record("002", "0000000042", "0000000000", "240311"), record("002", "0000000043", "0000010000", "240313"),
                       record("999", "9999999999", "9999999999", "240401")}),
         "nicht gelesen:\nZeile 1, " + ref42 + ": Betrag \"00000A2550\"\nZeile 2, " + ref42 +
             ": Betrag \"-000025000\"\nZeile 3, " + ref42 + ": Datum \"241345\"\nZeile 4, " + std::string(27, '1') +
             ": Laenge \"600\"\nZeile 5, " + ref42 + ": Betrag \"0000000000\"."},
        {os::toWindowsPath(root / "bad.xml"),
         "nicht gelesen:\n" + ref42 + ": Betrag \"1e308\"\n" + ref42 + ": Betrag \"" + std::string(40, '9') + "...\"\n" + ref42 +
             ": Betrag \"NaN\"\n" + ref42 + ": Datum \"2024-13-45\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Both cases book 0-43 on the same tenant, so the invoices are set back to open first.
        // Otherwise the second case would meet an invoice that is already paid.
        exec(14, "", "", 14, "UPDATE JoxTable SET DK_STATUS = 1, DK_NETTO = 0");
        modal->clearTexts();
        openFile = c.file;
        TpFrmBankV11c form;
        form.pBBoeffnenClick();
        EXPECT_EQ(messages(), std::vector<std::string>{c.refused});
        ASSERT_EQ(form.Listed(), 1);
        EXPECT_EQ(form.pAdvSGBankV11->cell(1, 1), "0-43");
        EXPECT_NE(form.pPanel2->text().indexOf("Total: 100.00"), -1) << form.pPanel2->text().toStdString();
        // The refusal message is dropped here, so that the next check sees the booking's message
        // alone. The 100.00 covers 0-43 exactly, which is why no part payment is named.
        modal->clearTexts();
        form.pAdvSGBankV11->selectRow(1);
        form.pBBbezahltClick();
        EXPECT_EQ(messages(), std::vector<std::string>{"gebucht: 1."});
        EXPECT_EQ(status("5"), "1");
        EXPECT_EQ(status("6"), "2");
    }
}

// On a host whose regional copy writes "," as the decimal sign, a camt amount with "." and a record
// amount in Rappen are listed and booked to the centime.
TEST_F(BankWindow, OnACommaRegionAmountsAreBookedToTheCentime) {
    testenv::HostRegionalCopy region("de_DE.UTF-8");
    // Stops the test if the host's decimal sign is still a point, because the checks below would
    // then say nothing about a comma region.
    ASSERT_EQ(os::regional().decimalSign, ",");
    testenv::writeFile(root / "part.xml", camtFile({{"2024-03-13", "1012.50", "0000000043"}}));
    // 1012.50 in the camt file and "0000101250" Rappen in the record are the same amount, so both
    // formats must end in the same stored value.
    for (const std::string& file : {os::toWindowsPath(root / "part.xml"),
                                    writeCredits({record("002", "0000000043", "0000101250", "240313")})}) {
        SCOPED_TRACE(file);
        // With a gross amount of 2000 the 1012.50 is a part payment, so the amount itself is
        // stored. A payment of the full sum would leave 0 in NETT and hide an error in the
        // decimals.
        exec(14, "", "", 14, "UPDATE JoxTable SET DK_STATUS = 1, DK_NETTO = 0, DK_BRUTTO = 2000 WHERE DK_ALIASDOKU = '6'");
        modal->clearTexts();
        openFile = file;
        TpFrmBankV11c form;
        form.pBBoeffnenClick();
        ASSERT_EQ(form.Listed(), 1);
        // No row is selected by hand: the read has already marked row 1, because it matches a
        // document.
        form.pBBbezahltClick();
        EXPECT_EQ(status("6"), "2");
        EXPECT_EQ(os::parseNumber(value(14, "6", "SELECT DK_NETTO FROM JoxTable WHERE DK_ALIASDOKU = '6'")), 1012.5);
        EXPECT_EQ(os::parseNumber(value(20, "6", "SELECT NETT FROM JoxBasis WHERE PKEY = 'B01'")), 1012.5);
    }
}

TEST_F(BankWindow, ExcelExportOnConfirmOnly) {
    openFile = writeCredits({record("002", "0000000042", "0000025000", "240311")});
    TpFrmBankV11c form;
    form.pBBoeffnenClick();
    const fs::path out = root / "bank.xlsx";
    // An empty answer from the hook stands for a cancelled dialog; nothing may be opened then. The
    // proposed name is taken from the end of the list because the first entry comes from opening
    // the bank file.
    saveAs = "";
    form.pBBExcelClick();
    EXPECT_EQ(asked.back(), "Bank.xlsx");
    EXPECT_TRUE(opened.empty());
    saveAs = os::toWindowsPath(out);
    form.pBBExcelClick();
    ASSERT_TRUE(fs::exists(out));
    EXPECT_EQ(opened, out.string());
    widgets::StringGrid back;
    std::string error;
    widgets::ImportOptions at;
    at.firstRow = at.firstCol = 0;  // grid cell (c, r) back where it was
    ASSERT_TRUE(back.importWorkbook(out, error, at)) << error;
    EXPECT_EQ(back.cell(1, 1), "0-42");
    EXPECT_EQ(back.cell(3, 1), "Rechnung Bau");
}

TEST_F(BankWindow, ASecondBookingAndAFailedWriteAreToldAsSuch) {
    openFile = writeCredits({record("002", "0000000042", "0000025000", "240311"),
                             record("002", "0000000043", "0000010000", "240313")});
    {
        // The first window is closed before the second opens, so the second booking relies on what
        // the databases hold and not on what a window remembers.
        TpFrmBankV11c form;
        form.pBBoeffnenClick();
        form.pBBbezahltClick();
    }
    EXPECT_EQ(messages(), std::vector<std::string>{"gebucht: 2."});
    // the working database of the second invoice can no longer be written
    const fs::path db = data / "Dokumente" / "Bau" / "6" / "DokWerte.3db";
    // A directory under the database's own name makes opening it for writing fail, which gives a
    // write error without touching file permissions.
    fs::remove(db);
    fs::create_directories(db);
    modal->clearTexts();
    TpFrmBankV11c again;
    again.pBBoeffnenClick();
    again.pBBbezahltClick();
    // Both invoices were paid in the first round, yet 0-43 is named under the failed write and not
    // among those already paid.
    EXPECT_EQ(messages(), std::vector<std::string>{"gebucht: 1\nschon bezahlt: 0-42\nnicht geschrieben: 0-43."});
    EXPECT_EQ(status("5"), "2");
}

TEST_F(BankWindow, AZipOfCamtFilesBooksTheCamtFilesAndNamesTheForeignOne) {
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);
    const std::string ref = std::string(16, '0') + "0000000042" + "7";  // digits at 17..26
    // A statement this time, with the reference directly under RmtInf and an amount without
    // currency, whereas camtFile builds a notification with the reference nested deeper. The
    // reader has to find both.
    const std::string camt =
        "<?xml version=\"1.0\"?><Document><BkToCstmrStmt><Stmt><Ntry><ValDt><Dt>2024-03-11</Dt></ValDt><NtryDtls>"
        "<TxDtls><Amt>250.00</Amt><RmtInf><Ref>" + ref + "</Ref></RmtInf></TxDtls></NtryDtls></Ntry></Stmt>"
        "</BkToCstmrStmt></Document>";
    testenv::writeFile(root / "a.xml", camt);
    testenv::writeFile(root / "readme.pdf", "%PDF-1.4 not a bank file");
    ASSERT_TRUE(ziparc::createArchive(root / "credits.zip", {{root / "a.xml", "a.xml"}, {root / "readme.pdf", "readme.pdf"}}));
    openFile = os::toWindowsPath(root / "credits.zip");
    TpFrmBankV11c form;
    form.pBBoeffnenClick();
    // The foreign file in the archive is named but does not stop the read: the camt file beside it
    // is listed and can be booked.
    EXPECT_EQ(messages(), std::vector<std::string>{"uebersprungen: readme.pdf."});
    ASSERT_EQ(form.Listed(), 1);
    EXPECT_EQ(form.pAdvSGBankV11->cell(13, 1), "5");
    modal->clearTexts();
    form.pBBbezahltClick();
    EXPECT_EQ(messages(), std::vector<std::string>{"gebucht: 1."});
    EXPECT_EQ(status("5"), "2");
    // Logging was switched on at the start of the test, so the read must have left its trace in
    // this file, with the names of the elements it went through.
    const std::string log = testenv::readFile(os::toHostPath(JoxPfade().SystemTempPath()) / "RududLog.txt");
    EXPECT_NE(log.find("CurName"), std::string::npos);
    EXPECT_NE(log.find("TxDtls"), std::string::npos);
}

}  // namespace
