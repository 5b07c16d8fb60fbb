// Storing one row and the whole grid.
#include <fstream>
#include <functional>
#include <stdexcept>

#include "PosiTenant.h"
#include "foundation/IniTexte.h"

namespace {
using namespace posi;

class PosiSpeichern : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        e.Posi_Grid_leeren();
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
    }
    // A file with one row (2 m at 10.00) and its subtotal below, loaded.
    void rowAndSubtotalStored() {
        exec("DELETE FROM JoxPosi");
        e.Posi_Grid_leeren();
        for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
        e.grid.setCell(cMeh, 1, "m");
        e.grid.setCell(cMenge, 1, "2");
        e.grid.setCell(cPreis, 1, "10.00");
        e.grid.setCell(cTotal, 1, "20.00");
        e.grid.setCell(cMeh, 2, "Z*");
        e.grid.setCell(cTotal, 2, "20.00");
        e.Posi_alle_speichern(1);
        e.LoadPositions(1);
    }
    // Every row written from here on is logged by the database itself.
    void schreibenMerken() {
        exec("CREATE TABLE geschrieben (k INTEGER)");
        exec("CREATE TRIGGER merken AFTER INSERT ON JoxPosi BEGIN INSERT INTO geschrieben VALUES (NEW.PKEY); END");
        gesehen_ = 0;
    }
    // The keys written since the last look (reading writes nothing).
    std::string geschrieben() {
        std::string keys;
        if (TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc1")) {
            db::DataSet d = TpSQLitefrm::connection().select(
                "SELECT rowid, k FROM geschrieben WHERE rowid > ?1 ORDER BY rowid", {{1, gesehen_}});
            for (const auto& row : d.rows()) {
                keys += (keys.empty() ? "" : ",") + row[1].toString();
                gesehen_ = row[0].toInteger();
            }
        }
        TpSQLitefrm::CloseDataBase();
        return keys;
    }
    std::int64_t gesehen_ = 0;
    // The commits on the document's file: its header's change counter, which every commit advances.
    int commits() const {
        std::ifstream f(t.data / "Dokumente" / "Proj" / "Doc1" / "DokWerte.3db", std::ios::binary);
        unsigned char b[28] = {};
        f.read(reinterpret_cast<char*>(b), sizeof b);
        return (b[24] << 24) | (b[25] << 16) | (b[26] << 8) | b[27];
    }
};

TEST_F(PosiSpeichern, SingleAndWholeGridStoresDifferAsDocumented) {
    PosiRaster& g = e.grid;
    g.setCell(cMeh, 1, "T*");
    g.setCell(cTotal, 1, "120.00");
    g.setCell(cKeTyp, 2, "s");
    g.setCell(cMeh, 2, "m2");
    g.setCell(cMenge, 2, "3");
    g.setCell(cPreis, 2, "10.00");
    g.setCell(cRabatt, 2, "0.5");
    g.setCell(cKeTyp, 3, "s");
    g.setCell(cMeh, 3, "m2");
    g.setCell(cMenge, 3, "3");
    g.setCell(cPreis, 3, "10.00");
    for (int r = 1; r <= 3; ++r) {
        e.PosiGeaendert = true;
        e.Posi_Zeile_speichern(r);
        EXPECT_FALSE(e.PosiGeaendert);
    }
    EXPECT_EQ(stored("TOTAL").at(101), "0");
    EXPECT_EQ(stored("KETYP").at(102), "S");
    EXPECT_EQ(stored("TOTAL2").at(102), "15");
    EXPECT_EQ(stored("TOTAL2").at(103), "30");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(stored("TOTAL").at(101), "120");
    EXPECT_EQ(stored("KETYP").at(102), "s");
    EXPECT_EQ(stored("TOTAL2").at(102), "");  // the whole-grid store leaves it empty
    const auto keys = stored("PKEY");
    ASSERT_EQ(keys.size(), 30u);
    EXPECT_EQ(keys.rbegin()->first, 130);
}

