/*
 * Carries out the tenant dialogs' work on three things: the tenant list read through IniMandant,
 * the data folder that a tenant's "RududIniPfad" names, and its settings file under APPDATA. The
 * operations read the list afresh instead of keeping it between calls. Folders are compared
 * through one upper-case host form before a tree is deleted or moved. CheckTenantInput belongs
 * before CreateTenant and ChangeTenant, which do not check the name themselves. Where creating,
 * changing, renaming or re-pointing writes the list, exceptions are caught and turned into a
 * result or a message.
 */
#include "mainwindow/TenantOps.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundation/TextChars.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace tenantops {
namespace {

namespace fs = std::filesystem;

std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }

int Show(int set, int picture, const std::string& text, const Window& at) {
    return JoxMessage::Show(set, picture, text, at.left, at.top, at.width, at.height);
}
void Notice(const std::string& key, const Window& at) { Show(1, 0, T(key), at); }
// Any answer other than kYes counts as a refusal.
bool Ask(int set, const std::string& text, const Window& at) { return Show(set, 1, text, at) == JoxMessage::kYes; }

// Upper case of ASCII and Latin-1 letters, as the folder rule compares.
std::string Upper(const std::string& text) {
    std::u32string s = textchars::decode(text);
    for (char32_t& c : s) {
        // Lower case lies 32 above upper case in both ranges, so 0xE4 becomes 0xC4. 0xF7 is the
        // division sign, not a letter, and 0xFF is left out because its capital lies outside
        // Latin-1.
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 32;
    }
    return textchars::encode(s);
}

bool SameNoCase(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

std::string Norm(const std::string& p) { return JoxStrings::NormalizePath(p); }

// The host folder as one comparable text ending in "/".
std::string HostKey(const std::string& windowsPath) {
    std::error_code ec;
    // Resolves links and ".." in the part of the path that exists and keeps the rest as text, so a
    // folder not yet created can be compared too. On an error the purely textual form is used.
    fs::path p = fs::weakly_canonical(os::toHostPath(Norm(windowsPath)), ec);
    if (ec) p = os::toHostPath(Norm(windowsPath)).lexically_normal();
    std::string s = Upper(p.string());
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    // The closing "/" makes a prefix test end at a folder boundary: "/DATA/A/" is no prefix of
    // "/DATA/AB/".
    return s + "/";
}

// True when other lies in folder or is folder itself; the order of the arguments matters.
bool AncestorOrSame(const std::string& folder, const std::string& other) {
    const std::string a = HostKey(folder), b = HostKey(other);
    return b.compare(0, a.size(), a) == 0;
}

// Folder levels below the drive, share or root.
int LevelsBelowRoot(const std::string& windowsPath) {
    const std::string p = Norm(windowsPath);
    int parts = 0;
    std::size_t start = 0;
    while (start <= p.size()) {
        const std::size_t end = p.find('\\', start);
        const std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts come from leading, doubled or trailing backslashes and are no level.
        if (!part.empty()) ++parts;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Server and share are not levels: \\server\share\Muster has three parts and gives 1, the
    // share alone gives 0.
    if (p.rfind("\\\\", 0) == 0) return parts - 2;  // \\server\share
    if (p.size() >= 2 && p[1] == ':') return parts - 1;
    return parts;
}

// Falls back to "MandPfadInt", so a tenant with only that entry still has its folder protected in
// FolderSafeToRemove. Empty when neither is set.
std::string StoredFolder(const IniMandant& list, const std::string& tenant) {
    std::string f = list.ReadString(tenant, "RududIniPfad");
    if (f.empty()) f = list.ReadString(tenant, "MandPfadInt");
    return f;
}

// Renames a tenant's settings file, never over an existing one; failures stay silent.
void RenameSettingsFile(const std::string& oldName, const std::string& newName) {
    if (!FitsFileName(oldName) || !FitsFileName(newName)) return;
    const fs::path from = os::toHostPath(SettingsFile(oldName));
    const fs::path to = os::toHostPath(SettingsFile(newName));
    std::error_code ec;
    // On a file system that ignores case, a new name differing only in case already "exists" as
    // the same file; equivalent lets that rename through. The test is needed because rename can
    // replace an existing file without asking.
    if (fs::exists(to, ec) && !fs::equivalent(from, to, ec)) return;
    fs::rename(from, to, ec);
}

// Creates the last level only. A missing parent makes it fail, and the error is dropped, so later
// steps must cope with a folder that is not there.
void CreateOneLevel(const std::string& folder) {
    std::error_code ec;
    fs::create_directory(os::toHostPath(folder), ec);
}

}  // namespace

// Puts the name in unchecked; the code here that renames or removes the file calls FitsFileName
// first.
std::string SettingsFile(const std::string& tenant) {
    return os::getEnv("APPDATA") + "\\Rudud\\RududAppData_" + tenant + ".jox";
}

bool FitsFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char32_t c : textchars::decode(name)) {
        if (c < 32 || c == 127) return false;
        switch (c) {
        case U'\\': case U'/': case U':': case U'*': case U'?': case U'"': case U'<': case U'>': case U'|':
            return false;
        default:
            break;
        }
    }
    return true;
}

