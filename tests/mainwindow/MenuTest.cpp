// The main menu: its tree, the tenant name and accelerators in captions, and the ticks that the
// start-up sets from the settings and writes back.
#include "ModalAnswers.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxUpdate.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"

#include "QuietMainWindow.h"
#include "TestEnv.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// Only the sign itself is replaced, so an empty tenant name leaves the blanks on both sides of it:
// "Datei $ sichern" becomes "Datei  sichern" with two blanks. A caption without the sign comes
// back unchanged.
TEST(MenuCaptions, TenantNameReplacesEveryDollar) {
    const struct {
        const char* text;
        const char* tenant;
        const char* expected;
    } cases[] = {
        {"Einstellungen $", "Muster AG", "Einstellungen Muster AG"},
        {"$ und $", "Bau", "Bau und Bau"},
        {"ohne Zeichen", "Bau", "ohne Zeichen"},
        {"Datei $ sichern", "", "Datei  sichern"},
        {"Réglages $", "Genève", "Réglages Genève"},
    };
    for (const auto& c : cases) EXPECT_EQ(TenantCaption(c.text, c.tenant), c.expected) << c.text;
}

// The position is taken from the choose caption alone and then applied to both captions. In
// "Mandant wählen" eight characters end with the last blank, so the mark goes before "wählen", and
// in "Mandanten bearbeiten" it falls after "Mandante". Without a blank the position is the start,
// as "&Wählen" shows. An edit caption shorter than the position gets the mark at its end:
// "Gérer&".
TEST(MenuCaptions, AcceleratorFollowsTheLastBlankOfTheChooseCaption) {
    const struct {
        const char* choose;
        const char* edit;
        const char* chooseOut;
        const char* editOut;
    } cases[] = {
        {"Mandant wählen", "Mandanten bearbeiten", "Mandant &wählen", "Mandante&n bearbeiten"},
        {"Choisir le mandant", "Gérer", "Choisir le &mandant", "Gérer&"},
        {"Wählen", "Bearbeiten", "&Wählen", "&Bearbeiten"},
        // Characters, not bytes: the umlaut before the blank counts once.
        {"Ämter öffnen", "Übersicht zeigen", "Ämter &öffnen", "Übersi&cht zeigen"},
    };
    for (const auto& c : cases) {
        const int p = AcceleratorPosition(c.choose);
        EXPECT_EQ(InsertAccelerator(c.choose, p), c.chooseOut);
        EXPECT_EQ(InsertAccelerator(c.edit, p), c.editOut);
    }
}

// The menu can be built in one pass over the table only if a parent stands before its children,
// and can be looked up by name only if names are unique. An empty parent name marks an entry that
// hangs in no submenu.
TEST(MenuTree, EveryItemHangsBelowAnEarlierSubmenu) {
    std::set<std::string> seen, submenus;
    for (const MenuItemDef& d : MainMenuTree()) {
        EXPECT_TRUE(seen.insert(d.name).second) << "twice: " << d.name;
        if (*d.parent) {
            EXPECT_TRUE(submenus.count(d.parent)) << d.name << " in " << d.parent;
        }
        // Recorded after the parent check, so an entry that names itself as its parent fails too.
        if (d.submenu) submenus.insert(d.name);
    }
}