TEST_F(PosiSpeichern, NothingWithoutChangeMarkOrKey) {
    e.grid.setCell(cMeh, 1, "m");
    e.Posi_Zeile_speichern(1);
    EXPECT_TRUE(stored("PKEY").empty());
    e.grid.setCell(cPKey, 1, "");
    e.PosiGeaendert = true;
    e.Posi_Zeile_speichern(1);
    EXPECT_FALSE(e.PosiGeaendert);
    EXPECT_TRUE(stored("PKEY").empty());
    e.PositionenSichtbar = false;  // conditions tab shown, project panel hidden
    e.Posi_alle_speichern(0);
    EXPECT_TRUE(stored("PKEY").empty());
}

TEST_F(PosiSpeichern, BracketedTotalsAndPicturesThroughBothStores) {
    PosiRaster& g = e.grid;
    g.setCell(cFall, 1, "4722");
    g.setCell(cMeh, 1, "m");
    g.setCell(cTotal, 1, "(25.00)");
    g.setCell(cFall, 2, "666");
    g.row(2).z[cKeTyp].kommentar = "c:\\b\\x.png";
    g.row(2).z[cSpNr].kommentar = "40";
    g.setCell(cFall, 3, "0");
    g.row(3).z[cSpNr].kommentar = "12";
    for (int r = 1; r <= 3; ++r) {
        e.PosiGeaendert = true;
        e.Posi_Zeile_speichern(r);
    }
    EXPECT_EQ(stored("TOTAL").at(101), "0");
    EXPECT_EQ(stored("PICTURE").at(102), "c:\\b\\x.png");
    EXPECT_EQ(stored("PICWEITE").at(102), "40");
    EXPECT_EQ(stored("PICWEITE").at(103), "0");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(stored("TOTAL").at(101), "0");
    EXPECT_EQ(stored("PICWEITE").at(102), "40");
}

TEST_F(PosiSpeichern, TextsRoundTripAsWindowsAnsiBase64) {
    const std::string rtf = "{\\rtf1\\ansi Gr\\'fcezi \\'80 5}";
    const std::string plain = "Grüezi à l'été € 5";
    e.grid.setCell(cText, 1, rtf);
    e.grid.setCell(cText, 2, plain);
    e.Posi_alle_speichern(1);
    const auto txt = stored("POSTXT");
    EXPECT_EQ(Base64Decode(txt.at(102)), cp1252::fromUtf8(plain));  // one byte per character
    EXPECT_EQ(stored("PICHOEHE").at(102), "1");
    e.LoadPositions(1);
    EXPECT_EQ(e.grid.cell(cText, 1), rtf);
    EXPECT_EQ(e.grid.cell(cText, 2), plain);
    EXPECT_EQ(RtfNachText(e.grid.cell(cText, 1)), "Grüezi € 5");
}

TEST_F(PosiSpeichern, WholeGridStoreIsOneTransaction) {
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPosNr, r, "alt" + std::to_string(r));
    e.Posi_alle_speichern(1);
    ASSERT_EQ(stored("POSNR").at(130), "alt30");
    // The database refuses one row of the next store: the delete and every insert go back.
    exec("CREATE TRIGGER nein BEFORE INSERT ON JoxPosi WHEN NEW.POSNR = 'neu20' BEGIN SELECT RAISE(ABORT, 'nein'); END");
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPosNr, r, "neu" + std::to_string(r));
    EXPECT_FALSE(e.SaveAllPositions());
    const auto rows = stored("POSNR");
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.at(101), "alt1");
    EXPECT_EQ(rows.at(130), "alt30");
}

