// The buttons around the document texts: text-block insertion and storing as a text block reach
// their services, spell checking runs in the user's language over the whole text, and the live
// marking follows the editor entered.
#include "CommandFixture.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/MainSpelling.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SpellDialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace {

class TextTabsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        // A tenant, so that the user's settings can be read and written.
        const auto data = prog_ / "Daten";
        std::filesystem::create_directories(data / "Stammdaten");
        testenv::writeFile(prog_ / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        const auto appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
    }
    void TearDown() override {
        mainspell::SetDialogRun(nullptr);
        mainspell::SetLiveEditor(nullptr);
        mainspell::SetLiveActive(false);
        CommandFixture::TearDown();
    }
    // The first wrong word the spell button of the editor finds; "" when the dialog was not run.
    std::string firstWrongWord(QAbstractButton* button, widgets::RichEdit* editor, const std::string& text) {
        editor->setPlainTextUtf8(text);
        std::string found;
        mainspell::SetDialogRun([&](widgets::SpellDialog& d) {
            if (d.findNext()) found = d.currentWord().toStdString();
        });
        button->click();
        return found;
    }
};

TEST_F(TextTabsTest, TextButtonsReachTheirServices) {
    std::vector<std::string> calls;
    TpMainfrm::Services().Textbaustein_einfuegen = [&](int t) { calls.push_back("insert " + std::to_string(t)); };
    TpMainfrm::Services().TextbauUebernehmen = [&](int s) { calls.push_back("copy " + std::to_string(s)); };
    const std::pair<QAbstractButton*, const char*> cases[] = {
        {w_->pBBTextbau, "insert 1"},   {w_->pSBSchlusstxt, "insert 2"},    {w_->pSBNachtxt1, "insert 3"},
        {w_->pSBTitErg, "insert 4"},    {w_->pBBKopVortxt, "copy 1"},       {w_->pBBKopSchlusstxt, "copy 2"},
        {w_->pBBKopDeck, "copy 3"},
    };
    for (const auto& [button, expected] : cases) {
        calls.clear();
        button->click();
        EXPECT_EQ(calls, std::vector<std::string>{expected}) << expected;
    }
    // Unset services do nothing.
    TpMainfrm::Services() = {};
    w_->pBBTextbau->click();
    w_->pBBKopDeck->click();
}

TEST_F(TextTabsTest, SpellButtonsCheckTheirEditorInTheUsersLanguage) {
    const struct {
        const char* setting;
        const char* text;
        const char* wrong;
    } cases[] = {
        {"", "Das Haus maison", "maison"},
        {"de", "Haus Strasse Hauss", "Hauss"},
        {"fr", "la maison Haus", "Haus"},
        {"it", "la casa Haus", "Haus"},
        {"xx", "Haus maison", "maison"},  // an unknown language checks German
    };
    for (const auto& c : cases) {
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, c.setting);
        EXPECT_EQ(firstWrongWord(w_->pToolButton111, w_->pLMDREVortxt, c.text), c.wrong) << c.setting;
    }
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "de");
    EXPECT_EQ(firstWrongWord(w_->pToolButton112, w_->pLMDRESchlusstxt, "Fehlerwortt"), "Fehlerwortt");
    EXPECT_EQ(firstWrongWord(w_->pToolButton113, w_->pLMDREDecktxt, "Fehlerworttt"), "Fehlerworttt");
    EXPECT_EQ(firstWrongWord(w_->pToolButton113, w_->pLMDREDecktxt, "Das Haus"), "");
}

TEST_F(TextTabsTest, AddedWordsGoToTheUserWordList) {
    mainspell::SetDialogRun([](widgets::SpellDialog& d) {
        if (d.findNext()) d.addToWordList();
    });
    w_->pLMDREVortxt->setPlainTextUtf8("Tessarowort");
    w_->pToolButton111->click();
    EXPECT_NE(testenv::readFile(mainspell::UserWordsFile()).find("Tessarowort"), std::string::npos);
    EXPECT_EQ(firstWrongWord(w_->pToolButton111, w_->pLMDREVortxt, "Tessarowort"), "");
}

TEST_F(TextTabsTest, LiveMarkingFollowsTheEnteredEditorAndTheSetting) {
    for (const bool on : {true, false}) {
        JoxAppData().WriteBool("Voreinst", "LiveSpellVorNach", true, on);
        for (widgets::RichEdit* e : {w_->pLMDREVortxt, w_->pLMDRESchlusstxt, w_->pLMDREDecktxt, w_->pLMDRETiterg}) {
            e->setPlainTextUtf8("Haus Fehlerwortt");
            QFocusEvent in(QEvent::FocusIn);
            QApplication::sendEvent(e, &in);
            EXPECT_EQ(mainspell::LiveEditor(), e);
            EXPECT_EQ(mainspell::LiveActive(), on);
            const QList<QTextLayout::FormatRange> marks = e->document()->firstBlock().layout()->formats();
            EXPECT_EQ(marks.size(), on ? 1 : 0);
            if (on && !marks.isEmpty()) {
                EXPECT_EQ(marks.front().start, 5);
            }
        }
    }
    // Marks are drawn only: the text keeps no underline.
    EXPECT_EQ(w_->pLMDREVortxt->toHtml().contains("underline"), false);
}

}  // namespace
