/*
 * Packs the address databases, the master-data folder or the settings file into a zip, and puts
 * such archives back. Backups gather their sources and hand them to Write, which returns status,
 * failures and entry names in an Outcome. Restores run through Restore: list the archive, unpack
 * the accepted entries into a folder from FreshUnpackFolder, check them, and only then move them
 * one by one with PutInPlace. Idle database connections are closed before files are archived or
 * replaced. A single file that cannot be moved is noted in the Outcome and the rest go on.
 */
#include "exchange/BackupArchives.h"

#include "foundation/JoxFiles.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace backuparchives {
namespace {

fs::path Host(const std::string& path) { return os::toHostPath(JoxStrings::NormalizePath(path, 0)); }

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// strftime returns 0 when the text and its end mark do not fit the 64 bytes; the buffer is then
// undefined, so an empty text is returned instead.
std::string Stamp(const char* format, const std::tm& when) {
    char buf[64];
    return std::strftime(buf, sizeof buf, format, &when) ? std::string(buf) : std::string();
}

// "C:\Windows" gives "C:"; a text shorter than two characters comes back whole.
std::string Drive(const std::string& windowsFolder) { return windowsFolder.substr(0, 2); }

// Compares the files themselves, not their spelling, so two paths to one file count as the same.
// Both must exist: an archive not yet written equals nothing.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    return fs::exists(a, ec) && fs::exists(b, ec) && fs::equivalent(a, b, ec);
}

Outcome Write(const fs::path& archive, const std::vector<ziparc::Source>& sources, int level) {
    db::closeIdleConnections();  // the archive takes settled files
    Outcome out;
    ziparc::WriteOptions options;
    options.level = level;
    // Holds a reference to the local Outcome, so the options must not outlive this call.
    options.onFileFailure = [&out](int code, const std::string& text) { out.failures.push_back({code, text}); };
    const ziparc::Result r = ziparc::createArchive(archive, sources, options);
    if (!r) {
        out.status = Status::CannotCreate;
        out.error = r.error;
        return out;
    }
    for (const ziparc::Source& s : sources) out.entries.push_back(s.name);
    return out;
}

// Unpacks the accepted entries into a fresh folder, then moves them below the target with their
// stored paths. Nothing of the target changes when the archive is missing, broken or names an
// entry outside the target.
Outcome Restore(const std::string& archive, const fs::path& target, const fs::path& unpackBelow,
                const std::function<bool(const std::string&)>& accept) {
    Outcome out;
    const fs::path file = os::toHostPath(archive);
    std::error_code ec;
    if (archive.empty() || !fs::is_regular_file(file, ec)) {
        out.status = Status::NoArchive;
        out.error = "no archive " + archive;
        return out;
    }
    std::vector<ziparc::Entry> listed;
    // Listing comes first: an unreadable archive ends here, before any folder is created.
    if (const ziparc::Result r = ziparc::listArchive(file, listed); !r) {
        out.status = Status::Broken;
        out.error = r.error;
        return out;
    }
    fs::create_directories(unpackBelow, ec);
    const fs::path unpack = FreshUnpackFolder(unpackBelow);
    if (unpack.empty()) {
        out.status = Status::Broken;
        out.error = "no unpack folder below " + unpackBelow.string();
        return out;
    }
    ziparc::ExtractOptions options;
    std::vector<std::string> taken;
    // Folder entries end in "/" and are passed over; the folders a file needs are made later by
    // PutInPlace. Names noted in taken drive the checks and the moves below, so a name turned down
    // here appears neither in entries nor in failures.
    options.accept = [&](const std::string& name) {
        if (name.empty() || name.back() == '/' || !accept(name)) return false;
        taken.push_back(name);
        return true;
    };
    const ziparc::Result r = ziparc::extractAll(file, unpack, options);
    std::string refused;
    // Checks each unpacked database while it still lies in the unpack folder. The first refusal
    // fills the text, which stops further checks and keeps the whole restore from moving anything.
    for (const std::string& name : taken)   // restored databases come from outside: checked before use
        if (r && refused.empty() && MatchesMask(name, "*.3db") && !db::acceptReceivedDatabase(unpack / fs::path(name), refused))
            refused = name + ": " + refused;
    if (r && refused.empty() && LinkOnTheWay(target, taken)) refused = "link on the way into " + target.string();
    if (!r || !refused.empty()) {
        out.status = Status::Broken;
        out.error = r ? refused : r.error;
    } else {
        // From here on the target changes file by file. One failed move is recorded and the others
        // still follow, so the status stays Done with both lists filled.
        for (const std::string& name : taken) {
            if (PutInPlace(unpack / fs::path(name), target / fs::path(name)))
                out.entries.push_back(name);
            else
                out.failures.push_back({2, "cannot write " + name});
        }
    }
    // Runs after success and refusal alike; files already moved are no longer in the folder.
    fs::remove_all(unpack, ec);
    return out;
}

}  // namespace

