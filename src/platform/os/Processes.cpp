/*
 * Lists, finds, ends and starts processes on Linux while callers keep using Windows program names.
 * A name table links the two worlds: searches turn an image name into executable names, and
 * listings turn executables back into image names. Process facts are read from /proc on each
 * request, so nothing is cached and a process may vanish between two steps. Starting resolves the
 * program to a host file, forks, and learns through a pipe whether exec succeeded. Opening
 * documents and sending mail are built on that same start path, with the desktop's xdg tools as
 * the program.
 */
#include "platform/os/Processes.h"

#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/ini/Cp1252.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace os {
namespace fs = std::filesystem;

// Read in both directions without regard to case. From image to executable all matching rows
// count; from executable to image the first matching row wins, so row order matters once an
// executable appears twice.
const std::vector<ImageName> imageNameTable = {
    {"Rudud.exe", "Tessaro"},
    {"Brisolt.exe", "Brisolt"},
    {"Sarnet.exe", "Sarnet"},
    {"Pellago.exe", "Pellago"},
    {"Lumvex.exe", "Lumvex"},
    {"Dravin.exe", "Dravin"},
    {"Quillet.exe", "Quillet"},
    // Outside programs with a Linux counterpart.
    {"Explorer.exe", "xdg-open"},
    {"TeamViewer.exe", "teamviewer"},
    {"TeamViewer_Service.exe", "teamviewerd"},
    {"AnyDesk-CM.exe", "anydesk"},
    {"Dropbox.exe", "dropbox"},
};

namespace {

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && cp1252::equalsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

// "Dravin.exe" gives "Dravin", and ".exe" alone gives an empty text, which executablesFor leaves
// out.
std::string stripExe(std::string_view s) {
    return std::string(endsWithNoCase(s, ".exe") ? s.substr(0, s.size() - 4) : s);
}

bool containsNoCase(std::string_view hay, std::string_view needle) {
    return cp1252::upper(hay).find(cp1252::upper(needle)) != std::string::npos;
}

// An unreadable file gives an empty line, which is how callers notice that a process has gone.
std::string readFirstLine(const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
}

// Process state letter from /proc/<pid>/stat ('Z' for a zombie); 0 when the process is gone.
char processState(int pid) {
    const std::string stat = readFirstLine("/proc/" + std::to_string(pid) + "/stat");
    // The second field is the program name in parentheses and may itself hold blanks or ")".
    // Searching from the end finds the real close: in "71 (a) b) S 1" the state is the "S" two
    // characters after the last ")".
    const auto close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return 0;
    return stat[close + 2];
}

// Only ESRCH proves that the pid is unused; a refused signal still means a process exists. A
// zombie keeps its pid until its parent collects it, so it is counted as ended here, otherwise
// endProcess would wait for it in vain.
bool alive(int pid) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return false;
    const char s = processState(pid);
    return s != 0 && s != 'Z' && s != 'X';
}

// The executable's file name: the target of /proc/<pid>/exe, else argv[0], else the kernel's short name.
std::string executableOf(int pid) {
    const fs::path dir = "/proc/" + std::to_string(pid);
    std::error_code ec;
    fs::path exe = fs::read_symlink(dir / "exe", ec);
    if (!ec) {
        std::string name = exe.filename().string();
        // The kernel adds this suffix when the program file was removed or replaced while running,
        // as after an update. "Dravin (deleted)" becomes "Dravin", so the process is still found
        // by name.
        const std::string deleted = " (deleted)";
        if (name.size() > deleted.size() && name.compare(name.size() - deleted.size(), deleted.size(), deleted) == 0)
            name.resize(name.size() - deleted.size());
        return name;
    }
    // Arguments in cmdline are separated by zero bytes, so reading up to the first one gives
    // argv[0] even when it contains blanks.
    std::ifstream cmd(dir / "cmdline", std::ios::binary);
    std::string argv0;
    std::getline(cmd, argv0, '\0');
    if (!argv0.empty()) return fs::path(argv0).filename().string();
    // The last resort, because the kernel cuts this name to 15 characters and a longer executable
    // name would no longer match.
    return readFirstLine(dir / "comm");
}

