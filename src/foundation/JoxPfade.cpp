#include "foundation/JoxPfade.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniDocument.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

std::string norm(const std::string& p) { return JoxStrings::NormalizePath(p, 0); }

bool fileExists(const std::string& windowsPath) {
    std::error_code ec;
    return fs::is_regular_file(os::toHostPath(windowsPath), ec);
}

void createOneLevel(const std::string& windowsPath) {
    // Asked for at every settings access: a folder that is there is not made again.
    if (struct stat st {}; ::stat(os::toHostPathKept(windowsPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    std::error_code ec;
    fs::create_directory(os::toHostPath(windowsPath), ec);  // failures are not reported
}

// One state of a folder: making, removing or renaming an entry in it changes its times. None when
// it is missing or its times have not settled yet (see ini::timesSettled).
struct FolderStamp {
    dev_t dev = 0;
    ino_t ino = 0;
    std::int64_t mtime = 0, ctime = 0;
    bool operator==(const FolderStamp&) const = default;
};

std::optional<FolderStamp> folderStamp(const fs::path& folder) {
    const auto nanos = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    if (!ini::timesSettled(st.st_mtim, st.st_ctim, now)) return std::nullopt;
    return FolderStamp{st.st_dev, st.st_ino, nanos(st.st_mtim), nanos(st.st_ctim)};
}

// A settings file as read: while its folder and its text stay the same, a read finds the same.
struct KeptFile {
    fs::path host;
    FolderStamp folder;
    std::shared_ptr<const ini::IniDocument> doc;
};

std::optional<KeptFile> keptFile(const fs::path& host) {
    const auto folder = folderStamp(host.parent_path());
    if (!folder) return std::nullopt;
    return KeptFile{host, *folder, ini::IniFile(host).document()};
}

bool unchanged(const KeptFile& f) {
    return folderStamp(f.host.parent_path()) == f.folder && ini::IniFile(f.host).document() == f.doc;
}

// The data folder as the last full look-up found it, with everything that look-up went by.
struct KeptDataPath {
    std::string program, appData;
    fs::path drives, config;
    std::shared_ptr<const ini::IniDocument> driveMap;
    KeptFile active, list;
    std::string tenant, tenantList, dataPath;
};
std::mutex keptMutex;
std::optional<KeptDataPath> kept;

// A project folder or alias names one folder below "Dokumente": separators and the names "." and
// ".." would lead out of it, so they become "_". Names the system makes pass unchanged.
std::string oneComponent(const std::string& name) {
    if (name == "." || name == "..") return "_";
    std::string out = name;
    for (char& c : out)
        if (c == '\\' || c == '/') c = '_';
    return out;
}

}  // namespace

std::string JoxPfade::DataPath() {
    // Asked for at every open of a database: the look-up below reads three files and searches the
    // program folder, so its answer is kept while none of what it went by has changed.
    const std::string program = ProgramPath(), appData = AppDataPath(true);
    const fs::path drives = os::drivesRoot(), config = os::configFolder();
    auto driveMap = ini::IniFile(config / "drives.ini").document();
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (kept && kept->program == program && kept->appData == appData && kept->drives == drives &&
            kept->config == config && kept->driveMap == driveMap && unchanged(kept->active) && unchanged(kept->list)) {
            tenant_ = kept->tenant;
            tenantList_ = kept->tenantList;
            dataPath_ = kept->dataPath;
            return dataPath_;
        }
    }
    tenantList_ = TenantListPath();
    // Taken before the reads: a change made meanwhile shows at the next call.
    const IniMandant tenants;
    auto active = keptFile(os::toHostPath(tenants.ActiveTenantFile()));
    auto listFile = keptFile(os::toHostPath(tenantList_));
    tenant_ = tenants.ActiveTenant();
    ini::IniFile list(os::toHostPath(tenantList_));
    std::string folder;
    if (!tenant_.empty()) {
        folder = list.readString(tenant_, "RududIniPfad", "");
    } else {
        tenantRoot_ = JoxAppData().DataPath();
    }
    const bool fromList = !folder.empty();
    if (folder.empty()) {
        folder = JoxAppData().DataPath();
        // Without an active tenant there is no section to complete: an empty section name would
        // become a section that later reads as a tenant.
        if (!tenant_.empty()) list.writeString(tenant_, "RududIniPfad", folder);
    }
    dataPath_ = norm(folder);
    // The settings' data root is read anew each time: only an answer from the tenant list is kept.
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (fromList && active && listFile)
        kept = KeptDataPath{program, appData, drives, config, std::move(driveMap), std::move(*active), std::move(*listFile),
                            tenant_, tenantList_, dataPath_};
    else
        kept.reset();
    return dataPath_;
}

std::string JoxPfade::TenantListPath() {
    // Looked for at every settings access; a name that is not there as written means a search of
    // the program folder, so the answer is kept while no entry of that folder has changed.
    struct Kept {
        std::string program;
        fs::path folder;
        FolderStamp stamp;
        std::string list;
    };
    static std::mutex mutex;
    static std::optional<Kept> kept;
    const std::string program = ProgramPath();
    const fs::path folder = os::toHostPathKept(program);
    const auto stamp = folderStamp(folder);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (kept && stamp && kept->program == program && kept->folder == folder && kept->stamp == *stamp) return kept->list;
    }
    const std::string list = norm(fileExists(program + "\\Mandanten.jxt") ? program + "\\Mandanten.jxt"
                                                                         : program + "\\Mandanten.ini");
    const std::lock_guard<std::mutex> lock(mutex);
    if (stamp)
        kept = Kept{program, folder, *stamp, list};
    else
        kept.reset();
    return list;
}

