#include "foundation/JoxProcess.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/Processes.h"
#include "platform/os/Registry.h"

#include "TestEnv.h"

#include <chrono>
#include <csignal>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A copy of sleep under a name no other program has, started as a child of the test.
int startSleeper(const fs::path& exe) {
    fs::copy_file("/bin/sleep", exe, fs::copy_options::overwrite_existing);
    const os::StartResult r = os::startProgram(exe.string(), {"60"});
    if (!r.started) return 0;
    for (int i = 0; i < 100 && JoxProcess::FindProcessId(exe.filename().string()) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return r.pid;
}

TEST(JoxProcess, FindsAndEndsAChildByName) {
    const fs::path exe = testenv::freshDir("bin") / "Gzwoxsleeper";
    const int pid = startSleeper(exe);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(JoxProcess::FindProcessId("GZWOXSLEEP"), pid);  // a part of the name, any case
    EXPECT_EQ(JoxProcess::FindProcessId("gzwoxsleeper.exe"), pid);
    EXPECT_EQ(JoxProcess::TerminateProcessByName("gzwoxsleeper.exe"), 0);
    for (int i = 0; i < 100 && JoxProcess::FindProcessId("GZWOXSLEEP") != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(JoxProcess::FindProcessId("GZWOXSLEEP"), 0);
    EXPECT_EQ(JoxProcess::TerminateProcessByName("Gzwoxsleeper.exe"), 603);
}

TEST(JoxProcess, NameLimits) {
    EXPECT_EQ(JoxProcess::TerminateProcessByName(""), 632);
    EXPECT_EQ(JoxProcess::TerminateProcessByName(std::string(261, 'a')), 632);
    EXPECT_EQ(JoxProcess::TerminateProcessByName(std::string(260, 'a')), 603);
    EXPECT_EQ(JoxProcess::FindProcessId(""), 0);  // an empty name matches nothing
}

TEST(JoxRegistry, RoundTripBelowTheProgramsKey) {
    JoxRegistry::WriteString("Fenster", "Titel", "Offerte ä", true);
    JoxRegistry::WriteBool("Fenster", "Gross", true, true);
    JoxRegistry::WriteInteger("Fenster", "Breite", -1200, true);
    EXPECT_EQ(JoxRegistry::ReadString("Fenster", "Titel"), "Offerte ä");
    EXPECT_TRUE(JoxRegistry::ReadBool("Fenster", "Gross"));
    EXPECT_EQ(JoxRegistry::ReadInteger("Fenster", "Breite"), -1200);
    EXPECT_TRUE(JoxRegistry::ValueExists("Fenster", "Titel"));
    EXPECT_EQ(os::Registry().readString("Software\\Orvel RUDUD\\Fenster", "Titel"), "Offerte ä");

    // always false keeps a stored value, an empty one too
    JoxRegistry::WriteString("Fenster", "Leer", "", true);
    JoxRegistry::WriteString("Fenster", "Leer", "neu", false);
    JoxRegistry::WriteString("Fenster", "Titel", "anders", false);
    JoxRegistry::WriteInteger("Fenster", "Breite", 5, false);
    JoxRegistry::WriteBool("Fenster", "Gross", false, false);
    EXPECT_EQ(JoxRegistry::ReadString("Fenster", "Leer"), "");
    EXPECT_EQ(JoxRegistry::ReadString("Fenster", "Titel"), "Offerte ä");
    EXPECT_EQ(JoxRegistry::ReadInteger("Fenster", "Breite"), -1200);
    EXPECT_TRUE(JoxRegistry::ReadBool("Fenster", "Gross"));
    JoxRegistry::WriteString("Fenster", "Neu", "erst", false);
    EXPECT_EQ(JoxRegistry::ReadString("Fenster", "Neu"), "erst");
}

TEST(JoxRegistry, MissingAndMistypedValues) {
    EXPECT_FALSE(JoxRegistry::ReadBool("GibtEsNicht", "x"));
    EXPECT_EQ(JoxRegistry::ReadInteger("GibtEsNicht", "x"), 0);
    EXPECT_EQ(JoxRegistry::ReadString("GibtEsNicht", "x"), "");
    EXPECT_FALSE(JoxRegistry::ValueExists("GibtEsNicht", "x"));
    JoxRegistry::WriteString("Typen", "Text", "12", true);
    EXPECT_EQ(JoxRegistry::ReadInteger("Typen", "Text"), 0);
    EXPECT_FALSE(JoxRegistry::ReadBool("Typen", "Text"));
    JoxRegistry::WriteInteger("Typen", "Zahl", 3, true);
    EXPECT_EQ(JoxRegistry::ReadString("Typen", "Zahl"), "");
}

TEST(JoxRegistry, KeyExistsBelowTheUsersRoot) {
    JoxRegistry::WriteInteger("Schluessel", "v", 1, true);
    EXPECT_TRUE(JoxRegistry::KeyExists("Software\\Orvel RUDUD", "Schluessel"));
    EXPECT_FALSE(JoxRegistry::KeyExists("Software\\Orvel RUDUD", "Fehlt"));
    EXPECT_FALSE(JoxRegistry::KeyExists("Schluessel", ""));  // not below the program's key
}

TEST(JoxRegistry, ReportExportDefaultLeavesOnlyTheSaveAsFormat) {
    const std::string name = fs::read_symlink("/proc/self/exe").stem().string();
    std::string upper;
    for (char c : name) upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    const std::string key = "Software\\combit\\cmbtls\\" + upper;
    os::Registry reg;
    reg.writeString(key, "LSConfig.LastChoice.SaveAs.Format", "RTF");
    reg.writeInteger(key, "Other", 4);
    reg.writeString(key + "\\Sub", "x", "y");
    JoxRegistry::SetReportExportDefault();
    EXPECT_EQ(reg.valueNames(key), std::vector<std::string>{"LSConfig.LastChoice.SaveAs.Format"});
    EXPECT_TRUE(reg.subkeyNames(key).empty());
    EXPECT_EQ(reg.readString(key, "LSConfig.LastChoice.SaveAs.Format"), "PDF");
    // The next export finds it so and leaves the file as it is.
    struct stat before {}, after {};
    ASSERT_EQ(::stat(reg.file().c_str(), &before), 0);
    JoxRegistry::SetReportExportDefault();
    ASSERT_EQ(::stat(reg.file().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    reg.writeString(key, "LSConfig.LastChoice.SaveAs.Format", "XLS");
    JoxRegistry::SetReportExportDefault();
    EXPECT_EQ(reg.readString(key, "LSConfig.LastChoice.SaveAs.Format"), "PDF");
}

}  // namespace
