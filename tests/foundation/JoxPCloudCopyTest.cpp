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

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>

namespace {

namespace fs = std::filesystem;

// A document database that holds one text: the version's name.
void tinyDatabase(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    db::closeIdleConnections();
    fs::remove(file);
    db::Connection c;
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing)) << c.lastError();
    ASSERT_TRUE(c.exec("CREATE TABLE V (T TEXT)"));
    ASSERT_TRUE(c.exec("INSERT INTO V VALUES (?1)", {{1, text}}));
    c.close();
    db::closeIdleConnections();
}

// The text of such a database; what failed in angle brackets.
std::string textOf(const fs::path& file) {
    db::Connection c;
    if (!c.openUntrusted(file)) return "<" + c.lastError() + ">";
    const db::DataSet d = c.select("SELECT T FROM V");
    return d.ok() && !d.rows().empty() ? d.rows()[0][0].toString() : "<none>";
}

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
        shared_ = os::toHostPath("c:\\TessaroData");
        stations_ = testenv::freshDir("stations");
    }
    // Runs `step` as the workstation `name`: a drive c: of its own (its working copies and notes),
    // with the tenant's data folder that all share.
    template <class F>
    void as(const std::string& name, F&& step) {
        const fs::path c = stations_ / name / "c";
        if (!fs::exists(c)) {
            fs::create_directories(c);
            fs::create_directory_symlink(shared_, c / "TessaroData");
        }
        testenv::ScopedEnv drives("RUDUD_DRIVES", (stations_ / name).string());
        db::closeIdleConnections();
        step();
        db::closeIdleConnections();
    }
    static fs::path work() { return os::toHostPath("c:\\pOrvelSynch\\Temp\\D1\\DokWerte.3db"); }
    // The versions set aside beside the document: their texts.
    std::vector<std::string> setAsideTexts() const {
        std::vector<std::string> found;
        for (const auto& e : fs::directory_iterator(doc_.parent_path()))
            if (e.path() != doc_ && e.path().filename().string()[0] != '.') found.push_back(textOf(e.path() / "DokWerte.3db"));
        std::sort(found.begin(), found.end());
        return found;
    }
    static constexpr std::pair<const char*, const char*> kTold[] = {
        {"T_98600", "not sent:"},    {"T_98601", "not fetched:"},      {"T_98602", "theirs set aside:"},
        {"T_98603", "yours is newest"}, {"T_98605", "unsent work sent"}, {"T_98606", "damaged, put aside:"},
        {"T_98607", "damaged, not sent:"}, {"T_98610", "yours set aside elsewhere:"},
        {"T_98611", "unsent set aside, theirs stays:"}};
    static bool tells(const std::string& message, const char* key) {
        for (const auto& [k, said] : kTold)
            if (std::string(k) == key) return message.find(said) != std::string::npos;
        return false;
    }
    fs::path doc_, shared_, stations_;
};

