/*
 * Moves an installation to another PC as one zip that holds a zip per part. WriteMoveArchive
 * collects each chosen part into its own archive in a work folder, packs these into the outer
 * archive and deletes the folder. On the new PC UnpackMoveArchive has to run first; WouldReplace
 * and RestoreParts then read the inner archives from the same work folder. Both take targets and
 * filters from Plans, so the list of files to be replaced follows the same rules as the restore.
 * The original data folder travels in a small text file that RestoreDataRoot reads back and
 * checks.
 */
#include "mainwindow/PcMove.h"

#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/zip/Zip.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pcmove {
namespace {

namespace fs = std::filesystem;

std::string Norm(const std::string& p) { return JoxStrings::NormalizePath(p); }
// Paths are handled in Windows form throughout and turned into host paths only here, right before
// the file system is touched.
fs::path Host(const std::string& p) { return os::toHostPath(Norm(p)); }

std::string WithBackslash(std::string p) {
    if (p.empty() || p.back() != '\\') p += '\\';
    return p;
}

// The platform's own state in the settings folder: drive map, registry and regional settings
// belong to this PC and are neither packed nor restored.
bool PlatformFile(const std::string& relative) {
    // Compared with names relative to the roaming folder, with forward slashes as in a zip entry.
    // Collect uses the list when packing and Plans when restoring, so an archive that does contain
    // these files cannot overwrite them through the settings part.
    static const char* const names[] = {"Rudud/drives.ini", "Rudud/registry.ini", "Rudud/regional.ini"};
    for (const char* n : names)
        if (cp1252::equalsNoCase(relative, n)) return true;
    return false;
}

// A run of the same letter counts as one field, and two or more letters ask for the padded or long
// form. At 15:04 "h:mm tt" gives "3:04 PM" and "HH:mm" gives "15:04". Other characters are copied
// as they stand.
std::string FormatTime(const std::string& format, const std::tm& t) {
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        const char c = format[i];
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) ++n;
        // Hours 0 and 12 both read 12 on a twelve-hour clock.
        const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
        switch (c) {
        case 'H': out += n >= 2 ? fmt::format("{:02}", t.tm_hour) : std::to_string(t.tm_hour); break;
        case 'h': out += n >= 2 ? fmt::format("{:02}", hour12) : std::to_string(hour12); break;
        case 'm': out += n >= 2 ? fmt::format("{:02}", t.tm_min) : std::to_string(t.tm_min); break;
        case 's': out += n >= 2 ? fmt::format("{:02}", t.tm_sec) : std::to_string(t.tm_sec); break;
        case 't': out += t.tm_hour < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P"); break;
        default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

// Tells whether FreshWorkFolder may delete this path: it is missing, empty, or carries the marker
// of an earlier run. A user's own "Temp" folder with files in it fails the test and is left alone.
bool IsOwnWorkFolder(const fs::path& p) {
    std::error_code ec;
    if (!fs::exists(p, ec)) return true;
    // is_directory follows links, so a link to a folder has to be ruled out separately.
    if (!fs::is_directory(p, ec) || fs::is_symlink(p, ec)) return false;
    return fs::exists(p / kWorkMarker, ec) || fs::is_empty(p, ec);
}

// Deleted with everything in it and made anew (one level), marked as ours.
bool FreshWorkFolder(const std::string& work) {
    // Deletes without asking IsOwnWorkFolder, so the path has to be one that WorkFolder chose. The
    // parent folder must exist, since only one level is created.
    JoxFiles().DeleteTree(work);
    std::error_code ec;
    fs::create_directory(Host(work), ec);
    if (!fs::is_directory(Host(work), ec)) return false;
    std::ofstream(Host(work) / kWorkMarker).put('\n');
    return true;
}

// Knows three forms: "*.*" takes every name, even one without a dot; "*.adu" compares the ending
// without regard to case, so "X.ADU" fits; anything else must equal the whole name.
bool MatchesPattern(const std::string& name, const std::string& pattern) {
    if (pattern == "*.*") return true;
    if (pattern.rfind("*.", 0) == 0) {
        const std::string ext = pattern.substr(1);
        return name.size() >= ext.size() && cp1252::equalsNoCase(name.substr(name.size() - ext.size()), ext);
    }
    return cp1252::equalsNoCase(name, pattern);
}

// Files below the folder (and its subfolders) whose names match the pattern, named relative to the
// base folder; links are never followed, and the excluded folder is left out.
void Collect(const fs::path& base, const fs::path& folder, const std::string& pattern, const fs::path& excluded,
             std::vector<ziparc::Source>& out) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // The work folder can lie inside the folder being packed; without the skip an archive would
    // take in itself and its finished neighbours. Both sides are made canonical so that different
    // spellings of the same path compare equal.
    const fs::path skip = excluded.empty() ? fs::path() : fs::weakly_canonical(excluded, ec);
    auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_symlink(ec)) {
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_directory(ec)) {
            if (!skip.empty() && fs::weakly_canonical(it->path(), ec) == skip) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(ec) || !MatchesPattern(it->path().filename().string(), pattern)) continue;
        const std::string rel = it->path().lexically_relative(base).generic_string();
        if (rel.empty() || rel.rfind("..", 0) == 0 || PlatformFile(rel)) continue;
        // out is shared by several calls with different patterns, so a file that fits two of them
        // is entered once.
        if (std::none_of(out.begin(), out.end(), [&](const ziparc::Source& s) { return s.name == rel; }))
            out.push_back({it->path(), rel});
    }
}

