// The temporaries our writers leave beside a file: known by their name, and removed by the next
// writer once their process is gone, never while it may still be writing.
#include "platform/ini/IniFile.h"
#include "platform/ini/Temporaries.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

namespace fs = std::filesystem;

namespace {

// A process id that was in use a moment ago and is free now.
long deadPid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

void age(const fs::path& p) { fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::minutes(10)); }

std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

TEST(Temporaries, NamesTellTheWriterAndTheFile) {
    struct Case {
        const char* name;
        long pid;
        const char* of;
    } cases[] = {
        {".Mandanten.ini.tmp~4711-3", 4711, "Mandanten.ini"},
        {".backup.zip.12-0.tmp~", 12, "backup.zip"},
        {".backup.zip.12-0.tmp~.c1zbul", 12, "backup.zip"},  // the zip library's own, beside ours
        {".backup.zip.12-0.tmp~.c1zb", 0, ""},
        {".backup.zip.12-0.tmp~.z64~", 12, "backup.zip"},  // our ZIP64 rewrite beside it
        {".Adressen.3db.tmp~81-2-journal", 81, "Adressen.3db"},  // SQLite's, beside a database of ours
        {".Adressen.3db.tmp~81-2-wal", 81, "Adressen.3db"},
        {".Adressen.3db.tmp~81-2-shm", 81, "Adressen.3db"},
        {"Adressen.3db-journal", 0, ""},  // a real database's journal is never ours
        {".Adressen.3db-journal", 0, ""},
        {".backup.zip.z64~", 0, ""},
        {".a.b.tmp~7-1", 7, "a.b"},
        {"Mandanten.ini.tmp~4711-3", 0, ""},      // not hidden
        {".Mandanten.ini.tmp~4711", 0, ""},       // no counter
        {".Mandanten.ini.tmp~-3", 0, ""},
        {".x.tmp~47a1-3", 0, ""},
        {".x.99999999999-1.tmp~", 0, ""},         // no process id of this system
        {".tmp~1-1", 0, ""},
        {".Mandanten.ini", 0, ""},
    };
    for (const Case& c : cases) {
        std::string of;
        EXPECT_EQ(temporaries::owner(c.name, &of), c.pid) << c.name;
        if (c.pid) EXPECT_EQ(of, c.of) << c.name;
    }
}

TEST(Temporaries, OnlyOldOnesOfAGoneWriterAreRemoved) {
    const fs::path dir = testenv::freshDir("temps");
    const std::string dead = std::to_string(deadPid()), mine = std::to_string(::getpid());
    const std::vector<std::pair<std::string, bool>> files = {
        {".a.ini.tmp~" + dead + "-1", true},
        {".a.ini." + dead + "-2.tmp~", true},
        {".a.ini.tmp~" + mine + "-1", false},  // this process may still be writing it
        {".b.ini.tmp~" + dead + "-1", false},  // another file's
        {"a.ini", false},
        {".a.ini.tmp~young", false},
    };
    for (const auto& [name, _] : files) {
        testenv::writeFile(dir / name, "x");
        age(dir / name);
    }
    testenv::writeFile(dir / (".a.ini.tmp~" + dead + "-9"), "being written on another machine");  // young
    EXPECT_EQ(temporaries::removeStale(dir, "a.ini"), 2);
    for (const auto& [name, gone] : files) EXPECT_EQ(fs::exists(dir / name), !gone) << name;
    EXPECT_TRUE(fs::exists(dir / (".a.ini.tmp~" + dead + "-9")));
}

// With no file named, the leftovers of every file go, whatever its name: a series named by the time
// of its run never writes an earlier run's name again.
TEST(Temporaries, WithNoFileNamedTheLeftoversOfEveryNameGo) {
    const fs::path dir = testenv::freshDir("temps");
    const std::string dead = std::to_string(deadPid()), mine = std::to_string(::getpid());
    const std::vector<std::pair<std::string, bool>> files = {
        {".RududFull_Firma_2026.03.11_10.00.00.zip." + dead + "-1.tmp~.Ab12Cd", true},
        {".RududFull_Firma_2026.03.11_11.00.00.zip." + dead + "-1.tmp~", true},
        {".RududFull_Firma_2026.03.11_11.00.00.zip." + dead + "-1.tmp~.z64~", true},
        {".sic_Adressen_2026.03.11_12.00.00.zip." + dead + "-2.tmp~", true},
        {".Adressen.3db.tmp~" + dead + "-3", true},
        {".Adressen.3db.tmp~" + dead + "-3-journal", true},
        {".Adressen.3db.tmp~" + mine + "-3-journal", false},
        {"RududFull_Firma_2026.03.11_09.00.00.zip", false},
        {"Adressen.3db-journal", false},
    };
    for (const auto& [name, _] : files) {
        testenv::writeFile(dir / name, "x");
        age(dir / name);
    }
    EXPECT_EQ(temporaries::removeStale(dir), 6);
    for (const auto& [name, gone] : files) EXPECT_EQ(fs::exists(dir / name), !gone) << name;
}

TEST(Temporaries, TheNextWriteOfAProfileFileRemovesAKilledWritersLeftover) {
    const fs::path dir = testenv::freshDir("temps");
    const fs::path left = dir / (".RududAppData_Firma.jox.tmp~" + std::to_string(deadPid()) + "-1");
    testenv::writeFile(left, "[Half");
    age(left);
    ini::IniFile f(dir / "RududAppData_Firma.jox");
    f.writeString("A", "k", "v");
    EXPECT_EQ(names(dir), std::set<std::string>{"RududAppData_Firma.jox"});
    EXPECT_EQ(f.readString("A", "k", ""), "v");
}

}  // namespace
