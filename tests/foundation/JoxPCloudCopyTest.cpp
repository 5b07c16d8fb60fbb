// The copies between the cloud drive, the local database folder and a document's working copy.
#include "ChildSignals.h"
#include "TenantFixture.h"
#include "foundation/JoxPCloud.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;

class CloudCopy : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        tenants("[Muster]\r\nRududIniPfad=c:\\TessaroData\\Muster\r\n");
        active("Muster");
        doc_ = os::toHostPath("c:\\TessaroData\\Muster\\Dokumente\\P1\\D1");
        fs::remove_all(doc_.parent_path());
        fs::remove_all(os::toHostPath("c:\\pOrvelSynch"));
        fs::remove_all(os::toHostPath("c:\\TempLocalSqlDB"));
        // What the copies tell, each text its own.
        std::string texts = "[Texte]\r\n";
        for (const auto& [key, said] : kTold) texts += std::string(key) + "=" + said + "\r\n";
        testenv::writeFile(program_ / "Sprache" / "Texte.de", texts);
    }
    static constexpr std::pair<const char*, const char*> kTold[] = {
        {"T_98600", "not sent:"},    {"T_98601", "not fetched:"},      {"T_98602", "theirs set aside:"},
        {"T_98603", "yours is newest"}, {"T_98605", "unsent work sent"}, {"T_98606", "damaged, put aside:"},
        {"T_98607", "damaged, not sent:"}};
    static bool tells(const std::string& message, const char* key) {
        for (const auto& [k, said] : kTold)
            if (std::string(k) == key) return message.find(said) != std::string::npos;
        return false;
    }
    fs::path doc_;
};

TEST_F(CloudCopy, SharedDatabasesGoToTheLocalFolderOfTheTenant) {
    testenv::writeFile(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db"), "index");
    testenv::writeFile(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Projekt.3db"), "projects");
    testenv::writeFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db"), "stale");
    JoxPCloud::CopyDatabases("Muster");
    EXPECT_EQ(testenv::readFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db")), "index");
    EXPECT_EQ(testenv::readFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Projekt.3db")), "projects");
}

// A link placed under the side file's name is replaced, not followed: what it points at stays.
TEST_F(CloudCopy, ALinkInPlaceOfTheSideFileIsNotFollowed) {
    testenv::writeFile(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db"), "index");
    const fs::path victim = testenv::freshDir("victim") / "keep.txt";
    testenv::writeFile(victim, "mine");
    const fs::path local = os::toHostPath("c:\\TempLocalSqlDB\\Muster");
    fs::create_directories(local);
    fs::create_symlink(victim, local / "Doku.3db.new~");
    JoxPCloud::CopyDatabases("Muster");
    EXPECT_EQ(testenv::readFile(victim), "mine");
    EXPECT_EQ(testenv::readFile(local / "Doku.3db"), "index");
}

TEST_F(CloudCopy, ADocumentGoesToItsWorkingCopyAndComesBack) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Bilder" / "logo.png", "png");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "P1");
    EXPECT_EQ(temp, "c:\\pOrvelSynch\\Temp\\D1");
    const fs::path work = os::toHostPath(temp);
    EXPECT_EQ(testenv::readFile(work / "DokWerte.3db"), "v1");
    EXPECT_EQ(testenv::readFile(work / "Bilder" / "logo.png"), "png");

    testenv::writeFile(work / "DokWerte.3db", "v2");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v2");
    EXPECT_EQ(testenv::readFile(doc_ / "Bilder" / "logo.png"), "png");
}

TEST_F(CloudCopy, NamesThatWouldLeaveTheirFolderCopyNothing) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    for (const char* alias : {"..", "D1\\..\\..", "a/b", ""}) {
        EXPECT_EQ(JoxPCloud::CopyDocumentToTemp(alias, "P1"), "") << alias;
        JoxPCloud::CopyDocumentFromTemp(alias, "P1");
    }
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\pOrvelSynch\\Temp")));
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v1");

    // A project folder with ".." stays one folder below "Dokumente": what lies above is never read.
    testenv::writeFile(os::toHostPath("c:\\TessaroData\\D1\\DokWerte.3db"), "other tenant");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "..\\..");
    if (!temp.empty()) {
        EXPECT_FALSE(fs::exists(os::toHostPath(temp) / "DokWerte.3db"));
    }
}

TEST_F(CloudCopy, AMissingWorkingCopyLeavesTheDocumentAlone) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v1");
}

// A document database of one version: every row carries it.
void makeDatabase(const fs::path& file, int version, int rows = 20000) {
    fs::remove(file);
    db::Connection c;
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing)) << c.lastError();
    ASSERT_TRUE(c.exec("CREATE TABLE JoxPosi (PKEY INTEGER PRIMARY KEY, VERSION INTEGER, POSTXT TEXT)"));
    db::Transaction t(c);
    db::Query insert(c, "INSERT INTO JoxPosi (PKEY, VERSION, POSTXT) VALUES (:N, :V, :T)");
    for (int i = 0; i < rows; ++i)
        ASSERT_TRUE(insert.setParam("N", i).setParam("V", version).setParam("T", std::string(100, 'a' + i % 26)).exec());
    ASSERT_TRUE(t.commit());
}