TEST_F(CloudCopy, SharedDatabasesGoToTheLocalFolderOfTheTenant) {
    tinyDatabase(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db"), "index");
    tinyDatabase(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Projekt.3db"), "projects");
    tinyDatabase(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db"), "stale");
    JoxPCloud::CopyDatabases("Muster");
    EXPECT_EQ(textOf(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db")), "index");
    EXPECT_EQ(textOf(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Projekt.3db")), "projects");
}

// The shared databases are databases by their names: an emptied, a cut or an overwritten one on the
// drive leaves the local copy as it was.
TEST_F(CloudCopy, ASharedDatabaseThatIsNoDatabaseKeepsTheLocalCopy) {
    const fs::path shared = os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db");
    const fs::path local = os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db");
    for (const std::string& bad : {std::string(), std::string("0123456789"), std::string(65536, 'x')}) {
        tinyDatabase(local, "local");
        testenv::writeFile(shared, bad);
        JoxPCloud::CopyDatabases("Muster");
        EXPECT_EQ(textOf(local), "local") << bad.size() << " bytes";
    }
}

// A link placed under the side file's name is replaced, not followed: what it points at stays.
TEST_F(CloudCopy, ALinkInPlaceOfTheSideFileIsNotFollowed) {
    tinyDatabase(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db"), "index");
    const fs::path victim = testenv::freshDir("victim") / "keep.txt";
    testenv::writeFile(victim, "mine");
    const fs::path local = os::toHostPath("c:\\TempLocalSqlDB\\Muster");
    fs::create_directories(local);
    fs::create_symlink(victim, local / "Doku.3db.new~");
    JoxPCloud::CopyDatabases("Muster");
    EXPECT_EQ(testenv::readFile(victim), "mine");
    EXPECT_EQ(textOf(local / "Doku.3db"), "index");
}

TEST_F(CloudCopy, ADocumentGoesToItsWorkingCopyAndComesBack) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Bilder" / "logo.png", "png");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "P1");
    EXPECT_EQ(temp, "c:\\pOrvelSynch\\Temp\\D1");
    const fs::path work = os::toHostPath(temp);
    EXPECT_EQ(textOf(work / "DokWerte.3db"), "v1");
    EXPECT_EQ(testenv::readFile(work / "Bilder" / "logo.png"), "png");

    tinyDatabase(work / "DokWerte.3db", "v2");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "v2");
    EXPECT_EQ(testenv::readFile(doc_ / "Bilder" / "logo.png"), "png");
}

TEST_F(CloudCopy, NamesThatWouldLeaveTheirFolderCopyNothing) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    for (const char* alias : {"..", "D1\\..\\..", "a/b", ""}) {
        EXPECT_EQ(JoxPCloud::CopyDocumentToTemp(alias, "P1"), "") << alias;
        JoxPCloud::CopyDocumentFromTemp(alias, "P1");
    }
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\pOrvelSynch\\Temp")));
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "v1");

    // A project folder with ".." stays one folder below "Dokumente": what lies above is never read.
    testenv::writeFile(os::toHostPath("c:\\TessaroData\\D1\\DokWerte.3db"), "other tenant");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "..\\..");
    if (!temp.empty()) {
        EXPECT_FALSE(fs::exists(os::toHostPath(temp) / "DokWerte.3db"));
    }
}

TEST_F(CloudCopy, AMissingWorkingCopyLeavesTheDocumentAlone) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "v1");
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

// Version 1 (5000 rows) copied down; then the working copy holds version 2 (25000 rows, about 3 MB)
// and the drive another workstation's version 3 of `theirs` rows. Returns the working database.
fs::path mineAndTheirs(int theirs) {
    const fs::path versions = testenv::freshDir("versions");
    makeDatabase(versions / "1.3db", 1, 5000);
    makeDatabase(versions / "theirs.3db", 3, theirs);
    makeDatabase(versions / "mine.3db", 2, 25000);
    const fs::path doc = os::toHostPath("c:\\TessaroData\\Muster\\Dokumente\\P1\\D1");
    fs::create_directories(doc);
    fs::copy_file(versions / "1.3db", doc / "DokWerte.3db");
    EXPECT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1\\DokWerte.3db");
    fs::copy_file(versions / "theirs.3db", doc / "DokWerte.3db", fs::copy_options::overwrite_existing);
    fs::copy_file(versions / "mine.3db", work, fs::copy_options::overwrite_existing);
    return work;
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

// A working database emptied, cut to 10 bytes or overwritten with garbage (none begins as an SQLite
// database does) is never sent, found by its name: the leave tells it, and the next opening (after
// a kill, say) puts it aside, says where and works on the drive's version, which stays as it was.
TEST_F(CloudCopy, AWorkingDatabaseThatIsNoDatabaseIsNeverSent) {
    for (const std::string& bad : {std::string(), std::string("0123456789"), std::string(65536, 'x')}) {
        const std::string what = std::to_string(bad.size()) + " bytes";
        fs::remove_all(os::toHostPath("c:\\pOrvelSynch"));
        tinyDatabase(doc_ / "DokWerte.3db", "drive");
        const std::string drive = testenv::readFile(doc_ / "DokWerte.3db");
        ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok) << what;
        testenv::writeFile(work(), bad);

        const JoxPCloud::CopyResult back = JoxPCloud::CopyDocumentBack("D1", "P1");
        EXPECT_FALSE(back.ok) << what;
        EXPECT_TRUE(tells(back.message, "T_98607")) << what << ": " << back.message;
        EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), drive) << what;

        const JoxPCloud::CopyResult down = JoxPCloud::CopyDocumentDown("D1", "P1");
        EXPECT_TRUE(down.ok) << what << ": " << down.message;
        EXPECT_TRUE(tells(down.message, "T_98606")) << what << ": " << down.message;
        EXPECT_FALSE(tells(down.message, "T_98605")) << what << ": " << down.message;
        EXPECT_EQ(textOf(work()), "drive") << what;
        EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), drive) << what;
        const size_t at = down.message.find("c:\\pOrvelSynch\\Beiseite\\D1 ");
        ASSERT_NE(at, std::string::npos) << down.message;
        EXPECT_EQ(testenv::readFile(os::toHostPath(down.message.substr(at)) / "DokWerte.3db"), bad) << what;
        for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1") << what;
    }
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
    const fs::path work = mineAndTheirs(12000);  // theirs about 1.4 MB
    ASSERT_FALSE(HasFatalFailure());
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
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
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
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "v1");
}

