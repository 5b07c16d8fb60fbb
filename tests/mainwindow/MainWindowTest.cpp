/*
 * Drives the program start step by step and checks what each step leaves behind. The constructor
 * tests for a second instance and activates the tenant, FormCreate checks the number format and
 * the project table and arms the backup timer, and FormActivate does the work of the first
 * activation. A step that ends the program sets Ended(), and hooks record the end instead of
 * leaving the process, so a test can look at the state afterwards. Settings, tenant, document and
 * number format are shared by the whole process, which is why the fixture sets up its own folders
 * and starting values. The table tests in between check the pure decisions behind these steps.
 */
#include "ModalAnswers.h"
#include "mainwindow/MainWindowLogic.h"
#include "mainwindow/RegionalCheck.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Regional.h"
#include "platform/widgets/InspectorBar.h"
#include "platform/widgets/SingleInstance.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;
using testenv::ScopedEnv;

namespace {

// What the hooks and the answered dialogs saw during a start. Kept in one struct so that a test
// looping over several starts can clear it with a single assignment.
struct Observed {
    std::vector<int> endCodes;
    int tenantChoices = 0;
    std::vector<std::string> terminated;
    std::vector<std::string> messages;
};

// The folders, environment and hooks have to stand before a TpMainfrm is built, because its
// constructor already reads the tenant list and may end the program. Each test therefore builds
// its own window after SetUp.
class MainWindow : public ::testing::Test {
protected:
    modal::Answers modals_;
    void SetUp() override {
        dir_ = testenv::freshDir("mw");
        for (const char* d : {"config", "data", "run", "drives", "tmp", "program/Sprache"}) fs::create_directories(dir_ / d);
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", (dir_ / "config").string()));
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_DATA_HOME", (dir_ / "data").string()));
        env_.emplace_back(std::make_unique<ScopedEnv>("XDG_RUNTIME_DIR", (dir_ / "run").string()));
        // Root of the drive map: c:\Daten\Alpha is the folder drives/c/Daten/Alpha below the test
        // directory.
        env_.emplace_back(std::make_unique<ScopedEnv>("RUDUD_DRIVES", (dir_ / "drives").string()));
        env_.emplace_back(std::make_unique<ScopedEnv>("TMPDIR", (dir_ / "tmp").string()));
        fs::create_directories(dir_ / "config" / "Rudud");
        os::setProgramFolder(dir_ / "program");
        testenv::writeFile(dir_ / "program" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_1701=Tessaro laeuft schon\r\nT_2752=Projektdatei fehlt\r\n"
                           "T_2910=Zahlenformat angepasst\r\nT_2054=Mandant\r\n");
        // The template of the active-tenant file, with no tenant active. The start copies it into
        // the user's configuration folder.
        testenv::writeFile(dir_ / "program" / "Mandant" / "AktMandant.jox", "[Mandant]\r\naktiv=\r\n");
        // A Swiss language with the number format the regional check wants, so FormCreate passes
        // it unless a test changes these values. They are set anew for each test because some
        // tests leave others behind.
        os::setDefaultLanguageId(2055);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");

        // With the hook in place an end request is only noted and control returns to the window
        // code, so the code after it must cope with an ended window.
        TpMainfrm::SetEndProgramHook([this](int code) { seen_.endCodes.push_back(code); });
        TpMainfrm::SetTerminateHook([this](const std::string& name) { seen_.terminated.push_back(name); });
        // Fixes the display size, so the window size menu gives the same result on whatever screen
        // the tests run.
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        modals_.answerMessagesWith([this](TpMessagefrm* m) {
            seen_.messages.push_back(m->request().text);
            return JoxMessage::kYes;
        });
        // The tenant choice as it opens: closed without a choice.
        modals_.whenEachDialog([this](QWidget* d) {
            // The tenant choice is the only dialog expected here; another one fails the test and
            // shows its text.
            EXPECT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << modal::shownText(d);
            ++seen_.tenantChoices;
            d->close();
        });
        // A marker value: if it is still there after a start, the tenant was not touched.
        Tenant().aMandant = "unchanged";
    }
    // The hooks are static and capture this fixture, so they must be cleared before it is
    // destroyed; a later call would reach a dead object.
    void TearDown() override {
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        modals_.expectAnswered();
        os::setProgramFolder({});
    }

