/*
 * Splits a path into drive, folder, title and extension, reads the size and times of the file it
 * names, and formats such values as text. ParsePath has to come first, since the file queries work
 * on the path it stored. Nothing read from the disk is kept, so each query opens the file again.
 */
#include "programs/pdf_to_text/CPathInfo.h"

#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/os/Paths.h"

// Example: C:\docs/a.b.pdf gives drive C:, folder \docs\, title a.b and extension pdf. Parts that
// are absent stay empty.
void CPathInfo::ParsePath(const std::string& path) {
    path_ = path;
    drive_.clear();
    folder_.clear();
    title_.clear();
    extension_.clear();

    std::string s = path;
    // The size test keeps a lone quote from counting as both ends.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    if (s.empty()) return;

    std::size_t pos = 0;
    if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') {
        drive_ = s.substr(0, 2);
        pos = 2;
    }
    const std::size_t lastSep = s.find_last_of("\\/");
    std::string name;
    if (lastSep != std::string::npos && lastSep >= pos) {
        folder_ = s.substr(pos, lastSep + 1 - pos);
        name = s.substr(lastSep + 1);
    } else {
        name = s.substr(pos);
    }
    std::replace(folder_.begin(), folder_.end(), '/', '\\');

    std::string ext;
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        ext = name.substr(dot);
        name.resize(dot);
    }
    title_ = name;
    if (!title_.empty()) {
        ext.erase(std::remove(ext.begin(), ext.end(), '.'), ext.end());
        extension_ = ext;
    }
}

// Resolves symbolic links too; returns an empty string when the file is missing or cannot be
// resolved.
std::string CPathInfo::LongPath() const {
    std::error_code ec;
    const auto host = os::toHostPath(FullPath());
    if (!std::filesystem::exists(host, ec)) return {};
    const auto canonical = std::filesystem::canonical(host, ec);
    if (ec) return {};
    return os::toWindowsPath(canonical);
}

namespace {

// The file's information record: opened for reading, as the original did, so an unreadable file fails.
bool readInformation(const std::string& fullPath, struct statx& info) {
    info = {};
    const auto host = os::toHostPath(fullPath);
    std::error_code ec;
    // Besides folders this turns away named pipes, on which open() could block.
    if (!std::filesystem::is_regular_file(host, ec)) return false;
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // With AT_EMPTY_PATH the empty name means the open descriptor itself.
    const int rc = ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &info);
    ::close(fd);
    if (rc != 0) {
        info = {};
        return false;
    }
    return true;
}

}  // namespace

// On failure size is 0, so only the result tells that from an empty file.
bool CPathInfo::FileSize(std::uint64_t& size) const {
    struct statx info;
    const bool ok = readInformation(FullPath(), info);
    size = ok ? info.stx_size : 0;
    return ok;
}

// which is 0 for creation and 2 for last modification; any other value gives last access. The
// result is local time.
bool CPathInfo::FileTime(std::tm& time, int which) const {
    struct statx info;
    time = {};
    if (!readInformation(FullPath(), info)) return false;
    statx_timestamp ts = info.stx_atime;
    if (which == 0) {
        // File systems without a birth time give the last change of the status instead.
        ts = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_ctime;
    } else if (which == 2) {
        ts = info.stx_mtime;
    }
    const std::time_t t = static_cast<std::time_t>(ts.tv_sec);
    return localtime_r(&t, &time) != nullptr;
}

std::string FormatFileTime(const std::tm& time) {
    char buf[64];
    const std::size_t n = std::strftime(buf, sizeof buf, "%H:%M:%S %m/%d/%Y", &time);
    return std::string(buf, n);
}

// A comma goes where a multiple of three digits remains: 1234567 gets one before 2 and 5, giving
// 1,234,567.
std::string GroupThousands(std::uint64_t value) {
    std::string digits = std::to_string(value);
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// The division rounds down, so 1023 bytes give 0 KB.
std::string KilobyteText(std::uint64_t bytes) { return GroupThousands(bytes / 1024) + " KB"; }
