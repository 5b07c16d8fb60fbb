/*
 * Prints the totals blocks, page variables, footers and texts of a portrait layout into a
 * recording engine and compares what was defined and printed. The fixture fills a condition grid,
 * hands it to the layout object through `tab`, and the tests then read results from the engine's
 * log or ask for the last value of a variable or field. Settings come from the tenant and some
 * texts from its database tables, which a test has to fill before the call that reads them. Since
 * the log keeps growing, a test that prints twice clears it in between wherever earlier rows would
 * disturb the comparison.
 */
#include "printing/DokDruckA4Hoch01.h"

#include <gtest/gtest.h>

#include <map>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "conditions/KondiRaster.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

class DokDruckA4Hoch01 : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        // Builds the grid whose rows the tests fill. The block code passed to PrintTotale picks
        // the rows: TK starts at row 1, TA at 12, TL at 23, TT at 26, and TN reads row 30.
        kondi::Raster_aufbauen(kond, 0, {}, "MWSt");
        tab.kond = &kond;
        // The index is the number of the cost type: index 2 is M, which PositionenQuery binds as
        // KE2. The ten entries match the ten rows of block TK.
        tab.kostenartBuchstaben = {"S", "L", "M", "A", "B", "W", "F", "1", "2", "3"};
        s.DruckWaehrung = "CHF";
        ll.defineSumVariable("@SeitenSumme", "200");
    }
    // Fills a discount, surcharge or cost-type row: column 2 holds the text, 3 the percentage, 4 a
    // flat amount, 7 the base and 8 the resulting amount. The VAT rows are laid out differently,
    // with the base in 4 and the amount in 9, so their tests set the cells directly.
    void zeile(int r, const char* text, const char* p, const char* f, const char* basis, const char* betrag) {
        kond.setCell(2, r, text);
        kond.setCell(3, r, p);
        kond.setCell(4, r, f);
        kond.setCell(7, r, basis);
        kond.setCell(8, r, betrag);
    }
    // Printed rows: text | explanation | base | amount | block sum | total | subtotal label | type.
    std::vector<std::string> zeilen() const {
        std::map<std::string, std::string> f;
        std::vector<std::string> out;
        // Replays the log in order. A field definition overwrites the value in `f`, and a
        // printFields call logged with 0 takes a snapshot, so a field that is not defined again
        // keeps its value from the row before.
        for (const auto& e : ll.log()) {
            if (e.kind == "field") f[e.name] = e.value;
            if (e.kind == "call" && e.name == "printFields" && e.value == "0")
                out.push_back(f["vAbzTxt"] + "|" + f["vAbzErklaerung"] + "|" + f["dAbzBasis"] + "|" + f["dAbzBetrag"] +
                              "|" + f["dAbzTotal"] + "|" + f["dTotal"] + "|" + f["vAbzZwTotal"] + "|" + f["vAbzTyp"]);
        }
        return out;
    }

    RegionalScope regional{".", "'"};
    kondi::TextRaster kond;
    DokDruckTabelle tab;
    DokDruckSchalter s;
    report::RecordingEngine ll;
    // Declared last because it is built from the members above. The tests change `s` and `tab`
    // afterwards and expect the next print to follow.
    LLA4Hoch01 a4{ll, s, tab};
};

TEST_F(DokDruckA4Hoch01, DiscountBlockShowsTheSumOnTheExpectedLastRow) {
    zeile(12, "Rabatt A", "5", "", "200", "10.00");
    zeile(13, "Pauschal", "", "25", "", "25.00");
    zeile(14, "Leer", "", "", "", "");
    zeile(15, "Rabatt C", "1", "", "200", "2.00");
    // Row 14 has neither percentage nor amount and is skipped without being counted. The third
    // printed row is therefore Rabatt C, and it carries 10 + 25 + 2 = 37 as block sum.
    a4.PrintTotale("TA", 3, 0);
    const std::vector<std::string> expected = {
        "Rabatt A|5.00 % von|200|10|0|-10|Zwischentotal CHF|TA",
        "Pauschal|CHF 25.00|0|25|0|-25|Zwischentotal CHF|TA",
        "Rabatt C|1.00 % von|200|2|37|-2|Zwischentotal CHF|TA",
    };
    EXPECT_EQ(zeilen(), expected);

    ll.clearLog();
    a4.PrintTotale("TA", 4, 0);  // fewer rows than expected: no row shows the sum
    // The pattern matches a block sum of 0 followed by the negative total, as in "10|0|-10".
    for (const auto& z : zeilen()) EXPECT_NE(z.find("|0|-"), std::string::npos) << z;
}