    // A tenant whose data folder is below the drive map; with or without its project table.
    fs::path addTenant(const std::string& name, bool projectDb) {
        // The Windows path goes into the tenant list, and the same place is then created below the
        // drive map. An empty Projekt.3db is enough for the start, which needs the file to be
        // present.
        const std::string win = "c:\\Daten\\" + name;
        testenv::writeFile(dir_ / "program" / "Mandanten.ini", "[" + name + "]\r\nRududIniPfad=" + win + "\r\n");
        const fs::path data = dir_ / "drives" / "c" / "Daten" / name;
        fs::create_directories(data / "Stammdaten");
        if (projectDb) testenv::writeFile(data / "Stammdaten" / "Projekt.3db", "");
        return data;
    }

    bool anyMessageContains(const std::string& part) const {
        for (const auto& m : seen_.messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }

    // Runs the event loop for the full time even if nothing is left to do, so a timer that wrongly
    // fires a second time gets its chance to be noticed.
    static void runEventsFor(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    fs::path dir_;
    std::vector<std::unique_ptr<ScopedEnv>> env_;
    Observed seen_;
};

}  // namespace

TEST_F(MainWindow, SecondInstanceShowsNoticeAndEndsBeforeAnyTenantWork) {
    addTenant("Alpha", true);
    // Holds the program's instance name as a running copy would, before the window asks for it.
    widgets::SingleInstance first("Tessaro");
    ASSERT_TRUE(first.acquire());

    TpMainfrm w;
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(seen_.endCodes, std::vector<int>{0});
    EXPECT_TRUE(anyMessageContains("Tessaro laeuft schon"));
    // The order is what counts: the notice and the end with code 0 come before the tenant is read,
    // so there is no choice dialog and no settings file for Alpha. The first holder keeps its
    // lock.
    EXPECT_EQ(Tenant().aMandant, "unchanged");
    EXPECT_EQ(seen_.tenantChoices, 0);
    EXPECT_FALSE(fs::exists(dir_ / "config" / "Rudud" / "RududAppData_Alpha.jox"));
    EXPECT_TRUE(first.held());
}

// The constructor alone does all of this; FormCreate is not called. CloudModus stays false because
// the tenant's section has no pCloud entry.
TEST_F(MainWindow, ActivationWithDataFolderSetsTenantCaptionVersionAndDefaults) {
    addTenant("Alpha", true);
    TpMainfrm w;
    ASSERT_FALSE(w.Ended());
    EXPECT_EQ(Tenant().aMandant, "Alpha");
    EXPECT_FALSE(Tenant().CloudModus);
    EXPECT_EQ(IniMandant().ActiveTenant(), "Alpha");
    EXPECT_TRUE(w.pAdvSLMandant1->text().contains("Mandant: Alpha"));
    EXPECT_TRUE(w.windowTitle().startsWith("Orvel RUDUD "));
    JoxAppData settings;
    EXPECT_FALSE(settings.ReadString("Rudud", "Version", "").empty());
    EXPECT_TRUE(settings.ValueExists("Regie", "LZuschlag"));  // a factory group laid down
    EXPECT_EQ(settings.ReadInteger("Positionen", "Menge", 0), 20);
    EXPECT_TRUE(seen_.endCodes.empty());
    EXPECT_EQ(seen_.tenantChoices, 0);
}

TEST_F(MainWindow, ActivationOfCloudTenantCreatesTheExchangeFolders) {
    addTenant("Beta", true);
    fs::create_directories(dir_ / "drives" / "p");  // the cloud drive is there
    // Replaces the plain entry written by addTenant, whose data folder is still needed. UserAPName
    // becomes a folder level of the exchange path: p:\pOrvelSynch, then anna, then the tenant
    // Beta.
    testenv::writeFile(dir_ / "program" / "Mandanten.ini",
                       "[Beta]\r\nRududIniPfad=c:\\Daten\\Beta\r\npCloud=1\r\nUserAPName=anna\r\n");
    TpMainfrm w;
    ASSERT_FALSE(w.Ended());
    EXPECT_TRUE(Tenant().CloudModus);
    EXPECT_EQ(Tenant().aMandantOrdner, "Beta");
    EXPECT_EQ(Tenant().CloudDbFolder, "c:\\pOrvelSynch\\SQL_DB\\Beta");
    EXPECT_EQ(Tenant().CloudExchangeFolder, "p:\\pOrvelSynch\\anna\\Beta");
    EXPECT_TRUE(fs::is_directory(dir_ / "drives" / "p" / "pOrvelSynch" / "anna" / "Beta"));
}

// A missing cloud drive does not stop the start and brings no message. The drive folder itself is
// not created either, so an absent drive does not turn into a local folder that looks like one.
TEST_F(MainWindow, CloudTenantWithoutCloudDriveStillActivates) {
    addTenant("Beta", true);
    testenv::writeFile(dir_ / "program" / "Mandanten.ini", "[Beta]\r\nRududIniPfad=c:\\Daten\\Beta\r\npCloud=1\r\n");
    TpMainfrm w;
    EXPECT_FALSE(w.Ended());
    EXPECT_TRUE(Tenant().CloudModus);
    EXPECT_TRUE(seen_.messages.empty());
    EXPECT_FALSE(fs::exists(dir_ / "drives" / "p"));
}

// With an empty tenant list the constructor offers the choice once. Closing it without choosing
// terminates Rudud.exe and leaves the window ended.
TEST_F(MainWindow, ActivationWithoutDataFolderLetsTheUserChooseAndCloses) {
    testenv::writeFile(dir_ / "program" / "Mandanten.ini", "");
    TpMainfrm w;
    EXPECT_TRUE(w.Ended());
    EXPECT_EQ(seen_.tenantChoices, 1);
    EXPECT_EQ(seen_.terminated, std::vector<std::string>{"Rudud.exe"});
    // The active-tenant template was copied for the user.
    EXPECT_TRUE(fs::exists(dir_ / "config" / "Rudud" / "AktMandant.jox"));
    w.FormCreate(&w);  // the creation sequence does not run on an ended start
    EXPECT_EQ(seen_.tenantChoices, 1);
    EXPECT_TRUE(seen_.messages.empty());
}

TEST_F(MainWindow, MissingProjectDatabaseShowsDataFolderChoosesAndEnds) {
    addTenant("Alpha", false);
    TpMainfrm w;
    // The data folder exists, so the constructor accepts the tenant; the missing project table is
    // found only in FormCreate.
    ASSERT_FALSE(w.Ended());
    w.FormCreate(&w);
    EXPECT_TRUE(w.Ended());
    EXPECT_TRUE(anyMessageContains("Projektdatei fehlt"));
    EXPECT_TRUE(anyMessageContains("c:\\Daten\\Alpha"));
    EXPECT_EQ(seen_.tenantChoices, 1);
    EXPECT_EQ(seen_.terminated, std::vector<std::string>{"Rudud.exe"});
    // The program is ended exactly once with code 0, after the messages and the tenant choice, and
    // the backup timer is not armed for a start that fails.
    EXPECT_EQ(seen_.endCodes, std::vector<int>{0});
    EXPECT_FALSE(w.pTimerSicherung->isActive());
}

// Nothing is stored beforehand, so the language and the daily backup switch read here are the
// values the start laid down. The timer then waits 18000 ms before the backup.
TEST_F(MainWindow, CreationWithProjectDatabaseArmsBackupTimerAndTicksLanguage) {
    addTenant("Alpha", true);
    TpMainfrm w;
    w.FormCreate(&w);
    ASSERT_FALSE(w.Ended());
    EXPECT_TRUE(seen_.endCodes.empty());
    JoxAppData settings;
    EXPECT_EQ(settings.ReadString("Orvel Rudud", "Sprache", ""), "de");
    EXPECT_TRUE(w.pMMenuSpracheDE->isChecked());
    EXPECT_TRUE(settings.ReadBool("Rudud", "VollSichTaeglich", false));
    EXPECT_TRUE(w.pTimerSicherung->isActive());
    EXPECT_EQ(w.pTimerSicherung->interval(), 18000);
    EXPECT_FALSE(w.pPCDokument->isVisibleTo(&w));
    EXPECT_FALSE(w.pTBFormular->isVisibleTo(&w));
    // 1366 x 768: class 2, ticked with nothing stored, larger sizes disabled.
    EXPECT_TRUE(w.pN1280x720->isChecked());
    EXPECT_FALSE(w.pN1280x1024->isEnabled());
}

TEST_F(MainWindow, BackupOffLeavesTimerDisabled) {
    addTenant("Alpha", true);
    TpMainfrm w;
    // Stored before FormCreate, which decides there whether to arm the timer. The stored false has
    // to survive: the start fills in true only where the switch is missing.
    JoxAppData().WriteBool("Rudud", "VollSichTaeglich", true, false);
    w.FormCreate(&w);
    EXPECT_FALSE(w.pTimerSicherung->isActive());
}

TEST_F(MainWindow, TimersFireOnceAndDisableThemselves) {
    addTenant("Alpha", true);
    TpMainfrm w;
    JoxAppData settings;
    // The log has to be on, since its entries are how the backup calls are counted below.
    settings.WriteBool("Allgemein", "SchreibeLog", true, true);
    // A known starting value; 11 is also the default when it is read back, so a deleted entry
    // would not pass for a newly stored number.
    settings.WriteInteger("Hinweis", "AusgabeNr", true, 11);
    w.FormCreate(&w);
    w.FormActivate(&w);
    ASSERT_TRUE(w.pTimerSicherung->isActive());
    ASSERT_TRUE(w.pTimerNachActivate->isActive());
    EXPECT_EQ(w.pTimerNachActivate->interval(), 300);
    // At 5 ms a timer that failed to disable itself would fire about 40 times within the 200 ms,
    // so a repeat could not go unnoticed.
    w.pTimerSicherung->setInterval(5);
    w.pTimerNachActivate->setInterval(5);
    runEventsFor(200);
    EXPECT_FALSE(w.pTimerSicherung->isActive());
    EXPECT_FALSE(w.pTimerNachActivate->isActive());
    // The after-activation run stored the release number; the backup run logged its one call.
    EXPECT_NE(settings.ReadInteger("Hinweis", "AusgabeNr", 11), 11);
    // The log goes to the temporary folder, which TMPDIR points into the test directory.
    const std::string log = testenv::readFile(dir_ / "tmp" / "RududLog.txt");
    std::size_t calls = 0;
    for (std::size_t at = log.find("Sicherungsaufruf"); at != std::string::npos; at = log.find("Sicherungsaufruf", at + 1))
        ++calls;
    EXPECT_EQ(calls, 1u);
}

// The failure text waits in the settings from an earlier run. It is shown in one message and its
// entry is deleted, so the following start says nothing, while the timer is armed as usual.
TEST_F(MainWindow, AFailedScheduledBackupIsToldOnceAtTheNextStart) {
    addTenant("Alpha", true);
    TpMainfrm w;
    JoxAppData settings;
    settings.WriteString("Rudud", "SarnetFehler", true, "05.03.2024 12:20:00  c:\\Sicherung\\x.zip: disk full");
    w.FormCreate(&w);
    w.FormActivate(&w);
    ASSERT_EQ(seen_.messages.size(), 1u);
    EXPECT_NE(seen_.messages[0].find("x.zip: disk full"), std::string::npos) << seen_.messages[0];
    EXPECT_FALSE(settings.ValueExists("Rudud", "SarnetFehler"));
    EXPECT_TRUE(w.pTimerSicherung->isActive());  // the schedule stays
}

// Tag counts the activations, and only the first does the work: it takes over the catalogue
// number, resets the tab positions (Tab2 from 100 to 144) and arms the follow-up timer.
TEST_F(MainWindow, FirstActivationRunsOnce) {
    addTenant("Alpha", true);
    TpMainfrm w;
    JoxAppData settings;
    settings.WriteInteger("Allgemein", "Debug3DBTimeDelta", true, 2);
    settings.WriteString("Hauptkatalog", "Nr", true, "7");
    settings.WriteInteger("Positionen", "Tab2", true, 100);
    w.FormCreate(&w);
    w.FormActivate(&w);
    EXPECT_EQ(w.Tag, 1);
    EXPECT_EQ(Dokument().aKatalogNr, "7");
    EXPECT_EQ(settings.ReadInteger("Positionen", "TabAktiv", 0), 1);
    EXPECT_EQ(settings.ReadInteger("Positionen", "Tab2", 0), 144);
    EXPECT_EQ(settings.ReadInteger("Positionen", "Tab6", 0), 270);
    // The setting of 2 counts as minutes: 2 x 60000 = 120000 ms. Only the interval is set, the
    // timer is not started yet.
    EXPECT_EQ(w.pTimerPosTabSicherung->interval(), 120000);
    EXPECT_FALSE(w.pTimerPosTabSicherung->isActive());

    // Stopped and overwritten so that a repeated run would show: it would arm the timer again,
    // turn Tab2 back to 144 and take catalogue 9.
    w.pTimerNachActivate->stop();
    settings.WriteInteger("Positionen", "Tab2", true, 100);
    settings.WriteString("Hauptkatalog", "Nr", true, "9");
    w.FormActivate(&w);
    w.FormActivate(&w);
    EXPECT_EQ(w.Tag, 3);
    EXPECT_EQ(Dokument().aKatalogNr, "7");
    EXPECT_EQ(settings.ReadInteger("Positionen", "Tab2", 0), 100);
    EXPECT_FALSE(w.pTimerNachActivate->isActive());
}

// Under a Swiss language a wrong number format is corrected in the system, the mark Komma is
// stored and the program ends with code 0. The new format is meant for the next start, which finds
// the mark.
TEST_F(MainWindow, RegionalCheckEndsUnderSwissLanguageWithWrongFormat) {
    const int languages[] = {2055, 4108, 2064};
    for (int lang : languages) {
        SCOPED_TRACE(lang);
        // Cleared on each pass, otherwise the end codes of the earlier languages would add up and
        // the comparison with a single 0 would fail.
        seen_ = {};
        addTenant("Alpha", true);
        os::setDefaultLanguageId(lang);
        os::setDecimalSign(",");
        os::setThousandsSeparator(" ");
        {
            TpMainfrm w;
            w.FormCreate(&w);
            EXPECT_TRUE(w.Ended());
            EXPECT_EQ(seen_.endCodes, std::vector<int>{0});
            EXPECT_TRUE(anyMessageContains("Zahlenformat angepasst"));
            EXPECT_FALSE(w.pTimerSicherung->isActive());
        }
        EXPECT_EQ(os::regional().decimalSign, ".");
        EXPECT_EQ(os::regional().thousandsSeparator, "'");
        EXPECT_TRUE(JoxAppData().ReadBool("Ländereinstellung", "Komma", false));
    }
}

// Two starts with different outcomes. The first finds the mark together with a correct format: it
// turns the spacing 15 into 1.5, stores the layout values again and erases the mark. The second
// runs under French with a decimal comma and goes on instead of ending, using separators of its
// own for the run.
TEST_F(MainWindow, RegionalCheckNextStartRepairsLayoutAndFrenchRunSeparators) {
    addTenant("Alpha", true);
    {
        JoxAppData settings;
        settings.WriteBool("Ländereinstellung", "Komma", true, true);
        settings.WriteInteger("Positionen", "PosAbstand", true, 15);
    }
    {
        TpMainfrm w;
        w.FormCreate(&w);
        EXPECT_FALSE(w.Ended());
    }
    JoxAppData settings;
    EXPECT_FALSE(settings.ValueExists("Ländereinstellung", "Komma"));
    EXPECT_FLOAT_EQ(settings.ReadFloat("Positionen", "PosAbstand"), 1.5f);
    EXPECT_EQ(settings.ReadInteger("Positionen", "Total", 0), 21);

    os::setDefaultLanguageId(1036);
    os::setDecimalSign(",");
    os::setThousandsSeparator(" ");
    {
        TpMainfrm w;
        w.FormCreate(&w);
        EXPECT_FALSE(w.Ended());
    }
    EXPECT_EQ(regional_check::RunDecimalSeparator(), ".");
    EXPECT_EQ(regional_check::RunThousandsSeparator(), " ");
    EXPECT_EQ(os::regional().decimalSign, ".");
    EXPECT_FALSE(JoxAppData().ValueExists("Ländereinstellung", "Komma"));
    // The run separators belong to the process, so they are emptied here and do not reach later
    // tests.
    regional_check::SetRunSeparators("", "");
}

// A wrong format under a Swiss language comes first: it asks for the change even when the mark is
// set, and then nothing is erased. With a correct format the mark is erased, and the layout is
// repaired only if the spacing is off as well: 15 is repaired, 1.5 is left. French only switches
// to its run separators, and 1031 with a comma changes nothing.
TEST(RegionalDecision, Table) {
    struct Row {
        int lang;
        const char *dec, *thou;
        bool mark;
        float posAbstand;
        bool french, change, erase, repair;
    } rows[] = {
        {2055, ".", "'", false, 0, false, false, false, false},
        {2055, ".", " ", false, 0, false, true, false, false},
        {4108, ",", "'", false, 0, false, true, false, false},
        {2064, ",", ".", true, 15, false, true, false, false},
        {5125, ".", "'", true, 1.5f, false, false, true, false},
        {2064, ".", "'", true, 15, false, false, true, true},
        {1036, ",", " ", true, 15, true, false, false, false},
        {1031, ",", ".", true, 15, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.lang);
        const auto d = regional_check::Decide(r.lang, r.dec, r.thou, r.mark, r.posAbstand);
        EXPECT_EQ(d.frenchRun, r.french);
        EXPECT_EQ(d.changeWindows, r.change);
        EXPECT_EQ(d.eraseMark, r.erase);
        EXPECT_EQ(d.repairLayout, r.repair);
    }
}

// The first number is the width asked for, the second the window width. 0 and 150 are replaced by
// a width that depends on the window, 150 becoming 288 at 1024 and 530 at 1300, while 250 and 120
// come back unchanged. As 120 is kept, 150 is not a lower limit.
TEST(MainWindowLogic, TextColumnWidth) {
    const int rows[][3] = {{150, 1024, 288}, {150, 1300, 530}, {250, 1024, 250}, {0, 1280, 420},
                           {0, 1920, 660},   {0, 2660, 750},   {120, 2000, 120}};
    for (const auto& r : rows) EXPECT_EQ(mainwindow_logic::TextColumnWidth(r[0], r[1]), r[2]) << r[0] << " " << r[1];
}

// The display size gives the class and the enabled states, the stored preset gives the tick. With
// nothing stored the tick follows the class; 19201080 ticks item 5 on a class 2 display, and the
// unknown 12345 ticks none. A display that fits no class, such as 5120 x 2880, gets class 0 and
// Keep for all seven items.
TEST(MainWindowLogic, WindowSizeMenu) {
    using mainwindow_logic::Keep;
    using mainwindow_logic::Off;
    using mainwindow_logic::On;
    // Keep is a result of its own beside On and Off, so a row tells an item that is switched on
    // from one that is not to be changed.
    struct Row {
        int w, h, stored, cls, ticked;
        std::array<mainwindow_logic::ItemState, 7> enabled;
    } rows[] = {
        {1024, 768, 0, 1, 1, {On, Off, Off, Off, Off, Off, Off}},
        {1366, 768, 0, 2, 2, {Keep, On, Off, Off, Off, Off, Off}},
        {1280, 1024, 0, 3, 3, {Keep, Keep, On, Off, Off, Off, Off}},
        {1600, 1200, 0, 4, 4, {Keep, Keep, Keep, Keep, Off, Off, Off}},
        {1920, 1080, 0, 5, 5, {Keep, Keep, Keep, Keep, Keep, Off, Off}},
        {3840, 2160, 0, 7, 7, {Keep, Keep, Keep, Keep, Keep, Keep, On}},
        {5120, 2880, 0, 0, 0, {Keep, Keep, Keep, Keep, Keep, Keep, Keep}},
        {1366, 768, 19201080, 2, 5, {Keep, On, Off, Off, Off, Off, Off}},
        {1366, 768, 12345, 2, 0, {Keep, On, Off, Off, Off, Off, Off}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        const auto c = mainwindow_logic::WindowSizeMenu(r.w, r.h, r.stored);
        EXPECT_EQ(c.displayClass, r.cls);
        EXPECT_EQ(c.ticked, r.ticked);
        EXPECT_EQ(c.enabled, r.enabled);
    }
}

// Only a command that starts with a quoted path is accepted: the quotes stay and the arguments are
// dropped. Without quotes the result is empty, so a caller has to be ready for an empty command.
TEST(MainWindowLogic, BackUpMakerCommandKeepsTheQuotedPath) {
    EXPECT_EQ(mainwindow_logic::QuotedCommand("\"C:\\BM\\bkmaker.exe\" -x -y"), "\"C:\\BM\\bkmaker.exe\"");
    EXPECT_EQ(mainwindow_logic::QuotedCommand("bkmaker.exe -x"), "");
    EXPECT_EQ(mainwindow_logic::QuotedCommand(""), "");
}

TEST_F(MainWindow, TenantChoiceListsTenantsAndRecordsTheDoubleClicked) {
    testenv::writeFile(dir_ / "program" / "Mandanten.ini",
                       "[Alpha]\r\nRududIniPfad=c:\\A\r\n[Beta]\r\nRududIniPfad=c:\\B\r\n");
    // DialogOk is global and may hold the answer of an earlier dialog, so it is zeroed before each
    // of the two parts.
    DialogOk = 0;
    TpFrmMandWaehlen dlg;
    dlg.FormActivate();
    ASSERT_EQ(dlg.pInspectorBar1->itemCount(0), 2);
    EXPECT_EQ(dlg.pInspectorBar1->itemCaption(0, 0), "Alpha");
    EXPECT_EQ(dlg.pInspectorBar1->itemHint(0, 1), "c:\\B");
    // Group 0, item 1 is the second tenant, Beta. The double click both sets DialogOk and records
    // the tenant as active.
    dlg.pInspectorBar1ItemDblClick(0, 1);
    EXPECT_EQ(DialogOk, 1);
    EXPECT_EQ(IniMandant().ActiveTenant(), "Beta");

    testenv::writeFile(dir_ / "program" / "Mandanten.ini", "");
    DialogOk = 0;
    TpFrmMandWaehlen empty;
    empty.FormActivate();
    // An empty list still shows one entry, which is no tenant: double-clicking it must leave
    // DialogOk at 0.
    ASSERT_EQ(empty.pInspectorBar1->itemCount(0), 1);
    empty.pInspectorBar1ItemDblClick(0, 0);
    EXPECT_EQ(DialogOk, 0);
}
