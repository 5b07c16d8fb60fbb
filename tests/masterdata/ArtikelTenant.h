/*
 * Builds a small tenant on disk for each test and takes it down again. SetUp creates the folders,
 * copies the texts, writes the settings and the catalogue index, and then hooks up the message
 * handler. Tests fill the article file with lege, which saves through the program's own catalogue
 * class, and count rows with zeilen, which reads the file over a separate connection. Messages
 * pass through one handler that records the text in shown and takes its reply from answers. A
 * derived fixture that overrides SetUp or TearDown has to call the one here as well.
 */
#pragma once
// A temporary tenant with catalogue "100" in the catalogue index and a few articles in its file;
// the program's German texts beside the program; messages recorded and answered by a list.
#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "datastore/TpFrmSQLite.h"
#include "foundation/JoxMessage.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class ArtikelTenant : public ::testing::Test {
protected:
    void SetUp() override {
        // This comes first because t supplies the paths for all that follows.
        t = testenv::setUpTenant();
        // copy_file does not create folders and throws if the target exists, so the folder is made
        // first and has to be empty of these two files.
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const char* f : {"Texte.de", "Hinweise.de"})
            std::filesystem::copy_file(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache" / f,
                                       t.root / "prog" / "Sprache" / f);
        settings("[Artikelmaske]\r\nPreise=6\r\nEanCode=1\r\n[Spaltentext]\r\nSonTyp=S\r\nSon-0=Sonstiges\r\nMatTyp=M\r\n"
                 "Mat-0=Material\r\nMat-1=Lieferung\r\nMatMEH-1=Stk\r\n");
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / "Katalog.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (KT_KATNR TEXT, KT_KATNAME TEXT, KT_KATTYP INTEGER, KT_KATARCHIV "
                           "INTEGER, PRIMARY KEY (KT_KATNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES ('100', 'Elektro', 0, 0), ('200', 'Verband', 1, 0)"));
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            shown.push_back(r.text);
            // With no answer listed the reply is No, so a question the test did not expect does
            // not confirm anything.
            if (answers.empty()) return JoxMessage::kNo;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        // The state behind Fenster() outlives a single test and is therefore put back here.
        artikel::Fenster().aArtWahlNr.clear();
        artikel::Fenster().SpaltenTexteBehalten = false;
        testenv::tearDownTenant();
    }
    void settings(const std::string& text) { testenv::writeFile(t.appdata / "RududAppData_Firma.jox", text); }
    std::filesystem::path katalog(const std::string& nr = "100") { return t.data / "Kataloge" / ("ART_" + nr + ".3db"); }

    // An article with every column set, the kept ones too.
    static artikel::Artikel muster(const std::string& nr, const std::string& such) {
        artikel::Artikel a;
        a.artnr1 = nr;
        a.artnr2 = "L-" + nr;
        a.suchtxt = such;
        a.arttxt = such;
        a.typ = 2;
        a.waehrung = "Fr.";
        // The values differ by column so that a mix-up shows: column 10 gets "Text10", "m10", 0,
        // 100.25 and 50, and ori holds 10.
        for (int i = 0; i < artikel::kSpalten; ++i) {
            a.spalten[i] = {"Text" + std::to_string(i + 1), "m" + std::to_string(i + 1), i % 3,
                            10.0 * (i + 1) + 0.25, 5.0 * (i + 1)};
            a.ori[i] = i + 1;
        }
        a.ean = "7612345000011";
        a.kartent = "3200";
        a.kstebel = "K1";
        a.ksteent = "K2";
        a.euLink = "https://eu.example/" + nr;
        a.prodLink = "https://prod.example/" + nr;
        a.eanTxt = "Etikett " + nr;
        a.liefadr = "Lieferant AG";
        a.kartbel = "4000";
        return a;
    }
    // Rows are added to those already there. A failed save ends only this helper, not the calling
    // test, though the test still counts as failed.
    void lege(const std::vector<artikel::Artikel>& artikel, const std::string& nr = "100") {
        artikel::ArtikelKatalog k(nr);
        for (const auto& a : artikel) ASSERT_TRUE(k.Speichere(a, {})) << k.Fehler();
    }
    int zeilen(const std::string& where = "1=1", const std::string& nr = "100") {
        db::Connection c;
        // -1 tells a file that cannot be opened from one without matching rows, which gives 0.
        if (!c.open(katalog(nr), db::OpenMode::Existing)) return -1;
        db::DataSet d = c.select("SELECT COUNT(*) FROM ART_JoxRudud WHERE " + where);
        d.first();
        return static_cast<int>(d.field(0).asInteger());
    }

    modal::Answers modals;
    testenv::TenantFolders t;
    std::vector<std::string> shown;
    // Replies are used up from the front, one for each message.
    std::deque<int> answers;
};
