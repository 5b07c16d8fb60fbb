// Profile files shared with other processes: a parsed copy is reused only while the file is the
// same, writes of two programs lose nothing, and a killed writer leaves the old or the new file.
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

#include "TestEnv.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using ini::IniFile;

namespace {

// Runs fn in a child process (the other program) and returns its exit code.
int inChild(const std::function<int()>& fn) {
    // The child leaves by _exit, so the exit handlers and output buffers it inherited from the
    // test program do not run a second time. Checks made in the child would not reach the parent;
    // only the exit code does.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(fn());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // 98 stands for a child that a signal ended, and differs from the codes the callbacks return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

// Overwrites the file's bytes in place (same inode), as an editor without rename would.
int overwriteInPlace(const fs::path& p, const std::string& bytes, bool keepTimes) {
    // Read before the open, because O_TRUNC already changes the modification time.
    struct stat before {};
    if (::stat(p.c_str(), &before) != 0) return 1;
    const int fd = ::open(p.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0) return 2;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (keepTimes) {
        // Set after the write, which would otherwise move the modification time again. The inode's
        // change time cannot be put back this way: futimens itself updates it.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ::futimens(fd, times);
    }
    ::close(fd);
    return ok ? 0 : 3;
}

TEST(IniFileSharing, ChangeByAnotherProcessIsSeenAtTheNextRead) {
    struct Case {
        const char* what;
        std::function<int(const fs::path&, const std::string&)> change;
    };
    // Both texts have the same length, so the size never gives a change away. The second case also
    // hides the modification time, and the third brings in another inode.
    const Case cases[] = {
        {"in place, same size, at once", [](const fs::path& p, const std::string& b) { return overwriteInPlace(p, b, false); }},
        {"in place, same size, modification time put back",
         [](const fs::path& p, const std::string& b) { return overwriteInPlace(p, b, true); }},
        {"new file renamed over", [](const fs::path& p, const std::string& b) {
             const fs::path tmp = p.string() + ".new";
             testenv::writeFile(tmp, b);
             return ::rename(tmp.c_str(), p.c_str()) == 0 ? 0 : 1;
         }},
    };
    for (const auto& c : cases) {
        const fs::path p = testenv::freshDir("share") / "s.ini";
        testenv::writeFile(p, "[A]\r\nk=old\r\n");
        // Old enough that the parsed copy is trusted, so the reads below come from the shared copy.
        const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), old, 0);
        // utimensat can age the modification time but sets the change time to now, so that one can
        // only grow old by waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the change time, too
        IniFile f(p);
        EXPECT_EQ(f.readString("A", "k", ""), "old") << c.what;
        const auto first = f.document();
        // This compares pointers, not contents: the very same parsed object has to come back.
        EXPECT_EQ(f.document(), first) << c.what << ": an unchanged file is parsed once";
        // The change is made in another process, so nothing kept in this one can announce it to
        // the reader.
        ASSERT_EQ(inChild([&] { return c.change(p, "[A]\r\nk=new\r\n"); }), 0) << c.what;
        EXPECT_EQ(f.readString("A", "k", ""), "new") << c.what;
    }
}

TEST(IniFileSharing, RepeatedWritesWithinOneClockTickAreAllSeen) {
    const fs::path p = testenv::freshDir("share") / "tick.ini";
    IniFile f(p);
    // Without a pause between rounds, several writes may carry the same time stamp. A reader that
    // compared only time and size would then return the digit of an earlier round.
    for (int i = 0; i < 50; ++i) {
        const std::string v = std::to_string(i % 10);  // always the same size
        ASSERT_EQ(inChild([&] {
            testenv::writeFile(p, "[A]\r\nk=" + v + "\r\n");
            return 0;
        }), 0);
        ASSERT_EQ(f.readString("A", "k", ""), v) << i;
    }
}

TEST(IniFileSharing, OwnWritesAreSeenByTheNextRead) {
    const fs::path p = testenv::freshDir("share") / "own.ini";
    // Two accessors on one path: what one writes or deletes, the other must see without being
    // told.
    IniFile a(p), b(p);
    for (int i = 0; i < 20; ++i) {
        a.writeString("A", "k", std::to_string(i));
        EXPECT_EQ(b.readString("A", "k", ""), std::to_string(i));
    }
    b.deleteKey("A", "k");
    EXPECT_FALSE(a.valueExists("A", "k"));
}

