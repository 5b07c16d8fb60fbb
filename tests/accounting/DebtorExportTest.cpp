// The Abacus and Sage debtor exports, reached from the invoice control list's export menu over a
// small set of invoices, compared with golden files.
#include "InvoiceListWait.h"
#include "AccountingTenant.h"
#include "accounting/DebtorExport.h"
#include "accounting/FakKontrolle.h"
#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmFakKontrolle.h"
#include "accounting/TpFrmSchnittBuchhalt.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/StringGrid.h"
#include "platform/os/NumberText.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the debtor exports for Abacus, Sage and Topal on four invoices in a temporary tenant.
// Most tests go the user's way: exportFromList marks rows in the invoice list, triggers a menu
// entry and confirms the file dialog, after which the written bytes are compared with a golden
// file or searched. Others call the text builders, lookups or dialogs directly, with the marked
// invoices put into the global lists of fakkontrolle. Files are read in binary mode, so line ends
// and encoding are part of what is compared.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture relies on AccountingTenant for the tenant folders, for exec and for the queue of
// answers to modal windows. It adds the index, lookup tables and working databases that the
// exports draw on.
class DebtorExport : public AccountingTenant {
protected:
    void SetUp() override {
        setUpTenant("debtorexport",
                    "T_2469=Kein Dateiname\r\nT_2470=Keine Rechnung markiert\r\nT_2471=Datei geschrieben\r\n"
                    "T_2472=Datei nicht geschrieben\r\nT_627=Alle\r\nT_2466=Journal\r\n");
        swissNumbers();
        // The rates are stored with the alias that an export writes. No row has the 8 percent
        // given to Haus/2 below, which tests the choice of a near rate.
        exec(11, "", "", 11,
             "INSERT INTO JoxTable (MW_TYP, MW_SATZ, MW_ALIAS) VALUES ('A', 7.7, 'V77'), ('B', 8.1, 'V81'), ('C', 2.5, 'V25')");
        // ZK_NR starts at 1 while ZKON in the working database starts at 0: Bau/1 has ZKON 0 and
        // is expected to yield Z30, the row numbered 1.
        exec(1, "", "", 1,
             "INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_BHALIAS) VALUES ('1', '30 Tage', 'Z30'), ('2', '60 Tage', 'ZAHLUNG60')");
        // The four rows cover different cases: an open invoice whose text has outer blanks and
        // markup characters, a paid credit note without an invoice number, a zero amount, and 450
        // paid of 500. Each alias occurs once across the groups, which exportFromList depends on.
        exec(14, "", "", 14,
             "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ, DK_BEZ, DK_FAKNR, DK_FAKDAT, DK_BEZDAT, DK_BRUTTO, "
             "DK_NETTO, DK_STATUS, DK_TAGE, DK_ALIASINT) VALUES "
             "('1', 'Bau', 'R1', ' Müller & Söhne <Fassade> ', '7.5', '2024.03.05', '', 1234.5, 0, 1, 30, '9'),"
             "('2', 'Haus', 'R-17', 'Gutschrift Überbauung Höhe', '', '2024.03.20', '2024.04.01', -80.25, 0, 2, 30, '8'),"
             "('3', 'Haus', 'R3', 'Null', '0-3', '2024.03.21', '', 0, 0, 1, 30, '8'),"
             "('4', 'Haus', 'R4', 'Teil', '0-4', '2024.03.22', '2024.04.02', 500, 450, 2, 30, '8')");
        // working databases: the first two with debtor, VAT row and payment condition
        work("Bau", "1", "'1001', 'Mueller Malerei AG', 'z.H. Frau Meier', 'Seestrasse 1', '', '8640', 'Rapperswil-Jona am Zürichsee'",
             7.7, 0);
        // Haus/3 gets no such call, so the exports that include alias 3 must cope without address,
        // rate and payment condition.
        work("Haus", "2", "'12345678901234567', 'Kurz', '', 'Weg 2', 'Postfach', '8000', 'Zürich'", 8, 1);
        work("Haus", "4", "'2002', 'Teil', '', '', '', '', ''", 7.7, 0);
        // The row is keyed by 705, the form that ReadExportInvoiceNumber gives for the stored
        // number 7.5, not by the number as it stands in the index.
        exec(20, "Bau", "1", 43, "INSERT INTO ESRTable (ESR_FAKNR, ESR_ZEILE) VALUES ('705', '0100001234505>000000000000000000000007057+ 010001628>')");
        keepMessages();
        RegisterAccountingForms();
        Dokument().aKBezOrdner.clear();
    }
    void TearDown() override {
        // The hook is static and would outlive this test, so it is removed before the tenant is
        // taken down.
        TpFrmSchnittBuchhaltBase::SetFileDialogHook(nullptr);
        AccountingTenant::TearDown();
    }
    // The address is a ready-quoted piece of SQL and must hold seven values in the order of the
    // columns from ADRN to ORT. The other two rows carry the tax rate and the payment condition.
    void work(const std::string& group, const std::string& alias, const std::string& address, double rate, int zkon) {
        exec(20, group, alias, 22,
             "INSERT INTO JoxAdressen (PKEY, ADRN, SUCH, ZUSA, ADR1, ADR2, PLZ, ORT) VALUES ('A01', " + address + ")");
        exec(20, group, alias, 31, "INSERT INTO JoxKondi (PKEY, PRO01) VALUES ('TT', " + os::numberText(rate, 'f', 6) + ")");
        exec(20, group, alias, 21, "INSERT INTO JoxBasis (PKEY, ZKON) VALUES ('B01', " + std::to_string(zkon) + ")");
    }
    // Marks the rows of the aliases in the list, chooses the export entry and confirms the file.
    void exportFromList(QAction* TpFrmFakKontrolle::*entry, const std::vector<std::string>& aliases,
                        const fs::path& file) {
        // Set by the second handler; if the menu entry opens no export dialog it stays false and
        // the check at the end fails.
        bool exported = false;
        // Both handlers have to be in place before OpenPlacedDialog below, since the windows are
        // answered while that call is running. The first one waits until the list is filled,
        // because rows can be marked only once they exist.
        whenForm<TpFrmFakKontrolle>([&](TpFrmFakKontrolle& list) {
            ASSERT_TRUE(testenv::WaitForInvoiceList(list));
            auto* g = list.pAdvSGFakKontrolle;
            g->clearRowSelection();
            // Row 0 is the heading. Column 10 holds the alias, and the group is not compared. The
            // order of the aliases has no effect on the export, since rows are selected in the
            // grid and read from there.
            for (const std::string& a : aliases)
                for (int r = 1; r < g->rowCount(); ++r)
                    if (g->cell(10, r) == a) g->selectRow(r);
            (list.*entry)->trigger();
        });
        modal->when([&](QWidget* w) {
            auto* dialog = qobject_cast<TpFrmSchnittBuchhaltBase*>(w);
            ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
            exported = true;
            // The dialog proposes a name of its own; typing without clearing would mix the two.
            dialog->pLMDFileSaveEdit1->clear();
            QTest::keyClicks(dialog->pLMDFileSaveEdit1, QString::fromStdString(os::toWindowsPath(file)));
            QTest::mouseClick(dialog->pBBok, Qt::LeftButton);
        });
        QWidget owner;
        OpenPlacedDialog(&owner, "TpFrmFakKontrolle", "pFrmFakKontrolle", true);
        modal->expectAnswered();
        EXPECT_TRUE(exported);
    }
    void expectGolden(const fs::path& written, const std::string& golden) {
        const std::string got = readBytes(written);
        const fs::path want = testenv::fixture("accounting/" + golden);
        // With this variable set the golden file is overwritten by the current output, so the
        // comparison below passes whatever was written. The temporary stream is closed at the end
        // of its statement, before the file is read again.
        if (std::getenv("TESSARO_UPDATE_GOLDEN")) {
            std::ofstream(want, std::ios::binary) << got;
        }
        EXPECT_EQ(got, readBytes(want)) << golden;
    }
};