// The rows that one operation stores go in one transaction: when the database refuses one of them,
// none is written, the user is told, and the change mark stays.
TEST_F(PosiSpeichern, RowsOfOneOperationAreStoredTogetherOrNotAtAll) {
    struct Fall {
        const char* name;
        std::vector<std::pair<const char*, const char*>> zeilen;  // unit, total
        void (Positionen::*operation)();
        std::vector<std::int64_t> gespeichert;
    };
    const Fall faelle[] = {
        {"row totals", {{"m", ""}, {"m", ""}}, &Positionen::Posi_Totale_rechnen, {101, 102}},
        {"subtotals", {{"m", "4.00"}, {"Z*", "1.00"}, {"m", "6.00"}, {"Z*", "1.00"}},
         &Positionen::Posi_Titel_Totale_rechnen, {102, 104}},
        {"prices removed", {{"m", "20.00"}, {"T*", ""}, {"m", "20.00"}}, &Positionen::Posi_Preise_Mengen_entfernen,
         {101, 103}},
    };
    for (const Fall& f : faelle) {
        for (const bool verweigert : {true, false}) {
            exec("DELETE FROM JoxPosi");
            if (verweigert)
                exec("CREATE TRIGGER nein BEFORE INSERT ON JoxPosi WHEN NEW.PKEY = " +
                     std::to_string(f.gespeichert.back()) + " BEGIN SELECT RAISE(ABORT, 'nein'); END");
            e.meldungen.clear();
            e.PosiGeaendert = false;
            e.Posi_Grid_leeren();
            for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPKey, r, std::to_string(r + 100));
            int r = 1;
            for (auto [meh, total] : f.zeilen) {
                e.grid.setCell(cMeh, r, meh);
                e.grid.setCell(cMenge, r, "2");
                e.grid.setCell(cPreis, r, "10.00");
                e.grid.setCell(cTotal, r++, total);
            }
            (e.*f.operation)();
            std::vector<std::int64_t> keys;
            for (const auto& [k, v] : stored("PKEY")) keys.push_back(k);
            if (verweigert) {
                EXPECT_TRUE(keys.empty()) << f.name;
                EXPECT_EQ(e.meldungen, std::vector<std::string>{IniTexte::Text("T_3080")}) << f.name;
                EXPECT_TRUE(e.PosiGeaendert) << f.name;
                exec("DROP TRIGGER nein");
            } else {
                EXPECT_EQ(keys, f.gespeichert) << f.name;
                EXPECT_TRUE(e.meldungen.empty()) << f.name;
                EXPECT_FALSE(e.PosiGeaendert) << f.name;
            }
        }
    }
}

// A quantity changed, then the row totals, the subtotals and the whole grid stored: one user action.
// It reaches the file in one commit, or after a failure anywhere not at all: the user is told once
// and the change mark stays, so a later store writes the change. Reading another file in between
// (the connection holds one) puts what was written so far on file first.
TEST_F(PosiSpeichern, OneUserActionIsOneCommitOrNothing) {
    auto stand = [&] { return stored("MENGE || '/' || TOTAL || '/' || IFNULL(TOTAL2, '-') || '/' || KETYP"); };
    struct Fall {
        const char* name;
        const char* verweigert;  // the rows the database refuses (a trigger's condition), or none
        bool andereDatei;        // another file opened in the middle of the action
        bool ausnahme;           // an exception leaves the action after the row totals
        int commits;             // 0: nothing of the action is stored
    };
    const Fall faelle[] = {
        {"stored", nullptr, false, false, 1},
        {"row total refused", "NEW.PKEY = 101 AND NEW.TOTAL2 IS NOT NULL", false, false, 0},
        {"subtotal refused", "NEW.PKEY = 102", false, false, 0},
        {"whole grid refused", "NEW.TOTAL2 IS NULL", false, false, 0},
        {"exception", nullptr, false, true, 0},
        {"another file read", nullptr, true, false, 2},
    };
    for (const Fall& f : faelle) {
        rowAndSubtotalStored();
        if (f.verweigert)
            exec(std::string("CREATE TRIGGER nein BEFORE INSERT ON JoxPosi WHEN ") + f.verweigert +
                 " BEGIN SELECT RAISE(ABORT, 'nein'); END");
        const auto vorher = stand();
        const int commitsVorher = commits();
        e.meldungen.clear();
        e.PosiGeaendert = false;
        try {
            const Positionen::Aktion aktion(e);
            e.grid.setCell(cMenge, 1, "3");
            e.Posi_Totale_rechnen();
            if (f.ausnahme) throw std::runtime_error("abgebrochen");
            if (f.andereDatei) {
                ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(6, "", ""));
                TpSQLitefrm::CloseDataBase();
            }
            {
                const Positionen::Aktion innen(e);  // a scope inside the action is part of it
                e.Posi_Titel_Totale_rechnen();
            }
            e.Posi_alle_speichern(1);
        } catch (const std::runtime_error&) {
        }
        if (f.commits == 0) {
            EXPECT_EQ(stand(), vorher) << f.name;
            EXPECT_EQ(commits(), commitsVorher) << f.name;
            EXPECT_EQ(e.meldungen, std::vector<std::string>{IniTexte::Text("T_3080")}) << f.name;
            EXPECT_TRUE(e.PosiGeaendert) << f.name;
            if (f.verweigert) exec("DROP TRIGGER nein");
        } else {
            EXPECT_EQ(commits(), commitsVorher + f.commits) << f.name;
            EXPECT_EQ(stored("TOTAL").at(101), "30") << f.name;
            EXPECT_EQ(stored("TOTAL").at(102), "30") << f.name;
            EXPECT_EQ(stored("TOTAL2").at(101), "") << f.name;  // the whole grid's store came last
            EXPECT_TRUE(e.meldungen.empty()) << f.name;
            EXPECT_FALSE(e.PosiGeaendert) << f.name;
            // The rows known inside the action stay known: the next store writes nothing.
            const int danach = commits();
            e.Posi_alle_speichern(1);
            EXPECT_EQ(commits(), danach) << f.name;
        }
    }
}