// Folders also carry the execute bit, so access alone would accept them.
bool isExecutableFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

bool looksWindows(std::string_view s) {
    return s.find('\\') != std::string_view::npos ||
           (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':');
}

// The name as written comes first and therefore wins. "Explorer.exe" gives "Explorer.exe",
// "xdg-open", "Explorer"; a name without ".exe" stays the only candidate.
std::vector<std::string> candidateNames(std::string_view name) {
    std::vector<std::string> out{std::string(name)};
    if (endsWithNoCase(name, ".exe"))
        for (auto& e : executablesFor(name)) out.push_back(e);
    return out;
}

// True only when all n bytes arrived. End of file before that gives false, and startProgram relies
// on this to tell a successful exec from a reported error.
bool readAll(int fd, void* buf, std::size_t n) {
    auto* p = static_cast<char*>(buf);
    while (n > 0) {
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// Only async-signal-safe calls between fork and exec: the parent prepared everything.
[[noreturn]] void execChild(const char* path, char* const* argv, const char* dir, bool hidden, int errPipe) {
    // Blocked signals and ignored ones are inherited through exec, so the new program would
    // otherwise start with the caller's settings.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::signal(SIGCHLD, SIG_DFL);
    int err = 0;
    // A failed chdir skips exec and is reported through the same pipe as an exec error.
    if (dir && ::chdir(dir) != 0) err = errno;
    if (!err && hidden) {
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            // If a standard stream was closed, open may return 0, 1 or 2 itself; closing it then
            // would undo the redirection.
            if (null > 2) ::close(null);
        }
    }
    if (!err) {
        ::execv(path, argv);
        err = errno;
    }
    // Reached only when the program did not start, since a successful exec does not return. The
    // _exit that follows skips exit handlers and stream flushing, which belong to the parent whose
    // memory was copied.
    [[maybe_unused]] ssize_t w = ::write(errPipe, &err, sizeof err);
    ::_exit(127);
}

// Follows the shell's convention: a program killed by signal 9 gives 137.
int exitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Collects the child so that it does not stay a zombie. A signal arriving meanwhile only restarts
// the wait; any other error gives -1.
int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return exitCodeOf(status);
}

}  // namespace

// Table matches come first, then the name without ".exe" unless already present. "Rudud.exe" gives
// "Tessaro" and "Rudud"; "Dravin.exe" gives just "Dravin".
std::vector<std::string> executablesFor(std::string_view imageName) {
    std::vector<std::string> out;
    if (imageName.empty()) return out;
    for (const auto& row : imageNameTable)
        if (cp1252::equalsNoCase(row.image, imageName)) out.emplace_back(row.executable);
    const std::string plain = stripExe(imageName);
    bool seen = false;
    for (const auto& o : out) seen = seen || cp1252::equalsNoCase(o, plain);
    if (!seen && !plain.empty()) out.push_back(plain);
    return out;
}

// "Tessaro" gives "Rudud.exe"; an executable outside the table, such as "bash", gives "bash.exe".
std::string imageNameOf(std::string_view executable) {
    for (const auto& row : imageNameTable)
        if (cp1252::equalsNoCase(row.executable, executable)) return std::string(row.image);
    return std::string(executable) + ".exe";
}

