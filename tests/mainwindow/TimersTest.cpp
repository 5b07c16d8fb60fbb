/*
 * Calls the main window's timer handlers and its automatic update directly instead of waiting for
 * the timers to fire, then checks what they leave behind: menu captions, stored settings, the
 * program and parameters set in the starters, and log entries. Each test first writes the setting,
 * registry value, table row or menu tick its case depends on and then makes the call. The log file
 * is shared by the calls within a test, so its counts add up over them.
 */
#include "WindowFixture.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "mainwindow/MainWindowLogic.h"
#include "platform/os/Processes.h"
#include "platform/os/Registry.h"
#include "platform/os/NumberText.h"

namespace fs = std::filesystem;

namespace {

class Timers : public WindowFixture {
protected:
    // The base class comes first because it points the configuration, data and temporary folders
    // at the test directory; the log switch is written after that. Without the switch the log
    // checks below would have nothing to count.
    void SetUp() override {
        WindowFixture::SetUp();
        JoxAppData settings;
        settings.WriteBool("Allgemein", "SchreibeLog", true, true);
    }
    std::string log() const { return testenv::readFile(dir_ / "tmp" / "RududLog.txt"); }
    // The search moves on by one character after a hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

}  // namespace

TEST_F(Timers, AfterActivationShowsTheVatRatesAndRefillsTheListsInOrder) {
    const struct {
        const char* name;
        bool withRates;
        double oldRate, newRate;
        const char *oldCaption, *newCaption;
        bool newVisible;
    } rows[] = {
        {"both rates", true, 7.7, 8.1, "7.70", "8.10", true},
        {"no new rate", true, 8.1, 0.0, "8.10", "0.00", false},
        {"large rate keeps its separator", true, 1234.5, 0.0, "1'234.50", "0.00", false},
        {"no VAT table yet", false, 0.0, 0.0, "0.00", "0.00", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(11, "", ""));
        TpSQLitefrm::CreateTable(11);
        // The rows share one database, so the rates of the previous row are removed first. The
        // last row therefore runs with an empty table.
        TpSQLitefrm::connection().exec("DELETE FROM JoxTable");
        if (r.withRates)
            ASSERT_TRUE(TpSQLitefrm::connection().exec("INSERT INTO JoxTable VALUES ('A', " + os::numberText(r.oldRate, 'f', 6) +
                                                       ", ''), ('AN', " + os::numberText(r.newRate, 'f', 6) + ", '')"));
        TpSQLitefrm::CloseDataBase();
        TpMainfrm w;
        w.FormCreate(&w);
        // Both change marks are set beforehand so that the check after the call proves the handler
        // clears them.
        Dokument().VortextGeaendert = Dokument().DeckblattGeaendert = 1;
        // Started only so that the inactive state afterwards shows the handler stopping its own
        // timer; no events run in between.
        w.pTimerNachActivate->start();
        w.pTimerNachActivateTimer(w.pTimerNachActivate);
        EXPECT_FALSE(w.pTimerNachActivate->isActive());
        EXPECT_FALSE(Dokument().VortextGeaendert || Dokument().DeckblattGeaendert);
        EXPECT_EQ(w.pMMenuVoreinstMwstSatzAlt->text().toStdString(), r.oldCaption);
        EXPECT_EQ(w.pMMenuVoreinstMwstSatzNeu->text().toStdString(), r.newCaption);
        EXPECT_EQ(w.pMMenuVoreinstMwstSatzNeu->isVisible(), r.newVisible);
        EXPECT_EQ(w.pPopMenuMWStNeu->isVisible(), r.newVisible);
        // The header lists are filled: the status list's empty first entry, a document type.
        EXPECT_GE(w.pTSBasisdaten->pCBStatus->count(), 1);
        EXPECT_GE(w.pTSBasisdaten->pCBDokTyp->count(), 1);
    }
}

TEST_F(Timers, AfterActivationStoresTheReleaseNumberWhateverWasStored) {
    const int release = JoxCode::ReleaseNumber();
    // Nothing stored yet, an old number, the current one and a higher one: the handler overwrites
    // even the higher one. The default of -1 in the read makes a missing entry fail the
    // comparison.
    for (int stored : {0, 11, release, release + 5}) {
        SCOPED_TRACE(stored);
        JoxAppData().WriteInteger("Hinweis", "AusgabeNr", true, stored);
        TpMainfrm w;
        w.pTimerNachActivateTimer(w.pTimerNachActivate);
        EXPECT_EQ(JoxAppData().ReadInteger("Hinweis", "AusgabeNr", -1), release);
    }
}

TEST_F(Timers, AfterActivationStartsTheStartHelpOnlyWhereItIsInstalled) {
    JoxAppData().WriteInteger("Hinweis", "AusgabeNr", true, 11);  // no update information this time
    {
        TpMainfrm w;
        w.pTimerNachActivateTimer(w.pTimerNachActivate);
        EXPECT_TRUE(w.pLMDVersionAnzeigen.program.empty());  // not installed: no start, no message
    }
    const fs::path help = dir_ / "program" / "RududEinstieg";
    // A script that ends at once stands in for the start help. It needs the execute permission set
    // below to be startable.
    testenv::writeFile(help, "#!/bin/sh\nexit 0\n");
    fs::permissions(help, fs::perms::owner_all);
    for (const bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff);
        JoxAppData().WriteBool("Einstieghilfe", "NoAnzeigen", true, switchedOff);
        // A new window for each value, because the starter keeps its program name and a name left
        // by an earlier pass would spoil the check.
        TpMainfrm w;
        w.pTimerNachActivateTimer(w.pTimerNachActivate);
        EXPECT_EQ(w.pLMDVersionAnzeigen.program.empty(), switchedOff);
    }
}