class MenuTest : public ::testing::Test {
protected:
    // The captions come from a small text file written into the fresh program folder, so the
    // expected strings do not depend on installed texts. T_2960 holds two dollar signs on purpose.
    // The three settings sections are erased because a value left by an earlier test would change
    // the ticks.
    void SetUp() override {
        prog_ = mwtest::quietProgramFolder();
        testenv::writeFile(prog_ / "Sprache" / "Texte.de",
                           cp1252::fromUtf8("[Texte]\r\nT_2960=Datei $ ($)\r\nT_2065=Mandant wählen\r\n"
                                            "T_2063=Mandanten bearbeiten\r\nT_644=Datei\r\n"));
        JoxAppData settings;
        for (const char* s : {"MWSTSatzNeu", kDirectoryServiceName, "Debug"}) settings.EraseSection(s);
    }
    void TearDown() override {
        // The window is destroyed while the program folder is still set, and only then is the
        // folder cleared.
        w_.reset();
        os::setProgramFolder({});
    }
    // prepare runs between the window's construction (tenant activation) and the menu's set-up.
    TpMainfrm& setUpMenu(const std::function<void()>& prepare = {}) {
        // The old window has to go first. The assignment below builds the new one before it
        // releases the old, so without this reset two windows would exist at once when a test
        // calls this in a loop.
        w_.reset();
        w_ = std::make_unique<TpMainfrm>();
        if (prepare) prepare();
        w_->SetupMainMenu();
        return *w_;
    }
    // Declared before the window, so it is also destroyed after it.
    modal::Answers modals_;
    std::filesystem::path prog_;
    std::unique_ptr<TpMainfrm> w_;
};

TEST_F(MenuTest, MenuBarHoldsTheVisibleMenusInOrder) {
    TpMainfrm& w = setUpMenu();
    QStringList shown;
    // Hidden entries stay in the bar's action list, so they are filtered out here and the
    // comparison covers just what the user sees, from left to right.
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible()) shown << a->objectName();
    EXPECT_EQ(shown.join(",").toStdString(),
              "pMMenuDatei,pMMenuGrunddaten,pMMenuVoreinst,pMMenuPCWechsel,pMMenuSicherung,pMMenuMandant,"
              "pMMeunEinlesen,pMMenuAufloesung,pMMenuSupport");
    QMenu* support = w.pMainMenu->Submenu("pMMenuSupport");
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->actions().contains(w.pMainMenu->Item("Wendor")));
    EXPECT_TRUE(w.pMainMenu->Submenu("pMMenuDateiSprache")->actions().contains(w.pMMenuSpracheIT));
    EXPECT_FALSE(w.pMMenuEinlesenAbgleichPcPC->isVisible());
    EXPECT_TRUE(w.N6->isSeparator());
}

TEST_F(MenuTest, SettingsFileItemsCarryTheTenantAndTheTenantItemsAnAccelerator) {
    TpMainfrm& w = setUpMenu();
    const std::string tenant = IniMandant().ActiveTenant();
    // The caption template is "Datei $ ($)", so the active tenant's name has to appear twice.
    EXPECT_EQ(w.pMMenuSicherungIniDaten->text().toStdString(), "Datei " + tenant + " (" + tenant + ")");
    EXPECT_EQ(w.pMMenuEinlesenIniDaten->text(), w.pMMenuSicherungIniDaten->text());
    EXPECT_EQ(w.pMMenuMandantWaehlen->text().toStdString(), "Mandant &wählen");
    // The mark sits in the middle of the word because its place was measured in the other caption,
    // "Mandant wählen".
    EXPECT_EQ(w.pMMenuMandantBewirtschaften->text().toStdString(), "Mandante&n bearbeiten");
}