// What is left to store goes with the next store of rows: the subtotals a value being typed
// changed (each key stores nothing), and the rows of a store the database refused.
TEST_F(PosiSpeichern, WhatTypingOrARefusedStoreLeftGoesWithTheNextRowStore) {
    for (const bool verweigert : {false, true}) {
        SCOPED_TRACE(verweigert ? "refused" : "typed");
        rowAndSubtotalStored();
        exec("UPDATE JoxPosi SET TOTAL2 = NULL WHERE PKEY = 102");  // a row's store sets it
        if (verweigert) exec("CREATE TRIGGER nein BEFORE INSERT ON JoxPosi BEGIN SELECT RAISE(ABORT, 'nein'); END");
        e.meldungen.clear();
        int vorher = commits();
        e.grid.setCell(cMenge, 1, "3");
        e.PosiGeaendert = true;
        if (verweigert) {
            e.SpaltenRabatt_Totale_rechnen(1, cMenge, "3");
            e.Posi_Zeile_speichern(1);
            EXPECT_EQ(e.meldungen, std::vector<std::string>{IniTexte::Text("T_3080")});
        } else {
            e.Totale_beim_Tippen(1, cMenge, "3");
        }
        EXPECT_EQ(e.grid.cell(cTotal, 2), "30.00");
        EXPECT_EQ(commits(), vorher);
        EXPECT_EQ(stored("TOTAL2").at(102), "");
        if (verweigert) exec("DROP TRIGGER nein");
        vorher = commits();
        e.grid.setCell(cPosNr, 3, "neu");
        e.PosiGeaendert = true;
        e.Posi_Zeile_speichern(3);
        EXPECT_EQ(commits(), vorher + 1);
        EXPECT_EQ(stored("MENGE").at(101), verweigert ? "3" : "2");  // a row typed in waits for its own store
        EXPECT_EQ(stored("TOTAL2").at(102), "0");
        EXPECT_EQ(stored("POSNR").at(103), "neu");
        // Stored: the next row's store writes only its own row.
        e.grid.setCell(cPosNr, 4, "vier");
        e.PosiGeaendert = true;
        exec("UPDATE JoxPosi SET MENGE = 7 WHERE PKEY = 101");
        e.Posi_Zeile_speichern(4);
        EXPECT_EQ(stored("MENGE").at(101), "7");
    }
}

