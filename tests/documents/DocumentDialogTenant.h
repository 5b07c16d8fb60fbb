#pragma once
// A temporary tenant for the new, copy and rename dialogs: data folders, marker texts for the keys
// they show, the program's message windows answered from their loops as the test sets (no unless
// told), the cloud exchange with another user's inbox, the project globals of an open project, and
// readers of the index and a working database. No main window.
#include "ExchangeInbox.h"
#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "documents/OpenDocument.h"
#include "documents/DocumentState.h"
#include "documents/DokuIndex.h"
#include "documents/Services.h"
#include "foundation/JoxMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DocumentDialogTenant : public ::testing::Test {
protected:
    void SetUp() override {
        const testenv::TenantFolders t = testenv::setUpTenant();
        root = t.root;
        data = t.data;
        appdata = t.appdata;
        for (const char* sub : {"Dokumente/P-1", "Dokumente/P-2"}) std::filesystem::create_directories(data / sub);
        std::string texts = "[Texte]\r\n";
        for (const char* key : {"T_392", "T_394", "T_395", "T_1606", "T_1607", "T_2590", "T_2702", "T_1642", "T_1643",
                                "T_1644", "T_282", "T_313", "T_314"})
            texts += std::string(key) + "=<" + key + ">\r\n";
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", texts);
        settings("");
        Dokument().RegieModus = false;
        Dokument().aKBezOrdner = "P-1";
        Dokument().aBezOrdner = "Projekt eins";
        Dokument().aAliasOrdner = "900";
        Dokument().aAliasDoku = Dokument().aKBezDoku = Dokument().aBezDoku = Dokument().aKatalogNr = Dokument().aKatalogName = "";
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
        services::ResetHooks();
        testenv::peerInbox("bob");
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        services::ResetHooks();
        Dokument().RegieModus = false;
        testenv::tearDownTenant();
    }
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }
    std::string rudud2() const { return testenv::readFile(data / "Rudud2.ini"); }

    // Runs statements on the file of a kind (its table created first when tableKind >= 0).
    void exec(int kind, int tableKind, const std::vector<std::string>& statements, const std::string& group = "",
              const std::string& alias = "") {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias));
        if (tableKind >= 0) TpSQLitefrm::CreateTable(tableKind);
        for (const std::string& s : statements) ASSERT_TRUE(TpSQLitefrm::connection().exec(s)) << s;
        TpSQLitefrm::CloseDataBase();
    }
    using Row = std::map<std::string, std::string>;
    // Every row of a select on the file of a kind, values as text.
    std::vector<Row> rows(int kind, const std::string& sql, const std::string& group = "",
                          const std::string& alias = "") {
        std::vector<Row> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias)) return out;
        db::DataSet set = TpSQLitefrm::connection().select(sql);
        const auto names = set.fieldNames();
        for (const auto& r : set.rows()) {
            Row row;
            for (size_t i = 0; i < names.size(); ++i) row[names[i]] = r[i].isNull() ? "<null>" : r[i].toString();
            out.push_back(row);
        }
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    std::vector<Row> index() { return rows(14, "SELECT * FROM JoxTable ORDER BY DK_ERFDAT, DK_ALIASDOKU"); }
    std::vector<std::string> tablesOf(const std::string& group, const std::string& alias) {
        std::vector<std::string> out;
        for (const Row& r : rows(20, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", group, alias))
            out.push_back(r.at("name"));
        return out;
    }

    // The change texts written for the other users, {kind, statement}, oldest first.
    static std::vector<std::pair<int, std::string>> changes() { return testenv::exchangeChanges("bob", "Firma"); }
    static void clearChanges() { testenv::peerInbox("bob"); }
    // The texts of the message windows met, in order.
    const std::vector<std::string>& shown() const { return modal->texts(); }

    std::unique_ptr<modal::Answers> modal;
    std::filesystem::path root, data, appdata;
};