std::vector<ProcessInfo> listProcesses() {
    std::vector<ProcessInfo> out;
    const uid_t me = ::getuid();
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Only all-digit names in /proc are processes, which also makes the later atoi meaningful.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        struct stat st {};
        // Limits the list to the calling user's processes; a failed stat means the process ended
        // since the folder was read.
        if (::stat(it->path().c_str(), &st) != 0 || st.st_uid != me) continue;
        const int pid = std::atoi(name.c_str());
        const char state = processState(pid);
        if (state == 0 || state == 'Z' || state == 'X') continue;
        ProcessInfo info;
        info.pid = pid;
        info.executable = executableOf(pid);
        if (info.executable.empty()) continue;
        info.imageName = imageNameOf(info.executable);
        out.push_back(std::move(info));
    }
    // Directory order is not guaranteed. Sorting makes findProcessContaining return the lowest
    // matching pid.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.pid < b.pid; });
    return out;
}

std::vector<int> findByImageName(std::string_view imageName) {
    std::vector<int> out;
    if (imageName.empty() || imageName.size() > 260) return out;
    const auto names = executablesFor(imageName);
    for (const auto& p : listProcesses())
        for (const auto& n : names)
            if (cp1252::equalsNoCase(p.executable, n)) {
                out.push_back(p.pid);
                // One matching name is enough; going on could list the same pid twice.
                break;
            }
    return out;
}

// Either name may match: "rudud" finds a running Tessaro through its image name. 0 means nothing
// found, for an empty part too.
int findProcessContaining(std::string_view part) {
    if (part.empty()) return 0;
    for (const auto& p : listProcesses())
        if (containsNoCase(p.imageName, part) || containsNoCase(p.executable, part)) return p.pid;
    return 0;
}

int currentPid() { return static_cast<int>(::getpid()); }

// Asks with SIGTERM, waits up to grace, then forces with SIGKILL and waits up to two seconds more,
// so the caller can be blocked for the sum of both. Pids of 0 and below are refused because kill
// would address whole groups of processes, and 1 is the init process.
EndResult endProcess(int pid, std::chrono::milliseconds grace) {
    // The calling program ends itself through its own exit path, never by a signal from here.
    if (pid <= 1 || pid == currentPid()) return EndResult::NotPermitted;
    struct stat st {};
    if (::stat(("/proc/" + std::to_string(pid)).c_str(), &st) != 0 || !alive(pid)) return EndResult::NotFound;
    if (st.st_uid != ::getuid()) return EndResult::NotPermitted;
    // The process can end between the check and the signal, hence NotFound is possible here as
    // well.
    if (::kill(pid, SIGTERM) != 0) return errno == ESRCH ? EndResult::NotFound : EndResult::NotPermitted;

    // Polls because the target need not be a child, and waitpid works only for children. The state
    // is tested before the clock, so a grace of zero still gets one look.
    auto waitGone = [pid](std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        while (alive(pid)) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    };
    if (waitGone(grace)) return EndResult::Ended;
    // ESRCH means it ended just after the grace ran out. Other errors fall through to the last
    // wait, which decides the result.
    if (::kill(pid, SIGKILL) != 0 && errno == ESRCH) return EndResult::Ended;
    return waitGone(std::chrono::milliseconds(2000)) ? EndResult::Ended : EndResult::Failed;
}

fs::path resolveProgram(std::string_view program) {
    if (program.empty()) return {};
    const bool windows = looksWindows(program);
    // A name with a folder is looked up in that folder only, without falling back to PATH.
    if (windows || program.find('/') != std::string_view::npos) {
        const fs::path host = windows ? toHostPath(program) : fs::path(program);
        // The folder goes back to Windows form so that each candidate passes through toHostPath
        // and its lookup without regard to case. For "c:\Tools\dravin.exe" a file "Dravin" in that
        // folder is found through the second candidate.
        const std::string folder = toWindowsPath(host.parent_path());
        for (const auto& n : candidateNames(host.filename().string())) {
            const fs::path p = folder.empty() ? toHostPath(n) : toHostPath(folder + "\\" + n);
            if (isExecutableFile(p)) return p;
        }
        return {};
    }
    // The program's own folder precedes PATH, so a companion program there wins over an installed
    // one of the same name.
    std::vector<fs::path> dirs{programFolder()};
    const char* path = std::getenv("PATH");
    // The fallback applies only when PATH is unset; a PATH set to nothing leaves just the program
    // folder.
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        const std::string_view d = rest.substr(0, colon);
        if (!d.empty() && d.front() == '/') dirs.emplace_back(d);  // relative PATH entries are not searched
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    // Folders are the outer loop: any candidate in an earlier folder beats the preferred name in a
    // later one. Exact spelling is tried in all folders before the second pass begins.
    const auto names = candidateNames(program);
    for (const auto& d : dirs)
        for (const auto& n : names)
            if (isExecutableFile(d / n)) return d / n;
    // Windows finds "dravin.exe" as "Dravin": a second pass without regard to case.
    for (const auto& d : dirs)
        for (const auto& n : names)
            if (const fs::path p = toHostPath(toWindowsPath(d) + "\\" + n); isExecutableFile(p)) return p;
    return {};
}