// A fresh folder for one restore, below the tenant's temp folder (same drive as the target, so
// the files move into place by renaming). Named with the process, so the folders of a killed run
// are removed by the next one.
fs::path FreshUnpackFolder(const fs::path& below) {
    // Counts across all calls in this process, so two restores that read the same clock tick still
    // get different names.
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const std::string mine = "unpack~" + std::to_string(::getpid()) + "-";
    for (fs::directory_iterator it(below, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Folders of this very process are left alone, since another restore may be using them.
        if (name.rfind("unpack~", 0) != 0 || name.rfind(mine, 0) == 0) continue;
        // Skips the seven characters of "unpack~"; the number ends at the next "-", so
        // "unpack~4711-88-1" gives 4711.
        const long pid = std::strtol(name.c_str() + 7, nullptr, 10);
        std::error_code old;
        // Signal 0 only asks whether the process exists, and ESRCH means it does not. The folder
        // must also be older than two minutes, its time readable, and be a real directory rather
        // than a link, before it is removed.
        if (pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH &&
            fs::file_time_type::clock::now() - fs::last_write_time(it->path(), old) > std::chrono::minutes(2) && !old &&
            it->is_directory(old) && !it->is_symlink(old))
            fs::remove_all(it->path(), old);
    }
    const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
    for (;;) {
        const fs::path p = below / (mine + std::to_string(tick) + "-" + std::to_string(++counter));
        ec.clear();
        // False without an error means the name was already there: the loop tries the next counter
        // value. With an error no folder can be made, and the empty path tells the caller so.
        if (fs::create_directories(p, ec)) return p;
        if (ec) return {};
    }
}

// Moves one unpacked file over its target: rename, or where that cannot be (another file system)
// a copy into a fresh temporary beside the target and a rename, so the target is either the old or
// the whole new file. A link at the target or at a side name is replaced, never followed.
bool PutInPlace(const fs::path& from, const fs::path& to) {
    db::closeIdleConnections();  // the file in place is read anew after this
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    // A real folder is not replaced by a file. symlink_status looks at the link itself, so a link
    // to a folder passes and the rename replaces the link.
    if (fs::is_directory(fs::symlink_status(to, ec))) return false;
    // On one file system this swaps the file in a single step and also consumes the source. Any
    // failure leads to the copy below, after which the source is removed separately.
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    std::string error;
    if (!os::copyFileAtomically(from, to, error)) return false;
    fs::remove(from, ec);
    return true;
}

// Whether a folder between the target and one of the names is a link, which could lead outside.
bool LinkOnTheWay(const fs::path& target, const std::vector<std::string>& names) {
    std::error_code ec;
    // Climbs from the parent folder of each name up to the target, which itself is not tested:
    // "a/b/x.3db" checks "a/b", then "a". The has_relative_path test ends the climb at the root if
    // the target is never met.
    for (const std::string& name : names)
        for (fs::path p = (target / fs::path(name)).parent_path(); p != target && p.has_relative_path(); p = p.parent_path())
            if (fs::is_symlink(p, ec)) return true;
    return false;
}

// Code 2 and "cannot write x" give " 2cannot write x".
std::string FailureTextA(int code, const std::string& message) { return " " + std::to_string(code) + message; }

std::string FailureTextB(const std::string& text, int code) { return text + " Code: " + std::to_string(code); }

std::string DefaultAddressBackupPath(const std::string& folder, const std::tm& when) {
    return JoxStrings::NormalizePath(folder + "/sic_Adressen_" + Stamp("%Y.%m.%d_%H.%M.%S", when) + ".zip", 0);
}

std::string DefaultMasterDataPath(const std::string& windowsFolder, bool restore) {
    return Drive(windowsFolder) + (restore ? "\\Sic_Basis.zip" : "/Sic_Basis.zip");
}

std::string DefaultSettingsBackupPath(const std::string& windowsFolder, const std::string& tenant,
                                      const std::tm& when) {
    return Drive(windowsFolder) + "/Sic_RududAppData_" + tenant + "_" + Stamp("%d.%m.%Y", when) + ".zip";
}

bool MatchesMask(const std::string& entryName, const std::string& mask) {
    // Either kind of slash ends the folder part, so "old\Bank.3db" is matched as "bank.3db".
    const std::size_t slash = entryName.find_last_of("/\\");
    const std::string name = Lower(slash == std::string::npos ? entryName : entryName.substr(slash + 1));
    const std::string m = Lower(mask);
    // Greedy wildcard match with one back-track point.
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    // On a mismatch the last "*" takes one character more and matching resumes behind it. With
    // "*.3db" and "a.b.3db" the first "." matches, "b" fails against "3", and the star grows to
    // "a.b" before ".3db" fits. Without an earlier "*" a mismatch is final.
    while (n < name.size()) {
        if (p < m.size() && (m[p] == '?' || m[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < m.size() && m[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < m.size() && m[p] == '*') ++p;
    // The name is used up here; the mask must be too, apart from trailing stars, which may stand
    // for nothing.
    return p == m.size();
}

Outcome BackupAddresses(const std::string& archive, const std::string& dataPath) {
    const fs::path target = Host(archive);
    std::vector<ziparc::Source> sources;
    for (const char* name : {"Adressen.3db", "Adresstyp.3db", "Bank.3db"}) {
        const fs::path file = os::toHostPath(JoxStrings::NormalizePath(dataPath + "\\Stammdaten\\" + name, 0));
        std::error_code ec;
        // A database that does not exist is left out without a failure entry.
        if (fs::is_regular_file(file, ec) && !SameFile(file, target)) sources.push_back({file, name});
    }
    return Write(target, sources, ziparc::kNormal);
}

Outcome RestoreAddresses(const std::string& archive, const std::string& dataPath) {
    return Restore(archive, Host(dataPath + "\\Stammdaten"), Host(dataPath + "\\temp"),
                   [](const std::string& name) { return MatchesMask(name, "*.3db"); });
}

// The archive is flat, so files from different subfolders can compete for one name; the sort order
// decides which wins.
Outcome BackupMasterData(const std::string& archive, const std::string& dataPath) {
    const fs::path master = Host(dataPath + "\\Stammdaten");
    const fs::path target = Host(archive);
    // Files of the folder itself first, then the subfolders in name order.
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(master, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    std::stable_sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        // Depth is the number of path parts: "Stammdaten/Bank.3db" sorts before
        // "Stammdaten/old/Bank.3db", so the second finds its name taken and is dropped.
        const auto depth = [&](const fs::path& p) { return std::distance(p.begin(), p.end()); };
        return depth(a) != depth(b) ? depth(a) < depth(b) : a < b;
    });
    std::vector<ziparc::Source> sources;
    std::set<std::string> names;
    for (const fs::path& f : files) {
        const std::string name = f.filename().string();
        // The archive test comes first, so the archive itself never claims a name. Names are
        // compared in lower case, since "Bank.3db" and "BANK.3DB" would meet on a file system that
        // ignores case.
        if (SameFile(f, target) || !names.insert(Lower(name)).second) continue;
        sources.push_back({f, name});
    }
    return Write(target, sources, ziparc::kFastest);
}

// Accepts every file entry; files in the folder that the archive does not name stay as they are.
Outcome RestoreMasterData(const std::string& archive, const std::string& dataPath) {
    return Restore(archive, Host(dataPath + "\\Stammdaten"), Host(dataPath + "\\temp"),
                   [](const std::string&) { return true; });
}

Outcome BackupSettings(const std::string& archive, const std::string& settingsFile) {
    const fs::path file = Host(settingsFile);
    std::vector<ziparc::Source> sources{{file, file.filename().string()}};
    return Write(Host(archive), sources, ziparc::kFastest);
}

// Works in two steps: Restore puts the matches into the temp folder, then the chosen one moves
// over the settings file. Leftovers are deleted first.
Outcome RestoreSettings(const std::string& archive, const std::string& tempPath, const std::string& settingsFile) {
    const fs::path temp = Host(tempPath);
    std::error_code ec;
    fs::create_directories(temp, ec);
    JoxFiles files;
    files.SetPath(JoxStrings::NormalizePath(tempPath + "\\RududAppData_*.jox", 0));
    files.DeleteMatching();

    // The last matching entry of the archive is the one copied; unpack only that one.
    std::vector<ziparc::Entry> listed;
    std::string last;
    if (ziparc::listArchive(os::toHostPath(archive), listed))
        for (const ziparc::Entry& e : listed)
            if (!e.isFolder && MatchesMask(e.name, "RududAppData*.jox")) last = e.name;
    // Temp serves as target and as place for the unpack folder, so the settings file is still
    // untouched after this call.
    Outcome out = Restore(archive, temp, temp, [](const std::string& name) {
        return MatchesMask(name, "RududAppData*.jox");
    });
    // Clearing entries tells the caller that the settings file was not replaced. With status Done
    // and no failures it means that no entry matched.
    if (out.status != Status::Done || last.empty() ||
        std::find(out.entries.begin(), out.entries.end(), last) == out.entries.end()) {
        out.entries.clear();
        return out;
    }
    if (!PutInPlace(temp / fs::path(last), Host(settingsFile))) {
        out.failures.push_back({2, "cannot write " + settingsFile});
        out.entries.clear();
        return out;
    }
    // Only the entry that became the settings file is reported, though other matches may have
    // reached temp.
    out.entries = {last};
    return out;
}

}  // namespace backuparchives

// The masks include "*.zip", so an archive kept in the temp folder goes as well.
void TempDateien_loeschen() {
    const std::string temp = JoxPfade().TempPath();
    JoxFiles files;
    for (const char* mask : {"*.sic", "*.val", "*.mb", "*.txt", "*.zip", "*.bin", "*.jxt"}) {
        files.SetPath(JoxStrings::NormalizePath(temp + "\\" + mask, 0));
        files.DeleteMatching();
    }
}
