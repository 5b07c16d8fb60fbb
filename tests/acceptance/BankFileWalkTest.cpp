// A bank file read where the user reads it: "Ordner", the invoice control, its bank import. Entries
// whose amount or date cannot be right (a payment of 0.00 among them) are named after the read and
// never booked; a good file read afterwards books the invoice paid.
#include "AcceptanceEditing.h"
#include "InvoiceListWait.h"

#include "HostRegionalCopy.h"
#include "TestEnv.h"
#include "accounting/TpFrmBankV11c.h"
#include "accounting/TpFrmFakKontrolle.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

#include <QFileDialog>
#include <QPushButton>
#include <QTextEdit>

#include <array>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

// The walk on the suite's Swiss regional copy and on a German (Germany) one, whose "," as the decimal
// sign the camt amounts never follow.
class BankFileWalk : public EditingWalk, public ::testing::WithParamInterface<const char*> {
protected:
    // A camt notification of entries: value date, amount, invoice digits (reference places 17 to 26).
    static fs::path camtFile(const std::string& name, const std::vector<std::array<std::string, 3>>& entries) {
        std::string xml = "<?xml version=\"1.0\"?><Document><BkToCstmrDbtCdtNtfctn><Ntfctn>";
        for (const auto& [date, amount, digits] : entries)
            xml += "<Ntry><ValDt><Dt>" + date + "</Dt></ValDt><NtryDtls><TxDtls><Amt Ccy=\"CHF\">" + amount +
                   "</Amt><RmtInf><Strd><CdtrRefInf><Ref>" + reference(digits) +
                   "</Ref></CdtrRefInf></Strd></RmtInf></TxDtls></NtryDtls></Ntry>";
        const fs::path file = testenv::freshDir("bankwalk") / name;
        testenv::writeFile(file, xml + "</Ntfctn></BkToCstmrDbtCdtNtfctn></Document>");
        return file;
    }
    static std::string reference(const std::string& digits) { return std::string(16, '0') + digits + "7"; }

    // One column of the index row of the document.
    static std::string indexValue(const std::string& alias, const char* column) {
        std::string v = "?";
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable") &&
            !TpSQLitefrm::dataSet().eof())
            v = TpSQLitefrm::dataSet().fieldByName(column).asString();
        TpSQLitefrm::CloseDataBase();
        return v;
    }

    // The demo invoice, opened from the browser and given a number a bank reference can carry,
    // typed into its header; its alias.
    std::string numberedInvoice() {
        openFromBrowser("RE-001");
        const std::string invoice = Dokument().aAliasDoku;
        showTab(window().pTSBasisdaten);
        QLineEdit* number = window().pTSBasisdaten->pEFakNr;
        number->setFocus();
        key(number, Qt::Key_A, Qt::ControlModifier);
        type(number, "4711");
        showPositions();
        return invoice;
    }

    // A message window's text, then its only button.
    ModalAction noted(std::vector<std::string>& told) {
        return [&told](QWidget* m) {
            auto* box = qobject_cast<TpMessagefrm*>(m);
            ASSERT_NE(box, nullptr) << m->metaObject()->className();
            told.push_back(box->pMemo1->toPlainText().toStdString());
            QPushButton* b = box->pBrechts->isVisible() ? box->pBrechts : box->pBlinks;
            QTimer::singleShot(0, b, [b] { click(b); });
        };
    }

    // "Ordner", the invoice control, its bank import: the file chosen in the open dialog is read, then
    // `work` runs on the bank window, and the bank window, the control and the browser are left. The
    // caller queues the answers to the messages of the read and of `work` after this.
    void readBankFile(const fs::path& file, const std::function<void(TpFrmBankV11c*)>& work) {
        whenModal([](QWidget* m) {
            auto* browser = qobject_cast<TpFrmProjekt*>(m);
            ASSERT_NE(browser, nullptr) << m->metaObject()->className();
            later([browser] {
                click(browser->pBBRechKontrolle1);
                click(browser->pBBzurueck);
            });
        });
        whenModal([](QWidget* m) {
            auto* control = qobject_cast<TpFrmFakKontrolle*>(m);
            ASSERT_NE(control, nullptr) << m->metaObject()->className();
            testenv::WhenInvoiceListFilled(control, [control] {
                click(control->pBBBankV11c);
                click(control->pBBzurueck);
            });
        });
        whenModal([work](QWidget* m) {
            auto* bank = qobject_cast<TpFrmBankV11c*>(m);
            ASSERT_NE(bank, nullptr) << m->metaObject()->className();
            later([bank, work] {
                click(bank->pBBoeffnen);
                QPointer<TpFrmBankV11c> alive(bank);
                work(bank);
                if (alive && alive->isVisible()) click(alive->pBBzurueck);
            });
        });
        whenModal([file](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
            later([dialog, file] {
                // The path typed into the name box, then Enter.
                auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                ASSERT_NE(name, nullptr);
                name->setFocus();
                type(name, file.string());
                key(name, Qt::Key_Return);
            });
        });
    }
};

