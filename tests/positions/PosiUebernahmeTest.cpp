// Positions taken over from a second document, and positions stored as catalogue articles.
#include "PosiTenant.h"

#include "foundation/JoxPCloud.h"
#include "positions/PosiUebernahme.h"
#include "platform/os/NumberText.h"

namespace {
using namespace posi;

// Checks the copying of positions from a second document into the open one, the storing of
// positions as catalogue articles, and the marking of rows in the take-over list. The first
// fixture prepares two documents with overlapping keys; its tests read Doc2 into a list, mark rows
// there and copy them into the grid at the cursor row e.PosiZeile. The article tests share a
// status value between rows, which decides whether the dialog is shown again. The marking test
// needs no document and works on a bare grid.
class PosiUebernahme : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        // The folder must exist before quelle() opens the database of Doc2 in it.
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc2");
        // The other document: three positions of report 0, one of report 1, a subtotal.
        quelle(101, 0, "Q1", "erste", "m", 0);
        quelle(102, 0, "Q2", "zweite", "h", 0);
        quelle(103, 0, "", "Summe", "Z*", 888);
        // Key 101 occurs in report 0 and in report 1, so a row is identified by report and key
        // together.
        quelle(101, 1, "R1", "Rapport", "h", 0);
        // The open document: five positions.
        for (int i = 1; i <= 5; ++i)
            insert(mk([i](Row& r) {
                // Keys 101 to 105 overlap those of Doc2 on purpose: a copy that kept its source
                // key would overwrite one of these rows.
                r.pkey = 100 + i;
                r.posnr = "P" + std::to_string(i);
                r.text = "eigen " + std::to_string(i);
                r.meh = "m";
                r.menge = 1;
                r.preis = 2;
                r.ausmass = std::to_string(500 + i);
            }));
        // Loads the grid from the table, so the inserts have to come first.
        e.LoadPositions(1);
    }
    // Adds one row to Doc2 with quantity 2, price 3 and total 6. It opens and closes the database
    // by itself and calls CreateTable each time, also when the table is already there. A failed
    // ASSERT leaves only this helper, not the calling SetUp.
    void quelle(int pkey, int rap, const std::string& nr, const std::string& text, const std::string& meh, int fall) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc2"));
        TpSQLitefrm::CreateTable(32);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, MENGE, PREIS, TOTAL, FALL, AUSMASS) "
            "VALUES (?1, ?2, ?3, ?4, 1, ?5, 2, 3, 6, ?6, '777')",
            {{1, pkey}, {2, rap}, {3, nr}, {4, Base64Encode(cp1252::fromUtf8(text))}, {5, meh}, {6, fall}}));
        TpSQLitefrm::CloseDataBase();
    }
    // A fingerprint of Doc2 made of key, number and AUSMASS, to compare before and after. A change
    // in another column would not show in it.
    std::string quelleStand() {
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc2"));
        db::DataSet d = TpSQLitefrm::connection().select("SELECT group_concat(PKEY || POSNR || AUSMASS) FROM JoxPosi");
        TpSQLitefrm::CloseDataBase();
        return d.rows().empty() ? "" : d.rows()[0][0].toString();
    }
    // Position numbers of the rows von to bis, both included; an empty string stands for an empty
    // row or one without a number.
    std::vector<std::string> nummern(int von, int bis) const {
        std::vector<std::string> v;
        for (int r = von; r <= bis; ++r) v.push_back(e.grid.cell(cPosNr, r));
        return v;
    }
};

