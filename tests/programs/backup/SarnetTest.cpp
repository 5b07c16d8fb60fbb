/*
 * Runs the backup program's main form against a made-up program folder, data root and backup
 * folder, and checks the archives, the agenda, the archive marks and the messages left behind. The
 * fixture lays out two tenants; a test sets the state an earlier run would have left, starts the
 * form with a fixed clock and reads the result from disk. Successive runs share nothing but those
 * files and settings. File marks depend on modification times, so writes and clearings need a
 * pause between them.
 */
#include "ModalAnswers.h"
#include "programs/backup/Sarnet.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "TestEnv.h"
#include "TestTime.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "programs/backup/ArchiveBits.h"
#include "programs/backup/BackupNames.h"

namespace fs = std::filesystem;
using sarnet::Outcome;
using sarnet::TpMainfrm;

namespace {

// The parts are local time. With tm_isdst at -1 mktime works out for itself whether summer time
// applies, so Local gives the same hour back in any time zone.
std::chrono::system_clock::time_point Moment(int y, int mo, int d, int h, int mi, int s = 0) {
    std::tm t = testenv::calendarTime(y, mo, d, h, mi, s);
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

std::tm Local(std::chrono::system_clock::time_point p) {
    const std::time_t t = std::chrono::system_clock::to_time_t(p);
    std::tm l{};
    localtime_r(&t, &l);
    return l;
}

// A program folder with two tenants below the data root c:\RududData, the first one active,
// and the backup folder c:\Sicherung.
class SarnetRun : public ::testing::Test {
protected:
    // The program folder and the drives setting come first, because the paths on c: are turned
    // into host paths after them. The backup folder itself is not created here; a test that needs
    // it before the run, for example to store an agenda, creates it.
    void SetUp() override {
        program_ = testenv::freshDir("prog");
        os::setProgramFolder(program_);
        const fs::path drives = testenv::freshDir("drives");
        drives_ = std::make_unique<testenv::ScopedEnv>("RUDUD_DRIVES", drives.string());
        rudud_ = os::toHostPath(os::getEnv("APPDATA")) / "Rudud";
        // Settings and marks of an earlier test would change what is due and what counts as
        // changed. Without the store each file counts as marked.
        fs::remove_all(rudud_);
        fs::remove(archivebits::StoreFile());
        root_ = os::toHostPath("c:\\RududData");
        backup_ = os::toHostPath("c:\\Sicherung");
        Tenants({"Muster", "Firma"});
        testenv::writeFile(rudud_ / "AktMandant.jox", "[Mandant]\r\naktiv=Muster\r\n");
        Settings().WriteString("Rudud", "TagSichOrdner", true, "c:\\Sicherung");
        Settings().WriteString("Daten", "DatenPfad", true, "c:\\RududData");
        testenv::writeFile(root_ / "Muster/Stammdaten/Adressen.3db", std::string(400, 'a'));
        testenv::writeFile(root_ / "Muster/Dokumente/P1/Dok1/DokWerte.3db", std::string(300, 'd'));
        testenv::writeFile(root_ / "Firma/Stammdaten/Adressen.3db", std::string(200, 'f'));
        // Each message is recorded and answered with No, so a run cannot hang in a dialog and a
        // test can count and read what the user was told.
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            messages_.push_back(r.text);
            return JoxMessage::kNo;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        os::setProgramFolder({});
    }

    // Replaces the whole list. The order of the names is the order in which a run takes the
    // tenants, which matters where a failure stops the pass. No data folder is created.
    void Tenants(const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& n : names) list += "[" + n + "]\r\nRududIniPfad=c:\\RududData\\" + n + "\r\n";
        testenv::writeFile(program_ / "Mandanten.ini", list);
    }
    static JoxAppData Settings() { return JoxAppData(); }
    BackupAgenda Agenda() const { return BackupAgenda("c:\\Sicherung\\BackupAgenda.jxt"); }

    // An args of 0 is the immediate run and 1 the scheduled one, which first asks whether a backup
    // is due. Each call builds a new form, so a second run knows of the first only through the
    // disk.
    Outcome Run(int args, std::chrono::system_clock::time_point now) {
        TpMainfrm frm(args, [now] { return now; });
        frm.FormCreate();
        return frm.outcome();
    }

    // A missing backup folder gives an empty list, since the error code turns the iterator into an
    // end iterator. Foreign .zip files are listed as well. Sorting is needed because directory
    // order is not defined.
    std::vector<std::string> Archives() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(backup_, ec))
            if (e.path().extension() == ".zip") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // An archive that cannot be listed fails the test here, and the caller goes on with an empty
    // or partial list.
    std::vector<std::string> Entries(const std::string& archive) const {
        std::vector<ziparc::Entry> entries;
        EXPECT_TRUE(ziparc::listArchive(backup_ / archive, entries));
        std::vector<std::string> names;
        for (const auto& e : entries) names.push_back(e.name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // An archive as an earlier run left it, with one file.
    void RealArchive(const std::string& name) const {
        const fs::path file = testenv::freshDir("old") / "Alt.txt";
        testenv::writeFile(file, "old backup");
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(ziparc::createArchive(backup_ / name, {{file, "Muster/Alt.txt"}}));
    }
    // Unlike Archives this also shows the agenda and names that begin with a dot, which is how
    // leftovers of a broken run come to light.
    std::vector<std::string> AllFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(backup_, ec)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // File times come from a coarse clock: let a tick pass between a clearing and a change.
    static void Tick() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

    fs::path program_, rudud_, root_, backup_;
    std::unique_ptr<testenv::ScopedEnv> drives_;
    modal::Answers modals;
    std::vector<std::string> messages_;
};

}  // namespace

TEST_F(SarnetRun, ImmediateRunBacksUpEveryTenantEvenAfterTodaysBackup) {
    const auto now = Moment(2024, 3, 5, 8, 0, 0);
    fs::create_directories(backup_);
    // An hour earlier on the same day: the scheduled run in the next test ends with NotDue in this
    // state, the immediate one must not.
    Agenda().SetLastTime(Local(Moment(2024, 3, 5, 7, 0, 0)));
    ASSERT_EQ(Run(0, now), Outcome::Completed);

    EXPECT_EQ(Archives(), (std::vector<std::string>{"SicbanoFull_Firma_2024.03.05_08.00.00.zip",
                                                    "SicbanoFull_Muster_2024.03.05_08.00.00.zip"}));
    // Named below the data root, so a restore finds each tenant's folder.
    EXPECT_EQ(Entries("SicbanoFull_Muster_2024.03.05_08.00.00.zip"),
              (std::vector<std::string>{"Muster/Dokumente/P1/Dok1/DokWerte.3db", "Muster/Stammdaten/Adressen.3db"}));
    // Small as they are, the archives carry the ZIP64 end of the directory and its locator.
    for (const std::string& name : Archives()) {
        const std::string bytes = testenv::readFile(backup_ / name);
        EXPECT_NE(bytes.find(std::string("PK\x06\x06", 4)), std::string::npos) << name;
        EXPECT_NE(bytes.find(std::string("PK\x06\x07", 4)), std::string::npos) << name;
    }
    // 99 is the counter after a full archive; the next run reads it as the start of the
    // incremental series.
    EXPECT_EQ(Agenda().Counter("Muster"), 99);
    EXPECT_EQ(Agenda().Counter("Firma"), 99);
    EXPECT_EQ(Agenda().LastTime().tm_hour, 8);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SarnetRun, ScheduledRunAfterTodaysBackupWritesNothing) {
    // Logging is switched on so that the missing log file at the end proves something: a run that
    // is not due must not even write a log line.
    Settings().WriteBool("Allgemein", "SchreibeLog", true, true);
    const fs::path log = os::toHostPath(JoxPfade().SystemTempPath()) / "RududLog.txt";
    fs::remove(log);
    fs::create_directories(backup_);
    Agenda().SetLastTime(Local(Moment(2024, 3, 5, 7, 0, 0)));
    // Kept as raw bytes, so that rewriting the agenda with an equal time but another layout would
    // show as well.
    const std::string before = testenv::readFile(backup_ / "BackupAgenda.jxt");

    EXPECT_EQ(Run(1, Moment(2024, 3, 5, 13, 0, 0)), Outcome::NotDue);
    EXPECT_TRUE(Archives().empty());
    EXPECT_EQ(testenv::readFile(backup_ / "BackupAgenda.jxt"), before);
    EXPECT_FALSE(fs::exists(log));
    // Clearing the marks without having written an archive would drop these files from the next
    // incremental one.
    EXPECT_EQ(archivebits::Marks::Load().IsSet(root_ / "Muster/Stammdaten/Adressen.3db"), true);
}

TEST_F(SarnetRun, ScheduledDueTestByTimeOfDay) {
    // The time counts from its minute onwards, not just within it: 12:15 is due at 12:15:00 and at
    // 13:00, not at 12:14:59. A dot, blank or comma between the numbers is accepted and stays
    // stored as typed. A value that is no time of day, such as 24:00 or an empty one, is replaced
    // by 12:15 in the settings, and that time decides at once.
    struct Row {
        const char* stored;
        int hour, minute, second;
        bool due;
        const char* storedAfter;
    } rows[] = {
        {"12:15", 12, 14, 59, false, "12:15"},
        {"12:15", 12, 15, 0, true, "12:15"},
        {"12:15", 13, 0, 0, true, "12:15"},
        {"25:00", 12, 14, 0, false, "12:15"},
        {"25:00", 12, 15, 0, true, "12:15"},
        {"12.30", 12, 29, 0, false, "12.30"},
        {"12 30", 12, 30, 0, true, "12 30"},
        {"12,30", 12, 30, 0, true, "12,30"},
        {"", 12, 14, 0, false, "12:15"},
        {"24:00", 12, 15, 0, true, "12:15"},
        {"99999999999999999999", 12, 14, 0, false, "12:15"},  // beyond any number: senseless too
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.stored) + " at " + std::to_string(r.hour) + ":" + std::to_string(r.minute));
        Settings().WriteString("Rudud", "VollSichTime", true, r.stored);
        const auto now = Moment(2024, 3, 5, r.hour, r.minute, r.second);
        // The form is only constructed here. FormCreate would go on to run the backup, while the
        // test wants the due check alone.
        TpMainfrm frm(1, [now] { return now; });
        EXPECT_EQ(frm.ZeitZumSichern(), r.due);
        EXPECT_EQ(Settings().ReadString("Rudud", "VollSichTime", "?"), r.storedAfter);
    }
}

