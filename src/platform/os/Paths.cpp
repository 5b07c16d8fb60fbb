#include "platform/os/Paths.h"

#include "platform/os/Environment.h"
#include "platform/os/Xdg.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>
#include <optional>
#include <system_error>
#include <vector>

namespace os {
namespace fs = std::filesystem;
namespace {

using detail::env;
using detail::xdgFolder;

bool isSep(char c) { return c == '\\' || c == '/'; }

std::vector<std::string> splitComponents(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSep(s[i])) ++i;
        std::size_t j = i;
        while (j < s.size() && !isSep(s[j])) ++j;
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// ".." never climbs above the first `fixed` components (the drive, the share, the root), as on Windows.
std::vector<std::string> resolveDots(const std::vector<std::string>& parts, bool clamp) {
    std::vector<std::string> out;
    for (const auto& p : parts) {
        if (p == ".") continue;
        if (p == "..") {
            if (!out.empty() && out.back() != "..") out.pop_back();
            else if (!clamp) out.push_back(p);
            continue;
        }
        out.push_back(p);
    }
    return out;
}

// Appends the components below base, taking a case-insensitive match in its folder for a name that
// does not exist as written. Once a folder is missing, the rest is appended as written.
fs::path appendMatching(fs::path base, const std::vector<std::string>& parts) {
    bool lookup = true;
    for (const auto& part : parts) {
        if (lookup) {
            std::error_code ec;
            const fs::path asWritten = base / part;
            if (fs::symlink_status(asWritten, ec).type() != fs::file_type::not_found && !ec) {
                base = asWritten;
                continue;
            }
            const fs::path dir = base.empty() ? fs::path(".") : base;
            std::optional<std::string> best;
            for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string name = it->path().filename().string();
                if (cp1252::equalsNoCase(name, part) && (!best || name < *best)) best = name;
            }
            if (best) {
                base /= *best;
                continue;
            }
            lookup = false;
        }
        base /= part;
    }
    return base;
}

std::string joinBackslash(fs::path::const_iterator from, fs::path::const_iterator to) {
    std::string out;
    for (auto it = from; it != to; ++it) {
        const std::string s = it->string();
        if (!out.empty() && out.back() != '\\') out += '\\';
        out += s;  // a trailing separator shows up as an empty last element
    }
    return out;
}

// Number of elements of p below base when p lies at or below base, else nothing.
std::optional<fs::path::const_iterator> below(const fs::path& p, const fs::path& base) {
    if (base.empty()) return std::nullopt;
    auto pi = p.begin();
    for (auto bi = base.begin(); bi != base.end(); ++bi, ++pi) {
        if (bi->empty() && std::next(bi) == base.end()) break;  // base with a trailing separator
        if (pi == p.end() || *pi != *bi) return std::nullopt;
    }
    return pi;
}

std::size_t depth(const fs::path& p) { return static_cast<std::size_t>(std::distance(p.begin(), p.end())); }

using DriveMap = std::vector<std::pair<char, fs::path>>;

DriveMap parseDriveMap(const ini::IniDocument& doc, const fs::path& folder) {
    DriveMap out;
    for (const auto& [rawKey, rawValue] : doc.values("Drives")) {
        const std::string key = cp1252::toUtf8(rawKey);
        const std::string value = cp1252::toUtf8(rawValue);
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])) || value.empty()) continue;
        fs::path p(value);
        if (p.is_relative()) p = folder / p;
        out.emplace_back(static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))), p.lexically_normal());
    }
    return out;
}

// The drive map, parsed again only when drives.ini (or the configuration folder) changes.
struct DriveMapState {
    std::shared_ptr<const ini::IniDocument> doc;
    std::shared_ptr<const DriveMap> map;
};

DriveMapState driveMapState() {
    struct Parsed {
        fs::path file;
        std::shared_ptr<const ini::IniDocument> doc;
        std::shared_ptr<const DriveMap> map;
    };
    static std::mutex mutex;
    static Parsed parsed;
    const fs::path folder = configFolder();
    thread_local fs::path folderKept, file;
    if (file.empty() || folder.native() != folderKept.native()) {
        file = folder / "drives.ini";
        folderKept = folder;
    }
    auto doc = ini::IniFile(file).document();
    const std::lock_guard<std::mutex> lock(mutex);
    if (doc != parsed.doc || file.native() != parsed.file.native())
        parsed = Parsed{file, doc, std::make_shared<const DriveMap>(parseDriveMap(*doc, folder))};
    return DriveMapState{parsed.doc, parsed.map};
}

std::shared_ptr<const DriveMap> driveOverrides() { return driveMapState().map; }

}  // namespace

