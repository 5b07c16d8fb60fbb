#pragma once
// Processes of the current user, found by their Windows image name ("Rudud.exe"), and starting
// programs, documents and mail. Arguments always go to the program as a vector, never through a shell.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// Which host executable stands for which Windows image name. Names not in the table stand for the
// executable of the same name without ".exe" (also the table's names: "Rudud.exe" matches both
// "Tessaro" and an executable "Rudud"). Compared without regard to case.
struct ImageName {
    std::string_view image;       // "Rudud.exe"
    std::string_view executable;  // "Tessaro"
};

// The executables an image name stands for: {"Tessaro", "Rudud"} for "Rudud.exe", {"Foo"} for "Foo.exe".
std::vector<std::string> executablesFor(std::string_view imageName);
// The image name of an executable: "Rudud.exe" for "Tessaro", "Foo.exe" for "Foo".
std::string imageNameOf(std::string_view executable);

struct ProcessInfo {
    int pid = 0;
    std::string executable;   // file name of the executable ("Tessaro")
    std::string imageName;    // its Windows image name ("Rudud.exe")
};

// Every process of the current user, by ascending pid.
std::vector<ProcessInfo> listProcesses();
// Pids of the current user's processes whose executable the image name stands for, ascending
// (the calling process included when it matches). Empty for an empty name or one over 260 characters.
std::vector<int> findByImageName(std::string_view imageName);
// The first pid whose image name (or executable name) contains the text, without regard to case; 0 if none.
int findProcessContaining(std::string_view part);

enum class EndResult {
    Ended,         // the process is gone
    NotFound,      // no such process
    NotPermitted,  // another user's process, or pid 0/1
    Failed         // still running after the forced signal
};
// The pid of the calling process.
int currentPid();
// SIGTERM, then SIGKILL when it still runs after the grace period. The calling process is never
// ended (NotPermitted).
EndResult endProcess(int pid, std::chrono::milliseconds grace = std::chrono::milliseconds(3000));

struct StartResult {
    bool started = false;
    int pid = 0;          // of the started program
    bool waited = false;  // true when the call waited for the end
    int exitCode = -1;    // when waited: the exit code, or 128 + signal when it was killed
    std::string error;    // why it did not start (English, for the log)
};

// Finds a program: a path with a folder (Windows or host form) as given; a bare name ("Dravin.exe" or
// "Dravin") in the program folder, then in PATH, through the image-name table, with and without ".exe".
// Empty when not found or not executable.
std::filesystem::path resolveProgram(std::string_view program);

// Starts a program. The arguments reach it unchanged (convert Windows-form paths with toHostPath first;
// to show a folder as "Explorer.exe" did, use openDocument). workingDir empty: the current folder. hidden: no window state exists here, so
// a hidden program gets /dev/null for its standard streams. Without wait the program is detached
// (no zombie is left) and the call returns once it has started or failed to start.
StartResult startProgram(std::string_view program, const std::vector<std::string>& args,
                         const std::filesystem::path& workingDir = {}, bool hidden = false, bool wait = false);

// Opens a file or folder (Windows or host form) or an http, https, mailto or file address with xdg-open.
StartResult openDocument(std::string_view pathOrUrl);

// Hands a mail to the user's mail program with xdg-email; attachment may be empty.
StartResult sendMail(std::string_view to, std::string_view subject, std::string_view body,
                     std::string_view attachment = {});

}  // namespace os
