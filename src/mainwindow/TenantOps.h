#pragma once
// What the tenant dialogs do, without a window: the tenant grid's rows, deleting, creating,
// changing, renaming and re-pointing tenants. Messages go through JoxMessage::Show, centred over
// the window the caller names; paths are Windows-form texts.
#include <functional>
#include <string>
#include <vector>

namespace tenantops {

struct Window {
    int left = 0, top = 0, width = 0, height = 0;
};

// APPDATA + "\Rudud\RududAppData_" + tenant + ".jox".
std::string SettingsFile(const std::string& tenant);
// A tenant name that can be part of a file name: no separator, none of :*?"<>|, no control
// character, not "." or "..". Blanks are content.
bool FitsFileName(const std::string& name);

// --- management dialog -----------------------------------------------------------------------
struct TenantRow {
    std::string name;
    std::string folder;  // "RududIniPfad" as stored
};
std::vector<TenantRow> TenantRows();

// False for a folder that must survive the deletion of the tenant: a drive or share root, a
// folder that holds (or is) another tenant's data folder, the program folder or the settings folder.
bool FolderSafeToRemove(const std::string& folder, const std::string& tenant);

enum class DeleteOutcome { ActiveTenant, Declined, NoFolder, Deleted, DeletedFolderKept };
struct DeleteHooks {
    // Runs the full backup while Tenant().aMandant names the tenant about to be deleted.
    std::function<void()> backup;
    // Shows (true) or hides the wait panel.
    std::function<void(bool)> wait;
};
DeleteOutcome DeleteTenant(const std::string& selected, const Window& at, const DeleteHooks& hooks);

// --- tenant form ------------------------------------------------------------------------------
// The start folder of the folder dialog: the active tenant's data folder cut before its last
// backslash (else its last slash); empty when it has neither.
std::string FolderDialogStart(const std::string& activeDataPath);
// chosen + "\" + cleaned name, normalised.
std::string ProposedTenantFolder(const std::string& chosen, const std::string& name);

enum class Field { None, Name, Path };
struct Check {
    std::string key;  // empty: the input is good
    Field focus = Field::None;
};
// Empty name "T_2407", empty folder "T_2900", the folder rule "T_2971"; beyond that a name that
// cannot stand in a file name "T_3901", and in new mode a name the list already holds "T_1093".
Check CheckTenantInput(const std::string& name, const std::string& path, bool newMode);

struct Outcome {
    bool ok = false;
    std::string error;  // for the error box
};
// New tenant: section, data folder (one level), template unpacked (files already there stay).
Outcome CreateTenant(const std::string& name, const std::string& path, const std::string& templateZip);
// The template archive: program folder + "\Mandant\MasterCloud.zip".
std::string TemplateArchive();

// Changing name and folder; the caller then ends the program. A new folder inside the old one or
// the old inside the new is refused before anything changes ("T_3902").
Outcome ChangeTenant(const std::string& oldName, const std::string& oldPath, const std::string& newName,
                     const std::string& newPath);
bool NestedFolders(const std::string& a, const std::string& b);

// --- rename -----------------------------------------------------------------------------------
enum class RenameOutcome { Declined, Refused, Renamed };
// Asks "T_1091", trims the new name (given back through newName), refuses an empty ("T_1092"), a used
// ("T_1093", also when only the letter case differs: the list matches sections so) or an unfit
// name ("T_3901") and an old name the list does not hold; then moves the section, makes the tenant
// active, renames the settings file (never over an existing one) and shows "T_254".
RenameOutcome RenameTenant(const std::string& oldName, std::string& newName, const Window& at);

// --- data folders -----------------------------------------------------------------------------
// The active tenant's folder without every "\<tenant>" in it, normalised.
std::string ProposeRoot();
std::string RepointedFolder(const std::string& root, const std::string& tenant);
// "T_367" for an empty root; "T_141" asked (No stops); then every tenant's "RududIniPfad"
// rewritten and "T_839" shown. True when rewritten.
bool RepointAll(const std::string& root, const Window& at);

}  // namespace tenantops
