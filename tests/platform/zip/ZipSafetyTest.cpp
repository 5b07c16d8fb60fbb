// Archives by level and kind of entry, extraction that cannot be led astray or fill the disk, and
// archive writes that never leave half an archive.
#include "platform/zip/Zip.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <functional>
#include <map>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testenv::freshDir;
using testenv::readFile;
using testenv::writeFile;

namespace {

// Takes the low byte of each draw, so one seed gives the same bytes on every call. Deflate finds
// nothing to shrink in them, which the tests use for data that has to be stored.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

// Appends whole lines until at least n bytes are there and never cuts the last one, so the result
// may be longer than asked: each line with a one-digit number has 40 bytes, and someText(50)
// returns 80. The text depends on n alone, so a test can build it again to compare instead of
// keeping a copy.
std::string someText(std::size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += "Position " + std::to_string(i) + ": Dispersion weiss, 12.50 m2\r\n";
    return s;
}

struct Stored {
    zip_uint16_t method;
    zip_uint64_t packed;
};

// Reads the archive's directory with libzip itself rather than through ziparc, so the checks don't
// rest on the code under test. An archive that can't be opened or fails ZIP_CHECKCONS gives an
// empty map, and the callers' at() then throws and fails the test.
std::map<std::string, Stored> methods(const fs::path& archive) {
    std::map<std::string, Stored> out;
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
        // st.name points into memory owned by the open archive; the map key is a copy and outlives
        // the discard below.
        out[st.name] = {st.comp_method, st.comp_size};
    }
    zip_discard(z);
    return out;
}

TEST(ZipSafety, EntriesThatDoNotShrinkAreStoredTheRestDeflatedAtTheLevel) {
    const fs::path dir = freshDir("src");
    const std::string text = someText(300000), noise = randomBytes(200000, 1);
    writeFile(dir / "notes.txt", text);
    writeFile(dir / "photo.jpg", someText(20000));  // a picture by its name, whatever it holds
    writeFile(dir / "scan.dat", noise);               // compressed data under another name
    const std::vector<ziparc::Source> sources{
        {dir / "notes.txt", "notes.txt"}, {dir / "photo.jpg", "photo.jpg"}, {dir / "scan.dat", "scan.dat"}};
    std::map<int, zip_uint64_t> textSize;
    // Both levels pack the same sources, so the choice between storing and deflating has to come
    // out alike, and the packed sizes of notes.txt can be compared after the loop.
    for (int level : {ziparc::kFastest, ziparc::kMaximum}) {
        const fs::path archive = freshDir("out") / "a.zip";
        ziparc::WriteOptions options;
        options.level = level;
        ASSERT_TRUE(ziparc::createArchive(archive, sources, options));
        const auto m = methods(archive);
        EXPECT_EQ(m.at("notes.txt").method, ZIP_CM_DEFLATE);
        EXPECT_EQ(m.at("photo.jpg").method, ZIP_CM_STORE);
        EXPECT_EQ(m.at("scan.dat").method, ZIP_CM_STORE);
        textSize[level] = m.at("notes.txt").packed;
        const fs::path back = freshDir("back");
        ASSERT_TRUE(ziparc::extractAll(archive, back));
        EXPECT_EQ(readFile(back / "notes.txt"), text);
        EXPECT_EQ(readFile(back / "scan.dat"), noise);
    }
    // Strictly less: if the level were ignored, both sizes would be equal and this would fail.
    EXPECT_LT(textSize[ziparc::kMaximum], textSize[ziparc::kFastest]);
}

TEST(ZipSafety, ExtractionNeverWritesThroughALinkLyingInTheTarget) {
    const fs::path src = freshDir("src");
    writeFile(src / "a.txt", "from the archive");
    const fs::path archive = freshDir("arc") / "a.zip";
    ASSERT_TRUE(ziparc::createArchiveFromFolder(archive, src));
    const fs::path outside = freshDir("outside") / "victim.txt";
    writeFile(outside, "keep me");
    const fs::path target = freshDir("target");
    // The link has a name that could serve for an unfinished a.txt. Opening that name for writing
    // in the plain way would follow the link and overwrite victim.txt. The checks below want the
    // outside file untouched, a.txt extracted all the same, and the link itself still in place.
    fs::create_symlink(outside, target / "a.txt.part~");
    ASSERT_TRUE(ziparc::extractAll(archive, target));
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_EQ(readFile(target / "a.txt"), "from the archive");
    EXPECT_TRUE(fs::is_symlink(target / "a.txt.part~"));
}