// Three situations in a fixed order: test switch on, a Sarnet already running, neither. The log
// must stay without a backup entry through the first two, so the single entry at the end belongs
// to the last call.
TEST_F(Timers, BackupStartsSarnetHiddenUnlessOneRunsOrTheTestSwitchIsOn) {
    TpMainfrm w;
    w.FormCreate(&w);
    // The developer switch.
    const std::string key = std::string(JoxRegistry::kRoot) + "JoX";
    os::Registry().writeBool(key, "testen", true);
    w.pTimerSicherungTimer(w.pTimerSicherung);
    EXPECT_EQ(count(log(), "Sicherungsaufruf"), 0u);
    EXPECT_TRUE(w.pLMDStarterTagSicherung.program.empty());
    os::Registry().writeBool(key, "testen", false);

    // A running Sarnet, found by its image name.
    const fs::path sarnet = dir_ / "bin" / "Sarnet";
    fs::create_directories(sarnet.parent_path());
    // The process is looked up by its image name, so a copy of sleep under the name Sarnet is
    // enough. Its argument keeps it alive for 20 seconds, longer than the waits here, and the
    // lookup for "Sarnet.exe" finds it without the extension.
    fs::copy_file("/bin/sleep", sarnet);
    const os::StartResult running = os::startProgram(sarnet.string(), {"20"});
    ASSERT_TRUE(running.started);
    ASSERT_TRUE(waitFor([] { return !os::findByImageName("Sarnet.exe").empty(); }, 2000));
    w.pTimerSicherung->start();
    w.pTimerSicherungTimer(w.pTimerSicherung);
    EXPECT_FALSE(w.pTimerSicherung->isActive());
    EXPECT_EQ(count(log(), "Sicherungsaufruf"), 0u);
    os::endProcess(running.pid);
    // The process has to be gone from the list before the next call, or the handler would skip the
    // backup again.
    ASSERT_TRUE(waitFor([] { return os::findByImageName("Sarnet.exe").empty(); }, 4000));

    w.pTimerSicherungTimer(w.pTimerSicherung);
    EXPECT_EQ(count(log(), "Sicherungsaufruf"), 1u);
    EXPECT_EQ(w.pLMDStarterTagSicherung.program, "Sarnet.exe");
    EXPECT_EQ(w.pLMDStarterTagSicherung.parameters, std::vector<std::string>{"1"});
    EXPECT_EQ(w.pLMDStarterTagSicherung.defaultDir, JoxPfade().ProgramPath());
    EXPECT_TRUE(w.pLMDStarterTagSicherung.hidden);
    EXPECT_FALSE(w.pLMDStarterTagSicherung.wait);
}

TEST_F(Timers, AutomaticUpdateCallsTheUpdaterOnlyWhenTicked) {
    TpMainfrm w;
    w.pMMenuVoreinstAutoUpdate->setChecked(false);
    w.RunAutoUpdate();
    EXPECT_EQ(count(log(), "Main _AutoUpdate"), 1u);
    EXPECT_NE(log().find("false"), std::string::npos);
    EXPECT_TRUE(w.pLMDStarterUpdata.program.empty());

    w.pMMenuVoreinstAutoUpdate->setChecked(true);
    w.RunAutoUpdate();
    // The log is cumulative: one entry from the run without the tick plus two from the run with it
    // make three.
    EXPECT_EQ(count(log(), "Main _AutoUpdate"), 3u);
    const std::string folder = JoxPfade().ProgramPath();
    EXPECT_EQ(w.pLMDStarterUpdata.program, folder + "\\" + mainwindow_logic::kUpdaterProgram);
    EXPECT_EQ(w.pLMDStarterUpdata.defaultDir, folder);
    EXPECT_EQ(w.pLMDStarterUpdata.parameters, (std::vector<std::string>{"/1", "/" + JoxCode::VersionText(1)}));
    EXPECT_FALSE(w.pLMDStarterUpdata.wait);
    EXPECT_NE(log().find("/1 /" + JoxCode::VersionText(1)), std::string::npos);
}
