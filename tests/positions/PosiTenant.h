#pragma once
// A temporary tenant with one document whose working database the positions tests fill, and an
// engine over it with the tenant values set as the tests need them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TenantSetup.h"
#include "datastore/Base64.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Regional.h"
#include "positions/Positionen.h"

class PosiTenant : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc1");
        testenv::writeFile(t.appdata / "RududAppData_Firma.jox", settings());
        e.doc = {"Proj", "Doc1", false};
        e.w = posi::Werte_lesen();
        e.w.titelwort = "Titel";
        e.w.vonOben = "per";
        e.w.katalog = "7";
    }
    void TearDown() override { testenv::tearDownTenant(); }
    virtual std::string settings() const { return ""; }

    // Runs one statement with bound values on the document's working database.
    void exec(const std::string& sql, const db::Params& p = {}) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        TpSQLitefrm::CreateTable(32);
        EXPECT_TRUE(TpSQLitefrm::connection().exec(sql, p)) << TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
    }
    struct Row {
        int pkey = 0, rap = 0, fall = 0, netto = 0, spnr = 0, verband = 0;
        std::string posnr, ketyp, text, meh, mwst = "A", sptxt, katalog, ausmass = "1";
        double menge = 0, preis = 0, total = 0, rabfakt = 0;
    };
    template <class F>
    static Row mk(F f) {
        Row r;
        f(r);
        return r;
    }
    void insert(const Row& r) {
        exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, PICHOEHE, MEH, MENGE, PREIS, TOTAL, FALL, "
             "MWSTTYP, RABFAKT, SPTXT, NETTO, KATALOG, SPNR, VERBAND, AUSMASS) VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, "
             "?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18)",
             {{1, r.pkey}, {2, r.rap}, {3, r.posnr}, {4, r.ketyp}, {5, Base64Encode(cp1252::fromUtf8(r.text))},
              {6, r.meh}, {7, r.menge}, {8, r.preis}, {9, r.total}, {10, r.fall}, {11, r.mwst}, {12, r.rabfakt},
              {13, r.sptxt}, {14, r.netto}, {15, r.katalog}, {16, r.spnr}, {17, r.verband}, {18, r.ausmass}});
    }
    // The stored rows of a report by key: one column's values as text.
    std::map<std::int64_t, std::string> stored(const std::string& column, int rap = 0) {
        std::map<std::int64_t, std::string> out;
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1"));
        db::DataSet d = TpSQLitefrm::connection().select(
            "SELECT PKEY, " + column + " AS V FROM JoxPosi WHERE RAPNR = ?1 ORDER BY PKEY", {{1, rap}});
        for (const auto& row : d.rows()) out[row[0].toInteger()] = row[1].toString();
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    // The grid row whose position number is the text.
    int rowOf(const std::string& posnr) const {
        for (int r = 1; r < e.grid.rowCount(); ++r)
            if (e.grid.cell(posi::cPosNr, r) == posnr) return r;
        return -1;
    }

    testenv::TenantFolders t;
    posi::Positionen e;
};