TEST_F(SarnetRun, CloudModeIsDueTwoHoursLaterOrOnAnotherDay) {
    Settings().WriteBool("Rudud", "pCloudSicherung", true, true);
    fs::create_directories(backup_);
    // The hours of the clock are compared, not the minutes passed: 10:59 to 12:00 is 12 - 10 = 2
    // and due after 61 minutes, while 10:00 to 11:59 is 11 - 10 = 1 and not due after 119. On
    // another day the distance does not matter, as 23:30 to 0:10 shows.
    struct Row {
        std::chrono::system_clock::time_point last, now;
        bool due;
    } rows[] = {
        {Moment(2024, 3, 4, 23, 30), Moment(2024, 3, 5, 0, 10), true},
        {Moment(2024, 3, 5, 10, 59), Moment(2024, 3, 5, 12, 0), true},
        {Moment(2024, 3, 5, 10, 0), Moment(2024, 3, 5, 11, 59), false},
        {Moment(2024, 3, 5, 10, 0), Moment(2024, 3, 5, 12, 0), true},
    };
    for (const Row& r : rows) {
        // A completed run stores its own time, so each row has to set the last one again.
        Agenda().SetLastTime(Local(r.last));
        TpMainfrm frm(1, [n = r.now] { return n; });
        frm.FormCreate();  // a backup of today does not end a cloud run early
        EXPECT_EQ(frm.outcome(), r.due ? Outcome::Completed : Outcome::NotDue);
    }
}