std::vector<TenantRow> TenantRows() {
    IniMandant list;
    std::vector<std::string> names;
    list.ReadTenants(names);
    std::vector<TenantRow> rows;
    // Reads "RududIniPfad" alone, without StoredFolder's fallback, so the row's folder can be
    // empty.
    for (const std::string& n : names) rows.push_back({n, list.ReadString(n, "RududIniPfad")});
    return rows;
}

bool FolderSafeToRemove(const std::string& folder, const std::string& tenant) {
    if (LevelsBelowRoot(folder) < 1) return false;
    IniMandant list;
    std::vector<std::string> names;
    list.ReadTenants(names);
    for (const std::string& other : names) {
        // The tenant's own entry must not block its own deletion; compared without case because
        // the list matches sections that way.
        if (SameNoCase(other, tenant)) continue;
        const std::string f = StoredFolder(list, other);
        // Only a folder at or above the other tenant's is refused: D:\Data\A is kept if the other
        // lives in D:\Data\A\B, but not if it lives in D:\Data.
        if (!f.empty() && AncestorOrSame(folder, f)) return false;
    }
    if (AncestorOrSame(folder, JoxPfade().ProgramPath())) return false;
    // This folder holds the settings files of all tenants, not just this one's.
    if (AncestorOrSame(folder, os::getEnv("APPDATA") + "\\Rudud")) return false;
    return true;
}

DeleteOutcome DeleteTenant(const std::string& selected, const Window& at, const DeleteHooks& hooks) {
    IniMandant list;
    if (JoxStrings::Trim(selected) == JoxStrings::Trim(list.ActiveTenant())) {
        Notice("T_108", at);
        return DeleteOutcome::ActiveTenant;
    }
    if (!Ask(771, T("T_2061"), at)) return DeleteOutcome::Declined;
    if (!Ask(767, T("T_3124") + ":\n" + T("T_2061"), at)) return DeleteOutcome::Declined;
    // A No here only skips the backup; the deletion goes on.
    if (Ask(766, T("T_3125"), at)) {
        // The backup hook takes no argument and works on the tenant named here, so the name is
        // switched for its run and then set again from the list.
        Tenant().aMandant = selected;
        if (hooks.backup) hooks.backup();
        Tenant().aMandant = IniMandant().ActiveTenant();
    }
    const std::string folder = list.ReadString(selected, "RududIniPfad");
    // Ends before anything is deleted: without a folder, the list entry and the settings file stay
    // as well.
    if (folder.empty()) return DeleteOutcome::NoFolder;

    // Either hook may be unset, and calling an empty std::function throws.
    if (hooks.wait) hooks.wait(true);
    // A folder that other data lives in stays; only the tenant's entry and settings go.
    const bool keepFolder = !FolderSafeToRemove(folder, selected);
    if (keepFolder)
        JoxLogfile::WriteLog("Mandant loeschen", "Ordner bleibt", folder);
    else
        JoxFiles().DeleteTree(folder);
    // The section held the folder path, so it goes only after that has been read and used.
    list.EraseSection(selected);
    if (FitsFileName(selected)) {
        std::error_code ec;
        fs::remove(os::toHostPath(SettingsFile(selected)), ec);
    }
    // The wait panel is hidden before the closing messages appear.
    if (hooks.wait) hooks.wait(false);
    if (keepFolder) Notice("T_3903", at);
    Notice("T_3126", at);
    return keepFolder ? DeleteOutcome::DeletedFolderKept : DeleteOutcome::Deleted;
}

