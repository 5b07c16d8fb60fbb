// The menu entries and toolbar buttons whose form is not built yet, with the program's forms
// registered: each tells the user so in their language and opens nothing. The list is the one the
// README names; a form that lands takes its entry off it.
#include "../mainwindow/CommandFixture.h"

#include "mainwindow/MainMenu.h"
#include "mainwindow/Registrations.h"
#include "settings/Voreinst2Rows.h"

namespace {

// Drives the main window's menu actions and toolbar buttons with the real form registrations in
// place and checks which dialogs appear and which messages are raised. Each test calls
// RegisterSubsystems first, then triggers an entry and reads what the fixture recorded in shown_
// and messages_. shown_ is emptied before each trigger, so that its content speaks for that one
// entry. A test that installs onShow_ to close the dialogs sets it back to null at its end.
class NotBuilt : public CommandFixture {};

TEST_F(NotBuilt, MenuEntriesAndToolbarButtonsWithoutAFormSayNotAvailableYet) {
    RegisterSubsystems();
    texts("de", "T_9901=Diese Funktion ist noch nicht verfuegbar\r\n");
    const std::vector<std::string> menu = TpMainfrm::MenuItemsNotBuilt();
    // While this list is empty, the loop below has nothing to run. EXPECT instead of ASSERT lets
    // the loop still check an entry that turns up unexpectedly.
    EXPECT_EQ(menu, (std::vector<std::string>{}));
    for (const std::string& item : menu) {
        SCOPED_TRACE(item);
        messages_.clear();
        shown_.clear();
        auto* action = qobject_cast<QAction*>(mainsetup::Control(*w_, item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(shown_.empty());  // no empty box with OK
        ASSERT_EQ(messages_.size(), 1u);
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test and the message may carry more text after it.
        EXPECT_EQ(messages_[0].text.rfind("Diese Funktion ist noch nicht verfuegbar", 0), 0u) << messages_[0].text;
    }
}

TEST_F(NotBuilt, TheFullAndCatalogueBackupsAndRestoresOpenFromTheMenuAndTheToolbar) {
    RegisterSubsystems();
    onShow_ = [](QDialog* d) { d->done(QDialog::Rejected); };
    const std::vector<std::pair<std::string, std::string>> items = {
        {"pMMenuSicherungVollsicherung", "pFrmSichVoll"}, {"pMMeunEinlesenVollsicherung", "pFrmEinlVoll"},
        {"pMMenuSicherungKatAlle", "pFrmKatAllSichern1"}, {"pMMenuEinlesenKatAlle", "pFrmKatAllEinlesen1"},
        {"pMMenuSicherungJahrgang", "pFrmSichernJahrgang"}, {"pMMenuEinlesenJahrgang", "pFrmEinlesenJahrgang"}};
    for (const auto& [item, form] : items) {
        SCOPED_TRACE(item);
        shown_.clear();
        messages_.clear();
        auto* action = qobject_cast<QAction*>(mainsetup::Control(*w_, item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].name, form);
        EXPECT_TRUE(messages_.empty());
    }
    shown_.clear();
    w_->pTBSicherung->click();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].name, "pFrmSichVoll");
    EXPECT_FALSE(w_->pTimerClose->isActive());  // a closed restore dialog without a run ends nothing
    onShow_ = nullptr;
}

TEST_F(NotBuilt, TheSettingsMenuOpensTheSettingsWindowAndARestartChangeEndsTheProgram) {
    RegisterSubsystems();
    texts("de", "T_839=Bitte neu starten\r\nT_24=Hinweis\r\n");
    for (int restart : {0, 1}) {
        SCOPED_TRACE(restart);
        shown_.clear();
        messages_.clear();
        // A timer still running from an earlier pass would count as active and spoil the check for
        // restart 0.
        w_->pTimerClose->stop();
        onShow_ = [restart](QDialog* d) {
            if (d->objectName() != "pFrmVoreinst2") return;
            // The flag must be set before done(), because the code that opened the dialog can go
            // on as soon as it closes.
            voreinst2::Lauf().RestartRequired = restart;  // as a change of a restart row leaves it
            d->done(QDialog::Rejected);
        };
        auto* action = qobject_cast<QAction*>(mainsetup::Control(*w_, "pMMenuVoreinstDoku"));
        ASSERT_NE(action, nullptr);
        action->trigger();
        // Only the first dialog is checked, so another one following the settings window does not
        // fail the test.
        ASSERT_FALSE(shown_.empty());
        EXPECT_EQ(shown_[0].name, "pFrmVoreinst2");
        EXPECT_EQ(w_->pTimerClose->isActive(), restart == 1);
    }
    onShow_ = nullptr;
}

TEST_F(NotBuilt, TheCatalogueCommandsOpenTheManagerAndTheMainCatalogue) {
    RegisterSubsystems();
    onShow_ = [](QDialog* d) { d->done(QDialog::Rejected); };
    const std::vector<std::pair<std::string, std::string>> items = {
        {"pMMenuStammdatenKataloge", "pFrmKatVerwaltung"}, {"pMMenuVoreinstHauptkat", "pFrmKatHaupt"}};
    for (const auto& [item, form] : items) {
        SCOPED_TRACE(item);
        shown_.clear();
        messages_.clear();
        auto* action = qobject_cast<QAction*>(mainsetup::Control(*w_, item));
        ASSERT_NE(action, nullptr);
        action->trigger();
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].name, form);
        EXPECT_TRUE(messages_.empty()) << (messages_.empty() ? "" : messages_[0].text);
    }
    shown_.clear();
    // The toolbar button has to lead to the same form as the first menu entry of the list above.
    w_->pTBTarif->click();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].name, "pFrmKatVerwaltung");
    onShow_ = nullptr;
}

}  // namespace