// The new and the old rate are opposites: one is ticked exactly when the other is not, and the
// images change with them. A missing value counts as the new rate and is written back as true,
// while a stored "0" ticks the old rate and stays false.
TEST_F(MenuTest, VatRateTicksFollowAndWriteTheirSetting) {
    const struct {
        const char* stored;  // "" missing
        bool written;
        bool newChecked;
        int newImage, oldImage;
    } cases[] = {
        {"", true, true, 50, 42},
        {"1", true, true, 50, 42},
        {"0", false, false, 43, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        JoxAppData settings;
        TpMainfrm& w = setUpMenu([&] {
            // Erased in each round, and after the window's construction, so the menu set-up meets
            // either no value or exactly the stored one.
            settings.EraseSection("MWSTSatzNeu");
            if (*c.stored) settings.WriteString("MWSTSatzNeu", "aktiv", true, c.stored);
        });
        EXPECT_TRUE(settings.ValueExists("MWSTSatzNeu", "aktiv"));
        // The default handed in is the opposite of the expected value, so a value that could not
        // be read would fail the check.
        EXPECT_EQ(settings.ReadBool("MWSTSatzNeu", "aktiv", !c.written), c.written);
        EXPECT_EQ(w.pMMenuVoreinstMwstSatzNeu->isChecked(), c.newChecked);
        EXPECT_EQ(w.pMMenuVoreinstMwstSatzAlt->isChecked(), !c.newChecked);
        EXPECT_EQ(MenuImage(w.pMMenuVoreinstMwstSatzNeu), c.newImage);
        EXPECT_EQ(MenuImage(w.pMMenuVoreinstMwstSatzAlt), c.oldImage);
    }
}

// The tick is set whatever was stored, but the number behind it is treated differently: missing
// and "0" both end as 1, whereas "2.5" is kept.
TEST_F(MenuTest, DirectoryServiceIsTickedAfterEveryStart) {
    for (const char* stored : {"", "0", "2.5"}) {
        SCOPED_TRACE(stored);
        JoxAppData settings;
        TpMainfrm& w = setUpMenu([&] {
            settings.EraseSection(kDirectoryServiceName);
            if (*stored) settings.WriteString(kDirectoryServiceName, "aktiv", true, stored);
        });
        EXPECT_TRUE(w.pMMenuVoreinstAdrWebAPI->isChecked());
        EXPECT_EQ(MenuImage(w.pMMenuVoreinstAdrWebAPI), 21);
        EXPECT_EQ(w.pTSAdressen->pBBTwixtel->text().toStdString(), "telsearch");
        EXPECT_FLOAT_EQ(settings.ReadFloat(kDirectoryServiceName, "aktiv"), std::string(stored) == "2.5" ? 2.5f : 1.0f);
    }
}

TEST_F(MenuTest, DebugSwitchStartsOffAndAutoUpdateFollowsTheUsersChoice) {
    JoxAppData settings;
    for (int allowed : {0, 1}) {
        TpMainfrm& w = setUpMenu([&] {
            settings.WriteBool("Debug", "EinAus", true, true);
            JoxUpdate().SetUpdateAllowed(allowed);
        });
        // The switch was stored as true just before the set-up, and the default here is true as
        // well, so this passes only if false has really been written.
        EXPECT_FALSE(settings.ReadBool("Debug", "EinAus", true));
        EXPECT_EQ(w.pMMenuVoreinstAutoUpdate->isChecked(), allowed == 1);
        // The image is the same for both choices; only the tick tells them apart.
        EXPECT_EQ(MenuImage(w.pMMenuVoreinstAutoUpdate), 32);
    }
}

TEST_F(MenuTest, OnlyTheWindowSizeItemsTickThemselvesOnAClick) {
    TpMainfrm& w = setUpMenu();
    // A size takes effect at the next start, which each choice tells.
    modals_.answerMessages(JoxMessage::kNo);
    w.pN1280x720->trigger();
    EXPECT_TRUE(w.pN1280x720->isChecked());
    w.pN1920x1080->trigger();
    EXPECT_TRUE(w.pN1920x1080->isChecked());
    // Choosing the second size has to clear the first, as the sizes exclude each other.
    EXPECT_FALSE(w.pN1280x720->isChecked());
    ASSERT_EQ(modals_.texts().size(), 2u);
    EXPECT_EQ(modals_.texts()[0], IniTexte::Text("T_839", "", 99) + ".");
    // A lone tick item changes only through its handler (here: the catalogue program, which this
    // program folder lacks, is not found, and the user is told).
    w.pMMenuDateiXLSX->setChecked(false);
    // Triggering a checkable Qt action normally flips its tick. The item starts unticked, so a
    // tick afterwards would mean that it had ticked itself.
    w.pMMenuDateiXLSX->trigger();
    EXPECT_FALSE(w.pMMenuDateiXLSX->isChecked());
    ASSERT_EQ(modals_.texts().size(), 3u);
    EXPECT_NE(modals_.texts()[2].find("Brisolt.exe"), std::string::npos) << modals_.texts()[2];
}

}  // namespace
