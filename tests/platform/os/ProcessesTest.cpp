#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// A copy of sleep under the given name, so that the process list shows that name.
fs::path sleeperNamed(const std::string& name) {
    const fs::path dir = testenv::freshDir("bin");
    fs::copy_file("/bin/sleep", dir / name);
    return dir / name;
}

fs::path script(const std::string& name, const std::string& body) {
    const fs::path p = testenv::freshDir("sh") / name;
    testenv::writeFile(p, "#!/bin/sh\n" + body);
    // Without the execute bit the system would refuse to start the script.
    fs::permissions(p, fs::perms::owner_all);
    return p;
}

// Waits for a detached program to leave its file behind.
std::string waitForFile(const fs::path& p) {
    // Gives up after 500 rounds of 10 ms, about five seconds. The extra pause follows because the
    // shell creates the file before printf has filled it, so an existing file may still be empty.
    for (int i = 0; i < 500 && !fs::exists(p); ++i) std::this_thread::sleep_for(10ms);
    std::this_thread::sleep_for(50ms);
    return testenv::readFile(p);
}

TEST(ProcessesTest, ImageNamesStandForExecutables) {
    struct Case { const char* image; std::vector<std::string> executables; };
    // Rudud.exe stands for two executables, Tessaro first and then the name itself as it was
    // spelt. Other names lose the .exe, whatever its case, and an empty name stands for none.
    const Case cases[] = {
        {"Rudud.exe", {"Tessaro", "Rudud"}},
        {"rudud.EXE", {"Tessaro", "rudud"}},
        {"Sarnet.exe", {"Sarnet"}},
        {"TeamViewer.exe", {"teamviewer"}},
        {"Fremd.exe", {"Fremd"}},
        {"Fremd", {"Fremd"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(os::executablesFor(c.image), c.executables) << c.image;
    EXPECT_EQ(os::imageNameOf("tessaro"), "Rudud.exe");
    EXPECT_EQ(os::imageNameOf("Dravin"), "Dravin.exe");
    EXPECT_EQ(os::imageNameOf("Fremd"), "Fremd.exe");
}

TEST(ProcessesTest, FindsAndEndsAChildByImageName) {
    for (const std::string name : {"Rudud", "Tessaro"}) {
        // The child sleeps for 30 seconds, long enough that it is still running when the checks
        // look for it.
        const auto started = os::startProgram(sleeperNamed(name).string(), {"30"});
        ASSERT_TRUE(started.started) << started.error;
        EXPECT_TRUE(contains(os::findByImageName("rudud.exe"), started.pid)) << name;
        EXPECT_FALSE(contains(os::findByImageName("Sarnet.exe"), started.pid));
        // Asks only that something is found, as another process on the machine may match the same
        // text.
        EXPECT_NE(os::findProcessContaining("RUDUD"), 0);
        EXPECT_EQ(os::endProcess(started.pid), os::EndResult::Ended);
        EXPECT_FALSE(contains(os::findByImageName("Rudud.exe"), started.pid));
        EXPECT_EQ(os::endProcess(started.pid), os::EndResult::NotFound);
    }
    EXPECT_TRUE(os::findByImageName(std::string(261, 'a')).empty());
    // An empty text is contained in every name, so it has to be refused rather than match the
    // first process.
    EXPECT_EQ(os::findProcessContaining(""), 0);
}

TEST(ProcessesTest, AProgramThatIgnoresTheSignalIsForcedAfterTheGrace) {
    // An ignored signal stays ignored across exec, so sleep disregards TERM as well, and exec
    // keeps the pid that was returned.
    const auto started = os::startProgram("/bin/sh", {"-c", "trap '' TERM; exec /bin/sleep 30"});
    ASSERT_TRUE(started.started) << started.error;
    // A signal sent before the trap is set would end the shell at once, and the check on the
    // elapsed time would fail.
    std::this_thread::sleep_for(200ms);  // until the trap is set
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(os::endProcess(started.pid, 300ms), os::EndResult::Ended);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 300ms);
}

TEST(ProcessesTest, RefusesProcessesItMayNotEnd) {
    // To kill(), 0 means the caller's own process group and a negative number another group, so
    // neither may be passed on as a pid. Process 1 is the system's init.
    EXPECT_EQ(os::endProcess(0), os::EndResult::NotPermitted);
    EXPECT_EQ(os::endProcess(1), os::EndResult::NotPermitted);
    EXPECT_EQ(os::endProcess(-5), os::EndResult::NotPermitted);
    // Far above 4194304, the highest pid limit Linux allows, so no process can have it.
    EXPECT_EQ(os::endProcess(0x3ffffff0), os::EndResult::NotFound);
}

TEST(ProcessesTest, StartsWithArgumentsAsGivenAndWaitsForTheExitCode) {
    const fs::path work = testenv::freshDir("work");
    // The "sh" after the script becomes $0, and the rest arrive as "$@", printed one to a line.
    // Had a shell come between, $HOME and * would have been expanded. The relative name out also
    // shows that the working folder was used.
    const auto r = os::startProgram("/bin/sh", {"-c", "printf '%s\\n' \"$@\" > out; exit 7", "sh", "a b", "$HOME", "*", "; rm -rf x"},
                                    work, false, true);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_TRUE(r.waited);
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_EQ(testenv::readFile(work / "out"), "a b\n$HOME\n*\n; rm -rf x\n");

    const auto killed = os::startProgram("/bin/sh", {"-c", "kill -9 $$"}, {}, false, true);
    // A child ended by a signal has no exit code of its own and reports 128 plus the signal
    // number, here 137.
    EXPECT_EQ(killed.exitCode, 128 + 9);

    // Inside the command substitution standard output is a pipe, so the script looks at the outer
    // shell's descriptor through $$, which keeps that shell's pid there.
    const auto hidden = os::startProgram("/bin/sh", {"-c", "test \"$(readlink /proc/$$/fd/1)\" = /dev/null"}, {}, true, true);
    EXPECT_EQ(hidden.exitCode, 0);
}

TEST(ProcessesTest, AProgramThatCannotStartIsAFailure) {
    const fs::path plain = testenv::freshDir("bad") / "kaputt";
    testenv::writeFile(plain, std::string("\x7f\x01garbage", 9));
    fs::permissions(plain, fs::perms::owner_all);
    const fs::path notExecutable = testenv::freshDir("bad") / "text";
    testenv::writeFile(notExecutable, "#!/bin/sh\n");
    struct Case { std::string program; fs::path dir; bool wait; };
    const Case cases[] = {
        {"/keine/datei", {}, false},
        {"KeinProgramm.exe", {}, true},
        {"", {}, false},
        {notExecutable.string(), {}, true},
        {plain.string(), {}, false},
        {plain.string(), {}, true},
        {"/bin/true", "/kein/ordner", true},
    };
    for (const auto& c : cases) {
        // The cases without waiting matter as much as the others: a failed start has to be
        // reported at once, not only when an exit code is collected. /bin/true fails for its
        // working folder alone.
        const auto r = os::startProgram(c.program, {}, c.dir, false, c.wait);
        EXPECT_FALSE(r.started) << c.program;
        EXPECT_FALSE(r.error.empty()) << c.program;
    }
}

TEST(ProcessesTest, ProgramsAreFoundInTheProgramFolderByImageName) {
    const fs::path exe = sleeperNamed("Tessaro");
    os::setProgramFolder(exe.parent_path());
    EXPECT_EQ(os::resolveProgram("Rudud.exe"), exe);
    EXPECT_EQ(os::resolveProgram("Tessaro"), exe);
    // A full Windows path goes through the same translation: the .exe is dropped and TESSARO finds
    // Tessaro on the disk.
    EXPECT_EQ(os::resolveProgram(os::toWindowsPath(exe.parent_path()) + "\\TESSARO.exe"), exe);
    const fs::path tool = script("werkzeug", "exit 0\n");
    // The relative entry comes first, and the search has to get past it to the folder that holds
    // the tool.
    testenv::ScopedEnv path("PATH", "relativ:" + tool.parent_path().string());
    EXPECT_EQ(os::resolveProgram("werkzeug"), tool);
    EXPECT_EQ(os::resolveProgram("Werkzeug.exe").filename(), "werkzeug");
    EXPECT_TRUE(os::resolveProgram("Sarnet.exe").empty());
    // The folder applies to the whole process, so later tests would go on searching here.
    os::setProgramFolder({});
}

// Stand-ins for xdg-open and xdg-email that write down their arguments.
struct DesktopTest : ::testing::Test {
    fs::path out = testenv::freshDir("desk") / "args";
    fs::path bin = script("xdg-open", "printf '%s\\n' \"$@\" > '" + out.string() + "'\n").parent_path();
    fs::path mail = fs::copy_file(bin / "xdg-open", bin / "xdg-email") ? bin / "xdg-email" : fs::path();
    testenv::ScopedEnv path{"PATH", bin.string() + ":/usr/bin:/bin"};
};

TEST_F(DesktopTest, OpensDocumentsAndAddresses) {
    testenv::writeFile(os::drivesRoot() / "c/Docs/Offerte 1.pdf", "%PDF");
    ASSERT_TRUE(os::openDocument("C:\\docs\\offerte 1.pdf").started);
    EXPECT_EQ(waitForFile(out), (os::drivesRoot() / "c/Docs/Offerte 1.pdf").string() + "\n");
    // The next wait would otherwise find the old file and return its text.
    fs::remove(out);
    ASSERT_TRUE(os::openDocument("https://www.rudud.ch/hilfe?id=POSI20").started);
    EXPECT_EQ(waitForFile(out), "https://www.rudud.ch/hilfe?id=POSI20\n");
}

TEST_F(DesktopTest, RefusesWhatItShouldNotOpen) {
    // A scheme is no free pass to the desktop's opener: https is accepted above, these two are
    // not. A missing file and an empty target have to fail with a message too.
    for (const char* target : {"javascript:alert(1)", "smb://server/x", "c:\\fehlt.pdf", ""}) {
        const auto r = os::openDocument(target);
        EXPECT_FALSE(r.started) << target;
        EXPECT_FALSE(r.error.empty()) << target;
    }
}

TEST_F(DesktopTest, HandsMailWithAttachmentToTheMailProgram) {
    testenv::writeFile(os::drivesRoot() / "c/Backup/Sicherung.zip", "PK");
    ASSERT_TRUE(os::sendMail("anna@example.ch", "Sicherung", "Zeile 1\nZeile 2", "c:\\Backup\\Sicherung.zip").started);
    // The body is one argument although it fills two lines here; the address comes last, after the
    // options.
    EXPECT_EQ(waitForFile(out), "--utf8\n--subject\nSicherung\n--body\nZeile 1\nZeile 2\n--attach\n" +
                                    (os::drivesRoot() / "c/Backup/Sicherung.zip").string() + "\nanna@example.ch\n");
    // An address that begins with a dash would be read as an option by the mail program.
    EXPECT_FALSE(os::sendMail("--help", "s", "b").started);
    // A missing attachment stops the whole mail instead of letting it go out without the file.
    EXPECT_FALSE(os::sendMail("a@b.ch", "s", "b", "c:\\fehlt.zip").started);
}

}  // namespace
