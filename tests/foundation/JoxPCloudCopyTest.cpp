// The copies between the cloud drive, the local database folder and a document's working copy.
#include "TenantFixture.h"
#include "foundation/JoxPCloud.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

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

// The version of a whole database; -1 for a torn or mixed one.
int versionOf(const fs::path& file) {
    db::Connection c;
    if (!c.openUntrusted(file)) return -1;
    const db::DataSet check = c.select("PRAGMA integrity_check");
    if (!check.ok() || check.rows().empty() || check.rows()[0][0].toString() != "ok") return -1;
    const db::DataSet s = c.select("SELECT count(*), min(VERSION), max(VERSION) FROM JoxPosi");
    if (!s.ok() || s.rows().empty()) return -1;
    const auto& r = s.rows()[0];
    if (r[0].toString() != "20000" || r[1].toString() != r[2].toString()) return -1;
    return std::stoi(r[1].toString());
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

TEST_F(CloudCopy, ACopyBackKilledAtAnyMomentLeavesTheSharedDatabaseOldOrNew) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::set<int> seen;
    for (int round = 0; round < 20; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {  // one workstation leaving the document again and again
            for (int v = 1;; v = 3 - v) {
                std::error_code ec;
                fs::copy_file(versions / (std::to_string(v) + ".3db"), work, fs::copy_options::overwrite_existing, ec);
                JoxPCloud::CopyDocumentBack("D1", "P1");
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(5, 120)(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const int version = versionOf(doc_ / "DokWerte.3db");
        ASSERT_TRUE(version == 1 || version == 2) << "round " << round << ", seed " << seed;
        seen.insert(version);
    }
    EXPECT_TRUE(seen.count(2)) << "no copy back got through, seed " << seed;
}

TEST_F(CloudCopy, AFullDriveKeepsTheOldDatabaseTellsAndCopiesBackAtTheNextCopyDown) {
    const fs::path versions = testenv::freshDir("versions"), work = versionOneDown(versions);
    ASSERT_FALSE(HasFatalFailure());
    fs::copy_file(versions / "2.3db", work, fs::copy_options::overwrite_existing);

    // The drive takes a megabyte, the database is larger.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack("D1", "P1");
        _exit(!r.ok && r.message.find("c:\\pOrvelSynch\\Temp\\D1") != std::string::npos ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failure was not told";
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 1);
    for (const auto& e : fs::directory_iterator(doc_)) EXPECT_EQ(e.path().filename(), "DokWerte.3db");

    // The month's clearing of the working copies keeps the one still owed.
    testenv::writeFile(os::toHostPath("c:\\pOrvelSynch\\Temp\\D2\\DokWerte.3db"), "sent");
    JoxPCloud::RemoveWorkingCopies();
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\pOrvelSynch\\Temp\\D2")));
    EXPECT_EQ(versionOf(work), 2);

    // The working copy is the newest: fetching the document again sends it first, keeps it.
    const JoxPCloud::CopyResult again = JoxPCloud::CopyDocumentDown("D1", "P1");
    EXPECT_TRUE(again.ok) << again.message;
    EXPECT_EQ(versionOf(doc_ / "DokWerte.3db"), 2);
    EXPECT_EQ(versionOf(work), 2);
    EXPECT_EQ(again.setAside, "");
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
