// Shared main of every test executable: a private home for the process, then a QApplication
// (offscreen under ctest) so that widget tests and logic tests share one entry.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "TestEnv.h"

namespace fs = std::filesystem;

static void isolateHome() {
    const fs::path& r = testenv::root();
    const fs::path home = r / "home";
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".local/share");
    fs::create_directories(r / "tmp");
    fs::create_directories(r / "runtime");
    fs::create_directories(r / "drives");
    fs::permissions(r / "runtime", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (r / "runtime").c_str(), 1);
    ::setenv("XDG_DOWNLOAD_DIR", (home / "Downloads").c_str(), 1);
    ::setenv("TMPDIR", (r / "tmp").c_str(), 1);
    ::setenv("RUDUD_DRIVES", (r / "drives").c_str(), 1);
    ::unsetenv("TEMP");
    ::unsetenv("TMP");
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int main(int argc, char** argv) {
    isolateHome();
    QApplication app(argc, argv);
    // The C library keeps the locale the suite runs under (Qt set it from the environment just now), so
    // a run under de_DE proves that its "," reaches no file and no database. The program's own copy of
    // the regional settings, filled from the environment whenever a test starts it afresh, sees a Swiss
    // host, as the tests read amounts; tests of that filling set the variables themselves.
    ::setenv("LC_ALL", "de_CH.UTF-8", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::error_code ec;
    if (!std::getenv("TESSARO_KEEP_TEST_HOME")) fs::remove_all(testenv::root(), ec);
    return rc;
}