// The version of a whole database of that many rows; -1 for a torn or mixed one.
int versionOf(const fs::path& file, int rows = 20000) {
    db::Connection c;
    if (!c.openUntrusted(file)) return -1;
    const db::DataSet check = c.select("PRAGMA integrity_check");
    if (!check.ok() || check.rows().empty() || check.rows()[0][0].toString() != "ok") return -1;
    const db::DataSet s = c.select("SELECT count(*), min(VERSION), max(VERSION) FROM JoxPosi");
    if (!s.ok() || s.rows().empty()) return -1;
    const auto& r = s.rows()[0];
    if (r[0].toString() != std::to_string(rows) || r[1].toString() != r[2].toString()) return -1;
    return std::stoi(r[1].toString());
}

// Runs `step` in a child process whose files cannot grow beyond `limit` bytes, as on a full drive;
// the child's exit code.
int withFileLimit(rlim_t limit, const std::function<int()>& step) {
    db::closeIdleConnections();  // no handle of this process is used in the child
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit l{limit, limit};
        setrlimit(RLIMIT_FSIZE, &l);
        _exit(step());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}


// Versions 1 and 2 of a document database in `versions`; version 1 on the drive, copied down.
// Returns the working copy's database.
fs::path versionOneDown(const fs::path& versions) {
    makeDatabase(versions / "1.3db", 1);
    makeDatabase(versions / "2.3db", 2);
    const fs::path doc = os::toHostPath("c:\\TessaroData\\Muster\\Dokumente\\P1\\D1");
    fs::create_directories(doc);
    fs::copy_file(versions / "1.3db", doc / "DokWerte.3db");
    EXPECT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    return os::toHostPath("c:\\pOrvelSynch\\Temp\\D1") / "DokWerte.3db";
}

// The workstation is killed at a random moment after one of its copy backs got through.
TEST_F(CloudCopy, ACopyBackKilledAtAnyMomentLeavesTheSharedDatabaseOldOrNew) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    for (int round = 0; round < 20; ++round) {
        // One workstation leaving the document again and again, each version in turn.
        testenv::ChildProcess leaving([&](testenv::Signals& tell) {
            for (int v = 2;; v = 3 - v) {
                std::error_code ec;
                fs::copy_file(versions / (std::to_string(v) + ".3db"), work, fs::copy_options::overwrite_existing, ec);
                if (JoxPCloud::CopyDocumentBack("D1", "P1").ok) tell.send('s', v);
            }
        });
        ASSERT_TRUE(leaving.started());
        const int finished =
            leaving.killAfter(std::uniform_int_distribution<int>(1, 4)(random), std::chrono::milliseconds(30), random);
        ASSERT_GT(finished, 0) << "no copy back got through, round " << round << ", seed " << seed;
        const int version = versionOf(doc_ / "DokWerte.3db");
        ASSERT_TRUE(version == 1 || version == 2) << "round " << round << ", seed " << seed;
    }
}