TEST_F(SarnetRun, CounterCycleFullThenSixIncrementalsThenFull) {
    Tenants({"Muster"});
    std::vector<std::string> expected;
    // Run 0 finds no counter and makes a full archive, runs 1 to 6 make the incremental ones with
    // those numbers, and run 7 starts over with a full one.
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        Tick();
        testenv::writeFile(root_ / "Muster/Stammdaten" / ("Neu" + std::to_string(run) + ".3db"), std::string(100, 'n'));
        // A change in the clock tick of the clearing counts as a change after it, so the file is
        // written a tick before this pass clears the attributes.
        Tick();
        // Each run has a day of its own and starts at 12:20, after the default time of 12:15; a
        // second scheduled run on one day would end as not due.
        const auto now = Moment(2024, 3, 5 + run, 12, 20, run);
        ASSERT_EQ(Run(1, now), Outcome::Completed);
        const std::tm t = Local(now);
        const std::string name = run == 0 || run == 7 ? backupnames::FullName("Muster", t)
                                                      : backupnames::IncrementalName(run, "Muster", t);
        expected.push_back(name);
        EXPECT_EQ(Agenda().Counter("Muster"), run == 0 || run == 7 ? 99 : run);
        if (run > 0 && run < 7) {  // only what changed since the last pass
            EXPECT_EQ(Entries(name), (std::vector<std::string>{"Muster/Stammdaten/Neu" + std::to_string(run) + ".3db"}));
        }
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Archives(), expected);
}

