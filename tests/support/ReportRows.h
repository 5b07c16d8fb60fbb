#pragma once
// Work-report rows written into and read back from a document's working database, as the tests of
// the work-report tab fill and check them.
#include <gtest/gtest.h>

#include <QTest>

#include <cstdint>
#include <string>

#include "datastore/TpSQLitefrm.h"
#include "platform/widgets/StringGrid.h"
#include "reports/RapportDaten.h"

namespace reportrows {

inline void exec(const rapport::Doc& d, const std::string& sql, const db::Params& p = {}) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias));
    TpSQLitefrm::CreateTable(32);
    TpSQLitefrm::CreateTable(34);
    EXPECT_TRUE(TpSQLitefrm::connection().exec(sql, p)) << TpSQLitefrm::connection().lastError();
    TpSQLitefrm::CloseDataBase();
}
inline void report(const rapport::Doc& d, std::int64_t nr, std::int64_t ifolge, const std::string& periode = "",
                   const std::string& hinweis = "") {
    exec(d, "INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB) VALUES (?1, ?2, ?3, ?4, ?4)",
         {{1, nr}, {2, ifolge}, {3, periode}, {4, hinweis}});
}
inline void position(const rapport::Doc& d, std::int64_t pkey, std::int64_t rap, double menge = 2, double preis = 10) {
    exec(d, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, MENGE, PREIS, TOTAL, KETYP, NETTO, MWSTTYP) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'S', 0, 'A')",
         {{1, pkey}, {2, rap}, {3, std::to_string(pkey)}, {4, menge}, {5, preis}, {6, menge * preis}});
}
// "PKEY:IFOLGE" of every header in list order.
inline std::string headers(const rapport::Doc& d) {
    std::string out;
    for (const auto& k : rapport::LoadHeaders(d))
        out += (out.empty() ? "" : " ") + std::to_string(k.pkey) + ":" + std::to_string(k.ifolge);
    return out;
}
// "RAPNR/PKEY=MENGE" of every position, ordered; without `blankRows` the document's own rows that
// hold nothing (no report, no number, no quantity), as a new document gets them, are left out.
inline std::string positions(const rapport::Doc& d, bool blankRows = true) {
    std::string out;
    EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias));
    TpSQLitefrm::CreateTable(32);
    db::DataSet s = TpSQLitefrm::connection().select(
        std::string("SELECT RAPNR, PKEY, MENGE FROM JoxPosi") +
        (blankRows ? "" : " WHERE NOT (RAPNR = 0 AND IFNULL(POSNR, '') = '' AND IFNULL(MENGE, 0) = 0)") +
        " ORDER BY RAPNR, PKEY");
    for (const auto& row : s.rows())
        out += (out.empty() ? "" : " ") + row[0].toString() + "/" + row[1].toString() + "=" +
               std::to_string(static_cast<int>(row[2].toFloat()));
    TpSQLitefrm::CloseDataBase();
    return out;
}

// A click on a row of the tab's report list, as the user chooses a report.
inline void clickRow(widgets::StringGrid* g, int row) {
    const QRect r = g->visualRect(g->model()->index(row - 1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
}
// A column of the report list's filled rows, space-separated.
inline std::string column(const widgets::StringGrid* g, int col) {
    std::string out;
    for (int r = 1; !g->cell(1, r).empty(); ++r) out += (out.empty() ? "" : " ") + g->cell(col, r);
    return out;
}

}  // namespace reportrows