TEST(ZipSafety, ArchivesThatUnpackTooLargeAreRefusedWhole) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> entries;
        std::uint64_t maxTotal;
        bool refused;
    };
    // 48 MiB of zeros lie far below the 8 GiB total of their case, so that refusal has to come
    // from how tightly the entry is packed. In the second case each entry of 700000 bytes fits the
    // limit of 1048576 alone and only the sum of 1400000 exceeds it; being noise, they hardly pack
    // at all.
    const std::string zeros(48u << 20, '\0');
    const Case cases[] = {
        {"one entry packed over a thousand times", {{"a.txt", "small"}, {"zeros.bin", zeros}}, std::uint64_t(8) << 30, true},
        {"more than the total", {{"a.bin", randomBytes(700000, 2)}, {"b.bin", randomBytes(700000, 3)}}, 1u << 20, true},
        {"within both", {{"a.txt", someText(3u << 20)}}, std::uint64_t(8) << 30, false},
    };
    for (const auto& c : cases) {
        const fs::path src = freshDir("src");
        std::vector<ziparc::Source> sources;
        for (const auto& [name, data] : c.entries) {
            writeFile(src / name, data);
            sources.push_back({src / name, name});
        }
        const fs::path archive = freshDir("arc") / "a.zip";
        ziparc::WriteOptions w;
        w.level = ziparc::kMaximum;
        ASSERT_TRUE(ziparc::createArchive(archive, sources, w)) << c.what;
        // The target is one level below the fresh folder and doesn't exist yet, so the check after
        // a refusal can tell whether anything was put there. An empty folder is accepted too.
        const fs::path target = freshDir("target") / "t";
        ziparc::ExtractOptions options;
        options.maxTotal = c.maxTotal;
        const ziparc::Result r = ziparc::extractAll(archive, target, options);
        EXPECT_EQ(!r, c.refused) << c.what << ": " << r.error;
        if (c.refused) {
            EXPECT_NE(r.error.find(archive.string()), std::string::npos) << c.what;
            EXPECT_TRUE(!fs::exists(target) || fs::is_empty(target)) << c.what;
        }
    }
}

TEST(ZipSafety, AFailedWriteLeavesTheOldArchive) {
    const fs::path src = freshDir("src");
    writeFile(src / "a.txt", "old");
    const fs::path archive = freshDir("arc") / "a.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a.txt", "a.txt"}}));
    const std::string old = readFile(archive);
    // The first source is good and the second doesn't exist, so the call fails although part of
    // the new archive could already have been written.
    EXPECT_FALSE(ziparc::createArchive(archive, {{src / "a.txt", "a.txt"}, {src / "missing", "missing"}}));
    EXPECT_EQ(readFile(archive), old);
    // Counts the entries of the folder: exactly one, the archive itself, so no temporary file may
    // stay behind after the failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(archive.parent_path()), fs::directory_iterator()), 1);
}

TEST(ZipSafety, KilledWriterLeavesTheOldOrTheNewArchiveWhole) {
    const fs::path src = freshDir("src");
    // Both contents mix text and noise, but in opposite order, so a file pieced together from the
    // two writes equals neither a nor b.
    const std::string a = someText(3u << 20) + randomBytes(1u << 20, 4), b = randomBytes(2u << 20, 5) + someText(2u << 20);
    writeFile(src / "a" / "data.txt", a);
    writeFile(src / "b" / "data.txt", b);
    const fs::path archive = freshDir("arc") / "backup.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a" / "data.txt", "data.txt"}}));
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child never leaves this loop, so it can't run on into the rest of the test. It
            // starts with b, as i is 0, and then alternates, so the archive keeps changing between
            // the two contents until the kill.
            for (int i = 0;; ++i) {
                ziparc::WriteOptions o;
                o.level = ziparc::kMaximum;
                ziparc::createArchive(archive, {{src / (i % 2 ? "a" : "b") / "data.txt", "data.txt"}}, o);
            }
        }
        // The delay grows from 40 ms to 299 ms over the eight rounds, so the kill lands at
        // different points of a write. The child is reaped before the extraction, so nobody is
        // writing while the parent reads.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + round * 37));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        const fs::path back = freshDir("back");
        ASSERT_TRUE(ziparc::extractAll(archive, back)) << "round " << round;
        const std::string got = readFile(back / "data.txt");
        EXPECT_TRUE(got == a || got == b) << "round " << round;
    }
    // The killed writers' temporaries, once old, go with the next write of the archive.
    for (const auto& e : fs::directory_iterator(archive.parent_path()))
        fs::last_write_time(e.path(), fs::file_time_type::clock::now() - std::chrono::minutes(10));
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a" / "data.txt", "data.txt"}}));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(archive.parent_path())) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"backup.zip"});
}

