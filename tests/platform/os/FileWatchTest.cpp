/*
 * Checks that a file watch reports a change once and then stays quiet until the next one. Each
 * call to changed() uses up what happened before it, so the order of writes and calls is what is
 * tested. A folder that does not exist cannot be watched, and there every call answers true.
 */
#include "platform/os/AtomicFile.h"
#include "platform/os/FileWatch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    // Clears what an earlier run may have left under the same fixed name.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

}  // namespace

TEST(FileWatchTest, EveryKindOfChangeIsSeenAndNothingElse) {
    const fs::path dir = freshFolder("filewatch");
    const fs::path file = dir / "Settings.jox";
    std::ofstream(file) << "a";
    os::FileWatch w;
    w.watch({file});
    EXPECT_TRUE(w.changed());  // the first look always reads
    EXPECT_FALSE(w.changed());

    std::ofstream(dir / "other.txt") << "x";  // a neighbour does not count
    EXPECT_FALSE(w.changed());

    std::ofstream(file, std::ios::app) << "b";
    EXPECT_TRUE(w.changed());
    EXPECT_FALSE(w.changed());

    std::string error;
    // The rename puts a different file under the old name, so a watch bound to the old file itself
    // would miss this and later changes.
    ASSERT_TRUE(os::writeFileAtomically(file, "c", error)) << error;  // replaced by a rename
    EXPECT_TRUE(w.changed());
    EXPECT_FALSE(w.changed());

    fs::remove(file);
    EXPECT_TRUE(w.changed());
}

TEST(FileWatchTest, AMissingFolderAlwaysCountsAsChangedUntilItExists) {
    const fs::path dir = fs::temp_directory_path() / "filewatch-missing";
    fs::remove_all(dir);
    os::FileWatch w;
    w.watch({dir / "Settings.jox"});
    EXPECT_TRUE(w.changed());
    EXPECT_TRUE(w.changed());
    fs::create_directories(dir);
    // This call still answers true and starts the watch as well; only the one after it can be
    // quiet.
    EXPECT_TRUE(w.changed());  // watching from now on
    EXPECT_FALSE(w.changed());
    std::ofstream(dir / "Settings.jox") << "a";
    EXPECT_TRUE(w.changed());

    fs::remove_all(dir);  // the folder itself goes
    EXPECT_TRUE(w.changed());
    EXPECT_TRUE(w.changed());
}