TEST_F(DebtorExport, AbacusFileOfTheMarkedInvoices) {
    // the alias 9 is marked but no longer in the index: a notice, and a transaction of amount 0
    fakkontrolle::MarkAlias() = {"1", "2", "3", "9"};
    // The two lists belong together by position: alias 1 is in Bau, the other three in Haus.
    fakkontrolle::MarkGruppe() = {"Bau", "Haus", "Haus", "Haus"};
    const auto invoices = debtorexport::MarkedInvoices(fakkontrolle::MarkAlias(), fakkontrolle::MarkGruppe());
    std::vector<std::string> notices;
    const std::string text = debtorexport::AbacusText(invoices, debtorexport::ReadAbacusConfig(),
                                                      [&notices](const std::string& t) { notices.push_back(t); });
    EXPECT_EQ(notices, std::vector<std::string>{"Doku not found in Doku.3db: 9"});
    const fs::path out = root / "direct.xml";
    std::ofstream(out, std::ios::binary) << text;
    expectGolden(out, "AbacusDebi.xml");
}

TEST_F(DebtorExport, AbacusFromTheListMenuWithItsConfigurationAndRememberedName) {
    // Name in the first section selects the section whose values apply, here Maler. The file lies
    // in the program folder, unlike the Topal settings, which belong to the tenant's data.
    testenv::writeFile(root / "prog" / "Listen" / "AbaDebi.txt",
                       "[AbaKunde]\r\nName=Maler\r\n[Maler]\r\nDocumentCodeGu=GS\r\nCreditAccount=3200\r\nmode=a'b\r\n");
    const fs::path out = root / "export" / "Debi_Maerz.xml";
    // The export does not create a missing folder but reports that the file was not written, so
    // the folder must exist first.
    fs::create_directories(out.parent_path());
    exportFromList(&TpFrmFakKontrolle::pPMExportAbacusFibu, {"2", "1"}, out);
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei geschrieben."});
    const std::string text = readBytes(out);
    // grid order (Bau before Haus), the configured codes, the apostrophes of the attribute escaped
    EXPECT_LT(text.find("<Number>705</Number>"), text.find("<Number>R017</Number>"));
    EXPECT_NE(text.find("<DocumentCode>GS</DocumentCode>"), std::string::npos);
    EXPECT_NE(text.find("<CreditAccount>3200</CreditAccount>"), std::string::npos);
    // The attribute is enclosed in single quotes, so a bare apostrophe from the configuration
    // would end it early.
    EXPECT_NE(text.find("<Document mode='a&apos;b'>"), std::string::npos);
    EXPECT_EQ(JoxAppData().ReadString("Buchhaltung", "Speicherort", ""), os::toWindowsPath(out.parent_path()));
    // the next dialog proposes the remembered base name in the remembered folder
    TpFrmSchnittBuchhaltAbaDebi next;
    const std::string proposed = next.pLMDFileSaveEdit1->text().toStdString();
    // Searching backwards from position 0 can match just at the start, so this is a test for the
    // prefix. What follows Debi_ is left open, apart from the ending.
    EXPECT_EQ(proposed.rfind(os::toWindowsPath(out.parent_path()) + "\\Debi_", 0), 0u) << proposed;
    EXPECT_EQ(proposed.substr(proposed.size() - 4), ".xml");
}

