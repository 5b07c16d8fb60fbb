#include "platform/zip/Zip.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>

namespace fs = std::filesystem;
using testenv::freshDir;
using testenv::readFile;
using testenv::writeFile;

namespace {

// An archive with exactly the given entry names, written by libzip itself (no name checks).
fs::path rawArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    const fs::path p = freshDir("raw") / "a.zip";
    int err = 0;
    zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, data] : entries) {
        zip_source_t* s = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
    }
    zip_close(z);
    return p;
}

bool emptyFolder(const fs::path& p) { return !fs::exists(p) || fs::is_empty(p); }

}  // namespace

TEST(Zip, FolderRoundTripKeepsNamesAndBytes) {
    const fs::path src = freshDir("src");
    writeFile(src / "Stammdaten" / "Doku.3db", std::string("\x00\x01binary\xff", 9));
    writeFile(src / "Kataloge" / "Katalog.3db", "k");
    fs::create_directories(src / "Dokumente");
    const fs::path archive = freshDir("zip") / "MasterCloud.zip";
    ASSERT_TRUE(ziparc::createArchiveFromFolder(archive, src).ok);

    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries).ok);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Dokumente/", "Kataloge/", "Kataloge/Katalog.3db", "Stammdaten/",
                                               "Stammdaten/Doku.3db"}));

    const fs::path out = freshDir("out") / "Muster";
    ASSERT_TRUE(ziparc::extractAll(archive, out).ok);
    EXPECT_EQ(readFile(out / "Stammdaten" / "Doku.3db"), std::string("\x00\x01binary\xff", 9));
    EXPECT_EQ(readFile(out / "Kataloge" / "Katalog.3db"), "k");
    EXPECT_TRUE(fs::is_directory(out / "Dokumente"));
}

TEST(Zip, EntryNamesThatLeaveTheTargetWriteNothing) {
    const char* const bad[] = {"../x", "a/../../x", "/etc/x", "c:/x", "a\\..\\x", "a//b", "./x"};
    for (const char* name : bad) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ziparc::isSafeEntryName(name));
        const fs::path archive = rawArchive({{"good.txt", "g"}, {name, "evil"}});
        const fs::path base = freshDir("t");
        const fs::path target = base / "target";
        const ziparc::Result r = ziparc::extractAll(archive, target);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(emptyFolder(target));
        EXPECT_FALSE(fs::exists(base / "x"));
    }
    for (const char* name : {"x", "a/b/c.txt", "Stammdaten/", "a..b/c"}) EXPECT_TRUE(ziparc::isSafeEntryName(name)) << name;
}

TEST(Zip, BrokenArchiveGivesAnErrorAndWritesNothing) {
    const fs::path good = rawArchive({{"a.txt", std::string(5000, 'a')}, {"b.txt", std::string(5000, 'b')}});
    std::string bytes = readFile(good);
    const fs::path dir = freshDir("broken");
    struct Case {
        const char* what;
        std::string data;
    } cases[] = {{"not a zip", "hello world"},
                 {"cut short", bytes.substr(0, bytes.size() / 2)},
                 {"placeholder", ""}};
    // Damaged data of the second entry: the central directory stays intact.
    std::string damaged = bytes;
    const std::size_t at = damaged.find(std::string(50, 'b'));
    ASSERT_NE(at, std::string::npos);
    damaged[at + 10] = 'X';
    cases[2] = {"damaged data", damaged};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path archive = dir / "x.zip";
        writeFile(archive, c.data);
        const fs::path target = freshDir("target") / "t";
        EXPECT_FALSE(ziparc::extractAll(archive, target).ok);
        EXPECT_TRUE(emptyFolder(target));
    }
}

