#pragma once
// A temporary tenant for the index writers: data folders, tenant list with a cloud user name,
// language texts, the program's message windows and dialogs answered from their loops (messages no),
// and the cloud exchange with another user's inbox, whose change texts the tests read. No main window.
#include "ExchangeInbox.h"
#include "ModalAnswers.h"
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
#include <memory>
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
        Tenant().CloudModus = false;
        Dokument().RegieModus = false;
        Dokument().aKBezOrdner = Dokument().aAliasOrdner = Dokument().aAliasDoku = Dokument().aKBezDoku = Dokument().aBezDoku = Dokument().aBezOrdner = "";
        TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
        testenv::peerInbox("bob");
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        TpSQLitefrm::CloseDataBase();
        Tenant().CloudModus = false;
        Dokument().RegieModus = false;
        os::setProgramFolder({});
    }
    void tenantList(const std::string& extra) {
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n" + extra);
    }
    // Cloud mode with the index opened from a local copy folder.
    void cloud() {
        Tenant().CloudModus = true;
        std::filesystem::create_directories(root / "cloud");
        Tenant().CloudDbFolder = os::toWindowsPath(root / "cloud");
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
    // The change texts written for the other users, oldest first.
    std::vector<Change> changes() const {
        std::vector<Change> out;
        for (auto& [kind, statement] : testenv::exchangeChanges("bob", "Firma")) out.push_back({statement, kind});
        return out;
    }
    static void clearChanges() { testenv::peerInbox("bob"); }
    // The texts of the message windows met, in order.
    const std::vector<std::string>& shown() const { return modal->texts(); }

    std::unique_ptr<modal::Answers> modal;
    std::filesystem::path root, data, appdata;
};
