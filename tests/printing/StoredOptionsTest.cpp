// The payment-slip decision of the stored options: the document type's slip kind, the stored
// bank and the bank list; the currencies of the currency table; the user's bank choice.
#include "PrintFixture.h"

#include "datastore/TpSQLitefrm.h"

#include <QTest>

namespace {

// Fills the tables before any test calls open(), with one slip document type, one without, and
// three banks among four addresses.
class StoredOptions : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        table(6, "INSERT INTO JoxTable (DT_NR, DT_BEZEICHNUNG, DT_BS) VALUES ('1', 'Rechnung', 2), ('2', 'Offerte', 0)");
        // Types 20 and 201 both count as banks and 10 does not, so address 3 stays out of the bank
        // list.
        table(10, "INSERT INTO JoxTable (AD_NR, AD_SUCHTEXT, AD_ART) VALUES ('1', 'Berner Bank', '20'), "
                  "('2', 'Post', '201'), ('3', 'Kunde', '10'), ('4', 'Zürcher Bank', '20')");
        table(4, "INSERT INTO JoxTable (WA_NR, WA_WAEHRUNG) VALUES (1, 'CHF'), (2, 'EUR')");
        set("Voreinst", "ZKdrucken", true);
    }
    // Connects, creates the table, inserts and closes again, since TpSQLitefrm works on one shared
    // connection.
    void table(int kind, const char* insert) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, "", ""));
        TpSQLitefrm::CreateTable(kind);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(insert));
        TpSQLitefrm::CloseDataBase();
    }
    // Leaves the name as the only entry, which makes it the current one.
    void docType(const char* name) {
        host->basis->pCBDokTyp->clear();
        host->basis->pCBDokTyp->addItem(name);
    }
};

TEST_F(StoredOptions, TheSlipIsProposedOnlyForASlipDocumentTypeWithAStoredBank) {
    // A stored bank is a place in the list, where 0 means no bank: 3 is the third bank although
    // address 3 is a customer, and 9 lies past the end. "Offerte" has slip kind 0, and "Brief" is
    // missing from the table.
    struct Case {
        const char* type;
        int bank;
        bool slip;
    } cases[] = {{"Rechnung", 0, false}, {"Rechnung", 3, true}, {"Rechnung", 9, false}, {"Offerte", 3, false}, {"Brief", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.bank));
        docType(c.type);
        // Stored before open(), because the dialog decides on the slip while it opens.
        JoxAppData().WriteInteger("EZ", "Bank", true, c.bank);
        auto d = open();
        EXPECT_EQ(d->pCBBank->count(), 4);   // "no bank" and the three bank addresses
        EXPECT_EQ(d->pCBKeinBS->isChecked(), !c.slip);
        EXPECT_EQ(DruckStatus().KeinEZ, !c.slip);
        EXPECT_EQ(d->pCBoxWerbung->isEnabled(), c.slip);
        // The payment terms follow the setting only on a slip document type.
        EXPECT_EQ(d->pCBoxZK->isChecked(), std::string(c.type) == "Rechnung");
        d->close();
    }
}

TEST_F(StoredOptions, CurrenciesComeFromTheTableAndTheFirstIsChosen) {
    auto d = open();
    ASSERT_EQ(d->pCBWhrng->count(), 2);
    EXPECT_EQ(d->pCBWhrng->currentText(), "CHF");
    EXPECT_EQ(DruckStatus().DruckWaehrung, "CHF");
}

TEST_F(StoredOptions, ChoosingABankSwitchesTheSlipOnAndNoBankOff) {
    // Starts from a type without a slip, to show that the user's choice outweighs the type's
    // proposal.
    docType("Offerte");
    auto d = open();
    ASSERT_TRUE(d->pCBKeinBS->isChecked());
    d->pCBBank->setFocus();
    QTest::keyClick(d->pCBBank, Qt::Key_Down);   // the user picks the first bank
    EXPECT_FALSE(d->pCBKeinBS->isChecked());
    EXPECT_FALSE(DruckStatus().KeinEZ);
    EXPECT_TRUE(d->pCBoxWerbung->isEnabled());
    // The default of -1 tells a missing entry from a stored 0, which matters when "no bank" is
    // checked below.
    EXPECT_EQ(JoxAppData().ReadInteger("EZ", "Bank", -1), 1);
    QTest::keyClick(d->pCBBank, Qt::Key_Up);
    EXPECT_TRUE(d->pCBKeinBS->isChecked());
    EXPECT_TRUE(DruckStatus().KeinEZ);
    EXPECT_FALSE(d->pCBoxWerbung->isEnabled());
    EXPECT_EQ(JoxAppData().ReadInteger("EZ", "Bank", -1), 0);
}

}  // namespace