// The file an action holds open is the document's it was opened for.
TEST_F(PosiSpeichern, ADocumentSwitchedInsideAnActionIsStoredInItsOwnFile) {
    std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc2");
    {
        const Positionen::Aktion aktion(e);
        e.grid.setCell(cPosNr, 1, "eins");
        e.Posi_alle_speichern(1);
        e.doc = {"Proj", "Doc2", false};
        e.grid.setCell(cPosNr, 1, "zwei");
        e.Posi_alle_speichern(1);
    }
    EXPECT_EQ(stored("POSNR").at(101), "eins");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc2"));
    const db::DataSet d = TpSQLitefrm::connection().select("SELECT POSNR FROM JoxPosi WHERE PKEY = 101");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(d.rows().size(), 1u);
    EXPECT_EQ(d.rows()[0][0].toString(), "zwei");
    EXPECT_TRUE(e.meldungen.empty());
}

TEST_F(PosiSpeichern, StoringWritesOnlyChangedRowsWhileTheFileIsUntouched) {
    for (int r = 1; r < e.grid.rowCount(); ++r) e.grid.setCell(cPosNr, r, "p" + std::to_string(r));
    e.Posi_alle_speichern(1);
    schreibenMerken();
    e.LoadPositions(1);  // gives the rows their measurement keys and stores them
    e.Posi_alle_speichern(1);
    geschrieben();
    e.grid.setCell(cPosNr, 3, "neu");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(geschrieben(), "103");
    EXPECT_EQ(stored("POSNR").at(103), "neu");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(geschrieben(), "");  // nothing changed, nothing written

    // Another writer touched the file: the grid is written whole, as it stands.
    exec("UPDATE JoxPosi SET POSNR = 'fremd' WHERE PKEY = 105");
    geschrieben();
    e.grid.setCell(cPosNr, 4, "vier");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(geschrieben().size(), std::string("101").size() * 30 + 29);
    EXPECT_EQ(stored("POSNR").at(105), "p5");

    // A removed row moves the keys of the rows below it; the last key goes.
    e.grid.removeRow(2);
    e.Posi_alle_speichern(1);
    const auto rows = stored("POSNR");
    ASSERT_EQ(rows.size(), 29u);
    for (int r = 1; r < e.grid.rowCount(); ++r) EXPECT_EQ(rows.at(r + 100), e.grid.cell(cPosNr, r)) << r;
}

