#pragma once
// A temporary tenant for the index writers: data folders, tenant list with a cloud user name,
// language texts, a message presenter that records what is shown, and a change-text recorder.
// No main window.
#include "TestEnv.h"
#include "documents/OpenDocument.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/DokuIndex.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class DokuIndexTenant : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("index");
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) std::filesystem::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        tenantList("UserAPName=anna\r\n");
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_1642=N1642\r\nT_1643=N1643\r\nT_635=verrechnet\r\nT_634=bezahlt\r\n"
                           "T_141=Q141\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        CloudModus = false;
        Dokument().RegieModus = false;
        Dokument().aKBezOrdner = Dokument().aAliasOrdner = Dokument().aAliasDoku = Dokument().aKBezDoku = Dokument().aBezDoku = Dokument().aBezOrdner = "";
        TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            shown.push_back(r.text);
            return JoxMessage::kNo;
        });
        dokuindex::SetChangeWriter([this](const std::string& s, int kind) { changes.push_back({s, kind}); });
    }
    void TearDown() override {
        dokuindex::SetChangeWriter(nullptr);
        JoxMessage::SetPresenter(nullptr);
        TpSQLitefrm::CloseDataBase();
        CloudModus = false;
        Dokument().RegieModus = false;
        os::setProgramFolder({});
    }
    void tenantList(const std::string& extra) {
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n" + extra);
    }
    // Cloud mode with the index opened from a local copy folder.
    void cloud() {
        CloudModus = true;
        std::filesystem::create_directories(root / "cloud");
        CloudDbFolder = os::toWindowsPath(root / "cloud");
    }

    using Row = std::map<std::string, std::string>;
    // Every index row as column -> text, ordered by alias.
    std::vector<Row> rows() {
        std::vector<Row> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) return out;
        db::DataSet set = TpSQLitefrm::connection().select("SELECT * FROM JoxTable ORDER BY DK_ALIASDOKU");
        for (const auto& r : set.rows()) {
            Row row;
            for (int i = 0; i < set.fieldCount(); ++i) row[set.fieldNames()[static_cast<std::size_t>(i)]] = r[static_cast<std::size_t>(i)].toString();
            out.push_back(row);
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    void exec(const std::string& sql) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        TpSQLitefrm::CreateTable(14);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(sql)) << sql;
        TpSQLitefrm::CloseDataBase();
    }

    struct Change {
        std::string statement;
        int kind;
    };
    std::filesystem::path root, data, appdata;
    std::vector<std::string> shown;
    std::vector<Change> changes;
};