// The progress callback keeps a reference to events, which therefore has to outlive the options
// returned.
ziparc::WriteOptions WriteOptionsFor(const Events& events) {
    ziparc::WriteOptions o;
    o.level = ziparc::kNormal;
    o.zip64Always = true;  // every archive of the move carries ZIP64 records
    o.onFile = events.onFile;
    if (events.onPercent)
        o.onProgress = [&events](double f) {
            // Passes on only what lies strictly between start and end; the closing 100 comes from
            // the write step in WriteMoveArchive.
            if (f > 0.0 && f < 1.0) events.onPercent(static_cast<int>(f * 100.0));
        };
    o.onFileFailure = events.onFileFailure;
    return o;
}

Result Fail(std::string error) { return Result{false, {}, std::move(error)}; }

// Takes "c:\data" and "\\server\share" but not "c:data", which depends on the current folder of
// the drive.
bool AbsoluteWindowsPath(const std::string& p) {
    if (p.size() >= 3 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':' && p[2] == '\\') return true;
    return p.rfind("\\\\", 0) == 0 && p.size() > 2;
}

// Looks at whole segments between backslashes: "c:\a\..\b" is caught, "c:\a..b" is not. The path
// has to be normalized beforehand, as forward slashes do not count as separators here.
bool HasDotDot(const std::string& p) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = p.find('\\', start);
        if (p.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..") return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// One inner archive, the folder it unpacks into and a filter on its entry names; an empty accept
// takes every entry.
struct PartPlan {
    const char* archive;
    std::string target;
    std::function<bool(const std::string&)> accept;
};

std::string FileName(const std::string& entry) {
    const std::size_t slash = entry.rfind('/');
    return slash == std::string::npos ? entry : entry.substr(slash + 1);
}

// For the data part this reads the info file, so the work folder must already be unpacked. When no
// valid root comes back, the data plan is left out and the other parts still go ahead.
std::vector<PartPlan> Plans(const std::string& workFolder, const Parts& parts) {
    JoxPfade paths;
    std::vector<PartPlan> plans;
    if (parts.tenantList)
        plans.push_back({kTenantListArchive, paths.ProgramPath(), [](const std::string& e) {
                             return e.back() == '/' || cp1252::equalsNoCase(FileName(e), "Mandanten.ini");
                         }});
    if (parts.settings)
        plans.push_back({kSettingsArchive, paths.RoamingAppDataVar(), [](const std::string& e) {
                             // The first six characters must be the program's own folder, so an
                             // entry for another program's settings is refused.
                             return cp1252::equalsNoCase(e.substr(0, 6), "Rudud/") && !PlatformFile(e);
                         }});
    if (parts.data) {
        const std::string root = RestoreDataRoot(workFolder);
        if (!root.empty()) plans.push_back({kDataArchive, root, {}});
    }
    if (parts.dictionaries)
        plans.push_back({kDictionaryArchive, paths.ProgramPath(), [](const std::string& e) {
                             // Names ending in "/" are folder entries; they pass so that files in
                             // subfolders keep their place.
                             return e.back() == '/' || MatchesPattern(FileName(e), "*.adu") ||
                                    MatchesPattern(FileName(e), "*.adm");
                         }});
    return plans;
}

}  // namespace