// A whole-grid store writes a row for any field of it that differs from the stored one, and no other row.
TEST_F(PosiSpeichern, AChangeOfAnyFieldWritesItsRowAlone) {
    schreibenMerken();
    const std::pair<const char*, std::function<void(Zeile&)>> aenderungen[] = {
        {"Nummer", [](Zeile& z) { z.z[cPosNr].text = "neu"; }},
        {"Typ", [](Zeile& z) { z.z[cKeTyp].text = "M"; }},
        {"Text", [](Zeile& z) { z.z[cText].text = "Malen, zweimaL"; }},
        {"Text ANSI", [](Zeile& z) { z.z[cText].text = "Malen, zweimäl"; }},
        {"Text kurz", [](Zeile& z) { z.z[cText].text = "Malen, zweima"; }},
        {"Text leer", [](Zeile& z) { z.z[cText].text = ""; }},
        {"Spalte", [](Zeile& z) { z.z[cSpNr].text = "4"; }},
        {"Spaltentext", [](Zeile& z) { z.z[cSpTxt].text = "x"; }},
        {"Einheit", [](Zeile& z) { z.z[cMeh].text = "kg"; }},
        {"Menge", [](Zeile& z) { z.z[cMenge].text = "3"; }},
        {"Preis", [](Zeile& z) { z.z[cPreis].text = "10.01"; }},
        {"Preis Text", [](Zeile& z) { z.z[cPreis].text = "gratis"; }},
        {"Preis rot", [](Zeile& z) { z.z[cPreis].schrift = kRot; }},
        {"Total", [](Zeile& z) { z.z[cTotal].text = "21.00"; }},
        {"Netto", [](Zeile& z) { z.netto.an = true; }},
        {"Katalog", [](Zeile& z) { z.z[cKatalog].text = "K"; }},
        {"Fall", [](Zeile& z) { z.z[cFall].text = "12"; }},
        {"Verband", [](Zeile& z) { z.z[cVerband].text = "2"; }},
        {"MWST", [](Zeile& z) { z.z[cMwst].text = "B"; }},
        {"Rabatt", [](Zeile& z) { z.z[cRabatt].text = "5"; }},
        {"Ausmass", [](Zeile& z) { z.z[cAusmass].text = "1'234"; }},
        {"Bild", [](Zeile& z) { z.z[cKeTyp].kommentar = "c:\\x.png"; }},
        {"Bildbreite", [](Zeile& z) { z.z[cSpNr].kommentar = "40"; }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        SCOPED_TRACE(name);
        rowAndSubtotalStored();
        e.grid.setCell(cText, 1, "Malen, zweimal");
        e.Posi_alle_speichern(1);
        e.LoadPositions(1);
        e.Posi_alle_speichern(1);
        geschrieben();
        aendern(e.grid.row(1));
        e.Posi_alle_speichern(1);
        EXPECT_EQ(geschrieben(), "101");
        e.Posi_alle_speichern(1);
        EXPECT_EQ(geschrieben(), "");
    }
}

// Stored texts the store would write in another form (padding bits set, a plain text, no base64) are
// written once in its form; ANSI texts read and written the same stay as they are.
TEST_F(PosiSpeichern, TextsInAnotherFormAreWrittenOnceInTheStoresForm) {
    for (int k = 1; k <= 32; ++k) insert({.pkey = k + 100, .posnr = std::to_string(k), .text = "Zeile", .meh = "m"});
    exec("UPDATE JoxPosi SET POSTXT = 'QR==' WHERE PKEY = 103");
    exec("UPDATE JoxPosi SET POSTXT = 'QUJ=' WHERE PKEY = 104");
    exec("UPDATE JoxPosi SET POSTXT = 'Klartext', PICHOEHE = 0 WHERE PKEY = 105");
    exec("UPDATE JoxPosi SET POSTXT = '@@@' WHERE PKEY = 106");
    exec("UPDATE JoxPosi SET POSTXT = ?1 WHERE PKEY = 107", {{1, Base64Encode(cp1252::fromUtf8("Grüezi €"))}});
    exec("UPDATE JoxPosi SET POSTXT = ?1 WHERE PKEY = 108", {{1, Base64Encode(std::string("\x81\x8d"))}});
    exec("UPDATE JoxPosi SET POSTXT = 'QQ==' WHERE PKEY = 109");
    schreibenMerken();
    e.LoadPositions(1);
    e.Posi_alle_speichern(1);
    EXPECT_EQ(geschrieben(), "103,104,105,106");
    e.Posi_alle_speichern(1);
    EXPECT_EQ(geschrieben(), "");
    const auto txt = stored("POSTXT");
    EXPECT_EQ(txt.at(103), "QQ==");
    EXPECT_EQ(txt.at(104), "QUI=");
    EXPECT_EQ(txt.at(105), Text_kodieren("Klartext"));
    EXPECT_EQ(txt.at(106), Text_kodieren("@@@"));
    EXPECT_EQ(Text_dekodieren(txt.at(107)), "Grüezi €");
    EXPECT_EQ(e.grid.cell(cText, 9), "A");
}

TEST_F(PosiSpeichern, AppendingRowsContinuesTheKeysAndStores) {
    e.Posi_alle_speichern(1);
    e.Posi_Zeile_anhaengen(10, 1);
    EXPECT_EQ(e.grid.rowCount(), 41);
    const auto keys = stored("AUSMASS");
    ASSERT_EQ(keys.size(), 40u);
    EXPECT_EQ(keys.rbegin()->first, 140);
    for (const auto& [k, a] : keys) EXPECT_NE(a, "0") << k;  // every row has its measurement key
}

}  // namespace