// Returns once exec has succeeded or failed, or with wait only after the program has ended.
// Failures come back as text in error with started left unset.
StartResult startProgram(std::string_view program, const std::vector<std::string>& args,
                         const fs::path& workingDir, bool hidden, bool wait) {
    StartResult r;
    const fs::path exe = resolveProgram(program);
    if (exe.empty()) {
        r.error = "program not found: " + std::string(program);
        return r;
    }
    std::error_code ec;
    if (!workingDir.empty() && !fs::is_directory(workingDir, ec)) {
        r.error = "working folder not found: " + workingDir.string();
        return r;
    }
    // These texts are built before fork and must outlive it: the child uses only pointers into
    // them, as it may not allocate memory.
    const std::string exeText = exe.string(), dirText = workingDir.string();
    std::vector<std::string> argvText{exeText};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // Pointers are taken only after argvText is complete, since adding an element could move the
    // strings. The closing null pointer is required by execv.
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const char* dir = workingDir.empty() ? nullptr : dirText.c_str();

    // errPipe: errno of a failed exec (closed unread on success); pidPipe: the detached program's pid.
    int errPipe[2], pidPipe[2];
    // Close-on-exec is what signals success: a successful exec closes the child's write end, and
    // the parent reads end of file instead of an error number.
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        r.error = std::string("pipe: ") + std::strerror(errno);
        return r;
    }
    if (::pipe2(pidPipe, O_CLOEXEC) != 0) {
        r.error = std::string("pipe: ") + std::strerror(errno);
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        return r;
    }
    const pid_t first = ::fork();
    if (first < 0) {
        r.error = std::string("fork: ") + std::strerror(errno);
        for (int fd : {errPipe[0], errPipe[1], pidPipe[0], pidPipe[1]}) ::close(fd);
        return r;
    }
    if (first == 0) {
        ::close(errPipe[0]);
        ::close(pidPipe[0]);
        // With wait the first child becomes the program itself, so the parent can collect its exit
        // code.
        if (wait) execChild(exeText.c_str(), argv.data(), dir, hidden, errPipe[1]);
        // Detached: the middle process hands over the pid and leaves, so the program is nobody's zombie.
        ::setsid();
        const pid_t second = ::_Fork();  // no fork handlers: this child may only make async-signal-safe calls
        if (second == 0) execChild(exeText.c_str(), argv.data(), dir, hidden, errPipe[1]);
        const int sent = second > 0 ? static_cast<int>(second) : -1;
        [[maybe_unused]] ssize_t w = ::write(pidPipe[1], &sent, sizeof sent);
        ::_exit(second > 0 ? 0 : 1);
    }
    ::close(errPipe[1]);
    ::close(pidPipe[1]);
    pid_t pid = first;
    if (!wait) {
        // The middle process leaves at once, so this wait is short. Its pid message fits in the
        // pipe's buffer and can be read after it has gone.
        waitFor(first);
        int sent = -1;
        const bool got = readAll(pidPipe[0], &sent, sizeof sent);
        ::close(pidPipe[0]);
        if (!got || sent <= 0) {
            ::close(errPipe[0]);
            r.error = "fork failed";
            return r;
        }
        pid = sent;
    } else {
        ::close(pidPipe[0]);
    }
    int err = 0;
    // Blocks until exec closes the pipe or an error number arrives. The parent had to close its
    // own write end first, or end of file would never come.
    const bool execFailed = readAll(errPipe[0], &err, sizeof err);
    ::close(errPipe[0]);
    if (execFailed) {
        // Collects the failed child. A detached one is no child of this process and cannot be
        // waited for here.
        if (wait) waitFor(first);
        r.error = "cannot start " + exeText + ": " + std::strerror(err);
        return r;
    }
    r.started = true;
    r.pid = pid;
    if (wait) {
        r.waited = true;
        // By now the child has been collected, so the pid in the result no longer names a running
        // process.
        r.exitCode = waitFor(first);
    }
    return r;
}

