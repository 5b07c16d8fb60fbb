// What the text-block registration gives the main window: the text buttons open the text-block
// windows, the text-block editor's spell button runs the spell check, and the payment-condition
// list writes its default row once, through the condition table's own writer.
#include "../conditions/TextbauTenant.h"

#include "ModalAnswers.h"
#include "conditions/RegisterConditions.h"
#include "conditions/Textbau.h"
#include "conditions/Textbausuch.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlkond.h"
#include "documents/Services.h"
#include "foundationui/MainSpelling.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SpellDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class RegisterTextBlocks : public TextbauTenant {
protected:
    void SetUp() override {
        TextbauTenant::SetUp();
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_2717=30 Tage netto\r\n");
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        services::ResetHooks();
        RegisterTextBlockForms();
        w = std::make_unique<TpMainfrm>();
        w->SetupMainMenu();
    }
    void TearDown() override {
        w.reset();
        DialogOk = 0;
        services::ResetHooks();
        TextbauTenant::TearDown();
    }
    modal::Answers dialogs;
    std::unique_ptr<TpMainfrm> w;
};

TEST_F(RegisterTextBlocks, CopyButtonsOpenTheStoreWindowForTheirText) {
    const std::pair<QPushButton*, int> cases[] = {{w->pTSVortxt->pBBKopVortxt, 1}, {w->pTSSchlusstxt->pBBKopSchlusstxt, 2}, {w->pTSDeckblatt->pBBKopDeck, 3}};
    for (const auto& [button, source] : cases) {
        std::vector<std::string> opened;
        dialogs.when([&](QWidget* d) {
            opened.push_back(d->metaObject()->className());
            d->close();
        });
        button->click();
        dialogs.expectAnswered();
        EXPECT_EQ(opened, std::vector<std::string>{"TpFrmTextbauUeber"}) << source;
        EXPECT_EQ(TextbauQuelle, source);
    }
}

TEST_F(RegisterTextBlocks, TitleButtonInsertsTheChosenBlockInPlaceOfTheTitle) {
    blocks({{"3", "drei"}});
    w->pTSBasisdaten->pLMDRETiterg->setPlainTextUtf8("alt");
    const std::string chosen = "3";
    // The block's number typed into the search, then OK.
    dialogs.when([&](QWidget* d) {
        auto* search = qobject_cast<TpFrmTextbauSuch*>(d);
        ASSERT_NE(search, nullptr) << modal::shownText(d);
        QTest::keyClicks(search->pEEingabe, QString::fromStdString(chosen));
        QTest::mouseClick(search->pBBok, Qt::LeftButton);
    });
    w->pTSBasisdaten->pSBTitErg->click();
    dialogs.expectAnswered();
    EXPECT_EQ(w->pTSBasisdaten->pLMDRETiterg->plainText(), "3");
}

TEST_F(RegisterTextBlocks, EditorSpellButtonChecksTheBlockText) {
    std::string found;
    TpFrmTextbau f;
    // While the check's window is open the wrong word is marked in the editor; the user closes it.
    dialogs.when([&](QWidget* d) {
        ASSERT_NE(qobject_cast<widgets::SpellDialog*>(d), nullptr) << modal::shownText(d);
        found = f.pLMDRETextbau->textCursor().selectedText().toStdString();
        d->close();
    });
    f.pLMDRETextbau->setPlainTextUtf8("Ein Fehlerwortt");
    f.pTBSpellCheckClick();
    dialogs.expectAnswered();
    EXPECT_EQ(found, "Fehlerwortt");
}

TEST_F(RegisterTextBlocks, PaymentListWritesTheDefaultOnceWithTheTableTypes) {
    Zahlkond_Liste_laden();
    Zahlkond_Liste_laden();
    EXPECT_EQ(w->pTSBasisdaten->pCBZahlKond->count(), 1);
    EXPECT_EQ(w->pTSBasisdaten->pCBZahlKond->itemText(0).toStdString(), "30 Tage netto");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    db::DataSet set = TpSQLitefrm::connection().select(
        "SELECT typeof(ZK_NR), typeof(ZK_TAGE1), typeof(ZK_TAGE2), typeof(ZK_PROZ1), typeof(ZK_BHALIAS) FROM JoxTable");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(set.rows().size(), 1u);
    std::vector<std::string> types;
    for (const auto& v : set.rows()[0]) types.push_back(v.toString());
    // Unset values are empty texts, as the payment-condition editor stores them, never NULL.
    EXPECT_EQ(types, (std::vector<std::string>{"text", "integer", "text", "text", "text"}));
}

}  // namespace
