#include "foundation/JoxFiles.h"

#include "platform/db/Connection.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/JoxStrings.h"
#include "foundation/TextChars.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/os/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

std::string norm(const std::string& p) { return JoxStrings::NormalizePath(p, 0); }

fs::path host(const std::string& windowsPath) { return os::toHostPath(windowsPath); }

std::string nameOf(const fs::directory_entry& e) { return e.path().filename().string(); }

// True when `to` is a plain file (not a link) holding the same bytes as `from`.
bool sameBytes(const fs::path& from, const fs::path& to) {
    struct stat a {}, b {};
    if (::stat(from.c_str(), &a) != 0 || ::lstat(to.c_str(), &b) != 0) return false;
    if (!S_ISREG(a.st_mode) || !S_ISREG(b.st_mode) || a.st_size != b.st_size) return false;
    std::ifstream x(from, std::ios::binary), y(to, std::ios::binary);
    char bx[16384], by[16384];
    while (x && y) {
        x.read(bx, sizeof bx);
        y.read(by, sizeof by);
        if (x.gcount() != y.gcount() || std::memcmp(bx, by, std::size_t(x.gcount())) != 0) return false;
    }
    return x.eof() && y.eof();
}

// A real folder, not a symbolic link to one: walking a tree never leaves it through a link.
bool isRealFolder(const fs::directory_entry& e) {
    std::error_code ec;
    return e.is_directory(ec) && !e.is_symlink(ec);
}

bool globMatch(const std::u32string& mask, std::size_t m, const std::u32string& name, std::size_t n) {
    while (m < mask.size()) {
        if (mask[m] == U'*') {
            for (std::size_t k = n; k <= name.size(); ++k)
                if (globMatch(mask, m + 1, name, k)) return true;
            return false;
        }
        if (n >= name.size()) return false;
        if (mask[m] != U'?' && mask[m] != name[n]) return false;
        ++m;
        ++n;
    }
    return n == name.size();
}

// The mask of the Windows file search: "*" and "?", without regard to case; "*.*" takes every
// name, and a mask ending in ".*" also takes the name without extension.
bool maskMatches(const std::string& mask, const std::string& name) {
    if (mask == "*.*" || mask == "*") return true;
    const std::u32string m = textchars::decode(cp1252::lower(mask));
    const std::u32string n = textchars::decode(cp1252::lower(name));
    if (globMatch(m, 0, n, 0)) return true;
    if (m.size() >= 2 && m.compare(m.size() - 2, 2, U".*") == 0)
        return globMatch(m.substr(0, m.size() - 2), 0, n, 0);
    return false;
}

// Length of the run of characters from set that starts at format[i].
std::size_t runOf(const std::string& format, std::size_t i, std::string_view set) {
    std::size_t k = i;
    while (k < format.size() && set.find(format[k]) != std::string_view::npos) ++k;
    return k - i;
}