namespace {
// A folder below an XDG base, asked for at every log entry and path mapped: it is built again only
// when the base reads otherwise.
struct KeptBelow {
    fs::path base, folder;
    const fs::path& at(fs::path now, const char* below) {
        if (folder.empty() || now.native() != base.native()) {
            folder = now / below;
            base = std::move(now);
        }
        return folder;
    }
};
}  // namespace

fs::path configFolder() {
    thread_local KeptBelow kept;
    return kept.at(xdgFolder("XDG_CONFIG_HOME", ".config"), "Rudud");
}

fs::path drivesRoot() {
    fs::path p = env("RUDUD_DRIVES");
    if (!p.empty()) return p;
    thread_local KeptBelow kept;
    return kept.at(xdgFolder("XDG_DATA_HOME", ".local/share"), "Rudud/drives");
}

fs::path driveFolder(char letter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const auto& [l, p] : *driveOverrides())
        if (l == lower) return p;
    return drivesRoot() / std::string(1, lower);
}

fs::path toHostPath(std::string_view w) {
    if (w.empty()) return {};
    if (w.size() >= 2 && isSep(w[0]) && isSep(w[1])) {
        // Network path: server and share are the fixed part.
        std::vector<std::string> parts = resolveDots(splitComponents(w), true);
        return appendMatching(drivesRoot() / "unc", parts);
    }
    if (w.size() >= 2 && std::isalpha(static_cast<unsigned char>(w[0])) && w[1] == ':')
        return appendMatching(driveFolder(w[0]), resolveDots(splitComponents(w.substr(2)), true));
    if (isSep(w[0])) return appendMatching(fs::path("/"), resolveDots(splitComponents(w), true));
    return appendMatching(fs::path(), resolveDots(splitComponents(w), false));
}

fs::path toHostPathKept(std::string_view w) {
    struct Kept {
        fs::path host;
        std::shared_ptr<const ini::IniDocument> driveMap;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Kept> kept;
    const std::string key = std::string(w) + '\n' + drivesRoot().string() + '\n' + configFolder().string();
    const auto driveMap = driveMapState().doc;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (auto it = kept.find(key); it != kept.end()) {
            struct stat st {};
            if (it->second.driveMap == driveMap && ::lstat(it->second.host.c_str(), &st) == 0) return it->second.host;
            kept.erase(it);
        }
    }
    fs::path host = toHostPath(w);
    struct stat st {};
    if (::lstat(host.c_str(), &st) == 0) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (kept.size() > 512) kept.clear();
        kept[key] = Kept{host, driveMap};
    }
    return host;
}

std::string toWindowsPath(const fs::path& hostPath) {
    if (hostPath.empty()) return {};
    if (hostPath.is_relative()) {
        std::string s = hostPath.generic_string();
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }
    const auto overridesKept = driveOverrides();
    const DriveMap& overrides = *overridesKept;
    // Every settings access maps its folder back: the last few answers are kept for the same drive
    // map and drives folder.
    struct Kept {
        std::string host, root, windows;
        std::shared_ptr<const DriveMap> map;
    };
    thread_local std::vector<Kept> kept;
    thread_local std::size_t oldest = 0;
    const fs::path rootNow = drivesRoot();
    for (const Kept& k : kept)
        if (k.map == overridesKept && k.host == hostPath.native() && k.root == rootNow.native()) return k.windows;
    auto keep = [&](std::string windows) {
        Kept k{hostPath.native(), rootNow.native(), windows, overridesKept};
        if (kept.size() < 16) kept.push_back(std::move(k));
        else kept[oldest++ % kept.size()] = std::move(k);
        return windows;
    };
    const fs::path p = hostPath.lexically_normal();

    // The deepest folder that holds the path decides: a drive's own folder, the network folder, or none.
    std::size_t bestDepth = 0;
    std::string result;
    auto consider = [&](const fs::path& base, const std::string& prefix) {
        auto rest = below(p, base);
        if (!rest || depth(base) <= bestDepth) return;
        bestDepth = depth(base);
        result = prefix + joinBackslash(*rest, p.end());
    };
    for (const auto& [letter, base] : overrides) consider(base, std::string(1, letter) + ":\\");
    // Below the drives' folder only the name right after it can make a drive: a letter or "unc".
    const fs::path root = rootNow.lexically_normal();
    if (const auto next = below(p, root); next && *next != p.end()) {
        const std::string first = (*next)->string();
        const char c = first.size() == 1 ? first[0] : '\0';
        const bool overridden = std::any_of(overrides.begin(), overrides.end(),
                                            [c](const auto& o) { return o.first == c; });
        if (c >= 'a' && c <= 'z' && !overridden) consider(root / first, first + ":\\");
        if (first == "unc") consider(root / first, "\\\\");
    }
    if (!result.empty()) return keep(std::move(result));
    return keep("\\" + joinBackslash(std::next(p.begin()), p.end()));
}

}  // namespace os