// C:\Rudud\Muster gives C:\Rudud. A slash counts only when there is no backslash at all, and a
// trailing separator is itself the cut.
std::string FolderDialogStart(const std::string& activeDataPath) {
    std::size_t cut = activeDataPath.rfind('\\');
    if (cut == std::string::npos) cut = activeDataPath.rfind('/');
    if (cut == std::string::npos) return {};
    return activeDataPath.substr(0, cut);
}

std::string ProposedTenantFolder(const std::string& chosen, const std::string& name) {
    return Norm(chosen + "\\" + JoxStrings::CleanFileName(name));
}

Check CheckTenantInput(const std::string& name, const std::string& path, bool newMode) {
    if (name.empty()) return {"T_2407", Field::Name};
    if (path.empty()) return {"T_2900", Field::Path};
    // The folder must contain a backslash followed by the name, ignoring case, at any depth:
    // "Muster" fits D:\Data\Muster and D:\Data\muster\2.
    if (Upper(Norm(path)).find(Upper(Norm("\\" + name))) == std::string::npos) return {"T_2971", Field::Path};
    if (!FitsFileName(name)) return {"T_3901", Field::Name};
    // When an existing tenant is changed, its own unchanged name is in the list and would be
    // refused, so the test is for new tenants only.
    if (newMode) {
        std::vector<std::string> names;
        IniMandant().ReadTenants(names);
        for (const std::string& n : names)
            if (SameNoCase(n, name)) return {"T_1093", Field::Name};
    }
    return {};
}

std::string TemplateArchive() { return Norm(JoxPfade().ProgramPath() + "\\Mandant\\MasterCloud.zip"); }

