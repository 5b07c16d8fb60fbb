/*
 * Checks how the environment layer turns Linux variables and folders into the values a Windows
 * program expects. Names such as APPDATA are answered from the XDG variables, HOME and TMPDIR and
 * come back with backslashes, while other variables pass through unchanged. Each test sets its
 * variables through scoped objects that last until the end of their block, so the order of
 * declarations decides which value is in force. The program folder is different: it is set by a
 * call and has to be set back by hand.
 */
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string win(const fs::path& p) {
    std::string s = p.string();
    for (auto& c : s) if (c == '/') c = '\\';
    return s;
}

TEST(EnvironmentTest, SpecialVariablesAreWindowsFormFolders) {
    const fs::path home = testenv::freshDir("home");
    testenv::ScopedEnv h("HOME", home.string());
    // Not one of the special names, so its value has to keep the forward slash.
    testenv::ScopedEnv own("TESSARO_PLAIN", "a/b");
    struct Case { const char* config; const char* data; const char* tmp; const char* name; std::string expected; };
    // An empty or relative XDG value counts as not set: with config "relative", APPDATA falls back
    // to .config below HOME. The special names are matched without regard to case.
    const Case cases[] = {
        {"/x/cfg", "/x/dat", "/x/tmp", "APPDATA", "\\x\\cfg"},
        {"/x/cfg", "/x/dat", "/x/tmp", "appdata", "\\x\\cfg"},
        {"", "", "", "APPDATA", win(home / ".config")},
        {"relative", "", "", "APPDATA", win(home / ".config")},
        {"/x/cfg", "/x/dat", "/x/tmp", "LOCALAPPDATA", "\\x\\dat"},
        {"", "", "", "LOCALAPPDATA", win(home / ".local/share")},
        {"", "", "", "USERPROFILE", win(home)},
        {"/x/cfg", "/x/dat", "/x/tmp", "TEMP", "\\x\\tmp"},
        {"", "", "", "TMP", "\\tmp"},
        {"", "", "", "TESSARO_PLAIN", "a/b"},
        {"", "", "", "TESSARO_UNSET_VARIABLE", ""},
    };
    for (const auto& c : cases) {
        testenv::ScopedEnv a("XDG_CONFIG_HOME", c.config), b("XDG_DATA_HOME", c.data), t("TMPDIR", c.tmp);
        EXPECT_EQ(os::getEnv(c.name), c.expected) << c.name << " config=" << c.config;
    }
}

TEST(EnvironmentTest, DownloadsAndDocumentsFolders) {
    const fs::path home = testenv::freshDir("home");
    testenv::ScopedEnv h("HOME", home.string());
    testenv::ScopedEnv cfg("XDG_CONFIG_HOME", (home / "cfg").string());
    {
        testenv::ScopedEnv d("XDG_DOWNLOAD_DIR", "/srv/dl");
        EXPECT_EQ(os::downloadsFolder(), "\\srv\\dl");
    }
    testenv::ScopedEnv d("XDG_DOWNLOAD_DIR", "");
    testenv::ScopedEnv doc("XDG_DOCUMENTS_DIR", "");
    EXPECT_EQ(os::downloadsFolder(), win(home / "Downloads"));
    EXPECT_EQ(os::documentsFolder(), win(home / "Documents"));
    // The folders were already asked for above, so this file has to be noticed on the next call.
    // $HOME inside it is expanded, and an absolute entry is taken as it stands.
    testenv::writeFile(home / "cfg/user-dirs.dirs",
                       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                       "XDG_DOWNLOAD_DIR=\"$HOME/Herunterladen\"\nXDG_DOCUMENTS_DIR=\"/daten/Dokumente\"\n");
    EXPECT_EQ(os::downloadsFolder(), win(home / "Herunterladen"));
    EXPECT_EQ(os::documentsFolder(), "\\daten\\Dokumente");
}

TEST(EnvironmentTest, WindowsFolderLiesOnDriveC) {
    EXPECT_EQ(os::windowsFolder(), "c:\\Windows");
    EXPECT_EQ(os::toHostPath(os::windowsFolder()), os::drivesRoot() / "c/Windows");
}

TEST(EnvironmentTest, ProgramFolderIsTheExecutablesFolderUnlessSet) {
    const fs::path own = os::programFolder();
    EXPECT_TRUE(fs::exists(own / "test_platform_os")) << own;
    const fs::path other = testenv::freshDir("prog");
    os::setProgramFolder(other);
    EXPECT_EQ(os::programFolder(), other);
    EXPECT_EQ(os::programFolderWin(), os::toWindowsPath(other));
    EXPECT_EQ(os::programFolderWin().front(), '\\');
    // An empty path brings back the executable's own folder; without this the setting would
    // outlive the test.
    os::setProgramFolder({});
    EXPECT_EQ(os::programFolder(), own);
}

}  // namespace