TEST_F(SarnetRun, CounterReadDecidesTheArchive) {
    Tenants({"Muster"});
    // A counter from 0 to 5 leads to the next number, and 99 leads to number 1. After 6 the series
    // is complete and a full archive follows, as it does for 77, the value for no backup yet, and
    // for a value outside the scheme such as -4.
    struct Row {
        int counter;
        const char* prefix;
        int after;
    } rows[] = {
        {0, "SicbanoInkre(1)_", 1}, {5, "SicbanoInkre(6)_", 6}, {6, "SicbanoFull_", 99},
        {99, "SicbanoInkre(1)_", 1}, {77, "SicbanoFull_", 99}, {-4, "SicbanoFull_", 99},
    };
    int day = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.counter);
        // The agenda lies in this folder too, so the counter can only be set after the folder is
        // there again.
        fs::remove_all(backup_);
        fs::create_directories(backup_);
        Agenda().SetCounter("Muster", r.counter);
        fs::remove(archivebits::StoreFile());  // every file carries the attribute
        ASSERT_EQ(Run(0, Moment(2024, 4, day++, 9, 0)), Outcome::Completed);
        const std::vector<std::string> names = Archives();
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 looks at the start of the name only, which makes it a test for the
        // prefix.
        EXPECT_EQ(names[0].rfind(r.prefix, 0), 0u) << names[0];
        EXPECT_EQ(Agenda().Counter("Muster"), r.after);
    }
}

TEST_F(SarnetRun, EmptyArchiveIsDeletedAndTheCounterStays) {
    Tenants({"Muster"});
    Tick();  // the tenant's files lie a clock tick before the first pass clears them
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::Completed);
    Tick();
    // No change since the pass: the incremental archive holds nothing.
    ASSERT_EQ(Run(0, Moment(2024, 3, 6, 12, 20)), Outcome::Completed);
    // Only the full archive of the first day is left. The counter stays at 99, so the next
    // incremental archive gets number 1 and the series has no gap.
    EXPECT_EQ(Archives().size(), 1u);
    EXPECT_EQ(Agenda().Counter("Muster"), 99);
    // The pass still counts as a backup made, although its archive was deleted.
    EXPECT_EQ(Agenda().LastTime().tm_mday, 6);

    // A tenant with an empty data folder: its full archive goes, and the next run tries a full one again.
    Tenants({"Leer"});
    fs::create_directories(root_ / "Leer");
    ASSERT_EQ(Run(0, Moment(2024, 3, 7, 12, 20)), Outcome::Completed);
    EXPECT_EQ(Archives().size(), 1u);
    // Still the value for no backup: a 99 here would let incremental archives follow a full one
    // that does not exist.
    EXPECT_EQ(Agenda().Counter("Leer"), 77);
}

