// The payment-terms text over the main window with an invoice date that is no date: the user is
// told, nothing is thrown to the button that asked, and the document's fields stay as typed.
#include "TextbauTenant.h"

#include "documents/Services.h"
#include "conditions/Zahlungstext.h"
#include "datastore/TpSQLitefrm.h"
#include "HostWindow.h"
#include "conditions/TpTSKonditionen.h"
#include "platform/widgets/StringGrid.h"

#include <QLineEdit>
#include <QTest>

namespace {

class PaymentTermsDate : public TextbauTenant {
protected:
    void SetUp() override {
        TextbauTenant::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_3952=Datum falsch:\r\n");
        w = std::make_unique<HostWindow>();
        conditions = new TpTSKonditionen(w->document);
        w->pages->addTab(conditions, "Konditionen");
    }
    void TearDown() override {
        w.reset();
        TextbauTenant::TearDown();
    }
    std::unique_ptr<HostWindow> w;
    TpTSKonditionen* conditions = nullptr;
};

TEST_F(PaymentTermsDate, AnUnreadableInvoiceDateIsToldAndLeavesTheBlockOut) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    TpSQLitefrm::CreateTable(1);
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1, ZK_PROZ1) VALUES ('1', '10 Tage 2%,', 10, 2)"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_NE(conditions->pAdvSGKond, nullptr);
    // The final amount where the totals leave it (the grid is laid down by the conditions editor).
    conditions->pAdvSGKond->setColCount(11);
    conditions->pAdvSGKond->setCell(10, Kondi_Blockzeile(7), "1000.00");
    w->basis->pEFakdat->clear();
    QTest::keyClicks(w->basis->pEFakdat, "31.13.2024");

    std::string text = "not reached";
    EXPECT_NO_THROW(text = Zahlungskondition_Text(0));
    EXPECT_EQ(text, "");
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "Datum falsch:\n31.13.2024.");
    EXPECT_EQ(w->basis->pEFakdat->text(), "31.13.2024");
}

}  // namespace