// The section is written first, then the folder, then the template. Nothing is rolled back: if
// unpacking fails, the error is returned with the section already in the list.
Outcome CreateTenant(const std::string& name, const std::string& path, const std::string& templateZip) {
    JoxLogfile::WriteLog("Neuer Mandant", name, "");
    try {
        IniMandant().WriteString(name, "RududIniPfad", path);
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
    CreateOneLevel(path);
    // Files already in the folder stay: the template only fills what is missing.
    ziparc::ExtractOptions options;
    options.keepExisting = true;
    const ziparc::Result r = ziparc::extractAll(os::toHostPath(Norm(templateZip)), os::toHostPath(path), options);
    if (!r) return {false, r.error};
    return {true, {}};
}

bool NestedFolders(const std::string& a, const std::string& b) {
    // The same folder does not count as nested, so ChangeTenant can change the name alone.
    if (SameNoCase(Norm(a), Norm(b))) return false;
    return AncestorOrSame(a, b) || AncestorOrSame(b, a);
}

Outcome ChangeTenant(const std::string& oldName, const std::string& oldPath, const std::string& newName,
                     const std::string& newPath) {
    // With one folder inside the other, the copy would run into its own source, or deleting the
    // old tree would take the new one with it.
    if (NestedFolders(oldPath, newPath)) return {false, T("T_3902")};
    IniMandant list;
    try {
        JoxLogfile::WriteLog("Lösche Sektion (aus ändern)", oldName, "");
        // Erasing must come before writing: if only the folder changes, both names are the same,
        // and the reverse order would wipe the new entry.
        list.EraseSection(oldName);
        list.WriteString(newName, "RududIniPfad", newPath);
        JoxLogfile::WriteLog("Neu MandIni Sektion", newName, "");
    } catch (const std::exception& e) {
        return {false, e.what()};
    }
    const std::string from = Norm(oldPath), to = Norm(newPath);
    CreateOneLevel(to);
    JoxLogfile::WriteLog("Neu MandIni Pfad", to, "");
    // With an unchanged folder there is nothing to move, and the DeleteTree below would remove the
    // tenant's data.
    if (!SameNoCase(from, to)) {
        // A file of the same name already in the new folder stops the move, and the old folder stays.
        std::error_code ec;
        // Also creates missing parent folders, which CreateOneLevel does not.
        fs::create_directories(os::toHostPath(to), ec);
        fs::copy(os::toHostPath(from), os::toHostPath(to), fs::copy_options::recursive, ec);
        if (ec) return {false, "cannot copy " + from + " to " + to + ": " + ec.message()};
        // Reached only after the whole copy went through; on a copy error the old folder is still
        // complete, while the list already names the new one.
        JoxFiles().DeleteTree(from);
    }
    RenameSettingsFile(oldName, newName);
    return {true, {}};
}

RenameOutcome RenameTenant(const std::string& oldName, std::string& newName, const Window& at) {
    if (!Ask(767, T("T_1091"), at)) return RenameOutcome::Declined;
    newName = JoxStrings::Trim(newName);
    if (newName.empty()) {
        Notice("T_1092", at);
        return RenameOutcome::Refused;
    }
    IniMandant list;
    std::vector<std::string> names;
    list.ReadTenants(names);
    bool listed = false;
    for (const std::string& n : names) {
        // Sections match without regard to case: such a name would merge two tenants.
        if (SameNoCase(n, newName)) {
            Notice("T_1093", at);
            return RenameOutcome::Refused;
        }
        // Exact comparison, unlike the test above: the old name must be spelled as in the list.
        listed = listed || n == oldName;
    }
    if (!FitsFileName(newName)) {
        Notice("T_3901", at);
        return RenameOutcome::Refused;
    }
    if (!listed) return RenameOutcome::Refused;
    try {
        // The list goes first, so that if it throws, the settings file still has its old name.
        list.RenameTenant(oldName, newName);
        list.SetActiveTenant(newName);
    } catch (const std::exception& e) {
        Show(1, 2, e.what(), at);
        return RenameOutcome::Refused;
    }
    RenameSettingsFile(oldName, newName);
    Notice("T_254", at);
    return RenameOutcome::Renamed;
}

std::string ProposeRoot() {
    IniMandant list;
    const std::string active = list.ActiveTenant();
    std::string p = Norm(list.ReadString(active, "RududIniPfad"));
    // With no active tenant the text to cut would be a lone backslash, and the loop would strip
    // every separator from the path.
    if (!active.empty()) {
        const std::string cut = "\\" + active;
        // The search resumes at the same position because erasing pulls the rest forward; with
        // tenant A, D:\Data\A\A becomes D:\Data.
        for (std::size_t at = p.find(cut); at != std::string::npos; at = p.find(cut, at)) p.erase(at, cut.size());
    }
    return Norm(p);
}

std::string RepointedFolder(const std::string& root, const std::string& tenant) { return Norm(root + "\\" + tenant); }

bool RepointAll(const std::string& root, const Window& at) {
    if (root.empty()) {
        Notice("T_367", at);
        return false;
    }
    if (!Ask(766, T("T_141"), at)) return false;
    IniMandant list;
    std::vector<std::string> names;
    list.ReadTenants(names);
    try {
        // Only the list entries change; no folder is moved or created. An exception part-way
        // leaves the tenants before it already re-pointed, although the result is false.
        for (const std::string& n : names) list.WriteString(n, "RududIniPfad", RepointedFolder(root, n));
    } catch (const std::exception& e) {
        Show(1, 2, e.what(), at);
        return false;
    }
    Notice("T_839", at);
    return true;
}

}  // namespace tenantops
