#include "foundation/JoxFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <regex>
#include <unistd.h>

#include "TestEnv.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

namespace fs = std::filesystem;

namespace {

// The Windows form of a host folder, as callers pass paths.
std::string win(const fs::path& p) { return os::toWindowsPath(p); }

TEST(JoxFilesTest, PathParts) {
    struct Case {
        const char* path;
        const char* directory;
        const char* base;
        const char* extension;
    };
    const Case cases[] = {
        {"C:\\Daten\\Kataloge\\ART_12.3db", "C:\\Daten\\Kataloge", "ART_12", ".3db"},
        {"C:\\Daten\\Dokumente", "C:\\Daten", "Dokumente", ""},
        {"C:\\a.b\\liste", "C:\\a.b", "liste", ""},
        {"C:\\a\\b.c.txt", "C:\\a", "b.c", ".txt"},
        {"C:/x//y.pdf", "C:\\x", "y", ".pdf"},
        {"name.txt", "", "", ".txt"},
        {".txt", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        JoxFiles f;
        f.SetPath(c.path);
        EXPECT_EQ(f.Directory(), c.directory) << c.path;
        EXPECT_EQ(f.BaseName(), c.base) << c.path;
        EXPECT_EQ(f.Extension(), c.extension) << c.path;
    }
}

TEST(JoxFilesTest, DeleteMatchingWalksSubfoldersButNeverLeavesThroughALink) {
    const fs::path t = testenv::freshDir("del");
    const fs::path outside = testenv::freshDir("outside");
    for (const auto* rel : {"x.tmp", "sub/x.tmp", "sub/deep/X.TMP", "y.tmp", "sub/x.tmpl"})
        testenv::writeFile(t / rel, "1");
    testenv::writeFile(outside / "x.tmp", "keep");
    fs::create_directory_symlink(outside, t / "link");
    JoxFiles f;
    f.SetPath(win(t / "x.tmp"));
    EXPECT_TRUE(f.DeleteMatching());
    EXPECT_FALSE(fs::exists(t / "x.tmp"));
    EXPECT_FALSE(fs::exists(t / "sub/x.tmp"));
    EXPECT_FALSE(fs::exists(t / "sub/deep/X.TMP"));  // masks match without regard to case
    EXPECT_TRUE(fs::exists(t / "y.tmp"));
    EXPECT_TRUE(fs::exists(t / "sub/x.tmpl"));
    EXPECT_TRUE(fs::exists(outside / "x.tmp"));
    EXPECT_FALSE(JoxFiles().DeleteFilesRecursive(win(t) + "\\", "nothing.*"));
    EXPECT_TRUE(JoxFiles().DeleteFilesRecursive(win(t) + "\\", "*.tmp"));
    EXPECT_FALSE(fs::exists(t / "y.tmp"));
}

TEST(JoxFilesTest, DeleteTree) {
    const fs::path t = testenv::freshDir("tree");
    const fs::path outside = testenv::freshDir("outside");
    testenv::writeFile(t / "a/b/ro.txt", "r");
    testenv::writeFile(t / "top.txt", "t");
    fs::permissions(t / "a/b/ro.txt", fs::perms::owner_read, fs::perm_options::replace);
    testenv::writeFile(outside / "keep.txt", "k");
    fs::create_directory_symlink(outside, t / "a/link");
    EXPECT_TRUE(JoxFiles().DeleteTree(win(t)));
    EXPECT_FALSE(fs::exists(t));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(JoxFiles().DeleteTree(win(t)));  // missing now

    // A link given as the tree itself: the link goes, its target stays whole.
    const fs::path link = testenv::freshDir("l") / "tolink";
    fs::create_directory_symlink(outside, link);
    EXPECT_TRUE(JoxFiles().DeleteTree(win(link)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
}

TEST(JoxFilesTest, CopyMatchingTakesNamesThatContainThePattern) {
    const fs::path src = testenv::freshDir("src");
    const fs::path dst = testenv::freshDir("dst");
    for (const auto* n : {"Devis.lst", "Devis_Quer.lst", "Devis.lsp", "AltDevis.lsp", "liste.LST"})
        testenv::writeFile(src / n, n);
    testenv::writeFile(dst / "Devis.lst", "old");
    JoxFiles().CopyMatching(win(src) + "\\*.lst", win(dst));
    EXPECT_EQ(testenv::readFile(dst / "Devis.lst"), "Devis.lst");
    EXPECT_TRUE(fs::exists(dst / "Devis_Quer.lst"));
    EXPECT_FALSE(fs::exists(dst / "liste.LST"));  // letter case counts here
    EXPECT_FALSE(fs::exists(dst / "Devis.lsp"));
    // Again, with one layout changed to as many bytes: that one is copied, the identical one stays as it was.
    struct stat kept {}, again {};
    ASSERT_EQ(::stat((dst / "Devis.lst").c_str(), &kept), 0);
    testenv::writeFile(src / "Devis_Quer.lst", "DEVIS_QUER.LST");
    JoxFiles().CopyMatching(win(src) + "\\*.lst", win(dst));
    EXPECT_EQ(testenv::readFile(dst / "Devis_Quer.lst"), "DEVIS_QUER.LST");
    ASSERT_EQ(::stat((dst / "Devis.lst").c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, kept.st_ino);
    JoxFiles().CopyMatching(win(src) + "\\Devis.lsp", win(dst));
    EXPECT_TRUE(fs::exists(dst / "AltDevis.lsp"));
    const fs::path none = testenv::freshDir("none");
    JoxFiles().CopyMatching(win(src) + "\\**", win(none));
    EXPECT_TRUE(fs::is_empty(none));
}

TEST(JoxFilesTest, CountListExistsCopy) {
    const fs::path d = testenv::freshDir("count");
    for (const auto* n : {"a", "b", "c"}) testenv::writeFile(d / n, "x");
    fs::create_directory(d / "s1");
    fs::create_directory(d / "s2");
    JoxFiles f;
    EXPECT_EQ(f.CountFiles(win(d)), 3);
    EXPECT_EQ(f.CountFiles(win(d / "missing")), 0);
    std::vector<std::string> names{"stale"};
    f.ListFiles(win(d), names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    f.ListFiles(win(d / "missing"), names);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(f.Exists(win(d / "a")));
    EXPECT_TRUE(f.Exists(win(d / "s1")));
    EXPECT_FALSE(f.Exists(win(d / "zz")));
    testenv::writeFile(d / "b", "other");
    f.CopyFile(win(d / "a"), win(d / "b"), true);
    EXPECT_EQ(testenv::readFile(d / "b"), "other");
    f.CopyFile(win(d / "a"), win(d / "b"), false);
    EXPECT_EQ(testenv::readFile(d / "b"), "x");
}

TEST(JoxFilesTest, IsWritableNeverEmptiesAnExistingTestFile) {
    const fs::path d = testenv::freshDir("w");
    EXPECT_TRUE(JoxFiles().IsWritable(win(d)));
    EXPECT_TRUE(fs::is_empty(d));
    testenv::writeFile(d / "Test.jox", "precious");
    EXPECT_TRUE(JoxFiles().IsWritable(win(d)));
    EXPECT_EQ(testenv::readFile(d / "Test.jox"), "precious");
    EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), 1);
    EXPECT_FALSE(JoxFiles().IsWritable(win(d / "missing")));
    if (::geteuid() != 0) {  // root writes anywhere
        const fs::path ro = testenv::freshDir("ro");
        fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
        EXPECT_FALSE(JoxFiles().IsWritable(win(ro)));
        fs::permissions(ro, fs::perms::owner_all, fs::perm_options::replace);
        EXPECT_TRUE(fs::is_empty(ro));
    }
}

TEST(JoxFilesTest, TimeStamp) {
    os::clearProcessFormat();  // formats another test set for the run must not decide this one
    const os::RegionalSettings old = os::regional();
    os::setLongTimeFormat("hh:mm:ss");
    std::tm when{};
    when.tm_year = 2025 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 3;
    when.tm_hour = 9;
    when.tm_min = 5;
    when.tm_sec = 7;
    EXPECT_EQ(JoxFiles::TimeStampOf(false, when), "_03.03.2025_09.05.07");
    EXPECT_EQ(JoxFiles::TimeStampOf(true, when), "_2025.03.03_09.05.07");
    // The program's own date format is set and left set; the regional settings stay as they were.
    EXPECT_EQ(os::processFormat().dateSeparator, ".");
    EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(os::regional().dateSeparator, old.dateSeparator);
    EXPECT_EQ(os::regional().shortDateFormat, old.shortDateFormat);
    os::setLongTimeFormat("H:mm:ss");
    EXPECT_EQ(JoxFiles::TimeStampOf(false, when), "_03.03.2025_9.05.07");
    EXPECT_TRUE(std::regex_match(JoxFiles().TimeStamp(false), std::regex(R"(_\d\d\.\d\d\.\d{4}_\d{1,2}\.\d\d\.\d\d)")));
    os::setLongTimeFormat(old.longTimeFormat);
    os::setShortDateFormat(old.shortDateFormat);
    os::setDateSeparator(old.dateSeparator);
}

}  // namespace