namespace {
using namespace posi;

class PosiCloud : public PosiTenant {};

TEST_F(PosiCloud, CloudDocumentsUseTheLocalWorkingCopy) {
    const auto copy = os::toHostPath("c:\\pOrvelSynch\\Temp\\Doc1");
    std::filesystem::create_directories(copy);
    e.doc.cloud = true;
    e.Posi_Grid_leeren();
    e.grid.setCell(cPosNr, 1, "wolke");
    e.Posi_alle_speichern(1);
    EXPECT_FALSE(Tenant().CloudModus);  // the tenant's switch is left as it was
    EXPECT_TRUE(stored("POSNR").empty());  // not in the document folder
    ASSERT_TRUE(std::filesystem::exists(copy / "DokWerte.3db"));
    e.Posi_Grid_leeren();
    e.LoadPositions(1);
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "wolke");
}

}  // namespace

namespace {
using namespace posi;

class PosiAnhaengen : public PosiTenant {};

TEST_F(PosiAnhaengen, NothingStoredYetKeepsTheGridRows) {
    e.Posi_Grid_leeren();
    e.grid.setCell(cPosNr, 3, "ungespeichert");
    e.Posi_Zeile_anhaengen(1, 1);
    EXPECT_EQ(e.grid.rowCount(), 32);
    EXPECT_EQ(e.grid.cell(cPosNr, 3), "ungespeichert");
    EXPECT_EQ(stored("POSNR").at(103), "ungespeichert");
    // A new document: an empty grid gets the asked rows.
    PosiTenant::TearDown();
    PosiTenant::SetUp();
    e.grid.setRowCount(1);
    e.Posi_Zeile_anhaengen(30, 1);
    EXPECT_EQ(e.grid.rowCount(), 30);  // the title row and 29 position rows
    EXPECT_EQ(stored("PKEY").size(), 29u);
}

}  // namespace

namespace {

// The stored text's base64 for every padding length, and a stored text that is not base64.
TEST(PosiText, DecodesEveryPaddingLength) {
    for (const std::string t : {"", "a", "ab", "abc", "abcd", "Grüezi", "{\\rtf1 é€}"})
        EXPECT_EQ(posi::Text_dekodieren(posi::Text_kodieren(t)), t) << t;
    EXPECT_EQ(posi::Text_dekodieren("YWJj"), "abc");
    EXPECT_FALSE(posi::Base64_gueltig("YWJ"));
    EXPECT_EQ(posi::Text_dekodieren("YW=j"), Base64Decode("YW=j"));
    // Padding only closes the last group; anything else is read leniently, up to where it breaks.
    const std::pair<const char*, const char*> faelle[] = {
        {"YQ==", "a"}, {"YWI=", "ab"}, {"YQ==YWJj", "a"}, {"Y===", ""}, {"====", ""}, {"YW J", "a"}, {"YWJjZA", "abcd"}};
    for (const auto& [b64, text] : faelle) EXPECT_EQ(posi::Text_dekodieren(b64), text) << b64;
}

}  // namespace

namespace {
using namespace posi;

// The colours as the settings editor writes them (numbers, names) and as plain numbers.
class PosiFarben : public PosiTenant {
protected:
    std::string settings() const override {
        return "[Positionen]\r\nSpaltenTxtFarbe=\"0x00EEEEEE\"\r\nTotalFarbe=16508897\r\nSeitenumbruchFarbe=clSilver\r\n";
    }
};

TEST_F(PosiFarben, ColoursAreReadInTheFormsTheSettingsHold) {
    const Werte w = Werte_lesen();
    EXPECT_EQ(w.spaltenFarbe, 0xEEEEEE);  // read as 0 (black) before
    EXPECT_EQ(w.totalFarbe, 16508897);
    EXPECT_EQ(w.umbruchFarbe, 0xC0C0C0);  // the name the settings window writes for a picked silver
}

// A text that is no colour.
class PosiFarbenOhneFarbe : public PosiTenant {
protected:
    std::string settings() const override { return "[Positionen]\r\nSeitenumbruchFarbe=Silber\r\n"; }
};

TEST_F(PosiFarbenOhneFarbe, AnythingElseKeepsTheFactoryColour) {
    EXPECT_EQ(Werte_lesen().umbruchFarbe, 12774354);
}
}  // namespace