TEST_F(DokDruckA4Hoch01, SingleRowRoundingAndSurcharges) {
    tab.runden = true;
    zeile(12, "Rabatt", "6.17", "", "200", "12.34");
    // With rounding on, 12.34 becomes 12.35, the nearest multiple of 0.05. A block of a single row
    // leaves the amount at 0 and shows the value as block sum.
    a4.PrintTotale("TA", 1, 0);
    ASSERT_EQ(zeilen().size(), 1u);
    EXPECT_EQ(zeilen()[0], "Rabatt|6.17 % von|200|0|12.35|-12.35|Zwischentotal CHF|TA");
    ll.clearLog();
    zeile(23, "Zuschlag", "6.17", "", "200", "12.34");
    // The discount in row 12 is still in the grid, yet the first row printed is the surcharge: TL
    // reads its own rows. Its total is positive, where that of a discount is negative.
    a4.PrintTotale("TL", 1, 0);
    EXPECT_EQ(zeilen()[0], "Zuschlag|6.17 % von|200|0|12.35|12.35|Zwischentotal CHF|TL");
}

TEST_F(DokDruckA4Hoch01, RowsWithoutAmount) {
    zeile(1, "Lohn", "", "", "300", "");
    a4.PrintTotale("TK", 1, 0);
    EXPECT_TRUE(zeilen().empty());
    set("Doku", "KERab0ProzPrinten", "1");
    // With the setting on, rows without an amount are printed too, including the nine that were
    // never filled. The log needs no clearing, as the first call printed nothing.
    a4.PrintTotale("TK", 1, 0);
    EXPECT_EQ(zeilen().size(), 10u);  // every cost-type row
}

TEST_F(DokDruckA4Hoch01, VatRowsWithClassLettersAndClassC) {
    s.MwstMehrere = true;
    kond.setCell(3, 26, "8.1");
    kond.setCell(4, 26, "1000");
    kond.setCell(9, 26, "81.00");
    kond.setCell(3, 27, "2.6");
    kond.setCell(4, 27, "");
    kond.setCell(3, 28, "0");
    kond.setCell(4, 28, "300");
    // Row 27 has a rate but no base and is left out, yet row 28 keeps its letter C. Its rate of 0
    // does not suppress it, because it has a base of 300. The last printed row carries the block
    // sum, 81 + 0 = 81.
    a4.PrintTotale("TT", 0, 0);
    const std::vector<std::string> expected = {
        "MWSt A)|8.10 % von|1000|81|0|81|Total CHF|TT",
        "MWSt C)|0.00 % von|300|0|81|0|Total CHF|TT",
    };
    EXPECT_EQ(zeilen(), expected);
    EXPECT_EQ(get("Voreinst", "MWStTxtMwstZeile"), "MWSt");
}

TEST_F(DokDruckA4Hoch01, LastBlockAndVatExplanation) {
    tab.mwstInklusive = true;
    zeile(30, "Anzahlung", "", "500", "", "500.00");
    s.DruckKleinschrift = 1;
    // The last argument marks the closing block: the type becomes TIb and the underline is
    // switched on. Small print lowers the label to "total chf" but leaves the text from the grid
    // as it is.
    a4.PrintTotale("TN", 1, 1);
    ASSERT_EQ(zeilen().size(), 1u);
    EXPECT_EQ(zeilen()[0], "Anzahlung|CHF 500.00|0|0|500|-500|total chf|TIb");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "bUnterStrichPrinten"), "true");

    ll.clearLog();
    s.DruckKleinschrift = 0;
    set("Voreinst", "MWStTxtTotInkl", "MWST");
    kond.setCell(3, 26, "8.1");
    kond.setCell(4, 26, "1000");
    // The amount is in brackets because the tax is already contained in the 1000: 1000 × 8.1 /
    // 108.1 = 74.93. The print drops the brackets and shows the net value, 1000 − 74.93 = 925.07.
    kond.setCell(9, 26, "(74.93)");
    a4.PrintTotale("TITxt", 1, 0);
    std::vector<std::string> rows;
    std::map<std::string, std::string> f;
    for (const auto& e : ll.log()) {
        if (e.kind == "field") f[e.name] = e.value;
        // Unlike zeilen(), this takes the printFields calls whatever value was logged with them.
        if (e.kind == "call" && e.name == "printFields")
            rows.push_back(f["vMWStInklTxtBez"] + "|" + f["vMWStInklTxtSatz"] + "|" + f["vMWStInklTxtBetrag"]);
    }
    ASSERT_EQ(rows.size(), 4u);  // the head and every VAT row, filled or not
    EXPECT_EQ(rows[0], "Im Betrag enthalten: MWST|MWST-Satz|MWSTBetrag");
    EXPECT_EQ(rows[1], "CHF 925.07|8.10 %|CHF 74.93");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vAbzTyp"), "TI");
}

