// A document store written in one transaction per save: a writer killed at any moment leaves the
// old or the new content whole, and the file passes the integrity check.
#include "platform/db/Connection.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 3000;

// One save of a document's values: every row replaced by the given version.
bool saveVersion(db::Connection& c, int version)
{
    db::Transaction t(c);
    if (!t.ok() || !c.exec("DELETE FROM DokWerte")) return false;
    db::Query insert(c, "INSERT INTO DokWerte (Nr, Version, Text) VALUES (:N, :V, :T)");
    for (int i = 0; i < kRows; ++i) {
        insert.setParam("N", i).setParam("V", version).setParam("T", "Position " + std::to_string(i) + std::string(80, 'p'));
        if (!insert.exec()) return false;
    }
    return t.commit();
}

}  // namespace

TEST(DbKilledWriter, OldOrNewContentSurvivesAKill)
{
    const fs::path file = testenv::freshDir("kill") / "DokWerte.3db";
    {
        db::Connection c;
        ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing)) << c.lastError();
        ASSERT_TRUE(c.exec("CREATE TABLE DokWerte (Nr INTEGER PRIMARY KEY, Version INTEGER, Text TEXT)"));
        ASSERT_TRUE(saveVersion(c, 0)) << c.lastError();
    }
    int lastVersion = 0, advanced = 0;
    for (int round = 0; round < 10; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            db::Connection c;
            if (!c.open(file)) _exit(3);
            for (int v = (round + 1) * 1000;; ++v) saveVersion(c, v);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 15 * round));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer could not start";

        db::Connection c;   // the hot journal of the killed writer is rolled back on open
        ASSERT_TRUE(c.openUntrusted(file)) << "round " << round << ": " << c.lastError();
        const db::DataSet s = c.select("SELECT count(*) AS N, min(Version) AS Lo, max(Version) AS Hi FROM DokWerte");
        ASSERT_TRUE(s.ok()) << c.lastError();
        EXPECT_EQ(s.fieldByName("N").asInteger(), kRows) << "round " << round;
        EXPECT_EQ(s.fieldByName("Lo").asInteger(), s.fieldByName("Hi").asInteger()) << "round " << round;
        const int version = int(s.fieldByName("Hi").asInteger());
        advanced += version != lastVersion;
        lastVersion = version;
    }
    EXPECT_GT(advanced, 0);   // some saves did get through
}
