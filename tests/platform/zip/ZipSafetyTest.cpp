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
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using testenv::freshDir;
using testenv::readFile;
using testenv::writeFile;

namespace {

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(gen());
    return s;
}

std::string someText(std::size_t n) {
    std::string s;
    for (int i = 0; s.size() < n; ++i) s += "Position " + std::to_string(i) + ": Dispersion weiss, 12.50 m2\r\n";
    return s;
}

struct Stored {
    zip_uint16_t method;
    zip_uint64_t packed;
};

std::map<std::string, Stored> methods(const fs::path& archive) {
    std::map<std::string, Stored> out;
    int err = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st);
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
    EXPECT_FALSE(ziparc::createArchive(archive, {{src / "a.txt", "a.txt"}, {src / "missing", "missing"}}));
    EXPECT_EQ(readFile(archive), old);
    EXPECT_EQ(std::distance(fs::directory_iterator(archive.parent_path()), fs::directory_iterator()), 1);
}

TEST(ZipSafety, KilledWriterLeavesTheOldOrTheNewArchiveWhole) {
    const fs::path src = freshDir("src");
    const std::string a = someText(3u << 20) + randomBytes(1u << 20, 4), b = randomBytes(2u << 20, 5) + someText(2u << 20);
    writeFile(src / "a" / "data.txt", a);
    writeFile(src / "b" / "data.txt", b);
    const fs::path archive = freshDir("arc") / "backup.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a" / "data.txt", "data.txt"}}));
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (int i = 0;; ++i) {
                ziparc::WriteOptions o;
                o.level = ziparc::kMaximum;
                ziparc::createArchive(archive, {{src / (i % 2 ? "a" : "b") / "data.txt", "data.txt"}}, o);
            }
        }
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
    const fs::path src = freshDir("src");
    std::vector<ziparc::Source> sources;
    for (const auto& [name, data] : entries) {
        writeFile(src / name, data);
        sources.push_back({src / name, name});
    }
    const fs::path archive = freshDir("arc") / "a.zip";
    ziparc::WriteOptions w;
    w.level = level;
    EXPECT_TRUE(ziparc::createArchive(archive, sources, w));
    return archive;
}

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
            EXPECT_FALSE(fs::exists(target)) << c.what;
        }
    }
}

}  // namespace