TEST_F(PosiUebernahme, ListHoldsReportZeroOnlyAndTheOtherDocumentStaysUntouched) {
    const std::string vorher = quelleStand();
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    EXPECT_EQ(l.liste.cell(cPosNr, 1), "Q1");
    EXPECT_EQ(l.liste.cell(cPosNr, 2), "Q2");
    EXPECT_EQ(l.liste.cell(cFall, 3), "888");
    EXPECT_TRUE(l.liste.row(3).z[cTotal].fett);
    for (int r = 1; r < l.liste.rowCount(); ++r) {
        EXPECT_NE(l.liste.cell(cPosNr, r), "R1");
        // The source rows hold 777 here; the list drops it, so a copied row cannot bring the old
        // value along.
        EXPECT_EQ(l.liste.cell(cAusmass, r), "");
    }
    EXPECT_EQ(l.liste.rowCount(), 6);  // two more than the rows of all reports
    EXPECT_EQ(quelleStand(), vorher);
    // Reading the other document must not switch the open one: its alias and the grid stay as they
    // were.
    EXPECT_EQ(e.doc.alias, "Doc1");
    EXPECT_EQ(e.grid.cell(cPosNr, 1), "P1");
}

TEST_F(PosiUebernahme, TimeAndMaterialTotalsInTheList) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, "Proj", "Doc2"));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, MENGE, PREIS, TOTAL, FALL, RABFAKT, SPTXT) "
        "VALUES (110, 0, 'P', 'eA==', 1, 'h', 3, 12.34, 1, 0, 50, '% Zuschlag'), "
        "(111, 0, 'F', 'eA==', 1, 'h', 3, 12.34, 1, 0, 1.5, 'Faktor')"));
    TpSQLitefrm::CloseDataBase();
    e.RegieDoku = true;
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    // 50 % of 3 x 12.34 = 37.02 is 18.51, shown as 18.50.
    EXPECT_EQ(l.liste.cell(cTotal, 4), "18.50");
    EXPECT_EQ(l.liste.row(4).z[cTotal].schrift, kBlau);
    // Without a % in the special text 1.5 is a factor: 37.02 x 1.5 = 55.53, shown as 55.55.
    EXPECT_EQ(l.liste.cell(cTotal, 5), "55.55");
    EXPECT_EQ(l.liste.row(5).z[cTotal].schrift, kFuchsia);
    e.RegieDoku = false;  // the open document decides: stored totals in red
    // The list has to be read again, since totals and colours are fixed while reading.
    l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    EXPECT_EQ(l.liste.cell(cTotal, 4), "1.00");
    EXPECT_EQ(l.liste.row(4).z[cTotal].schrift, kRot);
}

TEST_F(PosiUebernahme, MarkedRowsGoBelowTheCursorWithNewKeys) {
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    for (int r : {1, 2, 3}) l.liste.row(r).mark.an = true;
    l.liste.row(l.liste.rowCount() - 1).mark.an = true;  // an empty row at the end is not copied
    // Row 5 holds a position, so the copies start in row 6.
    e.PosiZeile = 5;
    // Four rows are marked, but the empty one is not counted.
    EXPECT_EQ(Posi_Uebernahme_kopieren(e, l.liste), 3);
    // Row 8 is the copied subtotal, which has no number; its case 888 tells it from the empty row
    // 9.
    EXPECT_EQ(nummern(5, 9), (std::vector<std::string>{"P5", "Q1", "Q2", "", ""}));
    EXPECT_EQ(e.grid.cell(cFall, 8), "888");
    EXPECT_NE(e.grid.cell(cAusmass, 6), "0");
    // Outside RegieDoku the copies get values of their own in AUSMASS, not zero and not shared
    // between them.
    EXPECT_NE(e.grid.cell(cAusmass, 6), e.grid.cell(cAusmass, 7));
    EXPECT_FALSE(l.liste.row(1).mark.an);
    // Stored with renumbered keys: the source's key 101 did not overwrite the open document's row.
    const auto nr = stored("POSNR");
    EXPECT_EQ(nr.at(101), "P1");
    // The new keys go on after the highest one of the open document, 105.
    EXPECT_EQ(nr.at(106), "Q1");
    EXPECT_EQ(nr.at(107), "Q2");
    EXPECT_EQ(stored("AUSMASS").at(106), e.grid.cell(cAusmass, 6));
}

