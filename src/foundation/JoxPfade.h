#pragma once
// Where things are: program folder, the active tenant's data folder, the per-user folders "Rudud",
// the print layouts, temporary folders and a document's working database. Results are Windows-form
// paths (c:\TessaroData); platform/os turns them into host paths where a file is touched.
// Nothing is cached: each call reads the tenant list, the active-tenant file and the settings anew.
#include <string>
#include <vector>

class JoxPfade {
public:
    // The active tenant's data folder ("Mandanten.jxt" over "Mandanten.ini").
    std::string DataPath();
    // The tenant list: "Mandanten.jxt" of the program folder when there, else "Mandanten.ini".
    std::string TenantListPath();
    // DataPath + "\temp", created (one level) when missing.
    std::string TempPath();
    // The program folder without a trailing backslash.
    std::string ProgramPath();
    // APPDATA (roaming) or LOCALAPPDATA + "\Rudud", created (one level); SystemTempPath when unset.
    std::string AppDataPath(bool roaming);
    // ProgramPath + "\Listen", or the local "Rudud" folder when "Lokal" of "LL" is not 0.
    std::string ListsPath();
    std::string DocumentsFolder();
    // Local "Rudud" folder + "\" [+ OpenDay + "\"].
    std::string OpenDayPath(bool withDay);
    // First non-empty of TEMP, TMP, LOCALAPPDATA.
    std::string SystemTempPath();
    // The folder above the active tenant's data folder.
    std::string TenantRoot();
    std::string RoamingAppDataVar();
    // USERPROFILE + "\Downloads".
    std::string DownloadsPath();
    // DataPath\Dokumente\<folder>\<alias>\DokWerte.3db
    std::string DocumentDbPath(const std::string& folder, const std::string& alias);
    // DataPath\Dokumente\<KBezOrdner>\<AliasDoku>\MikroLog.txt from section "Aktiv" of the settings.
    std::string MicroLogPath();
    // The named tenant's data folder, always from "Mandanten.ini" ("MandPfadInt" as second choice).
    std::string TenantDataPathOf(const std::string& tenant);
    // Every entry of the folder but "." and ".."; an unreadable folder gives an empty list.
    std::vector<std::string>& ListFolder(const std::string& folder, std::vector<std::string>& list);

private:
    std::string tenantRoot_;
    std::string tenant_;
    std::string dataPath_;
    std::string tenantList_;
};
