/*
 * Checks the rules of IniFile on real files: how sections, keys and values are found and trimmed
 * on reading, and which bytes a write leaves behind. The tests put known bytes into a fresh folder
 * or start without a file, act through IniFile, and compare the UTF-8 text it returns or the raw
 * Windows-1252 bytes on disk. A write outside a batch reaches the disk before it returns, so the
 * raw bytes can be compared right after it. The failure test relies on real permission bits and
 * therefore runs its write in an unprivileged child when the tests run as root.
 */
#include "platform/ini/IniFile.h"

#include "TestEnv.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ini::IniBatch;
using ini::IniFile;

namespace {

// The bytes go to disk as given, so a case can hold raw Windows-1252 letters and any mix of line
// breaks.
fs::path fileWith(const std::string& bytes) {
    const fs::path p = testenv::freshDir("ini") / "test.ini";
    testenv::writeFile(p, bytes);
    return p;
}

TEST(IniFile, ReadRules) {
    // The file is given in Windows-1252 bytes, whereas section, key and expected value are UTF-8,
    // as the callers of IniFile pass them.
    struct Case { const char* what; std::string file; std::string section, key, expected; };
    // Some cases need a second look. A value in two pairs of double quotes loses the outer pair
    // only. With [A] and [a] in one file the search ends at the first, so a key that stands only
    // in the second gives the default.
    const Case cases[] = {
        {"plain", "[A]\r\nk=v\r\n", "A", "k", "v"},
        {"blanks dropped", "[A]\r\n  k  =   v w \t\r\n", "A", "k", "v w"},
        {"double quotes", "[A]\r\nk=\" v \"\r\n", "A", "k", " v "},
        {"single quotes", "[A]\r\nk='v'\r\n", "A", "k", "v"},
        {"one pair only", "[A]\r\nk=\"\"v\"\"\r\n", "A", "k", "\"v\""},
        {"unmatched quote kept", "[A]\r\nk=\"v'\r\n", "A", "k", "\"v'"},
        {"lone quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"key case", "[A]\r\nKeyName=v\r\n", "A", "KEYNAME", "v"},
        {"section case", "[Orvel Rudud]\r\nk=v\r\n", "orvel rudud", "k", "v"},
        {"umlaut section", "[\xC4pfel]\r\nk=v\r\n", "äPFEL", "k", "v"},
        {"umlaut key", "[A]\r\n\xDC" "bersicht=v\r\n", "A", "üBERSICHT", "v"},
        {"blanks in section header", "[  A  ]\r\nk=v\r\n", "A", "k", "v"},
        {"LF only", "[A]\nk=v\n[B]\nk=w\n", "B", "k", "w"},
        {"lone CR", "[A]\rk=v\r", "A", "k", "v"},
        {"mixed breaks", "[A]\n\r\rj=1\r\nk=v\n\n[B]\rk=w", "A", "k", "v"},
        {"CR then LF in a later line", "[A]\rj=1\nk=v\r\n", "A", "k", "v"},
        {"no final line break", "[A]\r\nk=v", "A", "k", "v"},
        {"value with equals", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"first key wins", "[A]\r\nk=1\r\nk=2\r\n", "A", "k", "1"},
        {"first section wins", "[A]\r\nj=1\r\n[a]\r\nk=2\r\n", "A", "k", "default"},
        {"comment is no key", "[A]\r\n;k=v\r\n", "A", ";k", "default"},
        {"line without equals", "[A]\r\nflag\r\n", "A", "flag", ""},
        {"key before any section", "k=v\r\n[A]\r\n", "A", "k", "default"},
        {"other section's key", "[A]\r\nk=v\r\n[B]\r\n", "B", "k", "default"},
        {"missing section", "[A]\r\nk=v\r\n", "C", "k", "default"},
        {"cp1252 value", "[A]\r\nk=Gr\xFC\xDF" "e \x80\r\n", "A", "k", "Grüße €"},
    };
    for (const auto& c : cases) {
        IniFile f(fileWith(c.file));
        EXPECT_EQ(f.readString(c.section, c.key, "default"), c.expected) << c.what;
        // The word default marks a key that was not found, so no case may use it as a real value.
        // The line without an equals sign counts as an existing key with an empty value.
        EXPECT_EQ(f.valueExists(c.section, c.key), c.expected != "default") << c.what;
    }
}

TEST(IniFile, MissingFileReadsEmptyAndDefaultLosesTrailingBlanks) {
    IniFile f(testenv::freshDir("ini") / "none.ini");
    // The blanks are cut from the default itself, as there is no file that could supply a value.
    EXPECT_EQ(f.readString("A", "k", "x  "), "x");
    EXPECT_FALSE(f.sectionExists("A"));
    EXPECT_TRUE(f.readSections().empty());
    // Reading alone must not create the file.
    EXPECT_FALSE(fs::exists(f.path()));
}

TEST(IniFile, ValuesAreReadAtMost2047CharactersLong) {
    struct Case { std::string raw; std::string expected; };
    // 2047 characters, but 4094 bytes in UTF-8; a limit counted in bytes would return half of
    // them.
    const std::string ae2047 = [] { std::string s; for (int i = 0; i < 2047; ++i) s += "ä"; return s; }();
    // The quoted case fixes the order of steps: quotes go first, then the cut. Cutting first would
    // leave the opening quote and 2046 letters, with no closing quote to match.
    const Case cases[] = {
        {std::string(2047, 'x'), std::string(2047, 'x')},
        {std::string(2048, 'x'), std::string(2047, 'x')},
        {"\"" + std::string(3000, 'y') + "\"", std::string(2047, 'y')},
        {std::string(2100, '\xE4'), ae2047},  // characters, not UTF-8 bytes
    };
    for (const auto& c : cases) {
        IniFile f(fileWith("[A]\r\nk=" + c.raw + "\r\n"));
        EXPECT_EQ(f.readString("A", "k", ""), c.expected);
    }
}

TEST(IniFile, WritesAreWindows1252OnDiskAndReadBack) {
    IniFile f(testenv::freshDir("ini") / "rt.ini");
    f.writeString("Größe", "Schlüssel", "äöüéàè€§¢");
    // A hex escape swallows every hex digit after it, so the literal is split before the e that
    // follows DF.
    EXPECT_EQ(testenv::readFile(f.path()), "[Gr\xF6\xDF" "e]\r\nSchl\xFC" "ssel=\xE4\xF6\xFC\xE9\xE0\xE8\x80\xA7\xA2\r\n");
    // The lookup folds ö and ü, while ß has no capital in the code page and matches as it is.
    EXPECT_EQ(f.readString("GRÖßE", "SCHLÜSSEL", ""), "äöüéàè€§¢");
    f.writeString("A", "k", "a中b");
    EXPECT_EQ(f.readString("A", "k", ""), "a?b");
}

TEST(IniFile, UndefinedBytesSurviveARewrite) {
    const std::string odd = "\x81\x8D\x8F\x90\x9D";
    IniFile f(fileWith("[A]\r\nk=" + odd + "\r\n"));
    const std::string v = f.readString("A", "k", "");
    EXPECT_EQ(v, "\u0081\u008D\u008F\u0090\u009D");
    // Only j is set, yet the line of k goes through the rewrite as well, so both must come out
    // with the original bytes.
    f.writeString("A", "j", v);
    EXPECT_EQ(testenv::readFile(f.path()), "[A]\r\nk=" + odd + "\r\nj=" + odd + "\r\n");
}

TEST(IniFile, RewriteKeepsOrderCommentsAndSpelling) {
    // The file starts with bare LF breaks; the rewrite turns all of them into CRLF, also on lines
    // it does not edit.
    IniFile f(fileWith("; settings\n[Erste]\nAlpha = 1\nBeta=2\n\n[Zweite]\nGamma=3\n"));
    f.writeString("erste", "Delta", "4");    // new key: at the end of its section
    f.writeString("ZWEITE", "GAMMA", "30");  // existing key keeps its spelling
    f.writeString("Dritte", "Eps", "5");     // new section at the end
    // Delta lands before the blank line that closes its section. The Alpha line keeps the blanks
    // around its equals sign because nobody wrote to it, and a blank line is put before the new
    // section.
    EXPECT_EQ(testenv::readFile(f.path()),
              "; settings\r\n[Erste]\r\nAlpha = 1\r\nBeta=2\r\nDelta=4\r\n\r\n[Zweite]\r\nGamma=30\r\n\r\n"
              "[Dritte]\r\nEps=5\r\n");
    EXPECT_EQ(f.readSections(), (std::vector<std::string>{"Erste", "Zweite", "Dritte"}));
    EXPECT_EQ(f.readSection("ERSTE"), (std::vector<std::string>{"Alpha", "Beta", "Delta"}));
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(f.readSectionValues("erste"), (Pairs{{"Alpha", "1"}, {"Beta", "2"}, {"Delta", "4"}}));
}

TEST(IniFile, LineBreaksNeverAddLines) {
    IniFile f(testenv::freshDir("ini") / "lb.ini");
    f.writeString("A", "k", "one\r\n[Evil]\r\nx=1");
    // Both names end at their line break, so this sets j in section A, and neither [B] nor z
    // appears anywhere.
    f.writeString("A\n[B]", "j\nz", "2");
    EXPECT_EQ(f.readString("A", "k", ""), "one");
    EXPECT_EQ(f.readSections(), std::vector<std::string>{"A"});
    EXPECT_EQ(f.readSection("A"), (std::vector<std::string>{"k", "j"}));
}

TEST(IniFile, EraseSectionAndDeleteKey) {
    IniFile f(fileWith("[A]\r\nk=1\r\nK=2\r\nj=3\r\n\r\n[B]\r\nk=4\r\n[a]\r\nx=5\r\n"));
    // Removes k and K alike, since a key that stands twice would otherwise come back with its
    // second value at the next read.
    f.deleteKey("a", "k");
    EXPECT_EQ(f.readSection("A"), std::vector<std::string>{"j"});
    EXPECT_EQ(f.readString("B", "k", ""), "4");
    f.eraseSection("A");  // every section of that name
    EXPECT_FALSE(f.sectionExists("a"));
    // The blank line after the first [A] went with its section, so the file now begins with [B].
    EXPECT_EQ(testenv::readFile(f.path()), "[B]\r\nk=4\r\n");
    // Deleting what is not there must not rewrite the file, which a new modification time would
    // show.
    const auto before = fs::last_write_time(f.path());
    f.deleteKey("B", "none");
    f.eraseSection("none");
    EXPECT_EQ(fs::last_write_time(f.path()), before);
}

// Edits that move sections about, then lookups in what they left: each as single writes and as one
// batch, which edits one text in memory many times.
TEST(IniFile, SectionsAreFoundAfterEveryKindOfEdit) {
    // An empty value stands for a key that must not be found, because the read below passes an
    // empty default.
    struct Read { const char* section; const char* key; const char* value; };
    struct Case {
        const char* what;
        std::string start;
        std::function<void(IniFile&)> edit;
        std::string expected;
        std::vector<Read> reads;
    };
    const Case cases[] = {
        {"a hand-edited file names a section twice: the first is found, also after the key moved the second",
         "[A]\r\nk=1\r\n[a]\r\nk=2\r\nj=3\r\n[B]\r\nm=4\r\n",
         [](IniFile& f) {
             // n goes to the end of the first [A] and pushes [a] and [B] down by a line. The next
             // write to B has to find it at its new place.
             f.writeString("a", "n", "5");
             f.writeString("B", "o", "6");
             f.writeString("A", "k", "7");
         },
         "[A]\r\nk=7\r\nn=5\r\n[a]\r\nk=2\r\nj=3\r\n[B]\r\nm=4\r\no=6\r\n",
         {{"A", "k", "7"}, {"a", "n", "5"}, {"a", "j", ""}, {"b", "O", "6"}, {"B", "m", "4"}}},
        {"a section erased and added again goes to the end; the one before it still takes keys",
         "[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n\r\n[C]\r\nx=0\r\n",
         [](IniFile& f) {
             f.eraseSection("a");
             // No [A] is left at this point, so this starts a new one at the end, behind [C].
             f.writeString("A", "k", "3");
             // A key x also stands in [C]; this one must be added to [B], before its blank line,
             // and leave the other at 0.
             f.writeString("b", "x", "4");
             f.writeString("C", "y", "5");
             // Joins the [A] that now stands at the end instead of starting another.
             f.writeString("a", "z", "6");
         },
         "[B]\r\nj=2\r\nx=4\r\n\r\n[C]\r\nx=0\r\ny=5\r\n\r\n[A]\r\nk=3\r\nz=6\r\n",
         {{"A", "k", "3"}, {"A", "z", "6"}, {"B", "x", "4"}, {"C", "x", "0"}, {"C", "y", "5"}}},
        {"keys set after a key was deleted land in their sections",
         "[A]\r\nk=1\r\nj=2\r\n[B]\r\nm=3\r\n",
         [](IniFile& f) {
             // Takes a line out, so [B] moves up before the next key is added to it.
             f.deleteKey("A", "k");
             f.writeString("B", "n", "4");
             // The key does not return to its old place: it is added after j, at the end of the
             // section.
             f.writeString("A", "k", "5");
             f.deleteKey("B", "m");
             f.writeString("B", "m", "6");
         },
         "[A]\r\nj=2\r\nk=5\r\n[B]\r\nn=4\r\nm=6\r\n",
         {{"A", "k", "5"}, {"A", "n", ""}, {"B", "n", "4"}, {"B", "m", "6"}}},
        {"a key that reads as a section header starts a section of its own",
         "[A]\r\nk=1\r\n[B]\r\nm=2\r\n",
         [](IniFile& f) {
             // The line written is [x=1, which reads as a header even without a closing bracket
             // and names a section x=1.
             f.writeString("A", "[x", "1");
             // [A] now ends at that header, so j must be added above it.
             f.writeString("A", "j", "2");
             f.writeString("B", "n", "3");
             // Finds the section by the name the header line gives it and adds the key there,
             // before [B].
             f.writeString("x=1", "y", "4");
         },
         "[A]\r\nk=1\r\nj=2\r\n[x=1\r\ny=4\r\n[B]\r\nm=2\r\nn=3\r\n",
         {{"A", "j", "2"}, {"x=1", "y", "4"}, {"B", "n", "3"}, {"B", "m", "2"}}},
    };
    for (const bool batched : {false, true}) {
        for (const auto& c : cases) {
            IniFile f(fileWith(c.start));
            if (batched) {
                IniBatch batch(f.path());
                c.edit(f);
                // The file holds the old text until this call, so it has to come before the
                // comparison below.
                batch.commit();
            } else {
                c.edit(f);
            }
            EXPECT_EQ(testenv::readFile(f.path()), c.expected) << c.what << (batched ? ", batched" : "");
            for (const Read& r : c.reads)
                EXPECT_EQ(f.readString(r.section, r.key, ""), r.value) << c.what << ": " << r.section << "/" << r.key;
        }
    }
}

// A write of what the file holds already leaves the file as it is (no rewrite: the same inode);
// a write that changes a byte of the line rewrites it.
TEST(IniFile, AWriteOfTheValueTheFileHoldsLeavesItUntouched) {
    // A null expected means that the file must not be rewritten at all; otherwise it holds the
    // full text after the write.
    struct Case { const char* section; const char* key; const char* value; const char* expected; };
    const std::string start = "[Voreinst]\r\nMemobreite=10\r\n";
    // The value 10 with a trailing blank reads back like plain 10 but changes the line, so it is
    // written. The value 1 and the key Memo are mere beginnings of what the file holds and must
    // not pass for a match.
    const Case cases[] = {
        {"Voreinst", "Memobreite", "10", nullptr},
        {"VOREINST", " memobreite ", "10", nullptr},  // the file's spelling stays in any case
        {"Voreinst", "Memobreite", "10\r\nx=1", nullptr},  // a line break ends the value
        {"Voreinst", "Memobreite", "10 ", "[Voreinst]\r\nMemobreite=10 \r\n"},
        {"Voreinst", "Memobreite", "1", "[Voreinst]\r\nMemobreite=1\r\n"},
        {"Voreinst", "Memo", "10", "[Voreinst]\r\nMemobreite=10\r\nMemo=10\r\n"},
        {"Voreinst2", "Memobreite", "10", "[Voreinst]\r\nMemobreite=10\r\n\r\n[Voreinst2]\r\nMemobreite=10\r\n"},
    };
    const auto inode = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    for (const Case& c : cases) {
        IniFile f(fileWith(start));
        const auto before = inode(f.path());
        f.writeString(c.section, c.key, c.value);
        EXPECT_EQ(testenv::readFile(f.path()), c.expected ? c.expected : start) << c.key << "=" << c.value;
        // Checked in both directions: the inode stays exactly when nothing was to change, and
        // differs after each real write.
        EXPECT_EQ(inode(f.path()) == before, c.expected == nullptr) << c.key << "=" << c.value;
    }
}

TEST(IniFile, TwoAccessorsSeeEachOthersWrites) {
    const fs::path p = testenv::freshDir("ini") / "shared.ini";
    // Both are created before the file exists, so neither can rely on what it found at the start.
    IniFile a(p), b(p);
    a.writeString("S", "k", "1");
    EXPECT_EQ(b.readString("s", "K", ""), "1");
    b.writeString("S", "k", "2");
    b.writeString("S", "j", "3");
    EXPECT_EQ(a.readString("S", "k", ""), "2");
    EXPECT_EQ(a.readSection("S"), (std::vector<std::string>{"k", "j"}));
    testenv::writeFile(p, "[S]\nk=outside\n");  // nothing is cached
    EXPECT_EQ(a.readString("S", "k", ""), "outside");
}

// Runs fn where the permission bits hold: as an unprivileged user in a child when we are root.
int runUnprivileged(const std::function<int()>& fn) {
    // Root ignores permission bits, so the test would prove nothing there. Any other user can run
    // fn directly, without a child.
    if (::geteuid() != 0) return fn();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is changed first, as setuid takes away the right to do it. 99 differs from the
        // codes fn returns, so a failed switch is not taken for a result.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST(IniFile, FailedWriteReportsAndLeavesTheOldFileWhole) {
    const fs::path dir = testenv::freshDir("ro");
    const fs::path p = dir / "old.ini";
    const std::string old = "[A]\r\nk=old\r\n";
    testenv::writeFile(p, old);
    // Traversable for the unprivileged child; the file itself writable, only the folder is not.
    for (fs::path d = dir; d != testenv::root().parent_path(); d = d.parent_path())
        fs::permissions(d, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
    fs::permissions(p, fs::perms::all, fs::perm_options::add);
    // Nothing can be created or renamed in this folder now, though the file itself stays writable.
    // Writing over the old bytes in place would succeed here, so the expected error shows that a
    // write does not fall back to that.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace);
    const int rc = runUnprivileged([&] {
        try {
            IniFile(p).writeString("A", "k", "new");
        } catch (const ini::IniError& e) {
            // The message must name the file: 0 is an error with the path, 2 one without it, and 1
            // further down means that no error came.
            return std::string(e.what()).find(p.string()) != std::string::npos ? 0 : 2;
        }
        return 1;
    });
    // Gives the owner write permission back, without which the folder could not be cleared later.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(testenv::readFile(p), old);
    // The old file is the only entry, so the failed write left no temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(IniFile, WriteIntoAMissingFolderFails) {
    const fs::path p = testenv::freshDir("ini") / "no" / "such.ini";
    try {
        IniFile(p).writeString("A", "k", "v");
        FAIL() << "no error";
    } catch (const ini::IniError& e) {
        EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos);
    }
    // The failed write must not create the missing folder either.
    EXPECT_FALSE(fs::exists(p.parent_path()));
}

TEST(IniFile, RewriteKeepsTheFileModeAndLinks) {
    const fs::path p = fileWith("[A]\r\nk=1\r\n");
    // This mode gives the group read access and others none. A replacement file made with common
    // default rights would be readable by others, which the last check would catch.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                    fs::perm_options::replace);
    const fs::path link = p.parent_path() / "link.ini";
    // The target is a bare file name, which is resolved from the folder of the link.
    fs::create_symlink(p.filename(), link);
    // Written through the link, but the file behind it has to change. Renaming a new file over the
    // link would turn it into a plain file and leave the 1 in the target.
    IniFile(link).writeString("A", "k", "2");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(IniFile(p).readString("A", "k", ""), "2");
    EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