TEST_F(PosiUebernahme, AnEmptyCursorRowIsFilledFirst) {
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    l.liste.row(1).mark.an = l.liste.row(2).mark.an = true;
    e.PosiZeile = 7;  // an empty row after the five positions
    const int zeilen = e.grid.rowCount();
    Posi_Uebernahme_kopieren(e, l.liste);
    EXPECT_EQ(nummern(6, 9), (std::vector<std::string>{"", "Q1", "Q2", ""}));
    // Q1 fills the empty row 7 and only Q2 needs a new one, so two copies lengthen the grid by one
    // row. Row 6 stays empty.
    EXPECT_EQ(e.grid.rowCount(), zeilen + 1);
    e.RegieDoku = true;
    // The first copy took the mark off, so the row is marked again. With RegieDoku on, the copy
    // below row 1 gets AUSMASS 0.
    l.liste.row(1).mark.an = true;
    e.PosiZeile = 1;
    Posi_Uebernahme_kopieren(e, l.liste);
    EXPECT_EQ(e.grid.cell(cAusmass, 2), "0");
}

TEST_F(PosiUebernahme, NoLeavesEverythingAsItWas) {
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", false});
    l.liste.row(1).mark.an = true;
    e.frage = [](const std::string&) { return false; };
    // -1 tells a refusal from a copy of zero rows. The marks stay, so the user can start again
    // with the same choice.
    EXPECT_EQ(Posi_Uebernahme_kopieren(e, l.liste), -1);
    EXPECT_EQ(nummern(1, 6), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5", ""}));
    EXPECT_TRUE(l.liste.row(1).mark.an);
}

// Fixture for storing positions as articles: catalogue 7 with one article, A-1, whose columns are
// partly filled so that overwriting them would be noticed, and an empty grid.
class PosiAlsArtikel : public PosiTenant {
protected:
    void SetUp() override {
        PosiTenant::SetUp();
        // The place in this list, counted from 0, becomes the article's TYP: "M" gives 2. A cost
        // type that is not in the list, such as "7", is stored as it stands.
        e.w.kostenarten.buchstaben = {"S", "L", "M", "A", "B", "W", "F", "1", "2", "3"};
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "7", ""));
        TpSQLitefrm::CreateTable(80);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO ART_JoxRudud (ARTNR1, ARTNR2, VERBAND, WAEHRUNG, VK3, VK3B, VK1, MEH1) "
            "VALUES ('A-1', 'zwei', 1, 'EUR', 9, 8, 5, 'St')"));
        TpSQLitefrm::CloseDataBase();
        e.Posi_Grid_leeren();
    }
    void row(int r, const std::string& nr, const std::string& text, const std::string& spnr, const std::string& preis,
             const std::string& mwst = "B", const std::string& ketyp = "M") {
        e.grid.setCell(cPosNr, r, nr);
        e.grid.setCell(cText, r, text);
        e.grid.setCell(cSpNr, r, spnr);
        e.grid.setCell(cPreis, r, preis);
        // The blanks around the unit and after the special text are there to be trimmed: the
        // article must hold "m2" and "Material".
        e.grid.setCell(cMeh, r, " m2 ");
        e.grid.setCell(cSpTxt, r, "Material ");
        e.grid.setCell(cMwst, r, mwst);
        e.grid.setCell(cKeTyp, r, ketyp);
    }
    // All columns of one article as text, or an empty map if there is none. Reading a missing
    // column with [] also gives "", so an empty text does not prove that the column exists.
    std::map<std::string, std::string> artikel(const std::string& nr) {
        std::map<std::string, std::string> out;
        EXPECT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "7", ""));
        db::DataSet d = TpSQLitefrm::connection().select("SELECT * FROM ART_JoxRudud WHERE ARTNR1 = ?1", {{1, nr}});
        if (!d.rows().empty())
            for (std::size_t i = 0; i < d.fieldNames().size(); ++i) out[d.fieldNames()[i]] = d.rows()[0][i].toString();
        TpSQLitefrm::CloseDataBase();
        return out;
    }
};

