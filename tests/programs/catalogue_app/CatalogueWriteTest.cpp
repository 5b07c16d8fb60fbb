// The app catalogue file is replaced whole: a write that is killed half-way or that cannot finish
// leaves the old file as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "TestEnv.h"
#include "platform/os/AtomicFile.h"
#include "programs/catalogue_app/CatalogueFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::vector<std::string>> rows(const std::string& mark, int count) {
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> cells(brisolt::kColumns, mark);
        cells[1] = "A" + std::to_string(i);
        out.push_back(cells);
    }
    return out;
}

}  // namespace

TEST(CatalogueWrite, KilledWriterLeavesTheOldOrTheNewFileWhole) {
    const fs::path file = testenv::freshDir("kill") / "Katalog.csv";
    const auto oldRows = rows("alt", 3000), newRows = rows("neu", 4000);
    const std::string oldText = brisolt::CatalogueFileText("K", "Katalog", oldRows);
    const std::string newText = brisolt::CatalogueFileText("K", "Katalog", newRows);
    std::string error;
    ASSERT_TRUE(brisolt::WriteCatalogueFile(file, "K", "Katalog", oldRows, error)) << error;
    // Rounds of growing length kill the writer anywhere in its work; the last one waits until it has
    // got through at least once (on a busy machine a write with its syncs can take long).
    const int rounds = 12;
    bool sawNew = false;
    for (int round = 0; round <= rounds; ++round) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = 0;; ++i) {
                std::string e;
                brisolt::WriteCatalogueFile(file, "K", "Katalog", i % 2 ? oldRows : newRows, e);
            }
        }
        if (round < rounds) {
            std::this_thread::sleep_for(std::chrono::milliseconds(3 + 25 * round));
        } else {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!sawNew && std::chrono::steady_clock::now() < until) {
                sawNew = testenv::readFile(file) == newText;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        }
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string now = testenv::readFile(file);
        ASSERT_TRUE(now == oldText || now == newText) << "round " << round << ": " << now.size() << " bytes";
        sawNew = sawNew || now == newText;
    }
    EXPECT_TRUE(sawNew);   // the writer did get through
}

TEST(CatalogueWrite, FailedWriteKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    // The rename cannot replace a folder of that name: the write fails and cleans up after itself.
    const fs::path dir = testenv::freshDir("blocked");
    const fs::path file = dir / "Katalog.csv";
    fs::create_directories(file / "inhalt");
    std::string error;
    EXPECT_FALSE(brisolt::WriteCatalogueFile(file, "K", "Neu", rows("neu", 3), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(file / "inhalt"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    EXPECT_FALSE(brisolt::WriteCatalogueFile(dir / "fehlt" / "Katalog.csv", "K", "Neu", rows("neu", 3), error));
}

TEST(CatalogueWrite, LinkWhereTheFileGoesIsReplacedNotFollowed) {
    // A link planted at the target name must not redirect the write into another file.
    const fs::path dir = testenv::freshDir("link");
    const fs::path victim = dir / "victim.txt", file = dir / "Katalog.csv";
    {
        std::string e;
        ASSERT_TRUE(os::writeFileAtomically(victim, "unberührt", e)) << e;
    }
    fs::create_symlink(victim, file);
    std::string error;
    ASSERT_TRUE(brisolt::WriteCatalogueFile(file, "K", "Katalog", rows("neu", 2), error)) << error;
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(testenv::readFile(victim), "unberührt");
    EXPECT_EQ(testenv::readFile(file), brisolt::CatalogueFileText("K", "Katalog", rows("neu", 2)));
}