TEST_F(CloudCopy, AVersionWrittenElsewhereSinceTheCopyDownIsSetAsideAndNamed) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Rapporte" / "R1.txt", "r1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    tinyDatabase(doc_ / "DokWerte.3db", "theirs");  // the other workstation left the document
    tinyDatabase(work / "DokWerte.3db", "mine");

    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    ASSERT_TRUE(r.ok) << r.message;
    ASSERT_NE(r.setAside, "");
    EXPECT_NE(r.message.find(r.setAside), std::string::npos);
    EXPECT_EQ(textOf(os::toHostPath(r.setAside) / "DokWerte.3db"), "theirs");
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "Rapporte" / "R1.txt"), "r1");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "mine");

    // Our own copy back is no change elsewhere.
    tinyDatabase(work / "DokWerte.3db", "mine again");
    const JoxPCloud::CopyResult next = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(next.ok);
    EXPECT_EQ(next.setAside, "");
    EXPECT_EQ(next.message, "");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "mine again");
}

// A session killed before it left the document, and meanwhile another workstation left its own
// version: that version stays in force. This one's stores are kept beside the document on the
// drive and told with the folder; nothing of them stays in the working copy.
TEST_F(CloudCopy, StoresNeverSentAreSetAsideWhenTheDriveReceivedAnotherVersionMeanwhile) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    tinyDatabase(work / "DokWerte.3db", "mine, never sent");
    testenv::writeFile(work / "Rapporte" / "R9.txt", "mine too");
    tinyDatabase(doc_ / "DokWerte.3db", "theirs");

    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(tells(r.message, "T_98611")) << r.message;
    EXPECT_FALSE(tells(r.message, "T_98605")) << r.message;
    EXPECT_FALSE(tells(r.message, "T_98602")) << r.message;
    ASSERT_NE(r.setAside, "");
    EXPECT_NE(r.message.find(r.setAside), std::string::npos) << r.message;
    EXPECT_EQ(os::toHostPath(r.setAside).parent_path(), doc_.parent_path());
    EXPECT_EQ(textOf(os::toHostPath(r.setAside) / "DokWerte.3db"), "mine, never sent");
    EXPECT_EQ(testenv::readFile(os::toHostPath(r.setAside) / "Rapporte" / "R9.txt"), "mine too");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "theirs");
    EXPECT_EQ(textOf(work / "DokWerte.3db"), "theirs");
    EXPECT_FALSE(fs::exists(work / "Rapporte" / "R9.txt"));
    // Opened and left again, nothing is left to send, to set aside or to tell.
    const JoxPCloud::CopyResult again = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.message, "");
    const JoxPCloud::CopyResult left = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(left.ok);
    EXPECT_EQ(left.setAside, "");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "theirs");
}