TEST_F(PosiAlsArtikel, ExistingArticleKeepsItsOtherColumns) {
    row(1, "A-1", "Wand streichen", "3", "12.50");
    // 0 means that the dialog is still to be shown. A confirmed dialog sets 999, and rows stored
    // with that value are not asked about.
    int status = 0, gefragt = 0;
    auto dialog = [&](const std::string& nr, const std::string& s) {
        ++gefragt;
        EXPECT_EQ(nr, "A-1");
        return s + "!";
    };
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 1, status, dialog), ArtikelErgebnis::Gespeichert);
    EXPECT_EQ(status, 999);
    auto a = artikel("A-1");
    EXPECT_EQ(a["SUCHTXT"], "Wand streichen!");
    // cSpNr 3 leads price, unit, text and VAT class into the columns ending in 3. Class B is
    // stored as 1.
    EXPECT_DOUBLE_EQ(os::parseNumber(a["VK3"]), 12.5);
    EXPECT_EQ(a["MEH3"], "m2");
    EXPECT_EQ(a["STXT3"], "Material");
    EXPECT_EQ(a["MWST3"], "1");
    EXPECT_EQ(a["TYP"], "2");
    // These columns do not belong to price column 3 and must survive the update, also VK3B, whose
    // name differs by one letter only.
    EXPECT_EQ(a["ARTNR2"], "zwei");
    EXPECT_EQ(a["WAEHRUNG"], "EUR");
    EXPECT_DOUBLE_EQ(os::parseNumber(a["VK3B"]), 8);
    EXPECT_EQ(a["MEH1"], "St");
    // The next row of the run is stored without the dialog; price 0 keeps no price; no column: 1.
    row(2, "N-2", std::string(50, 'x'), "", "0", "b", "7");
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 2, status, dialog), ArtikelErgebnis::Gespeichert);
    EXPECT_EQ(gefragt, 1);
    a = artikel("N-2");
    // Cut to 40 of the 50 characters. No "!" follows, as the dialog that adds it was not called.
    EXPECT_EQ(a["SUCHTXT"], std::string(40, 'x'));
    EXPECT_EQ(a["VK1"], "");
    EXPECT_EQ(a["MEH1"], "m2");
    // Only the capital letter counts as class B: small "b" is stored as 0.
    EXPECT_EQ(a["MWST1"], "0");
    EXPECT_EQ(a["TYP"], "7");
}

TEST_F(PosiAlsArtikel, ARunAsksUntilOneDialogIsConfirmed) {
    for (int r = 1; r <= 4; ++r) row(r, "R" + std::to_string(r), "Text " + std::to_string(r), "1", "1");
    e.grid.row(1).mark.an = e.grid.row(3).mark.an = true;
    e.grid.setCell(cPosNr, 4, "");  // marked without number: only unmarked
    e.grid.row(4).mark.an = true;
    e.PosiZeile = 2;  // the current row joins the run
    std::vector<std::string> gefragt;
    auto dialog = [&](const std::string& nr, const std::string& s) {
        gefragt.push_back(nr);
        return nr == "R1" ? std::string() : s;  // back for the first row
    };
    // R1 is asked and declined, so R2 is asked too; its confirmation lets R3 pass without a
    // dialog. Stored are R2 and R3, hence 2.
    EXPECT_EQ(Posi_Artikel_alle_uebernehmen(e, dialog), 2);
    EXPECT_EQ(gefragt, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_TRUE(artikel("R1").empty());
    EXPECT_EQ(artikel("R3")["SUCHTXT"], "Text 3");
    // The marks are gone after the run, also on the declined row and on the one without a number.
    for (int r = 1; r <= 4; ++r) EXPECT_FALSE(e.grid.row(r).mark.an);
}

TEST_F(PosiAlsArtikel, RowsThatCannotBeStored) {
    int status = 0;
    auto zurueck = [](const std::string&, const std::string&) { return std::string(); };
    row(1, "", "Text", "1", "1");
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 1, status, zurueck), ArtikelErgebnis::OhneNummer);
    row(2, "X", "", "1", "1");
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 2, status, zurueck), ArtikelErgebnis::OhneText);
    row(3, "X", "Text", "1", "1");
    // An empty answer from the dialog means back: nothing is stored, and the status stays 0, so
    // the next row would be asked again.
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 3, status, zurueck), ArtikelErgebnis::Abgebrochen);
    EXPECT_EQ(status, 0);
    row(4, "X", "Text", "11", "1");
    // With 999 the dialog is skipped. Otherwise its empty answer would end the call as Abgebrochen
    // before price column 11 could fail.
    status = 999;
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 4, status, zurueck), ArtikelErgebnis::Fehler);
    EXPECT_TRUE(artikel("X").empty());
    e.w.katalog = "99";
    // Row 3 has a number, a text and a usable column, so the missing catalogue is what stops it.
    EXPECT_EQ(Posi_Artikel_uebernehmen(e, 3, status, zurueck), ArtikelErgebnis::KatalogFehlt);
}

}  // namespace

