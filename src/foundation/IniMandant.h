#pragma once
// The tenant list (program folder: "Mandanten.jxt" when present, else "Mandanten.ini") and the
// per-user active-tenant file "AktMandant.jox" in the roaming folder "Rudud".
// Writes let the INI layer's error (ini::IniError) reach the caller, but for ActiveTenant.
// No section is ever created from an empty tenant name.
#include <string>
#include <vector>

class IniMandant {
public:
    IniMandant();

    std::string ReadString(const std::string& section, const std::string& key) const;
    // Unquoted; an empty section name writes nothing.
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    bool ReadBool(const std::string& section, const std::string& key) const;
    int TenantCount() const;
    void EraseSection(const std::string& section) const;
    // Empties the list and fills it with the tenants in file order.
    void ReadTenants(std::vector<std::string>& list) const;
    // "aktiv" of "Mandant"; when empty the first tenant of the list becomes the active one.
    // Never throws.
    std::string ActiveTenant() const;
    // The same with the roaming folder already found (JoxPfade().AppDataPath(true)).
    std::string ActiveTenantIn(const std::string& appDataFolder) const;
    void SetActiveTenant(const std::string& tenant) const;
    std::string ActiveTenantFile() const;
    // "RududIniPfad", else "MandPfadInt", else the data root written back as "RududIniPfad".
    std::string TenantDataPath(const std::string& tenant);
    // The same lookup in the list at listPath (Windows form).
    static std::string TenantDataPathIn(const std::string& listPath, const std::string& tenant);
    // Last component of TenantDataPath.
    std::string TenantFolderName(const std::string& tenant);
    std::string ActiveUserName() const;
    // Copies every entry of the old section into the new one, then erases the old.
    void RenameTenant(const std::string& oldName, const std::string& newName) const;

    // The tenant list (Windows form), chosen when first asked for: reading the active tenant needs none.
    const std::string& ListPath() const;

private:
    mutable std::string listPath_;
    std::string dataPath_;
};