StartResult openDocument(std::string_view pathOrUrl) {
    StartResult r;
    std::string target(pathOrUrl);
    // Without a scheme such text would be taken for a file name; substr is bounded for texts
    // shorter than four characters.
    if (cp1252::equalsNoCase(target.substr(0, std::min<std::size_t>(4, target.size())), "www.")) target = "http://" + target;
    const auto colon = target.find(':');
    // A colon at position 1 is a drive, as in "c:\x", while "mailto:" has it at 6. The text before
    // it must look like a scheme, so "docs/a:b" is treated as a file.
    const bool isUrl = colon != std::string::npos && colon > 1 &&
                       std::all_of(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(colon),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; });
    if (isUrl) {
        // Other schemes would hand the text to whatever handler the desktop registered for them.
        const std::string scheme = cp1252::lower(target.substr(0, colon));
        if (scheme != "http" && scheme != "https" && scheme != "mailto" && scheme != "file") {
            r.error = "address not opened (scheme " + scheme + "): " + target;
            return r;
        }
        // The target is passed as one argument without a shell, so blanks and special characters
        // in it need no quoting.
        return startProgram("xdg-open", {target}, {}, true, false);
    }
    if (target.empty()) {
        r.error = "nothing to open";
        return r;
    }
    std::error_code ec;
    // Accepts Windows and host forms alike, and checks existence here so that the caller gets an
    // error xdg-open could not return, as its end is not awaited.
    fs::path host = toHostPath(target);
    if (!fs::exists(host, ec)) {
        r.error = "file not found: " + target;
        return r;
    }
    host = fs::absolute(host, ec);  // never a text that starts with "-"
    return startProgram("xdg-open", {host.string()}, {}, true, false);
}

StartResult sendMail(std::string_view to, std::string_view subject, std::string_view body, std::string_view attachment) {
    StartResult r;
    // An address beginning with "-" would be read as an option by xdg-email. Blanks and control
    // characters are refused too; an empty address is allowed.
    const bool badAddress = (!to.empty() && to.front() == '-') ||
                            std::any_of(to.begin(), to.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == ' '; });
    if (badAddress) {
        r.error = "invalid mail address: " + std::string(to);
        return r;
    }
    std::vector<std::string> args{"--utf8", "--subject", std::string(subject), "--body", std::string(body)};
    if (!attachment.empty()) {
        std::error_code ec;
        fs::path host = toHostPath(attachment);
        if (!fs::is_regular_file(host, ec)) {
            r.error = "attachment not found: " + std::string(attachment);
            return r;
        }
        args.push_back("--attach");
        // An absolute path does not depend on the working folder of the started program.
        args.push_back(fs::absolute(host, ec).string());
    }
    // The address is the only argument without an option name and goes last; when empty it is left
    // out rather than passed as an empty argument.
    if (!to.empty()) args.emplace_back(to);
    // Success means that xdg-email was started, not that a mail was sent.
    return startProgram("xdg-email", args, {}, true, false);
}

}  // namespace os