std::string two(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

// A date by a short date format ("dd.MM.yyyy", "yyyy.mm.dd"; "/" stands for the date separator).
std::string formatDate(const std::string& format, const std::string& separator, const std::tm& t) {
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == 'y' || c == 'Y') {
            const std::size_t n = runOf(format, i, "yY");
            out += n <= 2 ? two((t.tm_year + 1900) % 100) : std::to_string(t.tm_year + 1900);
            i += n;
        } else if (c == 'm' || c == 'M') {
            const std::size_t n = runOf(format, i, "mM");
            out += n >= 2 ? two(t.tm_mon + 1) : std::to_string(t.tm_mon + 1);
            i += n;
        } else if (c == 'd' || c == 'D') {
            const std::size_t n = runOf(format, i, "dD");
            out += n >= 2 ? two(t.tm_mday) : std::to_string(t.tm_mday);
            i += n;
        } else if (c == '/') {
            out += separator;
            ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// A time by a long time format ("HH:mm:ss", "hh:nn:ss", with "tt" or "AM/PM" for 12 hours).
std::string formatTime(const std::string& format, const std::tm& t) {
    const bool twelve = format.find("tt") != std::string::npos || format.find("AM/PM") != std::string::npos ||
                        format.find("am/pm") != std::string::npos;
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == 'h' || c == 'H') {
            const std::size_t n = runOf(format, i, "hH");
            int h = t.tm_hour;
            if (twelve) h = h % 12 == 0 ? 12 : h % 12;
            out += n >= 2 ? two(h) : std::to_string(h);
            i += n;
        } else if (c == 'm' || c == 'M' || c == 'n' || c == 'N') {
            const std::size_t n = runOf(format, i, c == 'm' || c == 'M' ? "mM" : "nN");
            out += n >= 2 ? two(t.tm_min) : std::to_string(t.tm_min);
            i += n;
        } else if (c == 's' || c == 'S') {
            const std::size_t n = runOf(format, i, "sS");
            out += n >= 2 ? two(t.tm_sec) : std::to_string(t.tm_sec);
            i += n;
        } else if (format.compare(i, 2, "tt") == 0) {
            out += t.tm_hour < 12 ? "AM" : "PM";
            i += 2;
        } else if (format.compare(i, 5, "AM/PM") == 0 || format.compare(i, 5, "am/pm") == 0) {
            out += t.tm_hour < 12 ? "AM" : "PM";
            i += 5;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

bool deleteFilesIn(const fs::path& dir, const std::string& mask) {
    std::error_code ec;
    std::vector<std::string> subfolders, files;
    for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (isRealFolder(*it)) {
            subfolders.push_back(nameOf(*it));
        } else {
            std::error_code ec2;
            if (!it->is_directory(ec2) && maskMatches(mask, nameOf(*it))) files.push_back(nameOf(*it));
        }
    }
    for (const auto& name : subfolders) deleteFilesIn(dir / name, mask);
    bool last = false;
    for (const auto& name : files) {
        std::error_code ec2;
        last = fs::remove(dir / name, ec2) && !ec2;
    }
    return last;
}

bool deleteTreeAt(const fs::path& dir) {
    std::error_code ec;
    if (fs::is_symlink(dir, ec)) return fs::remove(dir, ec) && !ec;  // the link goes, never its target
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
        entries.push_back(*it);
    if (ec) return false;
    for (const auto& e : entries) {
        std::error_code ec2;
        if (isRealFolder(e)) {
            if (!deleteTreeAt(e.path())) return false;
            continue;
        }
        if (!e.is_symlink(ec2)) {
            const auto perms = fs::status(e.path(), ec2).permissions();
            if ((perms & fs::perms::owner_write) == fs::perms::none)
                fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add, ec2);
        }
        if (!fs::remove(e.path(), ec2) || ec2) return false;
    }
    return fs::remove(dir, ec) && !ec;
}

}  // namespace

void JoxFiles::SetPath(const std::string& path) { path_ = path.empty() ? std::string() : norm(path); }

std::string JoxFiles::Directory() const {
    std::size_t pos = path_.rfind('\\');
    if (pos == std::string::npos) pos = path_.rfind('/');
    return pos == std::string::npos ? std::string() : path_.substr(0, pos);
}

std::string JoxFiles::BaseName() const {
    if (path_.empty()) return {};
    std::size_t sep = path_.rfind('\\');
    if (sep == std::string::npos) sep = path_.rfind('/');
    if (sep == std::string::npos) return {};
    const std::size_t dot = path_.rfind('.');
    if (dot != std::string::npos && dot > sep) return path_.substr(sep + 1, dot - sep - 1);
    return path_.substr(sep + 1);
}

std::string JoxFiles::Extension() const {
    for (std::size_t i = path_.size(); i > 1; --i) {
        const char c = path_[i - 1];
        if (c == '/' || c == '\\') return {};
        if (c == '.') return path_.substr(i - 1);
    }
    return {};
}