TEST_F(DokDruckA4Hoch01, CostTypeDiscountMarkers) {
    // Grid row r belongs to cost type r − 1. Amounts in rows 2 and 4 thus mark the types 1 and 3,
    // whose letters L and A form the marker "LA".
    kond.setCell(8, 2, "5.00");
    kond.setCell(8, 4, "1.00");
    EXPECT_EQ(a4.KERabattWert("TK1"), 1);
    EXPECT_EQ(a4.KERabattWert("TK0"), 0);
    EXPECT_EQ(a4.KERabattKennung(), "LA");
    a4.DefineMwstInkl();
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vMWStInklTxtSatz"), "MWSt-Satz");
}

}  // namespace

namespace {

TEST_F(DokDruckA4Hoch01, PositionsQueryBindsItsValues) {
    // 1023 has all ten bits set, one for each cost type, so no filter on KETYP is added.
    auto q = a4.PositionenQuery(17, 1023, false);
    EXPECT_EQ(q.sql, "SELECT * FROM JoxPosi WHERE RAPNR = :RAPNR ORDER BY PKEY");
    EXPECT_EQ(q.rapnr, 17);
    EXPECT_TRUE(q.buchstaben.empty());

    tab.kostenartBuchstaben[0] = "O'";
    // 5 is 4 + 1, so bits 2 and 0 select the types M and O', listed from the highest bit down. The
    // letters travel as bound values, so the apostrophe in O' never reaches the SQL text.
    q = a4.PositionenQuery(17, 5, true);
    EXPECT_EQ(q.sql, "SELECT * FROM JoxPosi WHERE RAPNR = :RAPNR AND (KETYP = :KE2 OR KETYP = :KE0) ORDER BY POSNR, SPNR");
    const std::vector<std::pair<std::string, std::string>> expected = {{"KE2", "M"}, {"KE0", "O'"}};
    EXPECT_EQ(q.buchstaben, expected);
}

TEST_F(DokDruckA4Hoch01, VatLineShift) {
    const auto orte = [&](const char* d, const char* g, const char* z, const char* ab, const char* m) {
        set("RegieRechnung", "DebiY", d);
        set("RegieRechnung", "GehtanY", g);
        set("RegieRechnung", "ZKY", z);
        set("RegieRechnung", "AbsenderY", ab);
        set("RegieRechnung", "MwstY", m);
    };
    orte("60", "60", "100", "100", "140");
    // The shift is the distance from the debtor's place to the "zK" place, 100 − 60 = 40 here and
    // 80 − 60 = 20 in the last case. It is 0 when called with 3, or when the VAT line, at 50,
    // already lies above the blocks.
    EXPECT_EQ(a4.MwstVersatzY(2), 40);
    EXPECT_EQ(a4.MwstVersatzY(3), 0);
    orte("60", "60", "100", "100", "50");
    EXPECT_EQ(a4.MwstVersatzY(2), 0);
    orte("60", "90", "80", "50", "140");
    EXPECT_EQ(a4.MwstVersatzY(1), 20);  // the "zK" place decides, not "Geht an"
}

TEST_F(DokDruckA4Hoch01, FootersOfTheLetterheadInUse) {
    EXPECT_EQ(a4.FusszeileS1PosY().y, 0);  // no letterhead yet: section Fusszeile200
    set("Fusszeile200", "oben", "260");
    EXPECT_EQ(a4.FusszeileS1PosY().y, 260);
    set("Briefkopf", "Lastdruck", "3");
    set("Fusszeile203", "oben", "275");
    set("Fusszeile203", "folgende Seiten", "1");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(16, "", ""));
    TpSQLitefrm::CreateTable(16);
    auto& q = TpSQLitefrm::query();
    q.clear();
    q.add("INSERT INTO XY_JoxRudud (NR1, TEXT) VALUES ('203', 'Fusszeile drei')");
    ASSERT_TRUE(q.execSql());
    // The connection is shared through static functions, so the table is written and closed before
    // the fill functions need it.
    TpSQLitefrm::CloseDataBase();

