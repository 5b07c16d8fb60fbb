/*
 * Fills the grid of the catalogue picker from a table sorted by number or by name, and keeps
 * Brisolt().aKatalogNr in step with the current row. Typing in pEKatVerName moves the current row,
 * a move stores that row's number, and a double click passes the number on to KatalogGewaehlt. The
 * caller reads the number from the shared Brisolt() state after the dialog ends.
 */
#include "programs/catalogue_app/TpFrmKatSuchen.h"

#include <QLineEdit>

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/StringGrid.h"
#include "programs/catalogue_app/BrisoltGlobals.h"

namespace {
void Log(const std::string& tag) { JoxLogfile::WriteLog(tag, "", ""); }
}  // namespace

TpFrmKatSuchen::TpFrmKatSuchen(QWidget* owner) : KatalogWahlFenster(owner, Brisolt().KatSortNumerisch) {}

void TpFrmKatSuchen::Katalogliste_laden() {
    Log("TpFrmKatSuchen::Katalogliste_laden");
    ListeVorbereiten();
    widgets::StringGrid& g = *pAdvSGKatSuch;
    TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
    // One row more than there are records, because row 0 is the heading. The loop below also stops
    // at rowCount(), so a record added after the count is left out rather than written past the
    // grid.
    g.setRowCount(TpSQLitefrm::CountAllRecordsInTable("JoxTable") + 1);
    const bool numeric = Brisolt().KatSortNumerisch != 0;
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(numeric ? "select * from JoxTable ORDER BY KT_KATNR ASC"
                              : "select * from JoxTable ORDER BY KT_KATNAME ASC");
    if (!ds.open()) {
        JoxLogfile::WriteLog("SqLiteXE Error", "Katalogliste_laden", ds.lastError());
        return;
    }
    int r = 1;
    for (ds.first(); !ds.eof() && r < g.rowCount(); ds.next(), ++r) {
        const std::string nr = ds.fieldByName("KT_KATNR").asString();
        const std::string name = ds.fieldByName("KT_KATNAME").asString();
        // Column 1 holds the value the list is sorted by: the number when numeric is set,
        // otherwise the name.
        g.setCell(1, r, numeric ? nr : name);
        g.setCell(2, r, numeric ? name : nr);
        g.setCell(3, r, std::to_string(ds.fieldByName("KT_KATTYP").asInteger()));
    }
    AllClose();
    g.setVisible(true);
    Eintrag_waehlen();
}

void TpFrmKatSuchen::Eintrag_waehlen() {
    Log("TpFrmKatSuchen::Eintrag_waehlen");
    const std::string text = pEKatVerName->text().toStdString();
    if (text.empty() || ZeileMitText(text)) return;
    pAdvSGKatSuch->setCurrentCell(1, pAdvSGKatSuch->rowCount() - 1);
    // Cleared after the move, since a row change stores that row's number through
    // pAdvSGKatSuchRowChanging; in the other order the last row would pass for a choice.
    Brisolt().aKatalogNr.clear();
}

void TpFrmKatSuchen::pEKatVerNameChange() {
    Log("TpFrmKatSuchen::pEKatVerNameChange");
    widgets::StringGrid& g = *pAdvSGKatSuch;
    if (g.rowCount() <= 1) return;
    const QString text = pEKatVerName->text();
    if (text.isEmpty()) {
        ErsteZeileZeigen();
        return;
    }
    // The whole column is selected first; the last row is current until a hit is found.
    for (int r = 1; r < g.rowCount(); ++r) g.selectRow(r);
    g.setCurrentCell(1, g.rowCount() - 1);
    ZeileAbText(text);
}

void TpFrmKatSuchen::pAdvSGKatSuchRowChanging(int newRow) {
    if (newRow >= 1) Brisolt().aKatalogNr = RowNumber(newRow);
}

void TpFrmKatSuchen::pAdvSGKatSuchDblClickCell(int row) {
    Log("TpFrmKatSuchen::pAdvSGKatSuchDblClickCell");
    KatalogGewaehlt(row, Brisolt().aKatalogNr);
}