TEST_F(DebtorExport, SageFileFromTheListMenuInWindows1252) {
    const fs::path out = root / "sage.csv";
    exportFromList(&TpFrmFakKontrolle::pPMExportSage, {"1", "2", "3", "4"}, out);
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei geschrieben."});
    // The comparison is by bytes, so umlauts written in another encoding would fail here even if
    // the text looked the same.
    expectGolden(out, "SageDebi.csv");
    EXPECT_EQ(JoxAppData().ReadString("Buchhaltung", "Speicherort", ""), os::toWindowsPath(root));
}

TEST_F(DebtorExport, TopalDataSetFromTheListMenu) {
    // 88.26 is the tax contained in the gross amount of 1234.50 at 7.7 percent: 1234.50 * 7.7 /
    // 107.7.
    exec(20, "Bau", "1", 31, "UPDATE JoxKondi SET FIX01 = 88.26 WHERE PKEY = 'TT'");
    // The credit note gets a second rate, 2.5 percent in PRO03, with its own negative amount in
    // FIX03.
    exec(20, "Haus", "2", 31, "UPDATE JoxKondi SET FIX01 = -5.5, PRO03 = 2.5, FIX03 = -0.5 WHERE PKEY = 'TT'");
    exec(20, "Haus", "2", 22, "UPDATE JoxAdressen SET VORN = 'Anna', NAME = 'Keller & Co', SPRACHE = 1 WHERE PKEY = 'A01'");
    testenv::writeFile(data / "Topal.txt", "[Topal]\r\nSollKonto=3400\r\n");
    const fs::path out = root / "topal.xml";
    exportFromList(&TpFrmFakKontrolle::pTopal1, {"1", "2", "3"}, out);
    EXPECT_EQ(messages(), std::vector<std::string>{"Datei geschrieben\n" + os::toWindowsPath(out) + "."});
    expectGolden(out, "Topal.xml");
    // Topal remembers the full file path under the same key where Abacus and Sage keep the folder.
    // A change to one of them affects what the others propose next.
    EXPECT_EQ(JoxAppData().ReadString("Buchhaltung", "Speicherort", ""), os::toWindowsPath(out));
    // the journal button writes nothing and asks the list for its journal
    TpFrmSchnittBuchhaltTopal journal;
    EXPECT_EQ(fakkontrolle::JournalFlag(), 0);
    EXPECT_EQ(journal.pLMDFileSaveEdit1->text().toStdString().rfind(os::toWindowsPath(root) + "\\Topal_", 0), 0u);
    // The flag is the sole trace of this button: it goes from 0 to 11, and the remembered path
    // must stay as the export left it.
    QTest::mouseClick(journal.pBBJournal, Qt::LeftButton);
    EXPECT_EQ(fakkontrolle::JournalFlag(), 11);
    EXPECT_EQ(JoxAppData().ReadString("Buchhaltung", "Speicherort", ""), os::toWindowsPath(out));
}

