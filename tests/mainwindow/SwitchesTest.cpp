// The language and VAT-rate switches of the main menu.
#include "CommandFixture.h"

#include "mainwindow/MainMenu.h"

#include "foundation/JoxAppData.h"

namespace {

class SwitchesTest : public CommandFixture {};

// The expected notices end in a full stop that the text files do not contain: "Riavviare" from the
// file is shown as "Riavviare.". With a different text per language, a notice read before the
// switch takes effect fails its row.
TEST_F(SwitchesTest, ChoosingALanguageStoresItTicksItAndEndsWithTheNoticeInThatLanguage) {
    texts("de", "T_839=Bitte neu starten\r\n");
    texts("fr", "T_839=Veuillez redémarrer\r\n");
    texts("it", "T_839=Riavviare\r\n");
    const struct {
        void (TpMainfrm::*click)(QObject*);
        const char* code;
        const char* notice;
        int ticked;  // 0 de, 1 fr, 2 it
    } cases[] = {
        {&TpMainfrm::pMMenuSpracheFRClick, "fr", "Veuillez redémarrer.", 1},
        {&TpMainfrm::pMMenuSpracheITClick, "it", "Riavviare.", 2},
        {&TpMainfrm::pMMenuSpracheDEClick, "de", "Bitte neu starten.", 0},
        // The language in force is written again and still ends the program.
        {&TpMainfrm::pMMenuSpracheDEClick, "de", "Bitte neu starten.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        messages_.clear();
        // The click has to start the timer again. Left running from the previous row, it would
        // satisfy the check at the end of the loop by itself.
        w_->pTimerClose->stop();
        (w_.get()->*c.click)(nullptr);
        EXPECT_EQ(JoxAppData().ReadString("Orvel Rudud", "Sprache", ""), c.code);
        QAction* items[] = {w_->pMMenuSpracheDE, w_->pMMenuSpracheFR, w_->pMMenuSpracheIT};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->isChecked(), i == c.ticked) << i;
        // An assertion rather than an expectation, because the next line reads messages_[0].
        ASSERT_EQ(messageTexts(), std::vector<std::string>{c.notice});
        EXPECT_EQ(messages_[0].set, 1);
        EXPECT_TRUE(w_->pTimerClose->isActive());
    }
}

TEST_F(SwitchesTest, VatRateItemsWriteTheirRateAndTickOnlyThemselves) {
    // Opened before the clicks and kept for both reads, so values the handlers write must be
    // visible through an object that already exists.
    JoxAppData settings;
    w_->pMMenuVoreinstMwstSatzAltClick(w_->pMMenuVoreinstMwstSatzAlt);
    // The default is the opposite of the expected value, here and in the later reads, so a key
    // that was never written fails instead of passing.
    EXPECT_FALSE(settings.ReadBool("MWSTSatzNeu", "aktiv", true));
    EXPECT_TRUE(w_->pMMenuVoreinstMwstSatzAlt->isChecked());
    EXPECT_FALSE(w_->pMMenuVoreinstMwstSatzNeu->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuVoreinstMwstSatzAlt), 49);

    w_->pMMenuVoreinstMwstSatzNeuClick(w_->pMMenuVoreinstMwstSatzNeu);
    EXPECT_TRUE(settings.ReadBool("MWSTSatzNeu", "aktiv", false));
    EXPECT_TRUE(w_->pMMenuVoreinstMwstSatzNeu->isChecked());
    EXPECT_FALSE(w_->pMMenuVoreinstMwstSatzAlt->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuVoreinstMwstSatzNeu), 50);
    // Nothing else happens: no notice, no end.
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(w_->pTimerClose->isActive());
}

// The other tests call the handlers directly. Triggering the actions also proves that the menu
// items are connected to them.
TEST_F(SwitchesTest, TheMenuItemsReachTheSwitches) {
    w_->pMMenuVoreinstMwstSatzAlt->trigger();
    EXPECT_FALSE(JoxAppData().ReadBool("MWSTSatzNeu", "aktiv", true));
    EXPECT_TRUE(w_->pMMenuVoreinstMwstSatzAlt->isChecked());
    w_->pMMenuSpracheIT->trigger();
    EXPECT_EQ(JoxAppData().ReadString("Orvel Rudud", "Sprache", ""), "it");
    EXPECT_TRUE(w_->pMMenuSpracheIT->isChecked());
    EXPECT_FALSE(w_->pMMenuSpracheDE->isChecked());
}

}  // namespace