TEST_F(SarnetRun, FullArchiveTakesReadOnlyAndHiddenFiles) {
    Tenants({"Muster"});
    testenv::writeFile(root_ / "Muster/.versteckt", "hidden");
    // Only reading is left to the owner, so a run that needs write access to a source file would
    // lose it.
    fs::permissions(root_ / "Muster/Stammdaten/Adressen.3db", fs::perms::owner_read, fs::perm_options::replace);
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::Completed);
    const std::vector<std::string> entries = Entries(Archives().at(0));
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Muster/.versteckt"), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Muster/Stammdaten/Adressen.3db"), entries.end());
}

TEST_F(SarnetRun, MissingBackupFolderIsToldOnceAndEndsTheRun) {
    // The parent folder is missing too. Other tests leave only c:\Sicherung uncreated and their
    // runs complete.
    Settings().WriteString("Rudud", "TagSichOrdner", true, "c:\\Fehlt\\Sicherung");
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::CreateFailed);
    // Two tenants are listed, yet there is one message, naming the first tenant's archive by its
    // Windows path: the pass ends there.
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("c:\\Fehlt\\Sicherung\\SicbanoFull_Muster_2024.03.05_12.20.00.zip"), std::string::npos);
    // LastTime cannot be kept in a folder that does not exist; the archive attributes stay set.
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\Fehlt")));
    EXPECT_TRUE(archivebits::Marks::Load().IsSet(root_ / "Muster/Stammdaten/Adressen.3db"));
}

TEST_F(SarnetRun, FailedArchiveKeepsTheScheduleLeavesItsReasonAndStopsThePass) {
    Settings().WriteBool("Rudud", "VollSichTaeglich", true, true);
    const auto now = Moment(2024, 3, 5, 12, 20);
    TpMainfrm frm(0, [now] { return now; });
    int calls = 0;
    std::string refused;
    // The archive is written by the real writer; only the outside world is added: between the
    // check and the write another program takes the archive's name, so the target cannot be written.
    frm.SetWriter([&](const fs::path& archive, const std::vector<ziparc::Source>& sources) {
        ++calls;
        // A folder under the archive's name lets the writer fail with an error of its own, which
        // is kept to be compared with the stored reason.
        fs::create_directories(archive);
        const ziparc::Result r = ziparc::createArchive(archive, sources);
        refused = r.error;
        return r;
    });
    frm.FormCreate();
    // The outcome differs from CreateFailed in the test before: there the folder for the archive
    // was missing, here the writing itself fails.
    EXPECT_EQ(frm.outcome(), Outcome::FillFailed);
    EXPECT_EQ(calls, 1);  // the second tenant is not tried
    // With an empty error text the search below would be satisfied by the archive name alone.
    ASSERT_FALSE(refused.empty());
    EXPECT_TRUE(Settings().ReadBool("Rudud", "VollSichTaeglich", false));
    const std::string reason = Settings().ReadString("Rudud", sarnet::kFailureKey, "");
    EXPECT_NE(reason.find("SicbanoFull_Muster_2024.03.05_12.20.00.zip: " + refused), std::string::npos) << reason;
    // Counter and marks stay as they were, so the next run tries the full archive again and finds
    // each file still marked.
    EXPECT_EQ(Agenda().Counter("Muster"), 77);
    EXPECT_TRUE(archivebits::Marks::Load().IsSet(root_ / "Muster/Stammdaten/Adressen.3db"));
}