// An archive of the named entries with the given contents.
fs::path archiveOf(const std::vector<std::pair<std::string, std::string>>& entries, int level = ziparc::kNormal) {
    // Callers hold several of these archives at once, so freshDir must give a different folder on
    // each call, even for the same name.
    const fs::path src = freshDir("src");
    std::vector<ziparc::Source> sources;
    for (const auto& [name, data] : entries) {
        writeFile(src / name, data);
        sources.push_back({src / name, name});
    }
    const fs::path archive = freshDir("arc") / "a.zip";
    ziparc::WriteOptions w;
    w.level = level;
    // EXPECT and not ASSERT, since ASSERT returns without a value and won't compile in a function
    // that returns a path.
    EXPECT_TRUE(ziparc::createArchive(archive, sources, w));
    return archive;
}

// Takes a snapshot of a tree to compare before and after. Links are tested first, because
// is_directory follows them and would show a link to a folder as a plain folder. The iterator
// doesn't descend into linked folders, so what lies behind a link isn't listed.
std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        out[fs::relative(e.path(), folder).generic_string()] = e.is_symlink() ? "->" + fs::read_symlink(e.path()).string()
                                                               : e.is_directory()                     ? "/"
                                                                                                    : readFile(e.path());
    return out;
}

TEST(ZipSafety, AnEntryThatCannotBeWrittenLeavesTheTargetAsItWas) {
    // The first entry is fine and would replace a file; a later one fails on the way.
    const fs::path archive = archiveOf({{"a.txt", "new a"}, {"n/new.txt", "new"}, {"x/b.txt", "new b"}});
    struct Case {
        const char* what;
        std::function<void(const fs::path& target, const fs::path& outside)> plant;
    };
    const Case cases[] = {
        {"a link as a folder on the way", [](const fs::path& t, const fs::path& o) { fs::create_directory_symlink(o, t / "x"); }},
        {"a file where a folder must be", [](const fs::path& t, const fs::path&) { writeFile(t / "x", "a file"); }},
        {"a folder where a file must be", [](const fs::path& t, const fs::path&) { fs::create_directories(t / "x" / "b.txt"); }},
    };
    for (const Case& c : cases) {
        const fs::path target = freshDir("target"), outside = freshDir("outside");
        writeFile(target / "a.txt", "old a");
        c.plant(target, outside);
        // Taken after the obstacle is planted, so the obstacle must survive too. An equal snapshot
        // afterwards means a.txt still holds "old a" and no folder n was left from the second
        // entry.
        const auto before = contents(target);
        const ziparc::Result r = ziparc::extractAll(archive, target);
        EXPECT_FALSE(r) << c.what;
        EXPECT_EQ(contents(target), before) << c.what;
        EXPECT_TRUE(fs::is_empty(outside)) << c.what;
    }
}

TEST(ZipSafety, ArchivesWithTooManyEntriesOrThatUnpackFarBeyondTheirSizeAreRefusedWhole) {
    const std::string mib(1u << 20, '\0');
    std::vector<std::pair<std::string, std::string>> manyZeros, many;
    for (int i = 0; i < 80; ++i) manyZeros.push_back({"z" + std::to_string(i) + ".bin", mib});
    for (int i = 0; i < 30; ++i) many.push_back({"f" + std::to_string(i) + ".txt", "x"});
    struct Case {
        const char* what;
        fs::path archive;
        std::uint64_t maxEntries;
        bool refused;
    };
    // The 80 entries of the first case are far below its limit of 20000, so their number can't be
    // the reason for the refusal. The other two hold the same 30 entries against limits of 20 and
    // 30, which shows that reaching the limit exactly is still allowed.
    const Case cases[] = {
        {"80 MB of entries of 1 MB each from a tiny archive", archiveOf(manyZeros, ziparc::kMaximum), 20000, true},
        {"more entries than allowed", archiveOf(many), 20, true},
        {"as many entries as allowed", archiveOf(many), 30, false},
    };
    for (const Case& c : cases) {
        const fs::path target = freshDir("target") / "t";
        ziparc::ExtractOptions options;
        options.maxEntries = c.maxEntries;
        const ziparc::Result r = ziparc::extractAll(c.archive, target, options);
        EXPECT_EQ(!r, c.refused) << c.what << ": " << r.error;
        if (c.refused) {
            EXPECT_NE(r.error.find(c.archive.string()), std::string::npos) << c.what;
            // The folder itself must not have been made, so the refusal has to come before the
            // target is created.
            EXPECT_FALSE(fs::exists(target)) << c.what;
        }
    }
}

}  // namespace

