#pragma once
// A temporary tenant "Firma" with a catalogue index and one catalogue file (number 12) built
// through the executor, the language files in the program folder, and the main window offscreen
// with its dialogs, picker and mail replaced by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "datastore/TableKinds.h"
#include "datastore/TpFrmSQLite.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/IniTexte.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "programs/catalogue_app/BrisoltGlobals.h"
#include "programs/catalogue_app/TpMainfrm.h"

struct Article {
    std::string number, text;
    double vk1 = 0, vk2 = 0;
    int typ = 0;
    std::string search = "";
};

class BrisoltTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        root = testenv::freshDir("brisolt");
        data = root / "Daten" / "Firma";
        fs::create_directories(data / "Kataloge");
        prog = root / "prog";
        fs::create_directories(prog / "Sprache");
        fs::copy(fs::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache", prog / "Sprache",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        os::setProgramFolder(prog);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        tenants("[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settings("");
        messages.clear();
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            messages.push_back(r.text);
            return answer;
        });
        bTabelleGeaendert = bPruefFehler = false;
        aKatalogNr.clear();
        aKatKurzName.clear();
        aKatBezeichnung.clear();
        KatSortNumerisch = 1;
        pZeilenKopie.clear();
    }
    void TearDown() override {
        pMainfrm = nullptr;
        window.reset();
        TpSQLitefrm::CloseDataBase();
        JoxMessage::SetPresenter(nullptr);
        os::setProgramFolder({});
    }

    void tenants(const std::string& text) { testenv::writeFile(prog / "Mandanten.ini", text); }
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }

    // The catalogue index with (number, name, type) rows.
    void catalogueIndex(const std::vector<std::tuple<std::string, std::string, int>>& rows) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
        TpSQLitefrm::CreateTable(15);
        for (const auto& [nr, name, typ] : rows) {
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.setCommandText(TpSQLitefrm::InsertSqlKatalog());
            for (const std::string& c : tablekinds::columnNames(15)) ds.setParam(c, db::Value());
            ds.setParam("KT_KATNR", nr).setParam("KT_KATNAME", name).setParam("KT_KATTYP", typ);
            ASSERT_TRUE(ds.execSql()) << ds.lastError();
        }
        TpSQLitefrm::CloseDataBase();
    }

    // The article file of a catalogue.
    void catalogue(const std::string& number, const std::vector<Article>& articles) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, number, ""));
        TpSQLitefrm::CreateTable(80);
        for (const Article& a : articles) {
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.setCommandText(TpFrmSQLite::InsertSqlArticle());
            for (const std::string& c : tablekinds::columnNames(80)) ds.setParam(c, db::Value());
            ds.setParam("ARTNR1", a.number).setParam("ARTTXT", a.text).setParam("TYP", a.typ);
            ds.setParam("SUCHTXT", a.search).setParam("ARTNR2", "N" + a.number);
            ds.setParam("VK1", a.vk1).setParam("VK2", a.vk2).setParam("MEH1", "m2").setParam("STXT1", "Preis");
            ASSERT_TRUE(ds.execSql()) << ds.lastError();
        }
        TpSQLitefrm::CloseDataBase();
    }

    TpMainfrm& open() {
        window = std::make_unique<TpMainfrm>();
        pMainfrm = window.get();
        window->SetFileDialogHook([this](int which) {
            dialogs.push_back(which);
            return chosenFile;
        });
        window->SetPickerHook([this] { aKatalogNr = pickerChoice; });
        window->SetMailHook([this](const std::string& subject, const std::string& file) {
            mails.push_back(subject + "|" + file);
        });
        return *window;
    }
    widgets::StringGrid& grid() { return *window->pAdvSGArtikel; }
    // Fills grid rows from (number, text, unit 1, price 1) and normalises them.
    void rows(const std::vector<std::vector<std::string>>& rs) {
        grid().setRowCount(static_cast<int>(rs.size()) + 1);
        for (int r = 1; r <= static_cast<int>(rs.size()); ++r) {
            const auto& v = rs[static_cast<std::size_t>(r - 1)];
            grid().setCell(1, r, v[0]);
            grid().setCell(3, r, v.size() > 1 ? v[1] : "");
            if (v.size() > 2) grid().setCell(6, r, v[2]);
            if (v.size() > 3) grid().setCell(7, r, v[3]);
            window->Nachbearbeiten(r);
        }
    }
    static std::string T(const std::string& key) { return IniTexte::Text(key, "", 99); }
    // A notice as the box shows it (with its final sign).
    static std::string Notice(const std::string& key) { return T(key) + "."; }
    static std::string Question(const std::string& key) { return T(key) + "?"; }

    std::filesystem::path root, data, prog, appdata;
    std::unique_ptr<TpMainfrm> window;
    std::vector<std::string> messages;
    std::vector<int> dialogs;
    std::vector<std::string> mails;
    std::string chosenFile, pickerChoice;
    int answer = JoxMessage::kYes;
};
