/*
 * Tests how positions of several reports are merged into one list, and how a whole invoice is
 * declared and printed into a recording engine. The fixture keeps positions, report heads and the
 * condition raster, and the settings objects s, tab and lauf are shared by collecting and
 * printing. Positions written with posi() are either gathered by RegieListeSammeln and checked
 * directly, or printed by RegieRechnungDrucken and checked through the field values in the log.
 * Since the log grows with every declaration, tests clear it before the part they want to examine.
 */
#include "printing/RegieRechnung.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "conditions/KondiRaster.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

class RegieRechnungT : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        ASSERT_TRUE(dok.open(root / "DokWerte.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(dok.exec("CREATE TABLE JoxPosi (PKEY INTEGER, RAPNR INTEGER, POSNR TEXT, KETYP TEXT, POSTXT BLOB,"
                             " SPNR INTEGER, SPTXT TEXT, MEH TEXT, MENGE REAL, PREIS REAL, PREISCOLOR INTEGER,"
                             " TOTAL REAL, NETTO INTEGER, FALL INTEGER, MWSTTYP TEXT, RABFAKT REAL, PICHOEHE INTEGER)"));
        ASSERT_TRUE(dok.exec("CREATE TABLE JoxRapKopf (PKEY INTEGER, IFOLGE INTEGER, PERIODE TEXT, HINWEIS TEXT, BESCHRIEB BLOB)"));
        // Only number and period are filled. Report 44, used further down, has neither a head nor
        // positions.
        ASSERT_TRUE(dok.exec("INSERT INTO JoxRapKopf (PKEY, PERIODE) VALUES (42, 'Mai'), (43, 'Juni')"));
        kondi::Raster_aufbauen(kond, 0, {}, "MWST");
        // tab holds a plain pointer, so the raster must stay alive as long as tab is used. As a
        // fixture member declared before tab, it is destroyed after it.
        tab.kond = &kond;
    }
    // Parameters are bound in the order of the arguments, while the SQL lists the columns in table
    // order. That is why ?10 (fall) stands before ?9 (fakt) in VALUES; swapping them would turn
    // case 4711 into a factor.
    void posi(int rap, const char* nr, const char* txt, const char* meh, double menge, double preis, double total,
              double fakt = 0, int fall = 0) {
        db::Params p;
        p.set(1, db::Value(std::int64_t(++pkey))).set(2, db::Value(std::int64_t(rap))).set(3, db::Value(std::string(nr)));
        p.set(4, db::Value(std::string(txt))).set(5, db::Value(std::string(meh))).set(6, db::Value(menge));
        p.set(7, db::Value(preis)).set(8, db::Value(total)).set(9, db::Value(fakt)).set(10, db::Value(std::int64_t(fall)));
        ASSERT_TRUE(dok.exec("INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, SPNR, SPTXT, MEH, MENGE, PREIS,"
                             " PREISCOLOR, TOTAL, NETTO, FALL, MWSTTYP, RABFAKT, PICHOEHE) VALUES"
                             " (?1, ?2, ?3, 'L', ?4, 1, 'Preis', ?5, ?6, ?7, 0, ?8, 0, ?10, 'A', ?9, 0)", p));
    }
    // Gives the values of one field in the order they were declared, one entry for each
    // declaration since the log was last cleared. An index into the result is a row number only
    // where the field is declared once per row.
    std::vector<std::string> calls(const char* name) const {
        std::vector<std::string> out;
        for (const auto& e : ll.log())
            if (e.kind == "field" && e.name == name) out.push_back(e.value);
        return out;
    }

    RegionalScope regional{".", "'"};
    db::Connection dok;
    int pkey = 0;
    kondi::TextRaster kond;
    DokDruckTabelle tab;
    DokDruckSchalter s;
    RegieLauf lauf;
    report::RecordingEngine ll;
};

TEST_F(RegieRechnungT, MergedListAddsEqualPositionsAndSortsByNumberAsText) {
    posi(42, "1.10", "Schalung", "Std", 2, 10, 20);
    posi(43, "1.10", "Schalung", "Std", 3, 10, 30);          // same position: added up
    posi(43, "1.10", "Schalung", "Std", 1, 10, 10, 1.5);     // differs only in the factor: a row of its own
    posi(42, "1", "Kies", "m3", 1, 5, 5);
    posi(42, "1.", "Sand", "m3", 1, 4, 4);
    posi(42, "1.2", "Titel", "T*", 0, 0, 0);                 // title rows are not merged
    posi(42, "1.3", "Pauschal", "Std", 0, 0, 9, 0, 4711);    // case 4711 left out
    // Seven rows become four: two are added up, the title row and the 4711 row drop out.
    const auto l = RegieListeSammeln(dok, {"42", "43"}, s, tab, lauf);
    ASSERT_EQ(l.size(), 4u);
    // Compared as text, a number that is the beginning of another comes first: 1, then 1., then
    // 1.10.
    EXPECT_EQ(l[0].posNr, "1");
    EXPECT_EQ(l[1].posNr, "1.");
    EXPECT_EQ(l[2].posNr, "1.10");
    EXPECT_EQ(l[3].posNr, "1.10");
    // Quantities and totals are added across the reports: 2 + 3 = 5 and 20 + 30 = 50. The row with
    // factor 1.5 stays out of both sums.
    EXPECT_EQ(l[2].menge, "5.000");
    EXPECT_EQ(l[2].total, "50.00");
    EXPECT_EQ(l[3].faktor, "1.500");
    EXPECT_EQ(l[3].menge, "1.000");
}

