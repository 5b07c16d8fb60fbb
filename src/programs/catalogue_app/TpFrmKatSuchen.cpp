#include "programs/catalogue_app/TpFrmKatSuchen.h"

#include <QLineEdit>

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "platform/widgets/StringGrid.h"
#include "programs/catalogue_app/BrisoltGlobals.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
void Log(const std::string& tag) { JoxLogfile::WriteLog(tag, "", ""); }
}  // namespace

TpFrmKatSuchen::TpFrmKatSuchen(QWidget* owner) : KatalogWahlFenster(owner, KatSortNumerisch) {}

void TpFrmKatSuchen::Katalogliste_laden() {
    Log("TpFrmKatSuchen::Katalogliste_laden");
    widgets::StringGrid& g = *pAdvSGKatSuch;
    g.clearCells();
    g.setDefaultRowHeight(16);
    g.setRowHeight(0, 18);
    g.setRowCount(100);
    g.setColCount(4);
    SetLayoutColumns();
    TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
    g.setRowCount(TpSQLitefrm::CountAllRecordsInTable("JoxTable") + 1);
    const bool numeric = KatSortNumerisch != 0;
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
    if (text.empty()) return;
    widgets::StringGrid& g = *pAdvSGKatSuch;
    for (int r = 1; r < g.rowCount(); ++r) {
        if (g.cell(1, r) == text) {
            g.setCurrentCell(1, r);
            g.clearRowSelection();
            g.selectRow(r);
            pAdvSGKatSuchRowChanging(r);
            return;
        }
    }
    g.setCurrentCell(1, g.rowCount() - 1);
    aKatalogNr.clear();
}

void TpFrmKatSuchen::pEKatVerNameChange() {
    Log("TpFrmKatSuchen::pEKatVerNameChange");
    widgets::StringGrid& g = *pAdvSGKatSuch;
    if (g.rowCount() <= 1) return;
    const QString text = pEKatVerName->text();
    if (text.isEmpty()) {
        g.setCurrentCell(1, 1);
        g.clearRowSelection();
        g.selectRow(1);
        g.scrollTo(g.model()->index(0, 1), QAbstractItemView::PositionAtCenter);
        return;
    }
    // The whole column is selected first; the last row is current until a hit is found.
    for (int r = 1; r < g.rowCount(); ++r) g.selectRow(r);
    g.setCurrentCell(1, g.rowCount() - 1);
    for (int r = 1; r < g.rowCount(); ++r) {
        if (Q(g.cell(1, r)).startsWith(text, Qt::CaseInsensitive)) {
            g.setCurrentCell(1, r);
            pAdvSGKatSuchRowChanging(r);
            g.scrollTo(g.model()->index(r - 1, 1), QAbstractItemView::PositionAtCenter);
            g.clearRowSelection();
            g.selectRow(r);
            return;
        }
    }
}

void TpFrmKatSuchen::pAdvSGKatSuchRowChanging(int newRow) {
    if (newRow >= 1) aKatalogNr = RowNumber(newRow);
}

void TpFrmKatSuchen::pAdvSGKatSuchDblClickCell(int row) {
    Log("TpFrmKatSuchen::pAdvSGKatSuchDblClickCell");
    if (row <= 0 || row >= pAdvSGKatSuch->rowCount()) return;
    aKatalogNr = RowNumber(row);
    JoxAppData().WriteString("Artikel", "AktKatInt", true, aKatalogNr);
    accept();
}
