#include "platform/ini/IniFile.h"

#include "platform/ini/Cp1252.h"
#include "platform/ini/IniDocument.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {
namespace fs = std::filesystem;
namespace {

std::string loadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

IniDocument load(const fs::path& p) { return IniDocument(loadBytes(p)); }

[[noreturn]] void fail(const fs::path& p, const std::string& why) {
    throw IniError("cannot write profile file " + p.string() + ": " + why);
}

// The process umask, read without changing it (umask() itself would race with other threads).
mode_t currentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Umask:", 0) == 0) return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    return 022;
}

// Whole file or nothing: the bytes go to a temporary file beside the target, which then
// replaces it by a rename.
void storeBytes(const fs::path& p, const std::string& bytes) {
    std::error_code ec;
    fs::path target = p;
    // Through a link to the file it points at, so the link stays.
    if (fs::symlink_status(p, ec).type() == fs::file_type::symlink) {
        target = fs::weakly_canonical(p, ec);
        if (ec) fail(p, ec.message());
    }
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    if (!fs::is_directory(dir, ec)) fail(p, "the folder " + dir.string() + " does not exist");

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) fail(p, "not a regular file");
    if (exists && ::access(target.c_str(), W_OK) != 0) fail(p, std::strerror(errno));
    const mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~currentUmask());

    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) fail(p, std::strerror(errno));
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        fail(p, why);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            abandon(std::strerror(errno));
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) abandon(std::strerror(errno));
    if (::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        fail(p, std::strerror(errno));
    }
    if (::rename(tmpl.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmpl.c_str());
        fail(p, std::strerror(err));
    }
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::vector<std::string> toUtf8All(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const auto& s : v) out.push_back(cp1252::toUtf8(s));
    return out;
}

}  // namespace

IniFile::IniFile(fs::path hostPath) : path_(std::move(hostPath)) {}

std::string IniFile::readString(std::string_view section, std::string_view key, std::string_view def) const {
    if (auto v = load(path_).value(cp1252::fromUtf8(section), cp1252::fromUtf8(key))) return cp1252::toUtf8(*v);
    // Windows drops the default's trailing blanks.
    while (!def.empty() && (def.back() == ' ' || def.back() == '\t')) def.remove_suffix(1);
    return std::string(def);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    IniDocument doc = load(path_);
    const bool exists = fs::exists(path_);
    if (doc.set(cp1252::fromUtf8(section), cp1252::fromUtf8(key), cp1252::fromUtf8(value)) || !exists)
        storeBytes(path_, doc.serialize());
}

bool IniFile::sectionExists(std::string_view section) const {
    return load(path_).hasSection(cp1252::fromUtf8(section));
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const {
    return load(path_).value(cp1252::fromUtf8(section), cp1252::fromUtf8(key)).has_value();
}

std::vector<std::string> IniFile::readSections() const { return toUtf8All(load(path_).sections()); }

std::vector<std::string> IniFile::readSection(std::string_view section) const {
    return toUtf8All(load(path_).keys(cp1252::fromUtf8(section)));
}

std::vector<std::pair<std::string, std::string>> IniFile::readSectionValues(std::string_view section) const {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& [k, v] : load(path_).values(cp1252::fromUtf8(section)))
        out.emplace_back(cp1252::toUtf8(k), cp1252::toUtf8(v));
    return out;
}

void IniFile::eraseSection(std::string_view section) {
    IniDocument doc = load(path_);
    if (doc.eraseSection(cp1252::fromUtf8(section))) storeBytes(path_, doc.serialize());
}

void IniFile::deleteKey(std::string_view section, std::string_view key) {
    IniDocument doc = load(path_);
    if (doc.deleteKey(cp1252::fromUtf8(section), cp1252::fromUtf8(key))) storeBytes(path_, doc.serialize());
}

}  // namespace ini
