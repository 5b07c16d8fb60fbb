#pragma once
// What the walks read back of the open document: a value of its working database as stored.
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"

#include <filesystem>
#include <string>

namespace walkdata {

// The host path of the open document's working database.
inline std::filesystem::path workingDatabase() {
    return os::toHostPath(
        JoxPfade().DocumentDbPath(JoxStrings::CleanFileName(::Dokument().aKBezOrdner), ::Dokument().aAliasDoku));
}

// The first column of the first row the query gives on the open document's working database, as
// text ("<none>" without a row).
inline std::string stored(const std::string& select) {
    db::Connection c;
    if (!c.open(workingDatabase())) return "<no database>";
    db::DataSet d = c.select(select);
    std::string v = "<none>";
    if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
    c.close();
    return v;
}

// The status a document's row of the document index holds (-1 without a row), and a status put
// there behind the window's back, as another user's program could.
inline int indexStatus(const std::string& alias) {
    int status = -1;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        db::DataSet d = TpSQLitefrm::connection().select("SELECT DK_STATUS FROM JoxTable WHERE DK_ALIASDOKU = ?1", {{1, alias}});
        if (d.ok() && !d.isEmpty()) status = static_cast<int>(d.rows().front()[0].toInteger());
    }
    TpSQLitefrm::CloseDataBase();
    return status;
}
inline bool setIndexStatus(const std::string& alias, int status) {
    bool ok = TpSQLitefrm::JoxSqlConnect_DB(14, "", "") &&
              TpSQLitefrm::connection().exec("UPDATE JoxTable SET DK_STATUS = ?1 WHERE DK_ALIASDOKU = ?2",
                                             {{1, status}, {2, alias}});
    TpSQLitefrm::CloseDataBase();
    return ok;
}

}  // namespace walkdata
