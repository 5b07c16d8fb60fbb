/*
 * Lays out a program folder, a data folder and the ini files in a fresh directory before each
 * test, and resets the process-wide state afterwards. SetUp fills root, data and appdata, from
 * which the helpers build their paths, so a derived fixture that overrides it must call it first.
 * The helpers sql and column open the catalogue file on a connection of their own and so work on
 * what is stored, not on what a window holds. Message texts collect in shown, and answer is the
 * reply they get.
 */
#pragma once
// A temporary tenant with its catalogue folder, its settings and the texts the catalogue windows
// show; messages are recorded and answered as set.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "masterdata/KatalogIndex.h"
#include "platform/db/Connection.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class KatalogTenant : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("kat");
        data = root / "Daten" / "Firma";
        std::filesystem::create_directories(data / "Kataloge");
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        testenv::writeFile(root / "prog" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_173=Nummer fehlt\r\nT_174=Name fehlt\r\nT_175=Nummer besteht\r\n"
                           "T_176=Name besteht\r\nT_1504=Hauptkatalog\r\nT_74=loeschen\r\nT_105=Kein Katalog\r\n"
                           "T_3117=ArtNr fehlt\r\nT_KAT10=Kein Preis\r\nT_KAT12=Zeile\r\nT_KAT13=Spalte\r\n"
                           "T_KAT14=Importiert:\r\nT_27=Fertig\r\n");
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settings("[Allgemein]\r\n");
        // Reads answer anew for each message, so a test can change it between two steps.
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            shown.push_back(r.text);
            return answer;
        });
        // These objects outlive a single test; without the reset a catalogue chosen in one test
        // would still be chosen in the next.
        Dokument().aKatalogNr.clear();
        Dokument().aAktKatName.clear();
        ::Dokument().aKatalogTyp = 0;
        KatalogWahl().aKatalogNrNeu.clear();
    }
    void TearDown() override {
        modals.expectAnswered();
        TpSQLitefrm::CloseDataBase();
        os::setProgramFolder({});
    }
    void settings(const std::string& text) { testenv::writeFile(appdata / "RududAppData_Firma.jox", text); }
    std::string settingsText() { return testenv::readFile(appdata / "RududAppData_Firma.jox"); }
    std::filesystem::path file(const std::string& nr) { return data / "Kataloge" / ("ART_" + nr + ".3db"); }

    // A catalogue with articles: number, VERBAND, VK1..VK10 and VK1B..VK6B given as SQL values.
    void katalog(const std::string& nr, const std::string& name, int typ = 0) {
        { const auto r = katalog::Neu(nr, name, typ); ASSERT_TRUE(r.ok()) << nr << " " << r.textKey << " " << r.detail; }
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void sql(const std::string& nr, const std::string& statement, const db::Params& p = {}) {
        db::Connection c;
        ASSERT_TRUE(c.open(file(nr)));
        ASSERT_TRUE(c.exec(statement, p)) << c.lastError();
    }
    // Gives the first column of each row as text, which is why callers join several columns with
    // ||. A file that does not open gives an empty list, just like a select without rows.
    std::vector<std::string> column(const std::string& nr, const std::string& select) {
        std::vector<std::string> out;
        db::Connection c;
        if (!c.open(file(nr))) return out;
        db::DataSet d = c.select(select);
        for (const auto& r : d.rows()) out.push_back(r[0].toString());
        return out;
    }
    // One line per catalogue, with type and archive mark as numbers, such as "K|Katalog|0|0".
    std::vector<std::string> index() {
        std::vector<std::string> out;
        for (const auto& e : katalog::Liste(false)) out.push_back(e.nr + "|" + e.name + "|" + std::to_string(e.typ) + "|" + std::to_string(e.archiv));
        return out;
    }
    modal::Answers modals;
    std::filesystem::path root, data, appdata;
    std::vector<std::string> shown;
    int answer = JoxMessage::kNo;
};