TEST_F(DebtorExport, SageDoublesAQuoteInsideATextField) {
    exec(14, "", "", 14, "UPDATE JoxTable SET DK_BEZ = 'Dach \"Nord\", West' WHERE DK_ALIASDOKU = '1'");
    exec(20, "Bau", "1", 22, "UPDATE JoxAdressen SET ADR1 = 'Haus \"Linde\"' WHERE PKEY = 'A01'");
    const fs::path out = root / "sage.csv";
    exportFromList(&TpFrmFakKontrolle::pPMExportSage, {"1"}, out);
    const std::string text = readBytes(out);
    // The commas on both sides are part of the search, so the whole field is checked: quotes
    // doubled, and the inner comma kept because the field is quoted.
    EXPECT_NE(text.find(",\"Dach \"\"Nord\"\", West\","), std::string::npos) << text;
    EXPECT_NE(text.find(",\"Haus \"\"Linde\"\"\","), std::string::npos) << text;
}

TEST_F(DebtorExport, TheTopalFileReadsBackInTheEncodingItDeclares) {
    const fs::path out = root / "topal.xml";
    exportFromList(&TpFrmFakKontrolle::pTopal1, {"2"}, out);
    const QByteArray bytes = QByteArray::fromStdString(readBytes(out));
    ASSERT_FALSE(bytes.isEmpty());
    // The reader gets raw bytes and decodes them by the XML declaration; handing it an already
    // decoded string would leave the declared encoding untested.
    QXmlStreamReader xml(bytes);
    QStringList cities;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("city"))
            cities << xml.readElementText();
    // An error also ends the loop above, so malformed text or bytes that do not fit the encoding
    // show up here and not as a missing city alone.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(cities.contains(QString::fromUtf8("Zürich"))) << cities.join(",").toStdString();
}