TEST_P(BankFileWalk, EntriesThatCannotBeRightAreNamedAndNeverBookedAGoodFileBooks) {
    testenv::HostRegionalCopy region(GetParam());
    start();
    ASSERT_EQ(os::regional().decimalSign, std::string(GetParam()) == "de_DE.UTF-8" ? "," : ".");
    const std::string invoice = numberedInvoice();
    ASSERT_EQ(indexValue(invoice, "DK_FAKNR"), "4711");
    const std::string statusBefore = indexValue(invoice, "DK_STATUS");
    ASSERT_NE(statusBefore, "2");
    const double total = os::parseNumber(indexValue(invoice, "DK_BRUTTO"));
    ASSERT_GT(total, 0);
    const std::string amount = os::numberText(total, 'f', 2);

    // A file of entries for that invoice whose amount or date cannot be right, and one unknown payment.
    const fs::path bad = camtFile("bad.xml", {{"2026-03-11", "1e308", "0000004711"},
                                              {"2026-03-11", "NaN", "0000004711"},
                                              {"2026-03-11", "0.00", "0000004711"},  // would mark it paid
                                              {"2026-13-45", amount, "0000004711"},
                                              {"2026-03-12", "50.00", "0000000815"}});
    std::vector<std::string> told;
    int listed = -1;
    std::string firstRow;
    readBankFile(bad, [&](TpFrmBankV11c* bank) {
        listed = bank->Listed();
        firstRow = bank->pAdvSGBankV11->cell(1, 1);
        // The user books the list: nothing of it is bookable.
        click(bank->pBBbezahlt);
    });
    whenModal(noted(told));  // the refused entries
    whenModal(noted(told));  // nothing to book
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(firstRow, "815");
    ASSERT_EQ(told.size(), 2u);
    const std::string ref = reference("0000004711");
    EXPECT_EQ(told[0], IniTexte::Text("T_98400") + ":\n" + ref + ": " + IniTexte::Text("T_98401") + " \"1e308\"\n" + ref + ": " +
                           IniTexte::Text("T_98401") + " \"NaN\"\n" + ref + ": " + IniTexte::Text("T_98401") + " \"0.00\"\n" +
                           ref + ": " + IniTexte::Text("T_98402") +
                           " \"2026-13-45\".");
    EXPECT_EQ(told[1], IniTexte::Text("T_1327") + ".");
    EXPECT_EQ(indexValue(invoice, "DK_STATUS"), statusBefore);

    // The bank's corrected file: the invoice is paid.
    const fs::path good = camtFile("good.xml", {{"2026-03-11", amount, "0000004711"}});
    told.clear();
    readBankFile(good, [&](TpFrmBankV11c* bank) {
        listed = bank->Listed();
        firstRow = bank->pAdvSGBankV11->cell(13, 1);
        click(bank->pBBbezahlt);
    });
    whenModal(noted(told));  // booked
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(firstRow, invoice);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind(IniTexte::Text("T_2042") + ": 1", 0), 0u) << told[0];
    EXPECT_EQ(indexValue(invoice, "DK_STATUS"), "2");
    EXPECT_EQ(indexValue(invoice, "DK_BEZDAT"), "2026.03.11");
    EXPECT_EQ(os::parseNumber(indexValue(invoice, "DK_NETTO")), total);
}

// A record file whose first line holds two records and whose other lines end at a CR alone, as some
// bank systems write them: the line of two is refused whole and named by its number, the three
// records after it are listed one by one, and booking the one of the invoice marks it paid.
TEST_P(BankFileWalk, ARecordFileWithTwoRecordsOnALineAndLinesEndedByACrAlone) {
    testenv::HostRegionalCopy region(GetParam());
    start();
    const std::string invoice = numberedInvoice();
    ASSERT_EQ(indexValue(invoice, "DK_FAKNR"), "4711");
    const double total = os::parseNumber(indexValue(invoice, "DK_BRUTTO"));
    ASSERT_GT(total, 0);
    char rappen[11];
    std::snprintf(rappen, sizeof rappen, "%010lld", static_cast<long long>(total * 100 + 0.5));
    // A 100-character credit record: transaction code, reference, amount in Rappen, date, charges.
    const auto record = [](const std::string& digits, const std::string& amount) {
        std::string l = "002000000000" + reference(digits) + amount;
        l += std::string(71 - l.size(), ' ') + "260311";
        return l + std::string(96 - l.size(), ' ') + "0000";
    };
    const fs::path file = testenv::freshDir("bankwalk") / "gutschrift.v11";
    testenv::writeFile(file, record("0000004711", rappen) + record("0000000815", "0000005000") + "\r\n" +
                                 record("0000004711", rappen) + "\r" + record("0000000815", "0000001000") + "\r" +
                                 record("0000000816", "0000002000") + "\r");
    std::vector<std::string> told;
    int listed = -1;
    std::vector<std::string> invoices;
    readBankFile(file, [&](TpFrmBankV11c* bank) {
        listed = bank->Listed();
        for (int r = 1; r <= listed; ++r) invoices.push_back(bank->pAdvSGBankV11->cell(1, r));
        click(bank->pBBbezahlt);
    });
    whenModal(noted(told));  // the refused line
    whenModal(noted(told));  // booked
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(invoices, (std::vector<std::string>{"4711", "815", "816"}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], IniTexte::Text("T_98400") + ":\n" + IniTexte::Text("T_98403") + " 1, " + reference("0000004711") +
                           ": " + IniTexte::Text("T_98405") + " \"200\".");
    EXPECT_EQ(told[1].rfind(IniTexte::Text("T_2042") + ": 1", 0), 0u) << told[1];
    EXPECT_EQ(indexValue(invoice, "DK_STATUS"), "2");
    EXPECT_EQ(indexValue(invoice, "DK_BEZDAT"), "2026.03.11");
}

INSTANTIATE_TEST_SUITE_P(Regions, BankFileWalk, ::testing::Values("de_CH.UTF-8", "de_DE.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace acceptance
