#include "programs/support/ClientDownload.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/web/Http.h"

namespace fs = std::filesystem;

namespace pellago {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool IsAllowedAddress(const std::string& url) {
    const std::string u = Lower(url);
    if (u.rfind("https://", 0) == 0) return u.size() > 8;
    // Plain http only to this computer (a local mirror); the digest still guards the file.
    for (const char* local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        const std::string l = local;
        if (u.rfind(l, 0) == 0 && (u.size() == l.size() || u[l.size()] == ':' || u[l.size()] == '/')) return true;
    }
    return false;
}

std::string NormalizeDigest(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (!std::isxdigit(static_cast<unsigned char>(c))) return {};
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out.size() == 64 ? out : std::string();
}

ClientSettings ReadClientSettings() {
    const JoxAppData settings;
    ClientSettings s;
    s.address = settings.ReadString(kSection, kAddressKey, "");
    if (!IsAllowedAddress(s.address)) s.address.clear();
    s.digest = NormalizeDigest(settings.ReadString(kSection, kDigestKey, ""));
    return s;
}

fs::path ClientFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && *data ? fs::path(data) : fs::path(home ? home : "") / ".local" / "share";
    return base / "Rudud" / "Pellago";
}

fs::path ClientPath() { return ClientFolder() / kClientFile; }

bool MakePrivateFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "cannot create " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        error = folder.string() + " is no folder of this user";
        return false;
    }
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make " + folder.string() + " private";
        return false;
    }
    return true;
}

Download DownloadTo(const std::string& url, const fs::path& target, std::chrono::milliseconds timeout) {
    if (!IsAllowedAddress(url)) return {false, "address not allowed: " + url};
    web::GetOptions options;
    options.timeout = timeout;
    options.maxBody = std::size_t(512) << 20;
    const web::Response r = web::get(url, options);
    if (!r.ok) return {false, r.error};
    if (r.status != 200) return {false, "HTTP status " + std::to_string(r.status)};
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path part = target.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        if (!out) {
            fs::remove(part, ec);
            return {false, "cannot write " + part.string()};
        }
    }
    fs::rename(part, target, ec);
    if (ec) {
        fs::remove(part, ec);
        return {false, "cannot replace " + target.string()};
    }
    return {true, {}};
}

OpenClient::~OpenClient() {
    if (fd >= 0) ::close(fd);
}

OpenClient OpenVerified(const fs::path& file, const std::string& expectedDigest) {
    OpenClient c;
    const std::string expected = NormalizeDigest(expectedDigest);
    if (expected.empty()) {
        c.check = Check::NotConfigured;
        return c;
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return c;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return c;
    }
    c.fd = fd;
    c.check = Sha256Hex(fd) == expected ? Check::Verified : Check::Mismatch;
    if (c.check != Check::Verified) {
        ::close(c.fd);
        c.fd = -1;
    }
    return c;
}

Check VerifyClient(const fs::path& file, const std::string& expectedDigest) {
    return OpenVerified(file, expectedDigest).check;
}

Started StartOpenClient(const OpenClient& client, const fs::path& folder, const std::string& name) {
    if (client.check != Check::Verified || client.fd < 0) return {false, "the client is not verified"};
    // The grandchild runs the client, so nobody has to wait for it; a pipe that closes on exec
    // tells whether the exec itself worked.
    // Runnable by its owner alone; set through the open file, so it is the checked file that changes.
    if (::fchmod(client.fd, 0700) != 0) return {false, std::string("chmod: ") + std::strerror(errno)};
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return {false, std::string("pipe: ") + std::strerror(errno)};
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return {false, std::string("fork: ") + std::strerror(errno)};
    }
    if (child == 0) {
        ::close(report[0]);
        if (::fork() != 0) ::_exit(0);
        ::setsid();
        int failure = 0;
        // A script reads itself through /dev/fd: that descriptor must stay open across exec.
        const int runnable = ::dup(client.fd);
        if (runnable < 0 || ::chdir(folder.c_str()) != 0) failure = errno;
        if (failure == 0) {
            char* const argv[] = {const_cast<char*>(name.c_str()), nullptr};
            ::fexecve(runnable, argv, environ);
            failure = errno;
        }
        [[maybe_unused]] const ssize_t written = ::write(report[1], &failure, sizeof failure);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    int failure = 0;
    ssize_t got;
    do got = ::read(report[0], &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) return {false, std::string("exec: ") + std::strerror(failure)};
    return {true, {}};
}

}  // namespace pellago