    // Letterhead 3 selects section Fusszeile203 and the text stored under number 203. The first
    // page's footer is still off here, while "folgende Seiten" turns on the one for the pages that
    // follow.
    a4.FillFusszeileS1();
    a4.FillFusszeileFS();
    auto v = [&](const char* n) { return ll.value(report::DeclKind::Variable, n); };
    EXPECT_EQ(v("iFusszeilePosY"), "275");
    EXPECT_EQ(v("bFusszeileEin"), "false");
    EXPECT_EQ(v("bFusszeile2Ein"), "true");
    EXPECT_NE(v("vRTFFusszeile").find("Fusszeile drei"), std::string::npos);
    EXPECT_EQ(v("vRTFFusszeile"), v("vRTFFusszeile2"));
    s.DruckFusszeilen = true;
    EXPECT_TRUE(a4.FusszeileS1PosY().printed);
}

TEST_F(DokDruckA4Hoch01, TotalOfAllReportsPreTextAndWatermark) {
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(6, "", ""));
    TpSQLitefrm::CreateTable(6);
    auto& q = TpSQLitefrm::query();
    q.clear();
    q.add("INSERT INTO JoxTable (DT_BEZEICHNUNG, DT_PO) VALUES ('Regierechnung', 2)");
    ASSERT_TRUE(q.execSql());
    TpSQLitefrm::CloseDataBase();
    // The label depends on the stored document type: Regierechnung has a row with DT_PO 2, while
    // Offerte has no row and gets the other wording.
    a4.FillTotAllerRap("Regierechnung");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vFTotalAllerRapTxt"), "Total aller Rapporte");
    a4.FillTotAllerRap("Offerte");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vFTotalAllerRapTxt"), "Total Regiearbeiten");

    a4.VortextRtf("Wie besprochen", {"12", "13"});
    const std::string rtf = ll.value(report::DeclKind::Variable, "vRTFVortxt");
    EXPECT_NE(rtf.find("Wie besprochen"), std::string::npos);
    EXPECT_NE(rtf.find("Nr.:\\tab 12\\tab 13"), std::string::npos) << rtf;

    // The position passed in comes back unchanged, and the line break CR LF is reduced to the
    // single CR used in the layout's texts.
    EXPECT_EQ(a4.FillTitelErgS1("Eins\r\nZwei", 42), 42);
    EXPECT_EQ(ll.value(report::DeclKind::Variable, "vTitelErgS1"), "Eins\rZwei");
    EXPECT_EQ(ll.value(report::DeclKind::Variable, "iTitelErgAbstTitel"), "3");

    ll.clearLog();
    a4.DefineWasserzeichen();
    // Joining the whole log checks the names, the values and their order at once, and also that
    // nothing else is defined.
    std::string alle;
    for (const auto& e : ll.log()) alle += e.name + "=" + e.value + " ";
    EXPECT_EQ(alle, "bWasserZeichen1Orig=false bWasserZeichen1Kopie=false bWasserZeiOrig=false "
                    "bWasserZeiKopie=false vWasserZeiOrig= vWasserZeiKopie= ");
    set("WasserZeichen1", "druckenKopie", "1");
    set("WasserZeichen", "TextOrig", "ORIGINAL");
    a4.DefineWasserzeichen();
    EXPECT_EQ(ll.value(report::DeclKind::Variable, "bWasserZeichen1Kopie"), "true");
    EXPECT_EQ(ll.value(report::DeclKind::Variable, "vWasserZeiOrig"), "ORIGINAL");
}

}  // namespace