// For "d:\move\x.zip" this tries "d:\move\Temp\", then "Movo_Temp", "Movo_Temp2" and so on until a
// name is free or ours. The result ends in a backslash.
std::string WorkFolder(const std::string& fileName) {
    const std::string n = Norm(fileName);
    const std::size_t cut = n.rfind('\\');
    const std::string dir = cut == std::string::npos ? std::string() : n.substr(0, cut + 1);
    if (IsOwnWorkFolder(Host(dir + "Temp"))) return dir + "Temp\\";
    for (int i = 1;; ++i) {
        const std::string name = i == 1 ? "Movo_Temp" : "Movo_Temp" + std::to_string(i);
        if (IsOwnWorkFolder(Host(dir + name))) return dir + name + "\\";
    }
}

std::string TimeStamp(const std::tm& when, const std::string& longTimeFormat) {
    std::string s = fmt::format("{:02}.{:02}.{:04}", when.tm_mday, when.tm_mon + 1, when.tm_year + 1900);
    // Exactly at midnight the time is left out: "03.02.2025", one second later
    // "03.02.2025_00.00.01" with the default format.
    if (when.tm_hour != 0 || when.tm_min != 0 || when.tm_sec != 0)
        s += " " + FormatTime(longTimeFormat.empty() ? "HH:mm:ss" : longTimeFormat, when);
    // A colon is not allowed in a Windows file name, and blanks become underscores.
    std::replace(s.begin(), s.end(), ':', '.');
    std::replace(s.begin(), s.end(), ' ', '_');
    return s;
}

std::string StampedName(const std::tm& when) { return TimeStamp(when, os::processFormat().longTimeFormat) + ".zip"; }

// The folder above the data path: "c:\app\daten" gives "c:\app". It is both what the data part
// packs and what the info file records.
std::string DataRoot() {
    const std::string p = Norm(JoxPfade().DataPath());
    const std::size_t cut = p.rfind('\\');
    return cut == std::string::npos ? p : p.substr(0, cut);
}

TargetCheck CheckTarget(const std::string& fileName) {
    if (fileName.empty()) return TargetCheck::Empty;
    // The first colon must be the second character, so a network path such as "\\server\share"
    // counts as having no drive.
    if (fileName.find(':') != 1) return TargetCheck::NoDrive;
    const std::string windows = os::windowsFolder();
    if (!windows.empty() && std::toupper(static_cast<unsigned char>(fileName[0])) ==
                                std::toupper(static_cast<unsigned char>(windows[0])))
        return TargetCheck::WindowsDrive;
    return TargetCheck::Ok;
}

const char* TargetCheckKey(TargetCheck check) {
    switch (check) {
    case TargetCheck::Empty: return "T_202";
    case TargetCheck::NoDrive: return "T_1472";
    case TargetCheck::WindowsDrive: return "T_1210";
    case TargetCheck::Ok: break;
    }
    return "";
}

// Only the folder of fileName is used; the archive gets a stamped name of its own, returned in the
// result. An early return leaves the work folder in place, and its marker lets the next run clear
// and reuse it.
Result WriteMoveArchive(const std::string& fileName, const Parts& parts, const Events& events, const std::tm& now) {
    const std::string work = WorkFolder(fileName);
    if (!FreshWorkFolder(work)) return Fail("cannot create the work folder " + work);
    const fs::path workHost = Host(work);
    const ziparc::WriteOptions options = WriteOptionsFor(events);
    JoxPfade paths;

    // Builds one inner archive in the work folder. Entry names are relative to base, which has to
    // match the target that Plans gives for the same archive, or files would land in the wrong
    // place on the new PC.
    auto write = [&](const char* name, const fs::path& base,
                     const std::vector<std::pair<fs::path, std::string>>& patterns) -> Result {
        std::vector<ziparc::Source> sources;
        for (const auto& [folder, pattern] : patterns) Collect(base, folder, pattern, workHost, sources);
        const ziparc::Result r = ziparc::createArchive(workHost / name, sources, options);
        if (events.onPercent) events.onPercent(100);
        if (!r) return Fail(r.error);
        return Result{true, {}, {}};
    };

    if (parts.data) {
        const std::string root = DataRoot();
        if (Result r = write(kDataArchive, Host(root), {{Host(root), "*.*"}}); !r.ok) return r;
        std::ofstream info(workHost / kInfoFile, std::ios::binary | std::ios::trunc);
        // Stored as Windows-1252 and without a line end; RestoreDataRoot converts it back.
        info << cp1252::fromUtf8(root);
    }
    if (parts.settings) {
        const fs::path base = Host(paths.RoamingAppDataVar());
        if (Result r = write(kSettingsArchive, base, {{Host(paths.AppDataPath(true)), "*.*"}}); !r.ok) return r;
    }
    if (parts.tenantList) {
        const fs::path program = Host(paths.ProgramPath());
        if (Result r = write(kTenantListArchive, program, {{program, "Mandanten.ini"}}); !r.ok) return r;
    }
    if (parts.dictionaries) {
        const fs::path program = Host(paths.ProgramPath());
        if (Result r = write(kDictionaryArchive, program, {{program, "*.adu"}, {program, "*.adm"}}); !r.ok) return r;
    }

    const std::string n = Norm(fileName);
    // With fileName "d:\move\x.zip" the result is "d:\move\Movo_6100_" plus the stamp. It lies
    // beside the work folder, so the loop below does not pick it up.
    const std::string outer = n.substr(0, n.rfind('\\') + 1) + "Movo_6100_" + StampedName(now);
    std::vector<ziparc::Source> sources;
    std::error_code ec;
    // Only these two endings travel; a new kind of work file needs one of them to reach the other
    // PC.
    for (const char* pattern : {"*.zip", "*.txt"})
        for (const auto& e : fs::directory_iterator(workHost, ec))
            if (e.is_regular_file(ec) && MatchesPattern(e.path().filename().string(), pattern))
                sources.push_back({e.path(), e.path().filename().string()});
    const ziparc::Result r = ziparc::createArchive(Host(outer), sources, options);
    if (!r) return Fail(r.error);
    JoxFiles().DeleteTree(work);
    return Result{true, outer, {}};
}

