// The payment-slip decision of the print dialog in the program's own window on the demo tenant:
// the document type's slip kind, the stored bank and the tenant's bank list; the currencies of the
// currency table; the user's bank choice.
#include "PrintDialogWalk.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "printing/DokDruckStatus.h"

#include <QCheckBox>
#include <QComboBox>

namespace acceptance {
namespace {

class PrintStoredOptionsWalk : public PrintDialogWalk {
protected:
    // The header's document type typed in, as the user may.
    void typeDocumentType(const std::string& type) {
        QComboBox* box = window().pTSBasisdaten->pCBDokTyp;
        chooseTab(window().pTSBasisdaten);
        retype(box->lineEdit(), type);
        key(box->lineEdit(), Qt::Key_Tab);
        ASSERT_EQ(box->currentText().toStdString(), type);
    }
    static std::vector<std::string> column(int kind, const std::string& select) {
        std::vector<std::string> out;
        if (TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) {
            const db::DataSet d = TpSQLitefrm::connection().select(select);
            for (const auto& row : d.rows()) out.push_back(row[0].toString());
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }
};

TEST_F(PrintStoredOptionsWalk, TheSlipIsProposedOnlyForASlipDocumentTypeWithAStoredBank) {
    JoxAppData().WriteBool("Voreinst", "ZKdrucken", true, true);  // the payment terms of the settings
    start();
    const std::size_t banks = column(10, "SELECT AD_SUCHTEXT FROM JoxTable WHERE AD_ART LIKE '20%'").size();
    ASSERT_GE(banks, 1u) << "the demo tenant's bank";
    struct Case {
        const char* document;
        const char* type;  // typed into the header, or the document's own
        int bank;
        bool slip;
    } cases[] = {{"RE-001", "", 0, false},
                 {"RE-001", "", 1, true},
                 {"RE-001", "", static_cast<int>(banks) + 5, false},
                 {"OF-001", "", 1, false},
                 {"RE-001", "Brief", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.document) + " " + c.type + " " + std::to_string(c.bank));
        openFromBrowser(c.document);
        if (*c.type) typeDocumentType(c.type);
        JoxAppData().WriteInteger("EZ", "Bank", true, c.bank);
        printDialog([&](TpFrmPrnDoku1folge& d) {
            EXPECT_EQ(d.pCBBank->count(), static_cast<int>(banks) + 1);  // "no bank" and the bank addresses
            EXPECT_EQ(d.pCBKeinBS->isChecked(), !c.slip);
            EXPECT_EQ(d.dialogDokument().KeinEZ, !c.slip);
            EXPECT_EQ(d.pCBoxWerbung->isEnabled(), c.slip);
            // The payment terms follow the setting only on a slip document type.
            EXPECT_EQ(d.pCBoxZK->isChecked(), std::string(c.document) == "RE-001" && !*c.type);
        });
    }
}

// The currencies of the currency table, the first chosen; the demo tenant has none, and the
// dialog offers francs and euros then.
TEST_F(PrintStoredOptionsWalk, CurrenciesComeFromTheTableAndTheFirstIsChosen) {
    start();
    openFromBrowser("OF-001");
    ASSERT_TRUE(column(4, "SELECT WA_WAEHRUNG FROM JoxTable").empty());
    const std::vector<std::string> none = {"SFr", "\u20ac"}, table = {"CHF", "EUR"};
    for (const auto* expected : {&none, &table}) {
        SCOPED_TRACE(expected->front());
        if (expected == &table) {
            // The currencies as the currency master stores them.
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(4, "", ""));
            TpSQLitefrm::CreateTable(4);
            ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable (WA_NR, WA_WAEHRUNG) VALUES (1, 'CHF'), (2, 'EUR')"));
            TpSQLitefrm::CloseDataBase();
        }
        printDialog([&](TpFrmPrnDoku1folge& d) {
            std::vector<std::string> listed;
            for (int i = 0; i < d.pCBWhrng->count(); ++i) listed.push_back(d.pCBWhrng->itemText(i).toStdString());
            EXPECT_EQ(listed, *expected);
            EXPECT_EQ(d.pCBWhrng->currentIndex(), 0);
            EXPECT_EQ(DruckStatus().DruckWaehrung, expected->front());
        });
    }
}

TEST_F(PrintStoredOptionsWalk, ChoosingABankSwitchesTheSlipOnAndNoBankOff) {
    start();
    openFromBrowser("OF-001");
    JoxAppData().WriteInteger("EZ", "Bank", true, 0);
    printDialog([](TpFrmPrnDoku1folge& d) {
        ASSERT_TRUE(d.pCBKeinBS->isChecked());
        d.pCBBank->setFocus();
        key(d.pCBBank, Qt::Key_Down);  // the user picks the first bank
        EXPECT_FALSE(d.pCBKeinBS->isChecked());
        EXPECT_FALSE(d.dialogDokument().KeinEZ);
        EXPECT_TRUE(d.pCBoxWerbung->isEnabled());
        EXPECT_EQ(JoxAppData().ReadInteger("EZ", "Bank", -1), 1);
        key(d.pCBBank, Qt::Key_Up);
        EXPECT_TRUE(d.pCBKeinBS->isChecked());
        EXPECT_TRUE(d.dialogDokument().KeinEZ);
        EXPECT_FALSE(d.pCBoxWerbung->isEnabled());
        EXPECT_EQ(JoxAppData().ReadInteger("EZ", "Bank", -1), 0);
    });
}

}  // namespace
}  // namespace acceptance