namespace {

TEST_F(DokDruckA4Hoch01, ListPageOfTheSummary) {
    a4.DefineListenSeite("", "D-17", "Eins\r\nZwei", "{\\rtf1 Eins}", "Meier");
    auto v = [&](const char* n) { return ll.value(report::DeclKind::Variable, n); };
    EXPECT_EQ(v("iA4Breite"), "210");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "iA4Breite"), "210");
    EXPECT_EQ(v("iSeiRaLi1"), "0");
    EXPECT_EQ(v("bLinieKopfS1weg"), "true");
    EXPECT_EQ(v("bLinieKopfFSweg"), "true");
    EXPECT_EQ(v("bLogS1Ein"), "false");
    // The first argument is empty, so the second number is used; further down R-5 takes precedence
    // over D-17.
    EXPECT_EQ(v("vErgZuRech"), "Ergänzung zu Rechnung: D-17");
    EXPECT_EQ(v("vTitelErgS1"), "Eins\rZwei");
    // ": Meier" has seven characters, so just the end of the text is compared.
    EXPECT_EQ(v("vRechGruppe").substr(v("vRechGruppe").size() - 7), ": Meier");
    EXPECT_EQ(v("iTrickPeriode"), "160");
    EXPECT_EQ(ll.value(report::DeclKind::Field, "vGrpKopfSpalteC"), "C");

    set("Liste", "LiniewegS1", "1");
    set("Titelerg Font", "Schriftgrad Fett", "2");
    set("Titel Font", "Schriftgrad Unterstrichen", "1");
    // LiniewegS1 = 1 turns the variable to false, the reverse of the unset case above. Bold for
    // the title supplement reaches bFontTitErgFett but not bTitelErgSchrFett, and underlining the
    // title does not make it italic.
    a4.DefineListenSeite("R-5", "D-17", "", "", "");
    EXPECT_EQ(v("bLinieKopfS1weg"), "false");
    EXPECT_EQ(v("bFontTitErgFett"), "true");
    EXPECT_EQ(v("bTitelErgSchrFett"), "false");
    EXPECT_EQ(v("bSchriftTitKursiv"), "false");
    EXPECT_EQ(v("vErgZuRech"), "Ergänzung zu Rechnung: R-5");
}

TEST_F(DokDruckA4Hoch01, MarkerObjectsAndPositionFonts) {
    using report::Notification;
    // Object edges arrive in tenths of the layout's unit: 1555 gives 155.5, and a top edge of 420
    // gives 42. The object's name decides which variable is set.
    a4.DefineTrickLinie(Notification::object("pTrickLinie", 0, 0, 0, 1555, 1));
    a4.DefineTrickLinie(Notification::object("pBTricklinieTab", 0, 0, 0, 900, 1));
    auto v = [&](const char* n) { return ll.value(report::DeclKind::Variable, n); };
    EXPECT_EQ(v("iTrickPeriode"), "155.5");
    EXPECT_EQ(v("iTrickUntenTab"), "");  // top edge 0: untouched
    a4.DefineTrickLinie(Notification::object("pBTricklinieTab", 0, 420, 0, 900, 1));
    EXPECT_EQ(v("iTrickUntenTab"), "42");
    a4.DefineTrickLinie(Notification::object("pVorTxt", 0, 0, 0, 610, 1));
    EXPECT_EQ(v("iTrickAbsVorTxt"), "61");

    set("PosTitel Font", "Schriftart", "Arial");
    set("PosTitel Font", "Grad", "11");
    set("PosTitel Font", "Schriftgrad Fett", "1");
    const std::string rtf = a4.PosTitelFont("Titel 1");
    EXPECT_NE(rtf.find("Arial"), std::string::npos);
    // RTF counts font sizes in half points, so 11 points are written as 22.
    EXPECT_NE(rtf.find("\\fs22"), std::string::npos);
    EXPECT_NE(rtf.find("\\b"), std::string::npos);
    // Position texts have their own font settings, so the bold of the titles must not show here.
    // The blank in the pattern keeps longer control words such as \blue from matching.
    EXPECT_EQ(a4.PosiFont("Text").find("\\b "), std::string::npos);
}

}  // namespace