TEST_F(DebtorExport, TopalProposals) {
    const debtorexport::TopalConfig c;
    EXPECT_EQ(debtorexport::TopalProposal("", c, "_T"), "c:/Topal.xml");
    EXPECT_EQ(debtorexport::TopalProposal("d:\\Export\\alt.xml", c, "_T"), "d:\\Export\\Topal_T.xml");
    EXPECT_EQ(debtorexport::TopalProposal("d:\\Buch", c, "_T"), "d:\\Topal_T.xml");
    EXPECT_EQ(debtorexport::TopalProposal("nurname", c, "_T"), "");
}

TEST_F(DebtorExport, ExportsThatCannotWriteSayNotWrittenAndKeepNoHalfFile) {
    // No invoice list is open in this test, so the marks it would leave are set by hand.
    fakkontrolle::MarkAlias() = {"1"};
    fakkontrolle::MarkGruppe() = {"Bau"};
    // 0 is Abacus, 1 Sage and 2 Topal; the trace names the kind when a check fails.
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        modal->clearTexts();
        std::unique_ptr<TpFrmSchnittBuchhaltBase> d;
        if (kind == 1) d = std::make_unique<TpFrmSchnittBuchhaltSageDebi>();
        else if (kind == 2) d = std::make_unique<TpFrmSchnittBuchhaltTopal>();
        else d = std::make_unique<TpFrmSchnittBuchhaltAbaDebi>();
        d->pLMDFileSaveEdit1->clear();
        d->pBBokClick();
        EXPECT_EQ(messages(), std::vector<std::string>{"Kein Dateiname."});
        modal->clearTexts();
        // Neither parent folder exists, so the file cannot be opened for writing and the dialog
        // has to report it.
        const fs::path out = root / "missing" / "folder" / "x.txt";
        d->pLMDFileSaveEdit1->setText(QString::fromStdString(os::toWindowsPath(out)));
        d->pBBokClick();
        EXPECT_EQ(messages(), std::vector<std::string>{"Datei nicht geschrieben."});
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST_F(DebtorExport, LookupsNormaliseNumbersTextsAndRates) {
    // The separator becomes a zero: R-17 gives R017 and 7.5 gives 705. Invoice 2 has no number of
    // its own, so its short name is used.
    EXPECT_EQ(debtorexport::ReadExportInvoiceNumber("2"), "R017");
    EXPECT_EQ(debtorexport::ReadExportInvoiceNumber("1"), "705");
    EXPECT_EQ(debtorexport::ReadDocumentText("2"), "Gutschrift Ueberbauung Hoehe");
    EXPECT_EQ(debtorexport::ReadInvoiceDateIso("1"), "2024-03-05");
    EXPECT_EQ(debtorexport::ReadPaymentTermAlias({"1", "Bau"}), "Z30");
    EXPECT_EQ(debtorexport::ReadVatAlias({"2", "Haus"}), "V81");  // 8% matches the stored 8.1
    EXPECT_EQ(debtorexport::ReadCustomerNumber({"5", "Haus"}), "");  // no working database
    // SQLite creates a database file when it opens one that is not there, so the lookup has to
    // check first or it would leave an empty database behind.
    EXPECT_FALSE(fs::exists(data / "Dokumente" / "Haus" / "5" / "DokWerte.3db"));
    const struct {
        double v;
        const char* text;
    } numbers[] = {{1234.5, "1234.5"}, {1200, "1200"}, {-80.25, "-80.25"}, {0, "0"}, {-0.0, "0"}};
    // Trailing zeros are dropped and negative zero loses its sign, so a zero amount cannot appear
    // as -0.
    for (const auto& n : numbers) EXPECT_EQ(debtorexport::Shortest(n.v), n.text);
}

}  // namespace
