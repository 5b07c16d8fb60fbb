// The buttons around the document texts: text-block insertion and storing as a text block reach
// their services, spell checking runs in the user's language over the whole text, and the live
// marking follows the editor entered.
#include "CommandFixture.h"
#include "documents/Services.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundationui/MainSpelling.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SpellDialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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
        mainspell::SetLiveEditor(nullptr);
        mainspell::SetLiveActive(false);
        CommandFixture::TearDown();
    }
    // The first wrong word the spell check of the editor shows (marked in the editor while its
    // window is open); "" when it found none and showed no window. The user closes the window.
    std::string firstWrongWord(QAbstractButton* button, widgets::RichEdit* editor, const std::string& text) {
        editor->setPlainTextUtf8(text);
        std::string found;
        onShow_ = [&](QDialog* d) {
            ASSERT_NE(qobject_cast<widgets::SpellDialog*>(d), nullptr) << modal::shownText(d);
            found = editor->textCursor().selectedText().toStdString();
        };
        button->click();
        onShow_ = nullptr;
        return found;
    }
};

TEST_F(TextTabsTest, TextButtonsOpenTheTextBlockWindows) {
    // The insert buttons open the text-block search, the copy buttons the take-over window.
    const std::pair<QAbstractButton*, const char*> cases[] = {
        {w_->pTSBasisdaten->pBBTextbau, "TpFrmTextbauSuch"},   {w_->pTSSchlusstxt->pSBSchlusstxt, "TpFrmTextbauSuch"},
        {w_->pTSDeckblatt->pSBNachtxt1, "TpFrmTextbauSuch"},   {w_->pTSBasisdaten->pSBTitErg, "TpFrmTextbauSuch"},
        {w_->pTSVortxt->pBBKopVortxt, "TpFrmTextbauUeber"},    {w_->pTSSchlusstxt->pBBKopSchlusstxt, "TpFrmTextbauUeber"},
        {w_->pTSDeckblatt->pBBKopDeck, "TpFrmTextbauUeber"},
    };
    for (const auto& [button, expected] : cases) {
        std::string opened;
        onShow_ = [&](QDialog* d) { opened = d->metaObject()->className(); };
        button->click();
        EXPECT_EQ(opened, expected) << button->objectName().toStdString();
    }
    onShow_ = nullptr;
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
        EXPECT_EQ(firstWrongWord(w_->pTSPositionen->pToolButton111, w_->pTSVortxt->pLMDREVortxt, c.text), c.wrong) << c.setting;
    }
    JoxAppData().WriteString("Orvel Rudud", "Sprache", true, "de");
    EXPECT_EQ(firstWrongWord(w_->pTSPositionen->pToolButton112, w_->pTSSchlusstxt->pLMDRESchlusstxt, "Fehlerwortt"), "Fehlerwortt");
    EXPECT_EQ(firstWrongWord(w_->pTSPositionen->pToolButton113, w_->pTSDeckblatt->pLMDREDecktxt, "Fehlerworttt"), "Fehlerworttt");
    EXPECT_EQ(firstWrongWord(w_->pTSPositionen->pToolButton113, w_->pTSDeckblatt->pLMDREDecktxt, "Das Haus"), "");
}

TEST_F(TextTabsTest, AddedWordsGoToTheUserWordList) {
    // The word the check shows is added with its button.
    onShow_ = [](QDialog* d) {
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8("Hinzuf\xc3\xbcgen")) QTest::mouseClick(b, Qt::LeftButton);
    };
    w_->pTSVortxt->pLMDREVortxt->setPlainTextUtf8("Tessarowort");
    w_->pTSPositionen->pToolButton111->click();
    onShow_ = nullptr;
    EXPECT_NE(testenv::readFile(mainspell::UserWordsFile()).find("Tessarowort"), std::string::npos);
    EXPECT_EQ(firstWrongWord(w_->pTSPositionen->pToolButton111, w_->pTSVortxt->pLMDREVortxt, "Tessarowort"), "");
}

TEST_F(TextTabsTest, LiveMarkingFollowsTheEnteredEditorAndTheSetting) {
    for (const bool on : {true, false}) {
        JoxAppData().WriteBool("Voreinst", "LiveSpellVorNach", true, on);
        for (widgets::RichEdit* e : {w_->pTSVortxt->pLMDREVortxt, w_->pTSSchlusstxt->pLMDRESchlusstxt, w_->pTSDeckblatt->pLMDREDecktxt, w_->pTSBasisdaten->pLMDRETiterg}) {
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
    EXPECT_EQ(w_->pTSVortxt->pLMDREVortxt->toHtml().contains("underline"), false);
}

}  // namespace