TEST_F(SarnetRun, AFileChangedWhileThePassRunsReachesTheNextIncremental) {
    Tenants({"Muster"});
    Tick();
    const auto first = Moment(2024, 3, 5, 12, 20);
    TpMainfrm frm(0, [first] { return first; });
    // The archive is written by the real writer; only the outside world is added: another program
    // changes a file while the pass runs.
    frm.SetWriter([this](const fs::path& archive, const std::vector<ziparc::Source>& sources) {
        // The order matters: the archive already holds the old content when the file changes.
        // Marks cleared as of the end of the pass would hide the change, and neither archive would
        // have it.
        const ziparc::Result r = ziparc::createArchive(archive, sources);
        Tick();
        testenv::writeFile(root_ / "Muster/Stammdaten/Adressen.3db", std::string(500, 'b'));  // another program
        return r;
    });
    frm.FormCreate();
    ASSERT_EQ(frm.outcome(), Outcome::Completed);
    Tick();
    ASSERT_EQ(Run(0, Moment(2024, 3, 6, 12, 20)), Outcome::Completed);
    // Just the changed file is expected. DokWerte.3db was not touched after the first pass and
    // stays out.
    EXPECT_EQ(Entries(backupnames::IncrementalName(1, "Muster", Local(Moment(2024, 3, 6, 12, 20)))),
              (std::vector<std::string>{"Muster/Stammdaten/Adressen.3db"}));
}

TEST_F(SarnetRun, ADatabaseGoesInWithItsCommittedStateWhileAnotherProgramHasItOpen) {
    Tenants({"Muster"});
    const fs::path file = root_ / "Muster/Stammdaten/Artikel.3db";
    sqlite3* open = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &open), SQLITE_OK);
    // Write-ahead mode: the committed rows lie in the log file until a checkpoint, so a plain copy
    // of the database file would miss them.
    ASSERT_EQ(sqlite3_exec(open,
                           "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE a(x);"
                           "INSERT INTO a VALUES (1),(2),(3);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The connection stays open during the run, because closing the last one would move the log
    // into the database file, and a plain copy would then hold the rows as well.
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::Completed);
    sqlite3_close(open);

    const fs::path out = testenv::freshDir("restored");
    ASSERT_TRUE(ziparc::extractAll(backup_ / backupnames::FullName("Muster", Local(Moment(2024, 3, 5, 12, 20))), out));
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open((out / "Muster/Stammdaten/Artikel.3db").c_str(), &copy), SQLITE_OK);
    // Starts at -1 so that a query that fails is told apart from an empty table.
    int rows = -1;
    sqlite3_exec(copy, "SELECT count(*) FROM a", [](void* n, int, char** v, char**) {
        *static_cast<int*>(n) = std::atoi(v[0]);
        return 0;
    }, &rows, nullptr);
    sqlite3_close(copy);
    // The count of three entries below also shows that the log and shared-memory files beside the
    // open database do not go into the archive.
    EXPECT_EQ(rows, 3);
    // The fixture's other .3db files are no databases: they go in as they lie.
    EXPECT_EQ(Entries(backupnames::FullName("Muster", Local(Moment(2024, 3, 5, 12, 20)))).size(), 3u);
}

TEST_F(SarnetRun, FullArchivePrunesEveryTenant) {
    fs::create_directories(backup_);
    // With the new one Muster has 7 full archives, so those of 1 and 2 January go and 5 stay.
    // Muster2 is not in the tenant list, and its name begins like Muster's: all six of its
    // archives must stay.
    for (int i = 0; i < 6; ++i) {
        const std::tm t = Local(Moment(2023, 1, 1 + i, 12, 0));
        RealArchive(backupnames::FullName("Muster", t));
        RealArchive(backupnames::FullName("Muster2", t));
    }
    // Not an archive by name, and not even a zip by content; the pruning has to leave it alone.
    testenv::writeFile(backup_ / "Fremd.zip", "foreign");
    Agenda().SetCounter("Firma", 3);  // Firma makes an incremental archive, Muster a full one
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::Completed);
    const std::vector<std::string> names = Archives();
    const auto count = [&names](const std::string& tenant) {
        return std::count_if(names.begin(), names.end(),
                             [&tenant](const std::string& n) { return backupnames::IsFullOf(n, tenant); });
    };
    EXPECT_EQ(count("Muster"), 5);
    EXPECT_EQ(count("Muster2"), 6);
    EXPECT_FALSE(fs::exists(backup_ / backupnames::FullName("Muster", Local(Moment(2023, 1, 1, 12, 0)))));
    EXPECT_FALSE(fs::exists(backup_ / backupnames::FullName("Muster", Local(Moment(2023, 1, 2, 12, 0)))));
    EXPECT_TRUE(fs::exists(backup_ / "Fremd.zip"));
    EXPECT_TRUE(fs::exists(backup_ / "BackupAgenda.jxt"));
}