// The program stores the open document one transaction at a time, its rollback journal beside the
// working database. Killed at a random moment (in the middle of a store or between two), started
// again and the document opened: what it stored is there and on the drive, told, and both
// databases are whole.
TEST_F(CloudCopy, StoresKilledAtAnyMomentAreThereAtTheReopenAndTheDriveStaysWhole) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    int opened = 1;  // the version the last opening worked on
    for (int round = 0; round < 12; ++round) {
        testenv::ChildProcess storing([&](testenv::Signals& tell) {
            db::Connection c;
            // A small page cache writes the store into the file before its commit, as a large one does.
            if (!c.open(work) || !c.exec("PRAGMA cache_size = 50")) return;
            for (int v = opened + 1;; ++v) {
                if (!c.begin()) return;
                tell.send('b', v);
                if (!c.exec("UPDATE JoxPosi SET VERSION = :V", {{"V", v}}) || !c.commit()) return;
                tell.send('s', v);
            }
        });
        ASSERT_TRUE(storing.started());
        // After a random one of its signals (in a store or between two), and a random while after it.
        int stored = opened;
        storing.killAfter(std::uniform_int_distribution<int>(1, 8)(random), std::chrono::milliseconds(40), random,
                          [&](const testenv::Signal& s) {
                              if (s.what == 's') stored = s.number;
                          });

        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
        ASSERT_TRUE(r.ok) << r.message;
        const int now = versionOf(work);
        const std::string where = "round " + std::to_string(round) + ", stored " + std::to_string(stored) + ", seed " +
                                  std::to_string(seed);
        // A store under way may have committed before the kill.
        ASSERT_TRUE(now == stored || now == stored + 1) << where << ", reopened " << now;
        ASSERT_EQ(versionOf(doc_ / "DokWerte.3db"), now) << where;
        EXPECT_EQ(tells(r.message, "T_98605"), now != opened) << where << ": " << r.message;
        for (const fs::path& folder : {work.parent_path(), doc_})
            for (const auto& e : fs::directory_iterator(folder)) EXPECT_EQ(e.path().filename(), "DokWerte.3db") << where;
        opened = now;
    }
}

// A working database that fails its integrity check never reaches the drive: the leave tells it,
// the next opening puts it aside on this workstation, says where, and works on the drive's version.
TEST_F(CloudCopy, ADamagedWorkingDatabaseIsNeverSentAndIsPutAsideAtTheNextCopyDown) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());
    fs::copy_file(versions / "2.3db", work, fs::copy_options::overwrite_existing);
    {
        std::fstream f(work, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 * 100);
        f << std::string(4096, 'Z');  // a page of the positions overwritten
    }
    ASSERT_EQ(versionOf(work), -1);
    const std::string damaged = testenv::readFile(work);

    const JoxPCloud::CopyResult back = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_FALSE(back.ok);
    EXPECT_TRUE(tells(back.message, "T_98607")) << back.message;
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 1);

    const JoxPCloud::CopyResult down = JoxPCloud::CopyDocumentDown("D1", "P1");
    ASSERT_TRUE(down.ok) << down.message;
    EXPECT_TRUE(tells(down.message, "T_98606")) << down.message;
    EXPECT_FALSE(tells(down.message, "T_98605")) << down.message;
    EXPECT_EQ(versionOf(work), 1);
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 1);
    const size_t at = down.message.find("c:\\pOrvelSynch\\Beiseite\\D1 ");
    ASSERT_NE(at, std::string::npos) << down.message;
    EXPECT_EQ(testenv::readFile(os::toHostPath(down.message.substr(at)) / "DokWerte.3db"), damaged);

    // The next leave sends the whole one, with nothing to tell.
    fs::copy_file(versions / "2.3db", work, fs::copy_options::overwrite_existing);
    const JoxPCloud::CopyResult again = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(again.message, "");
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 2);
}

TEST_F(CloudCopy, AFullDriveKeepsTheOldDatabaseTellsAndCopiesBackAtTheNextCopyDown) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());
    fs::copy_file(versions / "2.3db", work, fs::copy_options::overwrite_existing);

    // The drive takes a megabyte, the database is larger.
    const int told = withFileLimit(1 << 20, [] {
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        return !r.ok && r.message.find("c:\\pOrvelSynch\\Temp\\D1") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(told, 0) << "the failure was not told";
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 1);
    for (const auto& e : fs::directory_iterator(doc_)) EXPECT_EQ(e.path().filename(), "DokWerte.3db");

    // The month's clearing of the working copies keeps the one still owed.
    testenv::writeFile(os::toHostPath("c:\\pOrvelSynch\\Temp\\D2\\DokWerte.3db"), "sent");
    JoxPCloud::RemoveWorkingCopies();
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\pOrvelSynch\\Temp\\D2")));
    EXPECT_EQ(versionOf(work), 2);

    // The working copy is the newest: fetching the document again sends it first, keeps it, tells it.
    const JoxPCloud::CopyResult again = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_TRUE(tells(again.message, "T_98605")) << again.message;
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 2);
    EXPECT_EQ(versionOf(work), 2);
    EXPECT_EQ(again.setAside, "");
}

