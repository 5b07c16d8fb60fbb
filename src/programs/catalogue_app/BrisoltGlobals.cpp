/*
 * Holds the catalogue app's shared state and the small helpers around its data files: closing the
 * executor connection, building the article statement and the path of a catalogue, and looking up
 * a tenant.
 */
#include "programs/catalogue_app/BrisoltGlobals.h"

#include "datastore/TpSQLitefrm.h"
#include "datastore/TpFrmSQLite.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"

BrisoltState& Brisolt() {
    static BrisoltState state;
    return state;
}

void AllClose() {
    // A failure while closing is written to the log and not passed on to the caller.
    try {
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::query().close();
        TpSQLitefrm::CloseDataBase();
    } catch (...) {
        JoxLogfile::WriteLog("SqLiteXE Error", "AllClose", "");
    }
}

std::string BrisoltArticleListSql() {
    std::string s = TpFrmSQLite::ArticleListSql();
    const std::string tail = " FROM ART_JoxRudud";
    // Puts TYP in front of the FROM: "SELECT ARTNR1 FROM ART_JoxRudud" becomes "SELECT ARTNR1, TYP
    // FROM ART_JoxRudud". A statement without that tail comes back unchanged.
    const auto p = s.find(tail);
    return p == std::string::npos ? s : s.substr(0, p) + ", TYP" + s.substr(p);
}

std::string CatalogueFilePath(const std::string& number) {
    // The number comes from the catalogue index and becomes part of a path: a plain name only.
    if (number.empty() || !JoxPCloud::IsPlainName(number)) return {};
    return JoxStrings::NormalizePath(JoxPfade().DataPath() + "/Kataloge/ART_" + number + ".3db");
}

bool TenantListed(const std::string& tenant) {
    if (tenant.empty()) return false;
    std::vector<std::string> tenants;
    IniMandant().ReadTenants(tenants);
    for (const std::string& t : tenants)
        if (cp1252::equalsNoCase(t, tenant)) return true;
    return false;
}