TEST(Zip, WritingReportsFilesProgressAndLeavesOutUnreadableFiles) {
    const fs::path src = freshDir("src");
    writeFile(src / "a.txt", std::string(20000, 'a'));
    writeFile(src / "b.txt", "b");
    std::vector<std::string> taken, failures;
    std::vector<double> progress;
    ziparc::WriteOptions o;
    o.onFile = [&](const std::string& n) { taken.push_back(n); };
    o.onProgress = [&](double f) { progress.push_back(f); };
    o.onFileFailure = [&](int code, const std::string& text) {
        EXPECT_NE(code, 0);
        failures.push_back(text);
    };
    const fs::path archive = freshDir("zip") / "x.zip";
    ASSERT_TRUE(ziparc::createArchive(archive, {{src / "a.txt", "a.txt"}, {src / "gone.txt", "gone.txt"},
                                                {src / "b.txt", "d/b.txt"}}, o).ok);
    EXPECT_EQ(taken, (std::vector<std::string>{"a.txt", "gone.txt", "d/b.txt"}));
    EXPECT_EQ(failures.size(), 1u);
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), 1.0);
    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(archive, entries).ok);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "d/b.txt");
    // Without the failure callback a missing file fails the archive.
    EXPECT_FALSE(ziparc::createArchive(freshDir("zip") / "y.zip", {{src / "gone.txt", "gone.txt"}}).ok);
}

TEST(Zip, ACancelInsideOneLargeFileStopsTheWriteAndKeepsTheOldArchive) {
    const fs::path dir = freshDir("cancel");
    std::string big(24u << 20, '\0');  // one file of 24 MB, compressible
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>("Katalog;Preis;"[i % 14] + (i >> 16) % 3);
    writeFile(dir / "big.3db", big);
    writeFile(dir / "klein.txt", "alt");
    ASSERT_TRUE(ziparc::createArchive(dir / "old.zip", {{dir / "klein.txt", "klein.txt"}}));
    const std::string before = readFile(dir / "old.zip");
    int asked = 0;
    ziparc::WriteOptions o;
    o.cancelled = [&] { return ++asked >= 4; };  // the user presses cancel while the file is packed
    const ziparc::Result r = ziparc::createArchive(dir / "old.zip", {{dir / "big.3db", "big.3db"}}, o);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(asked, 4);  // asked again and again within the one file, and stopped at once
    EXPECT_TRUE(readFile(dir / "old.zip") == before);
    for (const auto& e : fs::directory_iterator(dir))  // no temporary file left behind
        EXPECT_TRUE(e.path().filename() == "big.3db" || e.path().filename() == "old.zip" ||
                    e.path().filename() == "klein.txt") << e.path();
    // Not cancelled: the same write goes through.
    asked = 0;
    o.cancelled = [&] { return ++asked < 0; };
    EXPECT_TRUE(ziparc::createArchive(dir / "old.zip", {{dir / "big.3db", "big.3db"}}, o).ok);
    EXPECT_GT(asked, 4);
}

TEST(Zip, ExtractingCanKeepExistingFilesAndLeaveEntriesOut) {
    const fs::path archive = rawArchive({{"keep.txt", "new"}, {"fresh.txt", "new"}, {"skip/x.txt", "x"}});
    const fs::path target = freshDir("t");
    writeFile(target / "keep.txt", "old");
    std::vector<std::string> written;
    ziparc::ExtractOptions o;
    o.keepExisting = true;
    o.accept = [](const std::string& n) { return n.rfind("skip/", 0) != 0; };
    o.onFile = [&](const std::string& n) { written.push_back(n); };
    ASSERT_TRUE(ziparc::extractAll(archive, target, o).ok);
    EXPECT_EQ(readFile(target / "keep.txt"), "old");
    EXPECT_EQ(readFile(target / "fresh.txt"), "new");
    EXPECT_FALSE(fs::exists(target / "skip"));
    EXPECT_EQ(written, std::vector<std::string>{"fresh.txt"});
    // A refused entry is still checked: a bad name fails the whole archive.
    o.accept = [](const std::string&) { return false; };
    EXPECT_FALSE(ziparc::extractAll(rawArchive({{"../x", "e"}}), freshDir("t2"), o).ok);
}