std::string JoxPfade::TempPath() {
    const std::string p = norm(DataPath() + "\\temp");
    createOneLevel(p);
    return p;
}

std::string JoxPfade::ProgramPath() {
    // Every settings file and database is found through it, so its Windows form is kept while the
    // program folder, the drives' folder and the drive map it is read through stay the same.
    struct Kept {
        fs::path folder, drives;
        std::shared_ptr<const ini::IniDocument> map;
        std::string path;
    };
    static std::mutex mutex;
    static Kept kept;
    const fs::path folder = os::programFolder(), drives = os::drivesRoot();
    auto map = ini::IniFile(os::configFolder() / "drives.ini").document();
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (kept.map == map && kept.folder == folder && kept.drives == drives) return kept.path;
    }
    std::string p = os::toWindowsPath(folder);
    if (!p.empty() && p.back() == '\\') p.pop_back();
    p = norm(p);
    const std::lock_guard<std::mutex> lock(mutex);
    kept = Kept{folder, drives, std::move(map), p};
    return p;
}

std::string JoxPfade::AppDataPath(bool roaming) {
    const std::string v = os::getEnv(roaming ? "APPDATA" : "LOCALAPPDATA");
    if (v.empty()) return SystemTempPath();
    const std::string p = v + "\\Rudud";
    createOneLevel(p);
    return p;
}

std::string JoxPfade::ListsPath() {
    if (JoxAppData().ReadFloat("LL", "Lokal") != 0.0f) return norm(AppDataPath(false));
    return norm(ProgramPath() + "\\Listen");
}

std::string JoxPfade::DocumentsFolder() {
    // The XDG documents folder, else "Documents" in the home folder.
    std::string p = os::getEnv("XDG_DOCUMENTS_DIR");
    if (p.empty()) return norm(os::getEnv("USERPROFILE") + "\\Documents");
    return norm(os::toWindowsPath(fs::path(p)));
}

std::string JoxPfade::OpenDayPath(bool withDay) {
    std::string p = AppDataPath(false) + "/";
    if (withDay) p += std::to_string(JoxAppData().ReadInteger("Rudud", "OpenDay", 0)) + "/";
    return norm(p);
}

std::string JoxPfade::SystemTempPath() {
    for (const char* name : {"TEMP", "TMP", "LOCALAPPDATA"}) {
        const std::string v = os::getEnv(name);
        if (!v.empty()) return norm(v);
    }
    return {};
}

std::string JoxPfade::TenantRoot() {
    tenant_ = IniMandant().ActiveTenant();
    if (tenant_.empty()) {
        tenantRoot_ = JoxAppData().DataPath();
        return tenantRoot_;
    }
    std::string p = JoxPfade().TenantDataPathOf(tenant_);
    if (JoxStrings::CountChar(p, U'\\') > 1) p = p.substr(0, p.rfind('\\'));
    tenantRoot_ = p;
    return tenantRoot_;
}

std::string JoxPfade::RoamingAppDataVar() { return os::getEnv("APPDATA"); }

std::string JoxPfade::DownloadsPath() {
    // The platform's downloads folder stands in for USERPROFILE\Downloads.
    return os::downloadsFolder();
}

std::string JoxPfade::DocumentDbPath(const std::string& folder, const std::string& alias) {
    return norm(DataPath() + "\\Dokumente\\" + oneComponent(folder) + "\\" + oneComponent(alias) + "\\DokWerte.3db");
}

std::string JoxPfade::MicroLogPath() {
    const JoxAppData settings;
    const std::string folder = settings.ReadString("Aktiv", "KBezOrdner", "");
    const std::string alias = settings.ReadString("Aktiv", "AliasDoku", "");
    return norm(DataPath() + "\\Dokumente\\" + oneComponent(folder) + "\\" + oneComponent(alias) + "\\MikroLog.txt");
}

std::string JoxPfade::TenantDataPathOf(const std::string& tenant) {
    tenantList_ = norm(ProgramPath() + "\\Mandanten.ini");
    return IniMandant::TenantDataPathIn(tenantList_, tenant);
}

std::vector<std::string>& JoxPfade::ListFolder(const std::string& folder, std::vector<std::string>& list) {
    list.clear();
    std::error_code ec;
    fs::directory_iterator it(os::toHostPath(folder), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) list.push_back(it->path().filename().string());
    if (ec) list.clear();
    return list;
}
