#pragma once
// The temporary tenant "Firma" the accounting windows work on: a program folder with the tenant
// list and the German texts a test names, a data folder with its subfolders, the settings file,
// the program's message windows and dialogs answered as the user answers them (with keepMessages
// every message window "yes"), and our layouts copied in on demand.
#include "ModalAnswers.h"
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
#include <functional>
#include <memory>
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
        Tenant().CloudModus = false;
    }
    // Amounts as "1'234.50".
    static void swissNumbers() {
        os::setProcessThousandsSeparator("'");
        os::setProcessDecimalSign(".");
    }
    void keepMessages() { modal->answerMessages(JoxMessage::kYes); }
    // The texts of the message windows met, in order.
    const std::vector<std::string>& messages() const { return modal->texts(); }
    // The next modal window is the registered form of class T, opened as the menu opens it: work runs
    // on it while it is shown, then it is closed.
    template <class T>
    void whenForm(const std::function<void(T&)>& work) {
        modal->when([work](QWidget* w) {
            auto* form = qobject_cast<T*>(w);
            ASSERT_NE(form, nullptr) << w->metaObject()->className();
            work(*form);
            form->close();
        });
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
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
    // The next modal window is our designer: its title and whether it read its layout are noted, and
    // it is closed.
    void whenDesigner() {
        modal->when([this](QWidget* w) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(w);
            ASSERT_NE(designer, nullptr) << w->metaObject()->className();
            designerTitle = designer->windowTitle().toStdString();
            designerLoaded = designer->loaded();
            designer->close();
        });
    }

    std::unique_ptr<modal::Answers> modal = std::make_unique<modal::Answers>();
    std::filesystem::path root, data;
    std::string designerTitle;
    bool designerLoaded = false;
};
