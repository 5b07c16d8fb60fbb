/*
 * Gives each test a fresh folder tree and lets the path lookup find it through the program folder,
 * the tenant list and the file naming the active tenant. Messages are answered with the value set
 * at that moment and their texts collected, so a test can change the answer between steps.
 */
#pragma once
// A temporary tenant with its master-data folder and settings file; messages answered as set.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class AddressTenant : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("adr");
        data = root / "Daten" / "Firma";
        std::filesystem::create_directories(data / "Stammdaten");
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        // Asked for only after the program folder and tenant list are in place.
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settings("[Allgemein]\r\nAdrNumerierung=1\r\n");
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            shown.push_back(r.text);
            return answer;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        TpSQLitefrm::CloseDataBase();
        os::setProgramFolder({});
    }
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }
    std::string settingsText() { return testenv::readFile(appdata / "RududAppData_Firma.jox"); }
    // Returns the first column of each row, or nothing when the connection fails. The table is
    // created first so that the query has one to read, and the shared connection is closed again
    // for the code under test.
    std::vector<std::string> column(int kind, const std::string& sql) {
        std::vector<std::string> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) return out;
        TpSQLitefrm::CreateTable(kind);
        db::DataSet s = TpSQLitefrm::connection().select(sql);
        for (const auto& r : s.rows()) out.push_back(r[0].toString());
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    modal::Answers modals;
    std::filesystem::path root, data, appdata;
    std::vector<std::string> shown;
    // No by default, so a test must choose yes before a confirmed change goes through.
    int answer = JoxMessage::kNo;
};
