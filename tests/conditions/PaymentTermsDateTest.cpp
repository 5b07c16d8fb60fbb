// The payment-terms text over the main window with an invoice date that is no date: the user is
// told, nothing is thrown to the button that asked, and the document's fields stay as typed.
#include "TextbauTenant.h"

#include "documents/Services.h"
#include "conditions/Zahlungstext.h"
#include "datastore/TpSQLitefrm.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"

#include <QLineEdit>
#include <QTest>

namespace {

class PaymentTermsDate : public TextbauTenant {
protected:
    void SetUp() override {
        TextbauTenant::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_3952=Datum falsch:\r\n");
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTenantChoiceHook([](QWidget*) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        w = std::make_unique<TpMainfrm>();
    }
    void TearDown() override {
        w.reset();
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTenantChoiceHook({});
        TpMainfrm::SetTerminateHook({});
        TextbauTenant::TearDown();
    }
    std::unique_ptr<TpMainfrm> w;
};

TEST_F(PaymentTermsDate, AnUnreadableInvoiceDateIsToldAndLeavesTheBlockOut) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    TpSQLitefrm::CreateTable(1);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1, ZK_PROZ1) VALUES ('1', '10 Tage 2%,', 10, 2)"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_NE(w->pAdvSGKond, nullptr);
    // The final amount where the totals leave it (the grid is laid down by the conditions editor).
    w->pAdvSGKond->setColCount(11);
    w->pAdvSGKond->setCell(10, Kondi_Blockzeile(7), "1000.00");
    w->pEFakdat->clear();
    QTest::keyClicks(w->pEFakdat, "31.13.2024");

    std::string text = "not reached";
    EXPECT_NO_THROW(text = Zahlungskondition_Text(0));
    EXPECT_EQ(text, "");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Datum falsch:\n31.13.2024.");
    EXPECT_EQ(w->pEFakdat->text(), "31.13.2024");
}

}  // namespace
