/*
 * Reads the document index (kind 14) into plain rows and turns the stored sort code into a grid
 * sort style; the two halves share no state.
 */
#include "documents/Dokuuebersicht.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"

namespace dokuuebersicht {

std::vector<Row> Load() {
    std::vector<Row> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("SELECT * FROM JoxTable ORDER BY DK_KBEZ ASC");
        if (ds.open()) {
            for (; !ds.eof(); ds.next())
                rows.push_back({ds.fieldByName("DK_KBEZ").asString(), ds.fieldByName("DK_BEZ").asString(),
                                ds.fieldByName("DK_GRUPPE").asString()});
        } else {
            // A failed query is told apart from an empty index only by this log entry; the caller
            // gets an empty list both times.
            JoxLogfile::WriteLog("SqLiteXE Error", "Uebersicht_laden", ds.lastError());
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return rows;
}

// Code 11 gives Numeric, for example; 0, the value read when the setting is missing, falls to
// Automatic.
widgets::SortStyle SortStyleForCode(int code) {
    using widgets::SortStyle;
    switch (code) {
    case 10: return SortStyle::Natural;
    case 11: return SortStyle::Numeric;
    case 12: return SortStyle::AlphaCase;
    case 13: return SortStyle::AlphaNoCase;
    case 14: return SortStyle::AlphaNumeric;
    case 15: return SortStyle::AlphaNumericNoCase;
    case 16: return SortStyle::AnsiAlphaCase;
    case 17: return SortStyle::AnsiAlphaNoCase;
    default: return SortStyle::Automatic;
    }
}

widgets::SortStyle SortStyleFromSettings() {
    return SortStyleForCode(JoxAppData().ReadInteger("DokuSort", "reinNumerisch", 0));
}

}  // namespace dokuuebersicht
