/*
 * Moves the document types between the stored table and a fixed grid that the editor changes in
 * memory. Load fills the grid, the row moves and DeleteRow work on the grid alone, and nothing
 * reaches the table until Save rewrites it. Load and Save share the one connection of TpSQLitefrm
 * and close it at their end, also when it could not be opened. The row count from Load lets
 * ApplyEmptyDefault tell an empty table from rows without text.
 */
#include "documents/Doktyp2.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"

#include <utility>

namespace doktyp {

namespace {

const char* const kNameColumns[3] = {"DT_BEZEICHNUNG", "DT_BEZEICHNUNGFR", "DT_BEZEICHNUNGIT"};

// A column of an older file may be missing (the language columns come with the first save).
std::string textOf(const SqlDataSet& ds, const char* column) {
    return ds.rows().hasField(column) ? ds.fieldByName(column).asString() : std::string();
}

// A value above zero counts as set, so the 2 that Save writes reads back as true; a missing column
// reads as false.
bool flagOf(const SqlDataSet& ds, const char* column) {
    return ds.rows().hasField(column) && ds.fieldByName(column).asInteger() > 0;
}

void swapRows(Grid& grid, int a, int b) { std::swap(grid[a - 1], grid[b - 1]); }

}  // namespace

Grid Load(int* stored) {
    Grid grid{};
    int count = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "")) {
        TpSQLitefrm::CreateTable(6);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open()) {
            for (; !ds.eof(); ds.next(), ++count) {
                // Rows past the grid are skipped but still counted: 52 stored rows give 49 in the
                // grid and a count of 52.
                if (count >= kMaxTypes) continue;
                Row& r = grid[count];
                for (int i = 0; i < 3; ++i) r.names[i] = textOf(ds, kNameColumns[i]);
                r.bs = flagOf(ds, "DT_BS");
                r.po = flagOf(ds, "DT_PO");
            }
        } else {
            JoxLogfile::WriteLog("SqLiteXE Error", "DokTyp_laden", ds.lastError());
        }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    if (stored) *stored = count;
    return grid;
}

void ApplyEmptyDefault(Grid& grid, int storedRows, bool multilingual, int language, const std::string& text) {
    if (storedRows > 0 || multilingual || language < 0 || language > 2) return;
    grid[0].names[language] = text;
}

bool Save(const Grid& grid) {
    bool ok = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "")) {
        TpSQLitefrm::CreateTable(6);
        SqlQuery& q = TpSQLitefrm::query();
        q.clear();
        q.add("select * from JoxTable");
        // The insert below names the language columns, so they have to exist before it runs.
        TpSQLitefrm::Spalte_einfuegen_Doktyp_Sprache();
        TpSQLitefrm::dataSet().close();
        db::Connection& c = TpSQLitefrm::connection();
        // The old list goes only together with the new one: a failed write keeps the table whole.
        db::Transaction tx(c);
        ok = tx.ok() && c.exec("DELETE FROM JoxTable");
        const std::string insert = TpSQLitefrm::InsertSqlDoktyp();
        for (int r = 1; ok && r <= kMaxTypes; ++r) {
            const Row& row = grid[r - 1];
            // A gap ends the list: with rows 1, 2 and 4 filled, only 1 and 2 are written and row 4
            // is gone from the table.
            if (row.empty()) break;
            ok = c.exec(insert, {{"DT_NR", r},
                                 {"DT_BEZEICHNUNG", row.names[0]},
                                 {"DT_BEZEICHNUNGFR", row.names[1]},
                                 {"DT_BEZEICHNUNGIT", row.names[2]},
                                 {"DT_BS", row.bs ? 2 : 0},
                                 {"DT_PO", row.po ? 2 : 0}});
        }
        if (ok) ok = tx.commit();
        if (!ok) JoxLogfile::WriteLog("SqLiteXE Error", "DokTyp_speichern", c.lastError());
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

int MoveUp(Grid& grid, int row) {
    if (row <= 1 || row > kMaxTypes || grid[row - 1].empty()) return row;
    swapRows(grid, row, row - 1);
    return row - 1;
}

int MoveDown(Grid& grid, int row) {
    // Rows from 20 on only move down by moving the rows below them up.
    if (row < 1 || row > 19 || grid[row].empty()) return row;
    swapRows(grid, row, row + 1);
    return row + 1;
}

void DeleteRow(Grid& grid, int row) {
    if (row < 1 || row > kMaxTypes) return;
    // The rows below move up one place and the last is cleared, so the deletion leaves no gap that
    // would end the list in Save.
    for (int r = row; r < kMaxTypes; ++r) grid[r - 1] = std::move(grid[r]);
    grid[kMaxTypes - 1] = Row{};
}

int LanguageIndex(const std::string& languageCode) {
    if (languageCode == "fr") return 1;
    if (languageCode == "it") return 2;
    return 0;
}

}  // namespace doktyp
