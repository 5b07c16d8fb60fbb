/*
 * Checks the mapping between Windows paths and host paths in both directions. A drive letter
 * stands for a folder of that letter below the drives root unless drives.ini names another folder,
 * network paths live below unc, and a path with a single leading separator is already a host path.
 * Names are looked up without regard to case when they do not exist as written. Several tests
 * change the map or a variable between two calls, because results kept from earlier calls must not
 * outlive such a change.
 */
#include "platform/os/Paths.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A private drives root and configuration folder for each test.
struct PathsTest : ::testing::Test {
    // The order of the members matters: each is initialised from those above it, and the two
    // variables have to point into base before the test body runs.
    fs::path base = testenv::freshDir("paths");
    fs::path root = base / "drives";
    testenv::ScopedEnv drives{"RUDUD_DRIVES", root.string()};
    testenv::ScopedEnv config{"XDG_CONFIG_HOME", (base / "config").string()};
};

TEST_F(PathsTest, WindowsPathsMapToHostPaths) {
    struct Case { const char* windows; fs::path host; };
    // Steps upwards stop at the top of the drive: c:\a\..\..\..\b ends at b on drive c, not beside
    // the drive folders. A network path stops at the unc folder in the same way, while a relative
    // path keeps its leading "..".
    const Case cases[] = {
        {"c:\\TessaroData\\Dokumente", root / "c/TessaroData/Dokumente"},
        {"C:/TessaroData/Dokumente", root / "c/TessaroData/Dokumente"},
        {"P:\\pOrvelSynch", root / "p/pOrvelSynch"},
        {"c:\\", root / "c"},
        {"c:\\Daten\\\\Kunde\\", root / "c/Daten/Kunde"},
        {"c:\\a\\..\\..\\..\\b", root / "c/b"},
        {"\\\\server\\share\\x", root / "unc/server/share/x"},
        {"\\\\server\\share\\..\\..\\..\\y", root / "unc/y"},
        {"\\home\\anna\\Daten", "/home/anna/Daten"},
        {"/home/anna/Daten", "/home/anna/Daten"},
        {"\\..\\etc", "/etc"},
        {"Sprache\\Texte.de", "Sprache/Texte.de"},
        {"..\\x", "../x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(os::toHostPath(c.windows), c.host) << c.windows;
}

TEST_F(PathsTest, HostPathsMapBackToWindowsForm) {
    struct Case { fs::path host; std::string windows; };
    // Only a folder with a one-letter name is a drive, so cc/x comes back as a plain host path
    // with backslashes. A closing separator is kept, and ".." is resolved before the path is
    // mapped.
    const Case cases[] = {
        {root / "c/TessaroData/Dokumente", "c:\\TessaroData\\Dokumente"},
        {root / "c/Daten/", "c:\\Daten\\"},
        {root / "d", "d:\\"},
        {root / "c/x/../y", "c:\\y"},
        {root / "unc/server/share/x", "\\\\server\\share\\x"},
        {root / "cc/x", "\\" + (root / "cc/x").relative_path().string()},
        {"/home/anna/Daten", "\\home\\anna\\Daten"},
        {"/", "\\"},
        {"Sprache/Texte.de", "Sprache\\Texte.de"},
    };
    for (const auto& c : cases) {
        std::string expected = c.windows;
        for (auto& ch : expected) if (ch == '/') ch = '\\';
        EXPECT_EQ(os::toWindowsPath(c.host), expected) << c.host;
    }
}

TEST_F(PathsTest, NamesNotFoundAsWrittenAreMatchedWithoutCase) {
    testenv::writeFile(root / "c/TessaroData/Dokumente/Übersicht/Bericht.TXT", "x");
    struct Case { const char* windows; fs::path host; };
    // The part that exists takes its spelling from the disk, and the rest stays as asked for:
    // TESSARODATA\Neu becomes TessaroData/Neu although Neu is not there. The Ü shows that the
    // comparison goes beyond ASCII letters.
    const Case cases[] = {
        {"C:\\tessarodata\\DOKUMENTE\\übersicht\\bericht.txt", root / "c/TessaroData/Dokumente/Übersicht/Bericht.TXT"},
        {"c:\\TESSARODATA\\Neu\\Datei.txt", root / "c/TessaroData/Neu/Datei.txt"},
        {"c:\\TessaroData\\Dokumente", root / "c/TessaroData/Dokumente"},
    };
    for (const auto& c : cases) EXPECT_EQ(os::toHostPath(c.windows), c.host) << c.windows;
}

TEST_F(PathsTest, DrivesIniOverridesOneDrive) {
    const fs::path cloud = base / "cloud";
    // Only p is listed, so c stays below the drives root. The reverse mapping has to know the
    // listed folder too, as cloud lies outside that root.
    testenv::writeFile(base / "config/Rudud/drives.ini", "[Drives]\r\np=" + cloud.string() + "\r\n");
    EXPECT_EQ(os::toHostPath("P:\\pOrvelSynch\\anna"), cloud / "pOrvelSynch/anna");
    EXPECT_EQ(os::toHostPath("c:\\x"), root / "c/x");
    EXPECT_EQ(os::toWindowsPath(cloud / "pOrvelSynch"), "p:\\pOrvelSynch");
    EXPECT_EQ(os::driveFolder('P'), cloud);
}

TEST_F(PathsTest, AChangedDriveMapCountsAtOnce) {
    const fs::path ini = base / "config/Rudud/drives.ini";
    // The three names are equally long, so the size of drives.ini cannot give the change away.
    // Both the plain and the kept lookup have to follow it in each round.
    for (const char* folder : {"cloud1", "cloud2", "cloud3"}) {
        testenv::writeFile(ini, "[Drives]\r\np=" + (base / folder).string() + "\r\n");  // always the same size
        testenv::writeFile(base / folder / "x", "");  // an existing file, whose host path is kept
        EXPECT_EQ(os::toHostPath("P:\\x"), base / folder / "x");
        EXPECT_EQ(os::toHostPathKept("P:\\x"), base / folder / "x");
        EXPECT_EQ(os::toWindowsPath(base / folder / "x"), "p:\\x");
    }
    fs::remove(ini);
    EXPECT_EQ(os::driveFolder('p'), root / "p");
    // A path mapped back before: no longer below a drive, then below another drives folder.
    std::string outside = "\\" + (base / "cloud3/x").relative_path().string();
    std::replace(outside.begin(), outside.end(), '/', '\\');
    // With drives.ini gone, cloud3 belongs to no drive, and the answer p:\x given a moment ago no
    // longer holds.
    EXPECT_EQ(os::toWindowsPath(base / "cloud3/x"), outside);
    testenv::ScopedEnv otherRoot("RUDUD_DRIVES", (base / "cloud3").string());
    // cloud3 is now the drives root itself, so its one-letter entry x is taken for drive x.
    EXPECT_EQ(os::toWindowsPath(base / "cloud3/x"), "x:\\");
}

TEST_F(PathsTest, DrivesRootFollowsTheVariableElseTheDataFolder) {
    EXPECT_EQ(os::drivesRoot(), root);
    // An empty variable counts as not set, which leads to the data folder.
    testenv::ScopedEnv noDrives("RUDUD_DRIVES", "");
    testenv::ScopedEnv data("XDG_DATA_HOME", (base / "data").string());
    EXPECT_EQ(os::drivesRoot(), base / "data/Rudud/drives");
    EXPECT_EQ(os::toHostPath("c:\\TessaroData"), base / "data/Rudud/drives/c/TessaroData");
    EXPECT_EQ(os::configFolder(), base / "config/Rudud");
}

}  // namespace

namespace {

// The folders are kept between calls: a variable changed, emptied or made relative counts at once.
TEST_F(PathsTest, TheSettingsFolderFollowsItsVariablesAtOnce) {
    EXPECT_EQ(os::configFolder(), base / "config/Rudud");
    {
        testenv::ScopedEnv other("XDG_CONFIG_HOME", (base / "other").string());
        EXPECT_EQ(os::configFolder(), base / "other/Rudud");
        testenv::ScopedEnv home("HOME", (base / "home").string());
        // A relative value is passed over in favour of .config below HOME, so from here on a
        // change of HOME alone has to change the answer.
        testenv::ScopedEnv relative("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(os::configFolder(), base / "home/.config/Rudud");
        testenv::ScopedEnv otherHome("HOME", (base / "home2").string());
        EXPECT_EQ(os::configFolder(), base / "home2/.config/Rudud");
    }
    // The scoped variables were undone in reverse order, which brings back the fixture's folder.
    EXPECT_EQ(os::configFolder(), base / "config/Rudud");
}

}  // namespace