// When the drive takes no set-aside of the unsent stores, they are kept on this workstation and
// told with that folder; the drive's version stays in force all the same.
TEST_F(CloudCopy, StoresNeverSentThatTheDriveCannotTakeAreSetAsideOnThisWorkstation) {
    const fs::path work = mineAndTheirs(5000);  // theirs about 0.6 MB
    ASSERT_FALSE(HasFatalFailure());
    const int told = withFileLimit(1 << 20, [] {
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
        return r.ok && tells(r.message, "T_98611") && r.message.find("c:\\pOrvelSynch\\Beiseite\\D1 ") != std::string::npos ? 0 : 1;
    });
    EXPECT_EQ(told, 0);
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db", 5000), 3);
    EXPECT_EQ(versionOf(work, 5000), 3);
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(os::toHostPath("c:\\pOrvelSynch\\Beiseite"))) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(versionOf(kept[0] / "DokWerte.3db", 25000), 2);
    for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1");
}

// A and B work on the same version; A leaves first, B last. B's version is in force and A's is set
// aside beside it: B hears of it at its leave, A at its next opening of the document, once. A
// version only followed by one based on it tells nothing.
TEST_F(CloudCopy, TheAuthorOfAVersionSetAsideElsewhereIsToldAtItsNextOpening) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    for (const char* station : {"A", "B"}) as(station, [] { ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok); });
    as("A", [] {
        tinyDatabase(work(), "80");
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.message, "");
    });
    std::string aside;
    as("B", [&] {
        tinyDatabase(work(), "90");
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        EXPECT_TRUE(tells(r.message, "T_98602")) << r.message;
        aside = r.setAside;
    });
    ASSERT_NE(aside, "");
    EXPECT_EQ(textOf(os::toHostPath(aside) / "DokWerte.3db"), "80");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "90");
    as("A", [&] {
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(tells(r.message, "T_98610")) << r.message;
        EXPECT_NE(r.message.find(aside), std::string::npos) << r.message;
        EXPECT_EQ(textOf(work()), "90");
        EXPECT_EQ(JoxPCloud::CopyDocumentDown("D1", "P1").message, "");
    });
    as("B", [] { EXPECT_EQ(JoxPCloud::CopyDocumentDown("D1", "P1").message, ""); });

    // B's next version, and A's based on it: B's is followed, not set aside.
    as("B", [] {
        tinyDatabase(work(), "95");
        EXPECT_EQ(JoxPCloud::CopyDocumentBack("D1", "P1").message, "");
    });
    as("A", [] {
        EXPECT_EQ(JoxPCloud::CopyDocumentDown("D1", "P1").message, "");
        tinyDatabase(work(), "100");
        EXPECT_EQ(JoxPCloud::CopyDocumentBack("D1", "P1").message, "");
    });
    as("B", [] { EXPECT_EQ(JoxPCloud::CopyDocumentDown("D1", "P1").message, ""); });
    EXPECT_EQ(setAsideTexts(), std::vector<std::string>{"80"});
}

// A is killed with 77 not sent; B opens, types 60 and leaves; A starts again. B's 60 stays in force,
// A's 77 is set aside and A is told with the folder; B hears nothing, then or later.
TEST_F(CloudCopy, UnsentWorkOfAKilledWorkstationGivesWayToTheVersionLeftSince) {
    tinyDatabase(doc_ / "DokWerte.3db", "50");
    as("A", [] {
        ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
        tinyDatabase(work(), "77");  // stored, and killed
    });
    as("B", [] {
        ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
        tinyDatabase(work(), "60");
        EXPECT_EQ(JoxPCloud::CopyDocumentBack("D1", "P1").message, "");
    });
    as("A", [&] {
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(tells(r.message, "T_98611")) << r.message;
        EXPECT_FALSE(tells(r.message, "T_98605")) << r.message;
        ASSERT_NE(r.setAside, "");
        EXPECT_NE(r.message.find(r.setAside), std::string::npos) << r.message;
        EXPECT_EQ(textOf(os::toHostPath(r.setAside) / "DokWerte.3db"), "77");
        EXPECT_EQ(textOf(work()), "60");
        EXPECT_TRUE(JoxPCloud::CopyDocumentBack("D1", "P1").ok);
    });
    as("B", [] { EXPECT_EQ(JoxPCloud::CopyDocumentDown("D1", "P1").message, ""); });
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "60");
    EXPECT_EQ(setAsideTexts(), std::vector<std::string>{"77"});
}