TEST(IniFileSharing, TwoProgramsWritingOneFileLoseNoUpdate) {
    const fs::path p = testenv::freshDir("share") / "both.ini";
    constexpr int kEach = 60;
    // Exceptions become exit code 1, since one that left the lambda in a forked child would unwind
    // into the child's copy of the test runner.
    auto writer = [&](char who) {
        return [&p, who] {
            try {
                IniFile f(p);
                // The names are distinct, a0 to a59 and b0 to b59. If one program rewrote the file
                // from text read before the other's write, that other key would be missing in the
                // count of 120 below.
                for (int i = 0; i < kEach; ++i) f.writeString("S", std::string(1, who) + std::to_string(i), "1");
            } catch (...) {
                return 1;
            }
            return 0;
        };
    };
    const pid_t a = ::fork();
    if (a == 0) ::_exit(writer('a')());
    // Started before the first child is waited for, so that both write at the same time.
    const pid_t b = ::fork();
    if (b == 0) ::_exit(writer('b')());
    int sa = 0, sb = 0;
    ::waitpid(a, &sa, 0);
    ::waitpid(b, &sb, 0);
    ASSERT_TRUE(WIFEXITED(sa) && WEXITSTATUS(sa) == 0);
    ASSERT_TRUE(WIFEXITED(sb) && WEXITSTATUS(sb) == 0);
    const auto keys = IniFile(p).readSection("S");
    EXPECT_EQ(keys.size(), 2u * kEach);
}

TEST(IniFileSharing, WriteThatCannotReadTheFileFailsAndChangesNothing) {
    const fs::path dir = testenv::freshDir("noread");
    const fs::path p = dir / "settings.ini";
    const std::string old = "[A]\r\nk=1\r\nj=2\r\n";
    testenv::writeFile(p, old);
    // Opens each folder up to and including the test root to everyone. The child can then reach
    // the file and create others beside it, which leaves the missing read permission as the only
    // obstacle.
    for (fs::path d = dir; d != testenv::root().parent_path(); d = d.parent_path())
        fs::permissions(d, fs::perms::others_all, fs::perm_options::add);
    fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::replace);
    const int rc = inChild([&] {
        // Root ignores permission bits, so the child gives up its rights. The group goes first,
        // because after setuid it could no longer be changed.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
        IniFile f(p);
        if (f.readString("A", "k", "none") != "none") return 3;  // a read sees an unreadable file as empty
        try {
            f.writeString("A", "new", "x");
        } catch (const ini::IniError& e) {
            return std::string(e.what()).find(p.string()) != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    // Without this the parent could not read the file back when it does not run as root.
    fs::permissions(p, fs::perms::owner_read, fs::perm_options::add);
    // Only 0 passes: 1 means that the write went through, 2 that the error lacks the path, 3 that
    // the read found a value, 99 that root rights could not be dropped.
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(testenv::readFile(p), old);
}

TEST(IniFileSharing, KilledWriterLeavesTheOldOrTheNewFileWhole) {
    const fs::path p = testenv::freshDir("kill") / "big.ini";
    // Large enough that a rewrite takes a while, so the kill lands in the middle of some.
    constexpr int kKeys = 4000;
    std::string text = "[A]\r\n";
    // Values are 40 characters in every version, so a whole file has 190895 bytes whichever writes
    // got through.
    for (int i = 0; i < kKeys; ++i) text += "k" + std::to_string(i) + "=" + std::string(40, 'a') + "\r\n";
    testenv::writeFile(p, text);
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            IniFile f(p);
            // The loop has no end and needs no _exit: the kill is what stops the child. The letter
            // moves on with i, because writing a value the file already holds would leave it
            // untouched.
            for (int i = 0;; ++i) f.writeString("A", "k" + std::to_string(i % kKeys), std::string(40, 'a' + i % 26));
        }
        // The delay runs from 3 to 25 ms over the rounds, to hit the writer at different points.
        // The file is not reset, so each round starts from what the last killed writer left.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const std::string now = testenv::readFile(p);
        const ini::IniDocument doc(now);
        const auto values = doc.values("A");
        // Whole means that all 4000 keys are there, that the text equals its own serialized form
        // and that no value is shorter or longer than 40 characters, as the last one of a cut file
        // could be.
        bool whole = values.size() == kKeys && doc.serialize() == now;
        for (const auto& [k, v] : values) whole = whole && v.size() == 40;
        EXPECT_TRUE(whole) << "round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace
