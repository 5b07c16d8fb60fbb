#pragma once
// The temporary tenant "Firma" the accounting windows work on: a program folder with the tenant
// list and the German texts a test names, a data folder with its subfolders, the settings file,
// the messages kept for the test (answered "yes"), and our layouts copied in on demand.
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/LayoutDesigner.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class AccountingTenant : public ::testing::Test {
protected:
    // `texts` are the lines of the section [Texte] of Texte.de, `settings` the settings file.
    void setUpTenant(const char* name, const std::string& texts, const std::string& settings = "") {
        namespace fs = std::filesystem;
        root = testenv::freshDir(name);
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) fs::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\n" + texts);
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", settings);
        CloudModus = false;
    }
    // Amounts as "1'234.50".
    static void swissNumbers() {
        os::setProcessThousandsSeparator("'");
        os::setProcessDecimalSign(".");
    }
    void keepMessages() {
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            messages.push_back(r.text);
            return JoxMessage::kYes;
        });
    }
    void TearDown() override {
        JoxMessage::SetPresenter(nullptr);
        SetDialogShowHook(nullptr);
        TpSQLitefrm::CloseDataBase();
        os::clearProcessFormat();
        os::setProgramFolder({});
    }

    // Runs `sql` on the database of `kind` (of the document `alias` in `group`) after creating `table`.
    void exec(int kind, const std::string& group, const std::string& alias, int table, const std::string& sql) {
        if (!alias.empty()) std::filesystem::create_directories(data / "Dokumente" / group / alias);
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias));
        TpSQLitefrm::CreateTable(table);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(sql)) << sql;
        TpSQLitefrm::CloseDataBase();
    }
    // The first value `sql` selects, "?" when it selects nothing.
    std::string value(int kind, const std::string& group, const std::string& alias, const std::string& sql) {
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(kind, group, alias));
        const db::DataSet set = TpSQLitefrm::connection().select(sql);
        TpSQLitefrm::CloseDataBase();
        return set.rows().empty() ? "?" : set.rows()[0][0].toString();
    }

    // Our layout `name` in the tenant's program folder.
    std::filesystem::path ourLayout(const std::string& name) {
        const std::filesystem::path to = root / "prog" / "Listen" / name;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(ACCOUNTING_TEST_DIR) / "../../resources/Listen" / name, to,
                                   std::filesystem::copy_options::overwrite_existing);
        return to;
    }
    // In a dialog hook: notes our designer's title and whether it read its layout; true when `d` is it.
    bool noteDesigner(QDialog* d) {
        auto* designer = qobject_cast<report::LayoutDesigner*>(d);
        if (!designer) return false;
        designerTitle = designer->windowTitle().toStdString();
        designerLoaded = designer->loaded();
        return true;
    }

    std::filesystem::path root, data;
    std::vector<std::string> messages;
    std::string designerTitle;
    bool designerLoaded = false;
};
