/*
 * Reads and writes the update switches in two ini files, opening the file afresh on each call. The
 * two queries fail in opposite directions: an exception means yes for the tenant's switch and no
 * for the user's.
 */
#include "foundation/JoxUpdate.h"

#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

bool JoxUpdate::TenantUpdateEnabled(const std::string& tenant) const {
    try {
        const std::string list = JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Mandanten.ini", 0);
        int32_t v = 0;
        // Text that does not parse counts as enabled; only a parsed 0 turns updates off. A 2 is
        // therefore yes here, but no in IsUpdateAllowed, which accepts 1 alone.
        if (!JoxAppData::ParseIniInteger(ini::IniFile(os::toHostPath(list)).readString(tenant, "Update", ""), v))
            return true;
        return v != 0;
    } catch (...) {
        return true;
    }
}

bool JoxUpdate::IsUpdateAllowed() const {
    bool allowed = false;
    try {
        const std::string text =
            ini::IniFile(os::toHostPath(IniMandant().ActiveTenantFile())).readString("Update", "aktiv", "");
        int32_t v = 1;
        if (!text.empty() && !JoxAppData::ParseIniInteger(text, v)) v = 1;
        allowed = v == 1;
    } catch (...) {
        allowed = false;
    }
    // Logging has its own try block, so a failing log cannot change the answer already found.
    try {
        JoxLogfile::WriteLog("JoxUpdate", allowed ? "Updateabgefragt erlaubt" : "Updateabgefragt nicht erlaubt", "");
    } catch (...) {
    }
    return allowed;
}

void JoxUpdate::SetUpdateAllowed(int value) const {
    try {
        ini::IniFile(os::toHostPath(IniMandant().ActiveTenantFile())).writeString("Update", "aktiv", std::to_string(value));
    } catch (...) {
    }
    try {
        JoxLogfile::WriteLog("JoxUpdate", "Updatestatus gesetzt", std::to_string(value));
    } catch (...) {
    }
}