TEST_F(SarnetRun, KilledRunsNeverCostARealBackup) {
    Tenants({"Muster"});
    // Large enough that a run is caught writing; a database, so that a run also leaves its copy.
    std::string big;
    // A fixed seed gives the same digits in each run. They look random, so even well compressed
    // the 8 MiB stay far above the 1 MiB that the wait below looks for; repeated text would shrink
    // to almost nothing.
    unsigned x = 12345;
    for (int i = 0; i < 8 << 20; ++i) big += char('0' + ((x = x * 1103515245u + 12345u) >> 16) % 10);
    testenv::writeFile(root_ / "Muster/Dokumente/Gross.txt", big);
    sqlite3* open = nullptr;
    ASSERT_EQ(sqlite3_open((root_ / "Muster/Stammdaten/Artikel.3db").c_str(), &open), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(open, "CREATE TABLE a(x); INSERT INTO a VALUES (1);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(open);
    fs::create_directories(backup_);

    // Sets the counter and returns noon of the given day. As an argument of Run it is evaluated
    // before the run begins, so the run reads the 6.
    const auto full = [this](int day) {
        Agenda().SetCounter("Muster", 6);  // the next archive is a full one
        return Moment(2024, 3, day, 12, 0);
    };
    // Six full archives, of which the last run prunes the first: those of the 2nd to the 6th are
    // there when the killing starts.
    for (int day = 1; day <= 6; ++day) ASSERT_EQ(Run(0, full(day)), Outcome::Completed);
    std::vector<pid_t> killed;
    for (int day = 7; day <= 11; ++day) {
        const auto now = full(day);
        // The run needs a process of its own, since it is to be killed at any point without a
        // chance to clean up.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            TpMainfrm frm(0, [now] { return now; });
            frm.FormCreate();
            // Leaves the child without the exit handlers and the fixture's clean-up, which belong
            // to the parent.
            _exit(0);
        }
        // Killed once the archive is being written.
        bool writing = false;
        // Waits in steps of a millisecond until a file whose name begins with a dot has grown past
        // 1 MiB: the archive under its temporary name. If the child ends before that, the wait
        // stops and the assertion below reports it.
        for (int i = 0; i < 20000 && !writing; ++i) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(backup_, ec))
                if (e.path().filename().string()[0] == '.' && e.file_size(ec) > (1 << 20)) writing = true;
            int status = 0;
            if (!writing && ::waitpid(pid, &status, WNOHANG) == pid) break;
            if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::kill(pid, SIGKILL);
        // A killed child keeps its process number until it is waited for, and would still look
        // like a running writer to the next run.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(writing) << "day " << day << ": the run was not caught writing";
        killed.push_back(pid);
    }
    // This run has to clear away what the killed ones left. It also makes the sixth complete
    // archive, so that of the 2nd goes; had the five broken ones counted, complete backups would
    // have been pruned for them.
    ASSERT_EQ(Run(0, full(12)), Outcome::Completed);

    // Five full archives are kept: the real ones of the 3rd to the 6th and the new one; nothing
    // of the killed runs is left.
    std::vector<std::string> expected = {"BackupAgenda.jxt"};
    for (int day : {3, 4, 5, 6, 12}) expected.push_back(backupnames::FullName("Muster", Local(Moment(2024, 3, day, 12, 0))));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(AllFiles(), expected);
    // Each archive that kept its final name must be complete, which the large file shows.
    for (const std::string& name : Archives()) {
        const std::vector<std::string> entries = Entries(name);
        EXPECT_NE(std::find(entries.begin(), entries.end(), "Muster/Dokumente/Gross.txt"), entries.end()) << name;
    }
    // The copies of the database lie in a temporary folder named after the process, so the folders
    // of the killed runs must be gone as well.
    for (const pid_t pid : killed) EXPECT_FALSE(fs::exists(fs::temp_directory_path() / ("Sarnet-" + std::to_string(pid))));
}

