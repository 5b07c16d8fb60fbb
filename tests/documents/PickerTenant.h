#pragma once
// A temporary tenant with its data folders and a document index to fill, and the program's message
// windows answered from their loops as a test sets (no unless told), their texts and button sets
// kept. No main window.
#include "QuestionAnswers.h"
#include "TenantSetup.h"
#include "foundation/JoxMessage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class PickerTenant : public ::testing::Test {
protected:
    void SetUp() override {
        const testenv::TenantFolders t = testenv::setUpTenant();
        root = t.root;
        data = t.data;
        appdata = t.appdata;
        // Marker texts for the keys the tests look for.
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_393=Q393\r\nT_1107=N1107\r\nT_3068=N3068\r\nT_141=Q141\r\n"
                           "T_1134=Offerte\r\n");
        settings("");
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
        sets = std::make_unique<modal::MessageSets>();
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        sets.reset();
        testenv::tearDownTenant();
    }
    // The tenant's settings file with these lines (CRLF-separated INI text).
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }

    struct Doc {
        std::string alias, group, projectAlias, kbez, bez, fakdat;
        int regie = 0;
    };
    void addDocs(const std::vector<Doc>& docs) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        TpSQLitefrm::CreateTable(14);
        for (const Doc& d : docs)
            ASSERT_TRUE(TpSQLitefrm::connection().exec(
                "INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_ALIASINT, DK_KBEZ, DK_BEZ, DK_FAKDAT, DK_ERFDAT, "
                "DK_REGIE, DK_PFAD) VALUES (?,?,?,?,?,?,?,?,?)",
                {{1, d.alias}, {2, d.group}, {3, d.projectAlias}, {4, d.kbez}, {5, d.bez}, {6, d.fakdat},
                 {7, "2024.01.02"}, {8, d.regie}, {9, "p"}}));
        TpSQLitefrm::CloseDataBase();
    }
    // The aliases left in the index, in alias order.
    std::vector<std::string> aliases() {
        std::vector<std::string> out;
        if (!TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) return out;
        db::DataSet rows = TpSQLitefrm::connection().select("SELECT DK_ALIASDOKU FROM JoxTable ORDER BY DK_ALIASDOKU");
        for (const auto& r : rows.rows()) out.push_back(r[0].toString());
        TpSQLitefrm::CloseDataBase();
        return out;
    }
    const std::vector<std::string>& texts() const { return modal->texts(); }
    void clearShown() {
        modal->clearTexts();
        sets->clear();
    }

    std::unique_ptr<modal::Answers> modal;
    std::unique_ptr<modal::MessageSets> sets;
    std::filesystem::path root, data, appdata;
};