// Workstations that leave the same document at the same moment: each version of the drive's that
// one of them sets aside is set aside once.
TEST_F(CloudCopy, WorkstationsLeavingAtOnceSetEachVersionAsideOnce) {
    constexpr int kStations = 6;
    for (int round = 0; round < 5; ++round) {
        tinyDatabase(doc_ / "DokWerte.3db", "base " + std::to_string(round));
        for (const auto& e : fs::directory_iterator(doc_.parent_path()))
            if (e.path() != doc_) fs::remove_all(e.path());
        for (int i = 0; i < kStations; ++i)
            as("W" + std::to_string(i), [&] {
                ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
                tinyDatabase(work(), "W" + std::to_string(i) + " " + std::to_string(round));
            });
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        db::closeIdleConnections();
        std::vector<pid_t> leaving;
        for (int i = 0; i < kStations; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(go[1]);
                char c;
                (void)::read(go[0], &c, 1);  // all start when the parent lets go
                bool ok = false;
                as("W" + std::to_string(i), [&] { ok = JoxPCloud::CopyDocumentBack("D1", "P1").ok; });
                ::_exit(ok ? 0 : 1);
            }
            leaving.push_back(pid);
        }
        ::close(go[0]);
        ::close(go[1]);
        for (const pid_t pid : leaving) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        const std::vector<std::string> asides = setAsideTexts();
        EXPECT_EQ(std::adjacent_find(asides.begin(), asides.end()), asides.end())
            << "round " << round << ": " << ::testing::PrintToString(asides);
        for (const std::string& t : asides) EXPECT_EQ(t[0], 'W') << t;
    }
}

// What only this workstation wrote is no other workstation's version.
TEST_F(CloudCopy, ANewDocumentGoesToItsEmptyFolderWithNothingSetAside) {
    fs::create_directories(doc_);  // made with the document, before its first copy back
    tinyDatabase(os::toHostPath("c:\\pOrvelSynch\\Temp\\D1\\DokWerte.3db"), "new");
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.setAside, "");
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "new");
    for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1");
}

TEST_F(CloudCopy, AFileWrittenOnTheDriveMeanwhileStaysAndLeavingAgainSetsNothingAside) {
    tinyDatabase(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Factur_1.xml", "invoice 1");
    ASSERT_TRUE(JoxPCloud::CopyDocumentDown("D1", "P1").ok);
    const fs::path work = os::toHostPath("c:\\pOrvelSynch\\Temp\\D1");
    testenv::writeFile(doc_ / "Factur_1.xml", "invoice 1, printed again");  // the print writes it there
    testenv::writeFile(doc_ / "Factur_2.xml", "invoice 2");
    for (const char* v : {"v2", "v3"}) {
        tinyDatabase(work / "DokWerte.3db", v);
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        EXPECT_TRUE(r.ok) << v;
        EXPECT_EQ(r.setAside, "") << v;
        EXPECT_EQ(r.message, "") << v;
        EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), v);
        EXPECT_EQ(testenv::readFile(doc_ / "Factur_1.xml"), "invoice 1, printed again") << v;
        EXPECT_EQ(testenv::readFile(doc_ / "Factur_2.xml"), "invoice 2") << v;
    }
    for (const auto& e : fs::directory_iterator(doc_.parent_path())) EXPECT_EQ(e.path().filename(), "D1");

    // Another workstation's version of a file sent back is still set aside.
    tinyDatabase(doc_ / "DokWerte.3db", "theirs");
    tinyDatabase(work / "DokWerte.3db", "v4");
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
    ASSERT_NE(r.setAside, "");
    EXPECT_EQ(textOf(os::toHostPath(r.setAside) / "DokWerte.3db"), "theirs");
    EXPECT_EQ(textOf(doc_ / "DokWerte.3db"), "v4");
}

TEST_F(CloudCopy, AMissingDocumentFolderIsToldAndGivesNoWorkingCopy) {
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.path, "");
    EXPECT_NE(r.message, "");
    EXPECT_EQ(JoxPCloud::CopyDocumentToTemp("D1", "P1"), "");
}

}  // namespace
