/*
 * Lays out a throwaway tenant on disk before a test and offers helpers that fill its document
 * database. SetUp writes the folders and the ini files, then sets the process-wide program folder,
 * tenant flag and busy timeout. Tests derive from the fixture and call posi, which composes an
 * INSERT and hands it to exec. exec opens and closes the database on each call, so no connection
 * stays open between them.
 */
#pragma once
// A temporary tenant with one document whose working database the conditions tests fill.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnv.h"
#include "conditions/KondiDaten.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/NumberText.h"

class KondiTenant : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("tenant");
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente/Proj/Doc1"})
            std::filesystem::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=anna\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        Tenant().CloudModus = false;
        TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
    }
    void TearDown() override {
        TpSQLitefrm::CloseDataBase();
        os::setProgramFolder({});
    }
    // Runs statements on the document's working database (positions and conditions tables made).
    void exec(const std::string& sql) {
        // A failed connect leaves only this helper, and the calling test runs on. A failed
        // statement is reported with its SQL, and the database is still closed.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, doc.alias));
        TpSQLitefrm::CreateTable(31);
        TpSQLitefrm::CreateTable(32);
        EXPECT_TRUE(TpSQLitefrm::connection().exec(sql)) << sql;
        TpSQLitefrm::CloseDataBase();
    }
    void posi(const std::string& ketyp, const std::string& meh, double total, int netto, const std::string& mwst,
              int rapnr = 0) {
        // The counter is static and runs on from test to test, so a test must not expect its first
        // row to have PKEY 1.
        static int key = 0;
        ++key;
        exec("INSERT INTO JoxPosi (PKEY, RAPNR, KETYP, MEH, TOTAL, NETTO, MWSTTYP) VALUES (" + std::to_string(key) +
             ", " + std::to_string(rapnr) + ", '" + ketyp + "', '" + meh + "', " + os::numberText(total, 'f', 6) + ", " +
             std::to_string(netto) + ", '" + mwst + "')");
    }

    std::filesystem::path root, data, appdata;
    kondi::Dokument doc{"Proj", "Doc1"};
};