TEST_F(RegieRechnungT, MergedListCostTypeTitlesStandBeforeTheirPositions) {
    JoxAppData().WriteBool("Regie", "KETitelRap", true, true);
    JoxAppData().WriteString("Spaltentext", "Loh-0", true, "Lohn");
    JoxAppData().WriteString("Spaltentext", "Mat-0", true, "Material");
    // Written in reverse order, so the expected list also proves the sorting.
    posi(42, "2.10", "Kies", "m3", 1, 5, 5);
    posi(42, "1.10", "Maurer", "Std", 1, 80, 80);
    const auto l = RegieListeSammeln(dok, {"42"}, s, tab, lauf);
    std::vector<std::string> nr, eh;
    for (const auto& z : l) nr.push_back(z.posNr), eh.push_back(z.eh);
    // The titles take the part of the number up to the point, so sorting as text puts 1. directly
    // before 1.10. The blank row is numbered 2 without a point, which places it before the title
    // 2.; the first title gets no blank row.
    EXPECT_EQ(nr, (std::vector<std::string>{"1.", "1.10", "2", "2.", "2.10"}));
    EXPECT_EQ(eh, (std::vector<std::string>{"T*", "Std", "leer", "T*", "m3"}));
    // Printed: the blank row with two blanks and a tab, the title without amounts.
    RegiePositionen p(ll, s, tab, lauf);
    // With a list handed over, the rows come from it and the report number is 0, since merged rows
    // no longer belong to a single report.
    ASSERT_TRUE(p.PrintPositionen(dok, 2, 0, l));
    EXPECT_EQ(calls("vPosNr"), (std::vector<std::string>{"1.", "1.10", "  ", "2.", "2.10"}));
    EXPECT_EQ(calls("vEh")[2], "\t");
    EXPECT_EQ(calls("vMenge")[0], "");
    EXPECT_EQ(calls("dTotal")[1], "80");
}

TEST_F(RegieRechnungT, TheRunPrintsHeadsRowsTotalsAndTheVatBlock) {
    posi(42, "1", "Schalung", "Std", 1, 12.5, 12.5);
    posi(43, "1", "Kies", "m3", 1, 7.5, 7.5);
    RegieRechnungWerte w;
    w.rapporte = {"42", "43", "44"};
    int leer = 0;
    w.keineZeilen = [&] { ++leer; };
    RegieRechnungDeklarieren(ll, s, tab, lauf, w);
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vTabUebTxt"), "Übertrag Fr.");
    // Drops the sample values of the declaration, which would otherwise be counted as printed ones
    // by calls().
    ll.clearLog();
    RegieRechnungDrucken(ll, dok, s, tab, lauf, w);
    EXPECT_EQ(leer, 1);  // report 44 has no rows
    std::vector<std::string> kinds;
    std::string art;
    for (const auto& e : ll.log()) {
        // The row kind is declared before the row is printed, so the last value seen at
        // printFields is the kind of that row.
        if (e.kind == "field" && e.name == "vZeilenArt") art = e.value;
        if (e.kind == "call" && e.name == "printFields") kinds.push_back(art);
    }
    // Must stop the test when rows are missing, because kinds.begin() + 6 would point past the
    // end. Rows after the sixth belong to the invoice's closing part and are not compared here.
    ASSERT_GE(kinds.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 6),
              (std::vector<std::string>{"Kopf", "Position", "Total", "Kopf", "Position", "Total"}));
    // value() gives the last declaration, calls().front() the first; the same field goes from q1
    // to TT during the run.
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vAbzTyp"), "TT");  // exclusive: the VAT block even with 0 lines
    EXPECT_EQ(calls("bTotAllerRap"), (std::vector<std::string>{"false", "false", "true", "false"}));
    EXPECT_EQ(calls("vAbzTyp").front(), "q1");  // more than one report
}

TEST_F(RegieRechnungT, DeductionLinesCount) {
    const int ta = kondi::Blockzeile(kond, 2);
    kond.setCell(2, ta + 1, "Rabatt");
    // An empty cell between two filled ones neither counts nor ends the counting, so the result is
    // 2.
    kond.setCell(2, ta + 2, "");
    kond.setCell(2, ta + 3, "Skonto");
    EXPECT_EQ(RegieAnzahlAbzugZeilen(kond, "TA"), 2);
    // Codes for which no line was filled in here give 0.
    EXPECT_EQ(RegieAnzahlAbzugZeilen(kond, "tk"), 0);
    EXPECT_EQ(RegieAnzahlAbzugZeilen(kond, "XX"), 0);
}

}  // namespace

