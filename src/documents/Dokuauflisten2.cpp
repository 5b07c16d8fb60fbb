#include "documents/Dokuauflisten2.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "foundation/JoxLogfile.h"
#include "foundation/MainGlobals.h"

PickerResult& DokuPicker() {
    static PickerResult result;
    return result;
}

namespace dokupicker {

int ModeFromText(const std::string& text) {
    if (text == "1") return kProject;
    if (text == "2") return kProjectRegie;
    return kAll;
}

std::vector<Row> Load(int mode, const std::string& project) {
    std::vector<Row> rows;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        if (mode == kProject || mode == kProjectRegie) {
            ds.setCommandText(std::string("SELECT * FROM JoxTable WHERE DK_GRUPPE LIKE ? ESCAPE '\\'") +
                              (mode == kProjectRegie ? " AND DK_REGIE = 1" : "") + " ORDER BY DK_GRUPPE ASC");
            ds.setParam(1, dokuindex::LikeWholeValue(project));
        } else {
            ds.setCommandText("SELECT * FROM JoxTable ORDER BY DK_GRUPPE ASC");
        }
        if (ds.open()) {
            for (; !ds.eof(); ds.next()) {
                Row r;
                r.regie = ds.fieldByName("DK_REGIE").asInteger() == 1;
                r.kbez = ds.fieldByName("DK_KBEZ").asString();
                r.bez = ds.fieldByName("DK_BEZ").asString();
                r.gruppe = ds.fieldByName("DK_GRUPPE").asString();
                r.aliasDoku = ds.fieldByName("DK_ALIASDOKU").asString();
                r.aliasInt = ds.fieldByName("DK_ALIASINT").asString();
                rows.push_back(std::move(r));
            }
        } else {
            JoxLogfile::WriteLog("SqLiteXE Error", "Dokus_laden", ds.lastError());
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return rows;
}

void Take(const Row& row) {
    DokuPicker().DokuGewaehlt = 1;
    Dokument().aKBezDoku = row.kbez;
    Dokument().aBezDoku = row.bez;
    Dokument().aKBezOrdner = row.gruppe;
    Dokument().aAliasDoku = row.aliasDoku;
    Dokument().aAliasOrdner = row.aliasInt;
    DokuPicker().DokuPickedRegie = row.regie ? 1 : 0;
    DokuPicker().DokuPicked = 1;
    DokuPicker().PickState = 0;
}

}  // namespace dokupicker