// A working copy whose stores were never sent (the session was killed) survives the month's
// clearing as one whose copy back is owed does.
TEST_F(CloudCopy, TheMonthsClearingKeepsAWorkingCopyWithStoresNeverSent) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());
    fs::copy_file(versions / "2.3db", work, fs::copy_options::overwrite_existing);
    JoxPCloud::RemoveWorkingCopies();
    EXPECT_EQ(versionOf(work), 2);
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 2);
    JoxPCloud::RemoveWorkingCopies();  // sent: nothing keeps it
    EXPECT_FALSE(fs::exists(work));
}

// Another workstation changed the document while this one could not send its own: the drive takes
// only so much. A set-aside that fails midway leaves nothing; each copy back tried again keeps the
// one set-aside of the other workstation's version; the one that gets through names it.
TEST_F(CloudCopy, ASetAsideIsMadeOncePerVersionAndNoneIsLeftByAFailure) {
    const fs::path versions = testenv::freshDir("versions");
    makeDatabase(versions / "1.3db", 1, 5000);
    makeDatabase(versions / "theirs.3db", 3, 12000);  // about 1.4 MB
    makeDatabase(versions / "mine.3db", 2, 25000);    // about 3 MB
    ASSERT_FALSE(HasFatalFailure());
    fs::create_directories(doc_);
    fs::copy_file(versions / "1.3db", doc_ / "DokWerte.3db");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1\\DokWerte.3db");
    fs::copy_file(versions / "theirs.3db", doc_ / "DokWerte.3db", fs::copy_options::overwrite_existing);
    fs::copy_file(versions / "mine.3db", work, fs::copy_options::overwrite_existing);
    const auto asides = [&] {
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(doc_.parent_path()))
            if (e.path() != doc_) found.push_back(e.path());
        return found;
    };
    const auto leave = [] { return JoxPCloud::CopyDocumentBack("D1", "P1").ok ? 0 : 1; };

    EXPECT_EQ(withFileLimit(1 << 20, leave), 1);  // the set-aside does not fit
    EXPECT_EQ(asides(), std::vector<fs::path>{});
    for (int attempt = 0; attempt < 2; ++attempt) {  // the set-aside fits, our version does not
        EXPECT_EQ(withFileLimit(2 << 20, leave), 1);
        ASSERT_EQ(asides().size(), 1u) << "attempt " << attempt;
    }
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db", 12000), 3);

    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    ASSERT_TRUE(r.ok) << r.message;
    const std::vector<fs::path> kept = asides();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(os::toHostPath(r.setAside), kept[0]);
    EXPECT_TRUE(tells(r.message, "T_98602")) << r.message;
    EXPECT_EQ(versionOf(kept[0] / "DokWerte.3db", 12000), 3);
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db", 25000), 2);
}

// A set-aside killed midway leaves its hidden temporary folder beside the document: a later copy
// back removes it once its writer is gone and nothing in it was written for two minutes. A young
// one, one whose writer still runs and another document's stay.
TEST_F(CloudCopy, ASetAsideLeftByAKilledCopyGoesOnceItsWriterIsGoneAndItIsOld) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(running, 0);
    const auto leftover = [&](const std::string& document, pid_t writer, int n) {
        const fs::path f = doc_.parent_path() / ("." + document + " 2026-12-01 10-00-0" + std::to_string(n) + ".tmp~" +
                                                 std::to_string(writer) + "-1");
        testenv::writeFile(f / "Rapporte" / "R1.txt", "half");
        return f;
    };
    const auto age = [](const fs::path& f) {
        const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(3);
        for (const auto& e : fs::recursive_directory_iterator(f)) fs::last_write_time(e.path(), old);
        fs::last_write_time(f, old);
    };
    const fs::path killed = leftover("D1", gone, 1), young = leftover("D1", gone, 2), alive = leftover("D1", running, 3),
                   other = leftover("D2", gone, 4);
    age(killed);
    age(alive);
    age(other);
    ASSERT_TRUE(JoxPCloud::CopyDocumentBack("D1", "P1").ok);
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(young));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(other));
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    age(young);
    ASSERT_TRUE(JoxPCloud::CopyDocumentBack("D1", "P1").ok);
    EXPECT_FALSE(fs::exists(young));
    EXPECT_FALSE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v1");
}

