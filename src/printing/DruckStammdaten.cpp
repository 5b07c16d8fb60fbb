/*
 * Reads master and index tables and updates the positions' second totals, going through the one
 * static connection and data set of TpSQLitefrm. A database is picked by its number, and the
 * values are copied out before the close, which also runs when the opening failed.
 * ArbeitsDbVorhanden is the exception: it only looks for the file and opens nothing.
 */
#include "printing/DruckStammdaten.h"

#include "datastore/TpSQLitefrm.h"
#include "platform/os/Paths.h"

#include <filesystem>
#include <system_error>

std::vector<std::string> DruckWaehrungen() {
    std::vector<std::string> out;
    if (TpSQLitefrm::JoxSqlConnect_DB(4, "", "")) {
        TpSQLitefrm::CreateTable(4);
        db::DataSet rows = TpSQLitefrm::connection().select("select * from JoxTable");
        for (; rows.ok() && !rows.eof(); rows.next()) out.push_back(rows.fieldByName("WA_WAEHRUNG").asString());
    }
    TpSQLitefrm::CloseDataBase();
    // Also covers a table that could not be opened or read.
    if (out.empty()) out = {"SFr", "\u20ac"};
    return out;
}

std::vector<std::string> DruckBanken() {
    std::vector<std::string> out;
    if (TpSQLitefrm::JoxSqlConnect_DB(10, "", "")) {
        db::DataSet rows = TpSQLitefrm::connection().select("select * from JoxTable where AD_ART like '20%'");
        for (; rows.ok() && !rows.eof(); rows.next()) out.push_back(rows.fieldByName("AD_SUCHTEXT").asString());
    }
    TpSQLitefrm::CloseDataBase();
    return out;
}

int DruckDokTypBS(const std::string& dokTyp) {
    int bs = 0;
    // A failed opening and an unknown type both leave 0, so the caller cannot tell them apart.
    if (TpSQLitefrm::JoxSqlConnect_DB(6, "", "") && TpSQLitefrm::SelectRecord("DT_BEZEICHNUNG", dokTyp, "JoxTable"))
        bs = static_cast<int>(TpSQLitefrm::dataSet().fieldByName("DT_BS").asInteger());
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    return bs;
}

bool ArbeitsDbVorhanden(const std::string& gruppe, const std::string& alias) {
    const std::optional<std::string> pfad = TpSQLitefrm::DatabasePath(30, gruppe, alias);
    std::error_code ec;
    // With the error code a failing file check gives false instead of an exception; a folder of
    // that name does not count either.
    return pfad && std::filesystem::is_regular_file(os::toHostPath(*pfad), ec);
}

void SetzeTotal2(const std::string& gruppe, const std::string& alias) {
    // A document whose working database is gone is not given an empty one here.
    if (TpSQLitefrm::JoxSqlConnectExisting_DB(30, gruppe, alias) && TpSQLitefrm::ExistTable("JoxPosi")) {
        // The two updates split the rows by RABFAKT; a row where it is NULL matches neither and
        // keeps its TOTAL2. Quantity 10, price 5 and factor 90 with "%" give 10 * 5 * 90 * 0.01 =
        // 45; factor 0.9 without "%" gives the same.
        db::Connection& con = TpSQLitefrm::connection();
        // A "%" row's factor is a percentage, as its row total and the re-pricing take it.
        con.exec("UPDATE JoxPosi SET TOTAL2 = MENGE * PREIS * RABFAKT * "
                 "(CASE WHEN instr(COALESCE(SPTXT, ''), '%') > 0 THEN 0.01 ELSE 1 END) where RABFAKT != 0");
        con.exec("UPDATE JoxPosi SET TOTAL2 = MENGE * PREIS where RABFAKT = 0");
    }
    TpSQLitefrm::CloseDataBase();
}

DokIndexZeile LeseDokIndex(const std::string& alias) {
    DokIndexZeile z;
    // When nothing is found the row goes back with `gefunden` false and empty texts.
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable")) {
        const SqlDataSet& d = TpSQLitefrm::dataSet();
        z.gefunden = true;
        z.kbez = d.fieldByName("DK_KBEZ").asString();
        z.gruppe = d.fieldByName("DK_GRUPPE").asString();
        z.bez = d.fieldByName("DK_BEZ").asString();
        z.regie = d.fieldByName("DK_REGIE").asInteger() == 1;
    }
    TpSQLitefrm::dataSet().close();
    TpSQLitefrm::CloseDataBase();
    return z;
}