namespace {

// Runs fn in a child that sees a file system of `mib` MB at `at`: a tmpfs in a mount namespace of
// its own (with a user namespace when we are not root), so nothing outside the child sees it. The
// child's exit code is fn's result; -1 when no such file system can be made here.
int onSmallFileSystem(const fs::path& at, int mib, const std::function<int()>& fn) {
    // Read before the fork, because in a new user namespace these calls return the overflow id
    // until a mapping is written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Writes the text in a single call and counts a short write as failure, since the kernel
        // accepts an id map only once and as a whole.
        const auto put = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        // A mount namespace alone needs privileges. Without them, a user namespace created along
        // with it grants the rights to mount inside it.
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) ::_exit(200);
            // Must come before gid_map: without privileges the kernel refuses a group map while
            // setgroups is still allowed. The result isn't checked here, as the gid_map write then
            // fails and ends the child with 200.
            put("/proc/self/setgroups", "deny");
            // For user 1000 the line is "0 1000 1": id 0 inside stands for 1000 outside, for a
            // range of one id.
            if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
                !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
                ::_exit(200);
        }
        const std::string size = "size=" + std::to_string(mib) + "m";
        // All mounts are made private first; on a shared mount the tmpfs could otherwise spread to
        // the parent's namespace. The tmpfs needs no unmounting, as it goes with the namespace
        // when the child ends.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", at.c_str(), "tmpfs", 0, size.c_str()) != 0)
            ::_exit(200);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // 201 stands for a child that was killed by a signal, and 200 is turned into -1, so fn must
    // return neither. Its results must also lie within 0 to 255, as an exit status keeps just
    // eight bits.
    if (!WIFEXITED(status)) return 201;
    return WEXITSTATUS(status) == 200 ? -1 : WEXITSTATUS(status);
}

}  // namespace

TEST(ZipSafety, AnArchiveThatDoesNotFitTheFreeSpaceOfItsTargetIsRefusedBeforeTheFirstWrite) {
    // 24 MB in all; the check keeps 16 MB beside the unpacked size for the folders.
    const fs::path small4 = archiveOf({{"a.txt", someText(2u << 20)}, {"d/b.txt", someText(2u << 20)}});
    const fs::path large12 = archiveOf({{"a.txt", someText(6u << 20)}, {"d/b.txt", someText(6u << 20)}});
    struct Case {
        const char* what;
        fs::path archive;
        std::size_t filled;  // bytes of the file system taken before the extraction
        const char* target;  // below the file system
        bool fits;
    };
    // With the 16 MB kept free, 4 MB need 20 of the 24 and fit, while 12 MB need 28 and don't.
    // Once 10 MB are taken, 14 remain, fewer than the 20 needed. Both refused sizes would fit
    // without the reserve, so these cases test it as well.
    const Case cases[] = {
        {"4 MB into the empty file system", small4, 0, "t", true},
        {"12 MB into the empty file system", large12, 0, "t", false},
        {"12 MB into a folder still to be made", large12, 0, "new/deeper", false},
        {"4 MB once 10 MB of the file system are taken", small4, 10u << 20, "t", false},
    };
    for (const Case& c : cases) {
        const fs::path mnt = freshDir("small");
        // Runs in the forked child, where a failed EXPECT would not reach the parent's results, so
        // each outcome has its own code: 1 for a failed or wrong extraction, 2 for an archive
        // wrongly accepted, 3 for another error than missing space, 4 for leftovers.
        const int rc = onSmallFileSystem(mnt, 24, [&] {
            if (c.filled) writeFile(mnt / "filler.bin", randomBytes(c.filled, 4));
            // No target exists yet, and for "new/deeper" not even its parent does, so the free
            // space has to be asked of a folder further up.
            const fs::path target = mnt / c.target;
            const ziparc::Result r = ziparc::extractAll(c.archive, target);
            if (c.fits) return r && readFile(target / "d/b.txt") == someText(2u << 20) ? 0 : 1;
            if (r) return 2;
            if (r.error.find("not enough free space") == std::string::npos) return 3;
            // Nothing of the archive lies on the file system, not even a folder.
            for (const auto& e : fs::recursive_directory_iterator(mnt))
                if (e.path().filename() != "filler.bin") return 4;
            return 0;
        });
        // Ends the whole test at the first case that can't get its file system, so a machine
        // without such namespaces reports a skip and not a failure.
        if (rc == -1) GTEST_SKIP() << "no mount namespace for a small file system here";
        EXPECT_EQ(rc, 0) << c.what;
    }
}
