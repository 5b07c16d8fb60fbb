#pragma once
// A temporary tenant with two time-and-material documents, Proj/Doc1 and Proj/Doc2, whose
// working databases the work-report tests fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "TenantSetup.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/os/Regional.h"
#include "reports/RapportDaten.h"

class RapportTenant : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        os::setProcessThousandsSeparator("'");
        for (const char* d : {"Doc1", "Doc2"}) std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / d);
        testenv::writeFile(t.appdata / "RududAppData_Firma.jox", "[Regie]\r\naktiv=1\r\n" + settings());
    }
    void TearDown() override { testenv::tearDownTenant(); }
    virtual std::string settings() const { return ""; }

    void exec(const rapport::Doc& d, const std::string& sql, const db::Params& p = {}) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias));
        TpSQLitefrm::CreateTable(32);
        TpSQLitefrm::CreateTable(34);
        EXPECT_TRUE(TpSQLitefrm::connection().exec(sql, p)) << TpSQLitefrm::connection().lastError();
        TpSQLitefrm::CloseDataBase();
    }
    void report(const rapport::Doc& d, std::int64_t nr, std::int64_t ifolge, const std::string& periode = "",
                const std::string& hinweis = "") {
        exec(d, "INSERT INTO JoxRapKopf (PKEY, IFOLGE, PERIODE, HINWEIS, BESCHRIEB) VALUES (?1, ?2, ?3, ?4, ?4)",
             {{1, nr}, {2, ifolge}, {3, periode}, {4, hinweis}});
    }
    void position(const rapport::Doc& d, std::int64_t pkey, std::int64_t rap, double menge = 2, double preis = 10) {
        exec(d, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, MENGE, PREIS, TOTAL, KETYP, NETTO, MWSTTYP) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'S', 0, 'A')",
             {{1, pkey}, {2, rap}, {3, std::to_string(pkey)}, {4, menge}, {5, preis}, {6, menge * preis}});
    }
    // "PKEY:IFOLGE" of every header in list order.
    std::string headers(const rapport::Doc& d) {
        std::string out;
        for (const auto& k : rapport::LoadHeaders(d))
            out += (out.empty() ? "" : " ") + std::to_string(k.pkey) + ":" + std::to_string(k.ifolge);
        return out;
    }
    // "RAPNR/PKEY=MENGE" of every position, ordered.
    std::string positions(const rapport::Doc& d) {
        std::string out;
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias));
        TpSQLitefrm::CreateTable(32);
        db::DataSet s = TpSQLitefrm::connection().select("SELECT RAPNR, PKEY, MENGE FROM JoxPosi ORDER BY RAPNR, PKEY");
        for (const auto& row : s.rows())
            out += (out.empty() ? "" : " ") + row[0].toString() + "/" + row[1].toString() + "=" +
                   std::to_string(static_cast<int>(row[2].toFloat()));
        TpSQLitefrm::CloseDataBase();
        return out;
    }

    testenv::TenantFolders t;
    const rapport::Doc doc1{"Proj", "Doc1"}, doc2{"Proj", "Doc2"};
};