bool JoxFiles::DeleteMatching() const { return DeleteFilesRecursive(norm(Directory() + "/"), BaseName() + Extension()); }

bool JoxFiles::DeleteFilesRecursive(const std::string& folder, const std::string& mask) const {
    return deleteFilesIn(host(folder), mask);
}

bool JoxFiles::DeleteTree(const std::string& folder) const {
    db::closeIdleConnections();  // no handle of ours keeps a database of the folder
    return deleteTreeAt(host(norm(folder)));
}

void JoxFiles::CopyMatching(const std::string& source, const std::string& target) const {
    const std::string src = norm(source);
    const std::size_t pos = src.rfind('\\');
    if (pos == std::string::npos || pos < 2) return;
    const std::string folder = src.substr(0, pos);
    std::string pattern = src.substr(pos + 1);
    std::erase(pattern, '*');
    if (pattern.empty()) return;
    std::vector<std::string> names;
    ListFiles(folder, names);
    for (const auto& name : names) {
        if (name.find(pattern) == std::string::npos) continue;
        // The dialog copies all layouts on every opening: an identical one is not flushed again.
        const fs::path from = host(folder + "\\" + name), to = host(target + "\\" + name);
        if (sameBytes(from, to)) continue;
        std::string error;
        os::copyFileAtomically(from, to, error);
    }
}

bool JoxFiles::Exists(const std::string& path) const {
    std::error_code ec;
    return fs::exists(host(path), ec);
}

std::string JoxFiles::TimeStampOf(bool yearFirst, const std::tm& when) {
    // The stamp goes through the program's own date format, which it sets and leaves set; the
    // workstation's regional settings stay as they are.
    const os::RegionalSettings before = os::processFormat();
    const std::string format = yearFirst ? "yyyy.MM.dd" : "dd.MM.yyyy";
    os::setProcessDateSeparator(".");
    os::setProcessShortDateFormat(format);
    const std::string date = formatDate(format, ".", when);
    std::string stamp = "_" + date + "_" + formatTime(before.longTimeFormat, when);
    for (char& c : stamp)
        if (c == ':') c = '.';
    os::setProcessShortDateFormat("dd.MM.yyyy");
    return stamp;
}

std::string JoxFiles::TimeStamp(bool yearFirst) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeStampOf(yearFirst, local);
}

int JoxFiles::CountFiles(const std::string& folder) const {
    const fs::path dir = host(norm(folder + "\\"));
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_directory(ec2)) ++n;
    }
    return ec ? 0 : n;
}

void JoxFiles::ListFiles(const std::string& folder, std::vector<std::string>& list) const {
    list.clear();
    std::error_code ec;
    for (fs::directory_iterator it(host(folder + "\\"), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_directory(ec2)) list.push_back(nameOf(*it));
    }
}

void JoxFiles::CopyFile(const std::string& source, const std::string& target, bool failIfExists) const {
    std::error_code ec;
    if (failIfExists) {
        fs::copy_file(host(source), host(target), fs::copy_options::none, ec);
        return;
    }
    // Beside and renamed, so the target is the old or the whole new file.
    std::string error;
    os::copyFileAtomically(host(source), host(target), error);
}

bool JoxFiles::IsWritable(const std::string& folder) const {
    // Created exclusively: a "Test.jox" that is already there is never opened, so it is never
    // emptied; another free name stands in for it.
    const fs::path dir = host(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name =
            attempt == 0 ? "Test.jox" : "Test." + std::to_string(::getpid()) + "." + std::to_string(attempt) + ".jox";
        const fs::path file = dir / name;
        std::FILE* f = std::fopen(file.c_str(), "wx");
        if (f != nullptr) {
            std::fclose(f);
            std::error_code ec;
            fs::remove(file, ec);
            return true;
        }
        std::error_code ec;
        if (!fs::exists(file, ec)) return false;  // not there and not creatable: not writable
    }
    return false;
}