TEST_F(SarnetRun, OnlyArchivesThatOpenCountForThePruning) {
    Tenants({"Muster"});
    fs::create_directories(backup_);
    for (int day = 1; day <= 5; ++day) RealArchive(backupnames::FullName("Muster", Local(Moment(2024, 3, day, 12, 0))));
    // Newer by name, but no backups: a damaged archive and an empty one.
    const std::string damaged = backupnames::FullName("Muster", Local(Moment(2024, 3, 6, 12, 0)));
    const std::string empty = backupnames::FullName("Muster", Local(Moment(2024, 3, 7, 12, 0)));
    // The signature of a file entry followed by filler: it begins like a zip but cannot be opened.
    testenv::writeFile(backup_ / damaged, std::string("PK\3\4") + std::string(200, 'x'));
    // An end record of 22 bytes with all counts at zero is a valid zip without entries.
    testenv::writeFile(backup_ / empty, std::string("PK\5\6") + std::string(18, '\0'));
    ASSERT_EQ(Run(0, Moment(2024, 3, 8, 12, 0)), Outcome::Completed);

    std::vector<std::string> expected = {damaged};  // it may still hold something; it stays
    // Six archives count, those of the 1st to the 5th and the 8th, so only the 1st goes. Had the
    // two false ones counted, 8 - 5 = 3 would go and the good backups of the 2nd and 3rd be lost.
    // The empty one is deleted too, as it holds nothing.
    for (int day : {2, 3, 4, 5, 8}) expected.push_back(backupnames::FullName("Muster", Local(Moment(2024, 3, day, 12, 0))));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Archives(), expected);
}

TEST_F(SarnetRun, EmptyTenantListStillClearsTheAttributes) {
    testenv::writeFile(program_ / "Mandanten.ini", "");
    // The fixture has just written the files; without the pause they could fall into the tick of
    // the clearing and still count as changed.
    Tick();
    ASSERT_EQ(Run(0, Moment(2024, 3, 5, 12, 20)), Outcome::Completed);
    EXPECT_TRUE(Archives().empty());
    EXPECT_FALSE(archivebits::Marks::Load().IsSet(root_ / "Muster/Stammdaten/Adressen.3db"));
}

TEST_F(SarnetRun, DataRootDefaultsAndIsWrittenBack) {
    // An empty setting is treated like a missing one: the default is returned and also stored, so
    // later readers of the setting find the same folder.
    Settings().WriteString("Daten", "DatenPfad", true, "");
    TpMainfrm frm(0);
    EXPECT_EQ(frm.TenantAndDataFolder(), "c:\\RududData");
    EXPECT_EQ(Settings().ReadString("Daten", "DatenPfad", ""), "c:\\RududData");
}

TEST(ArchiveBits, ClearingAndChanging) {
    const fs::path dir = testenv::freshDir("bits");
    testenv::writeFile(dir / "a/alt.txt", "alt");
    testenv::writeFile(dir / "b/draussen.txt", "x");
    // Both pauses are needed: the first puts alt.txt clearly before the clearing, the second puts
    // neu.txt clearly after it. Within one clock tick either file would count as changed.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(archivebits::ClearBelow((dir / "a").string()));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    testenv::writeFile(dir / "a/neu.txt", "neu");
    const archivebits::Marks marks = archivebits::Marks::Load();
    EXPECT_FALSE(marks.IsSet(dir / "a/alt.txt"));
    EXPECT_TRUE(marks.IsSet(dir / "a/neu.txt"));
    EXPECT_TRUE(marks.IsSet(dir / "b/draussen.txt"));  // below no cleared folder
    // A file that was cleared is marked again by a write. The marks are loaded anew for this
    // check, so it does not rest on what the first load had read.
    testenv::writeFile(dir / "a/alt.txt", "geändert");
    EXPECT_TRUE(archivebits::Marks::Load().IsSet(dir / "a/alt.txt"));
}
