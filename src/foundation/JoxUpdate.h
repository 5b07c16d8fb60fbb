#pragma once
// Whether the maker's updater may run: per tenant in "Mandanten.ini", per user in "AktMandant.jox".
#include <string>

class JoxUpdate {
public:
    // "Update" of the tenant's section of "Mandanten.ini", default true.
    bool TenantUpdateEnabled(const std::string& tenant) const;
    // "aktiv" of "Update" in the active-tenant file equals 1 (default 1); false on any error. Logs the answer.
    bool IsUpdateAllowed() const;
    // Writes "aktiv" of "Update"; swallows errors. Logs the value.
    void SetUpdateAllowed(int value) const;
};