TEST_F(CloudCopy, AVersionWrittenElsewhereSinceTheCopyDownIsSetAsideAndNamed) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Rapporte" / "R1.txt", "r1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    testenv::writeFile(doc_ / "DokWerte.3db", "theirs");  // the other workstation left the document
    testenv::writeFile(work / "DokWerte.3db", "mine");

    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_NE(r.setAside, "");
    EXPECT_NE(r.message.find(r.setAside), std::string::npos);
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "DokWerte.3db"), "theirs");
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "Rapporte" / "R1.txt"), "r1");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "mine");

    // Our own copy back is no change elsewhere.
    testenv::writeFile(work / "DokWerte.3db", "mine again");
    const JoxPCloud::CopyResult next = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(next.ok);
    EXPECT_EQ(next.setAside, "");
    EXPECT_EQ(next.message, "");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "mine again");
}

// A session killed before it left the document, and meanwhile another workstation left its own
// version: the next opening sends this one's stores first, keeps the other's beside the document
// and tells both.
TEST_F(CloudCopy, StoresNeverSentGoFirstAndTheOtherWorkstationsVersionIsSetAside) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    testenv::writeFile(work / "DokWerte.3db", "mine, never sent");
    testenv::writeFile(doc_ / "DokWerte.3db", "theirs");

    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(tells(r.message, "T_98605")) << r.message;
    EXPECT_TRUE(tells(r.message, "T_98602")) << r.message;
    ASSERT_NE(r.setAside, "");
    EXPECT_NE(r.message.find(r.setAside), std::string::npos) << r.message;
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "DokWerte.3db"), "theirs");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "mine, never sent");
    EXPECT_EQ(testenv::readFile(work / "DokWerte.3db"), "mine, never sent");
    // Opened again, nothing is left to send or to tell.
    const JoxPCloud::CopyResult again = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.message, "");
}

// What only this workstation wrote is no other workstation's version.
TEST_F(CloudCopy, ANewDocumentGoesToItsEmptyFolderWithNothingSetAside) {
    fs::create_directories(doc_);  // made with the document, before its first copy back
    testenv::writeFile(os::toHostPath("c:\\pOrvelSynch\\Temp\\D1\\DokWerte.3db"), "new");
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.setAside, "");
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "new");
    for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1");
}

TEST_F(CloudCopy, AFileWrittenOnTheDriveMeanwhileStaysAndLeavingAgainSetsNothingAside) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Factur_1.xml", "invoice 1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    testenv::writeFile(doc_ / "Factur_1.xml", "invoice 1, printed again");  // the print writes it there
    testenv::writeFile(doc_ / "Factur_2.xml", "invoice 2");
    for (const char* v : {"v2", "v3"}) {
        testenv::writeFile(work / "DokWerte.3db", v);
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        EXPECT_TRUE(r.ok) << v;
        EXPECT_EQ(r.setAside, "") << v;
        EXPECT_EQ(r.message, "") << v;
        EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), v);
        EXPECT_EQ(testenv::readFile(doc_ / "Factur_1.xml"), "invoice 1, printed again") << v;
        EXPECT_EQ(testenv::readFile(doc_ / "Factur_2.xml"), "invoice 2") << v;
    }
    for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1");

    // Another workstation's version of a file sent back is still set aside.
    testenv::writeFile(doc_ / "DokWerte.3db", "theirs");
    testenv::writeFile(work / "DokWerte.3db", "v4");
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    ASSERT_NE(r.setAside, "");
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "DokWerte.3db"), "theirs");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v4");
}

TEST_F(CloudCopy, AMissingDocumentFolderIsToldAndGivesNoWorkingCopy) {
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.path, "");
    EXPECT_NE(r.message, "");
    EXPECT_EQ(JoxPCloud::CopyDocumentToTemp("D1", "P1"), "");
}

}  // namespace
