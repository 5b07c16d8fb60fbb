#include "foundation/IniMandant.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

namespace {

std::string norm(const std::string& p) { return JoxStrings::NormalizePath(p, 0); }

constexpr const char* kActiveTenantFile = "\\AktMandant.jox";

ini::IniFile iniAt(const std::string& windowsPath) { return ini::IniFile(os::toHostPath(windowsPath)); }

// The tenants of a list in file order; a nameless section is no tenant.
std::vector<std::string> tenantsOf(const ini::IniFile& list) {
    std::vector<std::string> out;
    for (auto& name : list.readSections())
        if (!name.empty()) out.push_back(std::move(name));
    return out;
}

}  // namespace

IniMandant::IniMandant() = default;

// Looked for on first need: reading the active tenant does not need the list.
const std::string& IniMandant::ListPath() const {
    if (listPath_.empty()) listPath_ = JoxPfade().TenantListPath();
    return listPath_;
}

std::string IniMandant::ReadString(const std::string& section, const std::string& key) const {
    return iniAt(ListPath()).readString(section, key, "");
}

void IniMandant::WriteString(const std::string& section, const std::string& key, const std::string& value) const {
    if (section.empty()) return;  // never a tenant section from an empty name
    iniAt(ListPath()).writeString(section, key, value);
}

bool IniMandant::ReadBool(const std::string& section, const std::string& key) const {
    int32_t v = 0;
    return JoxAppData::ParseIniInteger(ReadString(section, key), v) && v != 0;
}

int IniMandant::TenantCount() const { return static_cast<int>(tenantsOf(iniAt(ListPath())).size()); }

void IniMandant::EraseSection(const std::string& section) const {
    if (section.empty()) return;
    iniAt(ListPath()).eraseSection(section);
}

void IniMandant::ReadTenants(std::vector<std::string>& list) const {
    list.clear();
    list = tenantsOf(iniAt(ListPath()));
}

std::string IniMandant::ActiveTenantFile() const { return JoxPfade().AppDataPath(true) + kActiveTenantFile; }

std::string IniMandant::ActiveTenant() const {
    try {
        return ActiveTenantIn(JoxPfade().AppDataPath(true));
    } catch (...) {
        return {};
    }
}

std::string IniMandant::ActiveTenantIn(const std::string& appDataFolder) const {
    std::string name;
    try {
        // Read on every settings access: the file's host path is kept while it exists.
        ini::IniFile active(os::toHostPathKept(appDataFolder + kActiveTenantFile));
        name = active.readString("Mandant", "aktiv", "");
        if (name.empty()) {
            const std::vector<std::string> tenants = tenantsOf(iniAt(ListPath()));
            if (!tenants.empty()) {
                name = tenants.front();
                active.writeString("Mandant", "aktiv", name);
            }
        }
    } catch (...) {
        // The name read so far stands.
    }
    return name;
}

void IniMandant::SetActiveTenant(const std::string& tenant) const {
    iniAt(ActiveTenantFile()).writeString("Mandant", "aktiv", tenant);
}

std::string IniMandant::TenantDataPathIn(const std::string& listPath, const std::string& tenant) {
    ini::IniFile list = iniAt(listPath);
    std::string folder = tenant.empty() ? std::string() : list.readString(tenant, "RududIniPfad", "");
    if (folder.empty()) {
        folder = tenant.empty() ? std::string() : list.readString(tenant, "MandPfadInt", "");
        JoxLogfile::WriteLog("IniMandanten: lesen RududIniPfad b)", folder, "");
    }
    if (folder.empty()) {
        folder = JoxAppData().DataPath();
        if (!tenant.empty()) list.writeString(tenant, "RududIniPfad", folder);
        JoxLogfile::WriteLog("IniMandanten: schreibe RududIniPfad c)", folder, "");
    }
    return norm(folder);
}

std::string IniMandant::TenantDataPath(const std::string& tenant) {
    dataPath_ = TenantDataPathIn(ListPath(), tenant);
    return dataPath_;
}

std::string IniMandant::TenantFolderName(const std::string& tenant) {
    const std::string p = norm(TenantDataPath(tenant));
    const std::size_t pos = p.rfind('\\');
    return pos == std::string::npos ? p : p.substr(pos + 1);
}

std::string IniMandant::ActiveUserName() const { return ReadString(ActiveTenant(), "UserAPName"); }

void IniMandant::RenameTenant(const std::string& oldName, const std::string& newName) const {
    if (oldName.empty() || newName.empty()) return;
    ini::IniFile list = iniAt(ListPath());
    const auto entries = list.readSectionValues(oldName);
    if (cp1252::equalsNoCase(oldName, newName)) {
        // The same section without regard to case: writing first and erasing afterwards would
        // lose every entry, so erase first and write the entries under the new spelling.
        if (oldName == newName) return;
        list.eraseSection(oldName);
        for (const auto& [key, value] : entries) list.writeString(newName, key, value);
        return;
    }
    for (const auto& [key, value] : entries) list.writeString(newName, key, value);
    list.eraseSection(oldName);
}