namespace {

TEST_F(RegieRechnungT, DeclarationDriverByMode) {
    int seite = 0, liste = 0;
    // The two callbacks declare nothing themselves, so whatever the log holds comes from the
    // driver.
    const auto s1 = [&](report::Engine&) { ++seite; };
    const auto s2 = [&](report::Engine&) { ++liste; };
    RegieRechnungWerte w;
    w.format = 1;  // the heads are declared in their first form all the same
    RegieDefineAll(ll, 1, s, tab, w, s1, s2);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(liste, 0);
    for (const char* name : {"vRapNr", "vPosNr", "vTabUebTxt", "vAbzTxt", "vTotalRapTxt", "bMWStInklPrinten"})
        EXPECT_FALSE(ll.value(report::DeclKind::Field, name).empty()) << name;
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vRapNr"), "Rap-Nr: ABC");  // the total line's sample is last
    EXPECT_EQ(ll.value(report::DeclKind::Variable, "vRTFSchlusstxt"), "Schlusstext");
    ll.clearLog();
    RegieDefineAll(ll, 2, s, tab, w, s1, s2);
    EXPECT_EQ(liste, 1);
    // In mode 2 the driver leaves all declaring to the list callback.
    EXPECT_TRUE(ll.log().empty());
    RegieDefineAll(ll, 0, s, tab, w, s1, s2);
    // Mode 0 calls neither callback: the counts stay at one each.
    EXPECT_EQ(seite + liste, 2);
}

}  // namespace

namespace {

TEST_F(RegieRechnungT, CarryOverCaptionByTheUsersLanguageKey) {
    s.DruckWaehrung = "CHF";
    // Menu and print language differ on purpose. The menu language picks the settings key, the
    // print language the built-in text used when that key is empty.
    s.MenueSprache = 0;
    s.DruckSprache = 1;
    JoxAppData().WriteString("Voreinst", "Seitenuebertrag-fr", true, "Report");
    RegieFillUebertrag(ll, s);   // the German key is read, empty: the French text
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vTabUebTxt"), "Report de page CHF");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bUebertragPrinten"), "true");
    // Once the key without suffix is filled, its text is printed although the print language is
    // still French.
    JoxAppData().WriteString("Voreinst", "Seitenuebertrag", true, "Übertrag");
    JoxAppData().WriteBool("RegieRechnung", "UebertragS1Weg", true, true);
    s.DruckMenge = 1;
    ll.clearLog();
    RegieFillUebertrag(ll, s);
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vTabUebTxt"), "Übertrag CHF");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bUebertragPrinten"), "false");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bKeinUebertragS1"), "true");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bKeinUebertragFS"), "");
}

}  // namespace

namespace {

// The report heads and total lines follow the document type's DT_PO: type 2 names the report by
// its number alone and closes it with its own caption; other types give number and period.
TEST_F(RegieRechnungT, ReportHeadAndTotalCaptionFollowTheDocumentTypesPo) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(6, "", ""));
    TpSQLitefrm::CreateTable(6);
    // OR REPLACE lets the insert succeed even if the fresh table already holds a row with one of
    // these numbers.
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT OR REPLACE INTO JoxTable (DT_NR, DT_BEZEICHNUNG, DT_PO) VALUES (91, 'Regie PO', 2), (92, 'Regie', 0)"));
    TpSQLitefrm::CloseDataBase();
    posi(42, "1", "Schalung", "Std", 1, 12.5, 12.5);
    // The default is empty, so a missing text would make both sides of a comparison agree on a
    // bare colon. The two ASSERTs on T_2339 and T_2340 rule that out for type 2.
    const auto t = [this](const char* key) { return IniTexte::Text(key, "", s.DruckSprache); };
    struct Fall {
        const char* typ;
        std::string kopf, total;
    };
    // A type without an entry in JoxTable is named like one with DT_PO 0, by number and period.
    const Fall faelle[] = {{"Regie PO", t("T_2339") + ": 42", t("T_2340") + ":"},
                           {"Regie", t("T_284") + ": 42  " + t("T_1367") + ": Mai", t("T_2078") + ":"},
                           {"unbekannt", t("T_284") + ": 42  " + t("T_1367") + ": Mai", t("T_2078") + ":"}};
    ASSERT_FALSE(t("T_2339").empty());
    ASSERT_FALSE(t("T_2340").empty());
    for (const Fall& f : faelle) {
        RegieRechnungWerte w;
        w.rapporte = {"42"};
        w.dokTyp = f.typ;
        // All three cases share one engine; without clearing, front() would return the first
        // case's head again.
        ll.clearLog();
        RegieRechnungDrucken(ll, dok, s, tab, lauf, w);
        const auto koepfe = calls("vRapNr");
        ASSERT_FALSE(koepfe.empty()) << f.typ;
        EXPECT_EQ(koepfe.front(), f.kopf) << f.typ;
        EXPECT_EQ(calls("vFTotalTxt").front(), f.total) << f.typ;
    }
}

}  // namespace
