/*
 * Checks the typed names, stores them in the document's index row and only then tells the other
 * cloud users and the shared Dokument() state. An early return for an empty name leaves the
 * database untouched. A failed open or update leaves the names in Dokument() as they were and
 * sends no change text.
 */
#include "documents/DokuaendernLogic.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"

namespace dokuaendern {

std::string CloudChangeText(const std::string& alias, const std::string& project, const std::string& shortName,
                            const std::string& longName) {
    return dokuindex::UpdateChangeText({{"DK_KBEZ", shortName}, {"DK_BEZ", longName}}, alias, project);
}

Result RenameDocument(const std::string& shortTyped, const std::string& longTyped,
                      const std::function<void(const std::string& text)>& notice) {
    // The success path returns r without setting an outcome, so it relies on the default of Result
    // being Renamed.
    Result r;
    // The test counts the text as typed; what is stored is trimmed.
    if (shortTyped.empty()) {
        if (notice) notice(IniTexte::Text("T_313"));
        r.outcome = Outcome::EmptyShortName;
        return r;
    }
    if (longTyped.empty()) {
        if (notice) notice(IniTexte::Text("T_314"));
        r.outcome = Outcome::EmptyLongName;
        return r;
    }
    const std::string shortName = JoxStrings::Trim(shortTyped);
    const std::string longName = JoxStrings::Trim(longTyped);

    // ok carries the result of both the open and the update, so one test after closing covers
    // either failure.
    bool ok = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    if (ok) {
        SqlQuery& q = TpSQLitefrm::query();
        q.close();
        q.clear();
        q.add("UPDATE JoxTable SET DK_KBEZ = :KBEZ, DK_BEZ = :BEZ WHERE DK_ALIASDOKU = :ALIAS");
        q.setParam("KBEZ", shortName);
        q.setParam("BEZ", longName);
        q.setParam("ALIAS", Dokument().aAliasDoku);
        ok = q.execSql();
        // Fetched before CloseDataBase, while the query still belongs to the open connection.
        if (!ok) r.error = q.lastError();
    } else {
        r.error = "Doku.3db";
    }
    TpSQLitefrm::CloseDataBase();
    if (!ok) {
        r.outcome = Outcome::UpdateFailed;
        return r;
    }

    // Sent after the local update, unlike in Doku_insert_Index, so a rename that failed here is
    // not announced.
    if (Tenant().CloudModus) dokuindex::WriteChange(CloudChangeText(Dokument().aAliasDoku, Dokument().aKBezOrdner, shortName, longName));
    Dokument().aKBezDoku = shortName;
    Dokument().aBezDoku = longName;
    return r;
}

}  // namespace dokuaendern
