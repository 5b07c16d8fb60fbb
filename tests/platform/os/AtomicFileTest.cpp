// Files replaced for keeps: the target is the old or the whole new file, and a link lying in wait
// at the target is replaced, never written through.
#include "platform/os/AtomicFile.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(AtomicFile, ACopyReplacesALinkAtTheTargetAndAFailedOneKeepsTheOldFile) {
    const fs::path dir = testenv::freshDir("atomic"), outside = testenv::freshDir("outside") / "victim";
    testenv::writeFile(outside, "keep me");
    testenv::writeFile(dir / "from", std::string(200000, 'n'));
    fs::create_symlink(outside, dir / "to");
    std::string error;
    ASSERT_TRUE(os::copyFileAtomically(dir / "from", dir / "to", error)) << error;
    EXPECT_FALSE(fs::is_symlink(dir / "to"));
    EXPECT_EQ(testenv::readFile(dir / "to"), std::string(200000, 'n'));
    EXPECT_EQ(testenv::readFile(outside), "keep me");

    testenv::writeFile(dir / "old", "old");
    EXPECT_FALSE(os::copyFileAtomically(dir / "missing", dir / "old", error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_EQ(testenv::readFile(dir / "old"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);  // no temporary left
}

TEST(AtomicFile, WritesReplaceALinkAtTheTargetAndAFailedOneKeepsTheOldFile) {
    using Write = bool (*)(const fs::path&, std::string_view, std::string&);
    for (const Write write : {Write{os::writeFileAtomically}, Write{os::writeTransientFile}}) {
        const fs::path dir = testenv::freshDir("atomic-write"), outside = testenv::freshDir("outside-write") / "victim";
        testenv::writeFile(outside, "keep me");
        fs::create_symlink(outside, dir / "to");
        std::string error;
        ASSERT_TRUE(write(dir / "to", "new", error)) << error;
        EXPECT_FALSE(fs::is_symlink(dir / "to"));
        EXPECT_EQ(testenv::readFile(dir / "to"), "new");
        EXPECT_EQ(testenv::readFile(outside), "keep me");
        // A folder that is not there: the write fails and tells so.
        EXPECT_FALSE(write(dir / "missing" / "to", "x", error));
        EXPECT_NE(error.find("missing"), std::string::npos) << error;
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary left
    }
}

}  // namespace