namespace {
using namespace posi;

// The same two documents under a separate suite name, for the cloud mode.
class PosiUebernahmeCloud : public PosiUebernahme {};

TEST_F(PosiUebernahmeCloud, OtherDocumentFromAFreshLocalCopyOwnCopyUntouched) {
    JoxPCloud::CopyDocumentToTemp("Doc1", "Proj");  // as opening it in cloud mode does
    e.doc.cloud = true;
    Uebernahmeliste l = Posi_Fremddokument_lesen(e, {"Proj", "Doc2", true});
    EXPECT_TRUE(l.meldungen.empty());
    EXPECT_EQ(l.liste.cell(cPosNr, 1), "Q1");
    // Taking over from the open document itself reads its working copy, never replaced.
    e.grid.setCell(cPosNr, 1, "lokal");
    e.PosiGeaendert = true;
    e.Posi_Zeile_speichern(1);
    l = Posi_Fremddokument_lesen(e, {"Proj", "Doc1", true});
    // The edit was saved to the local working copy only. Had the read fetched the document afresh,
    // P1 would be back.
    EXPECT_EQ(l.liste.cell(cPosNr, 1), "lokal");
}

}  // namespace

namespace {
using namespace posi;

TEST(PosiUebernahmeListe, MarkingByButtonPopUpAndShiftClick) {
    // Thirteen rows numbered 0 to 12; the checks below begin at row 1.
    PosiRaster l(13);
    for (int r : {1, 3, 5}) l.setCell(cText, r, "Text");
    int tag = 0;
    EXPECT_EQ(Liste_Knopf_markieren(l, tag), "T_1226");
    // The button marks from row 1 to the last row with text, so the empty rows 2 and 4 are
    // included. The tag remembers the state, and the second press unmarks.
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(l.row(r).mark.an, r <= 5) << r;
    EXPECT_EQ(l.row(2).farbe, 16051176);
    EXPECT_EQ(Liste_Knopf_markieren(l, tag), "T_1106");
    for (int r = 1; r <= 12; ++r) EXPECT_FALSE(l.row(r).mark.an);
    l.row(8).mark.an = true;
    Liste_alle_markieren(l, true);  // rows with text, the others keep their state
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(l.row(r).mark.an, r == 1 || r == 3 || r == 5 || r == 8) << r;
    Liste_alle_markieren(l, false);
    int anker = 0;
    l.row(3).mark.an = true;
    // The box is already ticked when the click is handled. A plain click on a ticked box makes its
    // row the anchor.
    Liste_Kasten_geklickt(l, 3, false, anker);
    EXPECT_EQ(anker, 3);
    // A shift click marks from the anchor to the clicked row, both included: 3 to 8, with or
    // without text.
    Liste_Kasten_geklickt(l, 8, true, anker);
    for (int r = 1; r <= 12; ++r) EXPECT_EQ(l.row(r).mark.an, r >= 3 && r <= 8) << r;
    l.row(8).mark.an = false;
    // A plain click that unticks a box drops the anchor and gives the row its white ground back.
    Liste_Kasten_geklickt(l, 8, false, anker);
    EXPECT_EQ(anker, 0);
    EXPECT_EQ(l.row(8).farbe, kWeiss);
}

}  // namespace