// Whatever the work folder held before is deleted first, so parts of an earlier archive cannot mix
// with this one.
Result UnpackMoveArchive(const std::string& fileName, const std::string& workFolder) {
    if (!FreshWorkFolder(workFolder)) return Fail("cannot create the work folder " + workFolder);
    const ziparc::Result r = ziparc::extractAll(Host(fileName), Host(workFolder));
    if (!r) return Fail(r.error);
    return Result{true, {}, {}};
}

std::string RestoreDataRoot(const std::string& workFolder) {
    std::ifstream info(Host(WithBackslash(workFolder) + kInfoFile), std::ios::binary);
    // A missing file means no data target, while a file with an empty first line means "c:\".
    if (!info) return {};
    std::string line;
    if (!std::getline(info, line) || line.empty()) return "c:\\";
    // The limit counts bytes of the Windows-1252 text, so it has to come before the conversion to
    // UTF-8.
    if (line.size() > 249) line.resize(249);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const std::string root = Norm(cp1252::toUtf8(line));
    // The info file comes from outside: only an absolute folder without ".." is a target.
    if (!AbsoluteWindowsPath(root) || HasDotDot(root)) {
        JoxLogfile::WriteLog("PC Wechsel", "Datenpfad ungueltig", root);
        return {};
    }
    return root;
}

// Changes nothing on the target. An archive that is missing or cannot be listed adds no files
// here; RestoreParts reports the unreadable one as an error.
std::vector<std::string> WouldReplace(const std::string& workFolder, const Parts& parts) {
    std::vector<std::string> files;
    for (const PartPlan& plan : Plans(workFolder, parts)) {
        std::vector<ziparc::Entry> entries;
        if (!ziparc::listArchive(Host(WithBackslash(workFolder) + plan.archive), entries)) continue;
        for (const ziparc::Entry& e : entries) {
            // Folders replace nothing, and entries that the filter refuses are not restored, so
            // neither is listed.
            if (e.isFolder || !ziparc::isSafeEntryName(e.name) || (plan.accept && !plan.accept(e.name))) continue;
            std::string rel = e.name;
            std::replace(rel.begin(), rel.end(), '/', '\\');
            const std::string target = Norm(WithBackslash(plan.target) + rel);
            std::error_code ec;
            if (fs::exists(Host(target), ec)) files.push_back(target);
        }
    }
    return files;
}

// Parts are restored in the order of Plans and the first failure ends the run; parts already
// unpacked stay, and the error starts with the name of the archive concerned.
Result RestoreParts(const std::string& workFolder, const Parts& parts, const Events& events) {
    for (const PartPlan& plan : Plans(workFolder, parts)) {
        const fs::path archive = Host(WithBackslash(workFolder) + plan.archive);
        std::error_code ec;
        if (!fs::exists(archive, ec)) continue;  // a part the old PC did not pack
        ziparc::ExtractOptions options;
        options.accept = plan.accept;
        options.onFile = events.onFile;
        options.maxEntries = ziparc::kManyEntries;  // a whole data folder
        const ziparc::Result r = ziparc::extractAll(archive, Host(plan.target), options);
        if (!r) return Fail(std::string(plan.archive) + ": " + r.error);
    }
    return Result{true, {}, {}};
}

}  // namespace pcmove
