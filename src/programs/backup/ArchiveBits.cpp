#include "programs/backup/ArchiveBits.h"

#include <sys/stat.h>

#include <ctime>

#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace archivebits {

namespace {

constexpr const char* kSection = "Cleared";

std::int64_t Ns(const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; }

// File times come from the kernel's coarse clock; a moment taken from the fine clock could lie
// after a change stamped in the same tick, and that change would be lost.
std::int64_t Now() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return Ns(t);
}

fs::path Folder(const std::string& folder) {
    fs::path p = os::toHostPath(folder);
    std::error_code ec;
    const fs::path abs = fs::absolute(p, ec);
    return (ec ? p : abs).lexically_normal();
}

bool Below(const fs::path& file, const fs::path& folder) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) continue;  // the trailing separator of a folder
        if (f == file.end() || *f != *d) return false;
    }
    return true;
}

}  // namespace

fs::path StoreFile() { return os::configFolder() / "archivebits.ini"; }

Marks Marks::Load() {
    Marks m;
    const ini::IniFile store(StoreFile());
    for (const auto& [key, value] : store.readSectionValues(kSection)) {
        try {
            m.folders_.emplace_back(fs::path(key).lexically_normal(), std::stoll(value));
        } catch (const std::exception&) {
            // An unreadable moment clears nothing.
        }
    }
    return m;
}

bool Marks::IsSet(const fs::path& hostFile) const {
    std::error_code ec;
    const fs::path file = fs::absolute(hostFile, ec).lexically_normal();
    // The innermost cleared folder holding the file decides.
    const std::pair<fs::path, std::int64_t>* best = nullptr;
    for (const auto& f : folders_)
        if (Below(file, f.first) && (!best || std::distance(f.first.begin(), f.first.end()) >
                                                  std::distance(best->first.begin(), best->first.end())))
            best = &f;
    if (!best) return true;
    const std::int64_t changed = ChangeTime(file);
    return changed < 0 || changed >= best->second;
}

std::int64_t Moment() { return Now(); }

bool ClearBelow(const std::string& folder, std::int64_t moment) {
    if (moment < 0) moment = Now();
    try {
        fs::create_directories(StoreFile().parent_path());
        ini::IniFile(StoreFile()).writeString(kSection, Folder(folder).string(), std::to_string(moment));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::int64_t ChangeTime(const fs::path& hostFile) {
    struct stat st {};
    if (::stat(hostFile.c_str(), &st) != 0) return -1;
    const std::int64_t m = Ns(st.st_mtim), c = Ns(st.st_ctim);
    return m > c ? m : c;
}

}  // namespace archivebits
