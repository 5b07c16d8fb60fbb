/*
 * Fills a position grid row by row, has the print code turn a row into declared fields, and checks
 * those fields together with the running totals. The fixture joins the grid, the condition raster,
 * the print switches, the state of the run and a recording engine. Printing a row changes more
 * than the engine: it adds to the run's total and can rewrite the row's case code in the grid.
 * Tests therefore write the row again or reset the run wherever an earlier call would otherwise
 * show through. Much of the checking is done with tables of cases, each holding a row and its
 * expected texts.
 */
#include "printing/DokDruckPosition.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "RegionalScope.h"
#include "conditions/KondiRaster.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

// One grid row. The defaults make an article of 2 x 10.00, and a braced list replaces members from
// the front, so {} is that article and {"Stk", "3"} changes the quantity to 3.
struct Zeile {
    const char* meh = "Stk";
    const char* menge = "2";
    const char* preis = "10";
    const char* total = "";
    const char* fall = "";
    const char* rabatt = "";
    const char* text = "Schalung";
};

class DokDruckPosition : public DokDruckTenant {
protected:
    void SetUp() override {
        DokDruckTenant::SetUp();
        // The table holds pointers to the fixture's own rasters, so a cell changed in a test is
        // seen by the next fill.
        tab.posi = &grid;
        tab.kond = &kond;
    }
    // Overwrites the same eight columns each time, which makes row 1 reusable from case to case.
    // Other columns and the cell comments keep what an earlier call put there.
    void zeile(int row, const Zeile& z) {
        grid.setCell(posi::cPosNr, row, std::to_string(row));
        grid.setCell(posi::cMeh, row, z.meh);
        grid.setCell(posi::cMenge, row, z.menge);
        grid.setCell(posi::cPreis, row, z.preis);
        grid.setCell(posi::cTotal, row, z.total);
        grid.setCell(posi::cFall, row, z.fall);
        grid.setCell(posi::cRabatt, row, z.rabatt);
        grid.setCell(posi::cText, row, z.text);
    }
    // Clears the log first, so the checks see this call's declarations alone. The switches and the
    // run state are kept, and lauf goes on adding up until a test resets it.
    int fill(int row) {
        ll.clearLog();
        return Devis_FillPosition(ll, row, s, tab, lauf);
    }
    std::string f(const std::string& name) const { return ll.value(report::DeclKind::Field, name); }
    std::string v(const std::string& name) const { return ll.value(report::DeclKind::Variable, name); }
    // Tells a name that was not declared at all from one declared with an empty value.
    bool declared(const std::string& name) const {
        for (const auto& e : ll.log())
            if (e.name == name) return true;
        return false;
    }

    // Decimal point and apostrophe for thousands, on which the expected texts rely. As the first
    // of these members it is set up before the rasters and goes after them.
    RegionalScope regional{".", "'"};
    posi::PosiRaster grid{10};
    kondi::TextRaster kond{40};
    DokDruckTabelle tab;
    DokDruckSchalter s;
    DokDruckLauf lauf;
    report::RecordingEngine ll;
};

// dTotZeile is the row's amount as an unformatted number ("20" beside "20.00"), laufend the run's
// total afterwards, and fallDanach the case code the grid holds once the row has been printed.
struct RowCase {
    const char* name;
    Zeile zeile;
    bool runden;
    int result;
    const char* menge;
    const char* preis;
    const char* total;
    const char* dTotZeile;
    double laufend;
    const char* fallDanach;
};

TEST_F(DokDruckPosition, RowsByCaseCode) {
    // Some rows print one amount and count another: "(50.00)" under 4722 and the subtotal's 100.00
    // both add 0. The row with discount factor 10 prints 4 x 25 = 100.00 although its stored total
    // is 90; the missing 10 is the business of the discount line. With runden on, 10.02 becomes
    // 10.00, without it 10.024 becomes 10.02.
    const RowCase cases[] = {
        {"article", {}, false, 0, "2.00", "10.00", "20.00", "20", 20, ""},
        {"rounded to 0.05", {"Stk", "1", "10.02"}, true, 0, "1.00", "10.02", "10.00", "10", 10, ""},
        {"rounded to 0.01", {"Stk", "1", "10.024"}, false, 0, "1.00", "10.02", "10.02", "10.02", 10.02, ""},
        {"quantity from above", {"Stk", "per", "10"}, false, 0, "per", "10.00", "", "0", 0, "4711"},
        {"4711 overwritten", {"Stk", "3", "10", "", "4711"}, false, 0, "3.00", "10.00", "30.00", "30", 30, ""},
        {"bracketed total", {"Stk", "5", "10", "50", "4722"}, false, 0, "5.00", "10.00", "(50.00)", "0", 0, "4722"},
        {"text row", {"", "", ""}, false, 0, " ", "", "", "0", 0, ""},
        {"level-1 subtotal", {"Z*", "", "", "100", "888"}, false, 0, "", "", "100.00", "0", 0, "777"},
        {"subtotal code without marker", {"Stk", "1", "7", "", "888"}, false, 0, "1.00", "7.00", "7.00", "7", 7, ""},
        {"discount factor", {"Stk", "4", "25", "90", "", "10"}, false, 0, "4.00", "25.00", "100.00", "100", 100, ""},
        {"page break", {"Stk", "1", "1", "", "", "", "a::::b"}, false, 1, "", "", "", "0", 0, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh run for each case, so laufend is the amount of this row and not a sum over the
        // table.
        lauf = {};
        tab.runden = c.runden;
        zeile(1, c.zeile);
        EXPECT_EQ(fill(1), c.result);
        EXPECT_EQ(f("Menge"), c.menge);
        EXPECT_EQ(f("Preis"), c.preis);
        EXPECT_EQ(f("Total"), c.total);
        // The page break returns 1 and declares no amount worth comparing, so dTotZeile is checked
        // for result 0 alone.
        if (c.result == 0) {
            EXPECT_EQ(f("dTotZeile"), c.dTotZeile);
        }
        EXPECT_DOUBLE_EQ(lauf.LaufendesTotal, c.laufend);
        // Printing writes back to the grid: 888 becomes 777 for a subtotal, and a text with the
        // page break mark gets 1000.
        EXPECT_EQ(grid.cell(posi::cFall, 1), c.fallDanach);
    }
}

TEST_F(DokDruckPosition, SubtotalIsBoldWithALineAndSpacing) {
    zeile(1, {"Z*", "", "", "100", "888"});
    EXPECT_EQ(fill(1), 0);
    EXPECT_EQ(f("bPreisfett"), "true");
    EXPECT_EQ(f("bUeberstrich"), "true");
    EXPECT_EQ(f("dPosiAbstand"), "1.5");
    EXPECT_EQ(f("Eh"), "");
    // With quantities only no subtotal is printed: nothing after the alignment is declared.
    s.DruckMenge = 1;
    zeile(2, {"Z**", "", "", "100", "777"});
    EXPECT_EQ(fill(2), 0);
    EXPECT_FALSE(declared("dPosiAbstand"));
    EXPECT_FALSE(declared("Total"));
    EXPECT_EQ(fill(1), 0);  // "888" is "777" after its first print
    EXPECT_FALSE(declared("Total"));
}

struct OptionCase {
    const char* name;
    // A pointer to member, so that the table can name the switch it turns on.
    int DokDruckSchalter::*option;
    bool zwischentotal;
    int result;
    const char* eh;
    const char* menge;
    const char* preis;
    const char* total;
    const char* druckart;
};

// The eleven print options, on an article row (2 x 10.00) and on a subtotal (100.00).
TEST_F(DokDruckPosition, PrintOptions) {
    const OptionCase cases[] = {
        {"quantities only", &DokDruckSchalter::DruckMenge, false, 0, "Stk", "2.00", "", "", "2"},
        {"prices by hand", &DokDruckSchalter::DruckPreisManuell, false, 0, "Stk", "2.00", "..........", "..........", "1"},
        {"prices by hand, subtotal", &DokDruckSchalter::DruckPreisManuell, true, 0, "", "", "", "..........", "1"},
        {"quantities by hand", &DokDruckSchalter::DruckMengeManuell, false, 0, "Stk", "..........", "10.00", "..........", "1"},
        {"quantities by hand, subtotal", &DokDruckSchalter::DruckMengeManuell, true, 0, "", "", "", "..........", "1"},
        {"zero prices blank", &DokDruckSchalter::Druck0erPreise, false, 0, "Stk", "2.00", "10.00", "20.00", "0"},
        {"texts and totals", &DokDruckSchalter::DruckTotalText, false, 0, " ", "", "", "20.00", "0"},
        {"no prices", &DokDruckSchalter::DruckPreisePosweg, false, 0, "Stk", "2.00", "", "", "2"},
        {"no prices, subtotal", &DokDruckSchalter::DruckPreisePosweg, true, 0, "", "", "", "100.00", "0"},
        {"no prices and quantities", &DokDruckSchalter::DruckPreMenWeg, false, 0, "", "", "", "", "2"},
        {"no prices and quantities, subtotal", &DokDruckSchalter::DruckPreMenWeg, true, 0, "pauschal", "", "", "100.00", "0"},
        {"quantities and prices", &DokDruckSchalter::DruckMengePreis, false, 0, "Stk", "2.00", "10.00", "", "0"},
        {"quantities and prices, subtotal", &DokDruckSchalter::DruckMengePreis, true, 99, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s = {};
        // s was cleared just before, so exactly one option is on in each case.
        s.*c.option = 1;
        lauf = {};
        zeile(1, c.zwischentotal ? Zeile{"Z*", "", "", "100", "888"} : Zeile{});
        EXPECT_EQ(fill(1), c.result);
        // A row answered with 99 is left out of the print, so the empty texts in its table line
        // are not compared.
        if (c.result != 0) continue;
        EXPECT_EQ(f("Eh"), c.eh);
        EXPECT_EQ(f("Menge"), c.menge);
        EXPECT_EQ(f("Preis"), c.preis);
        EXPECT_EQ(f("Total"), c.total);
        EXPECT_EQ(f("iDruckart"), c.druckart);
    }
    // Zero prices and quantities left blank.
    s = {};
    s.Druck0erPreise = 1;
    zeile(1, {"Stk", "0", "0", ""});
    fill(1);
    EXPECT_EQ(f("Menge"), "");
    // A blanked price is a single space, while quantity and total are empty strings.
    EXPECT_EQ(f("Preis"), " ");
    EXPECT_EQ(f("Total"), "");
    // A bracketed row by hand; without the carry-over the kind is 2 for this row only.
    s = {};
    s.DruckPreisManuell = 1;
    s.OhneUebertrag = 1;
    zeile(1, {"Stk", "5", "10", "50", "4722"});
    fill(1);
    EXPECT_EQ(f("Total"), "(..........)");
    EXPECT_EQ(f("iDruckart"), "2");
    EXPECT_EQ(f("bKeindtotalUebertrag"), "true");
    EXPECT_EQ(lauf.DruckArt, 1);
}

TEST_F(DokDruckPosition, CoverSheetWithAndWithoutAChoice) {
    s.DruckDeckblatt = true;
    zeile(1, {"Z*", "", "", "100", "888"});
    zeile(2, {"Z*", "", "", "250", "888"});
    zeile(3, {});
    // Printing the first row sets DeckblattOhneAuswahl, and the second subtotal is then turned
    // away with 99.
    EXPECT_EQ(fill(1), 0);  // no choice: the first row reached, at amount 0
    EXPECT_TRUE(lauf.DeckblattOhneAuswahl);
    EXPECT_DOUBLE_EQ(lauf.LaufendesTotal, 0);
    EXPECT_EQ(fill(2), 99);

    lauf = {};
    // The choice is a list of row numbers framed by tabs. Row 2 is on it, so rows 1 and 3 give 99,
    // and the chosen row counts with its full 250 instead of 0.
    lauf.DeckblattZeilen = "\t2\t";
    EXPECT_EQ(fill(1), 99);
    EXPECT_EQ(fill(3), 99);
    EXPECT_EQ(fill(2), 0);
    EXPECT_EQ(f("bUeberstrich"), "false");
    EXPECT_DOUBLE_EQ(lauf.LaufendesTotal, 250);
}

TEST_F(DokDruckPosition, PictureRowsTakeTheColumnWidthWhenNarrow) {
    zeile(1, {"", "", "", "", "666"});
    // Path and width are read from the comments of two cells, not from their text. A width of 5 is
    // replaced by 80, one of 120 is kept.
    grid.at(posi::cKeTyp, 1).kommentar = "c:\\Bilder\\plan.png";
    grid.at(posi::cSpNr, 1).kommentar = "5";
    fill(1);
    EXPECT_EQ(f("bPrintPic"), "true");
    EXPECT_EQ(f("vPicture"), "c:\\Bilder\\plan.png");
    EXPECT_EQ(f("iBreiteBild"), "80");
    grid.at(posi::cSpNr, 1).kommentar = "120";
    fill(1);
    EXPECT_EQ(f("iBreiteBild"), "120");
}

TEST_F(DokDruckPosition, VatClassMarkerOnlyWithSeveralRates) {
    // Cells are addressed column first: the marker "TT" stands in column 1 of row 20 and the rates
    // in column 4 of the rows below it.
    kond.setCell(1, 20, "TT");
    kond.setCell(4, 21, "8.1");
    kond.setCell(4, 22, "2.6");
    zeile(1, {});
    grid.setCell(posi::cMwst, 1, "B");
    s.MwstMehrere = true;
    fill(1);
    EXPECT_EQ(v("vR"), "");  // MWST_A_anzeigen off
    set("MWST_A_anzeigen", "aktiv", "1");
    lauf = {};  // the next print reads the changed setting
    fill(1);
    EXPECT_EQ(v("vR"), "B");
    // Emptying the second rate leaves one, and then vR is not declared at all, which differs from
    // the empty value declared while the setting was off.
    kond.setCell(4, 22, "");
    fill(1);
    EXPECT_FALSE(declared("vR"));  // one rate filled: the marker keeps its value
}

TEST_F(DokDruckPosition, PlainTextDescriptionLosesItsLineBreakAndBrokenUmlaut) {
    // The four bytes are an "ü" encoded twice: its UTF-8 bytes C3 BC were each taken for a
    // character and encoded again as C3 83 and C2 BC. The two line breaks at the end must go as
    // well.
    zeile(1, {"Stk", "1", "1", "", "", "", "Gr\xC3\x83\xC2\xBCnbeton\r\n\r\n"});
    fill(1);
    EXPECT_EQ(f("Bezeichnung"), "Grünbeton");
    EXPECT_EQ(f("PosNr"), " 1");
}

struct TitleCase {
    const char* name;
    const char* meh;
    bool titelNr, posNr;
    const char* posNrField;
    const char* eh;
    const char* menge;
    const char* total;
    double laufend;
};

// A title, marked as the grid marks it or by its unit word, prints its text alone and adds
// nothing; its number follows the title box, the numbers of the other rows the position box.
TEST_F(DokDruckPosition, TitlesAndPositionNumbers) {
    const TitleCase cases[] = {
        {"main title", "T*", false, false, "", "", "", "", 0},
        {"main title with its number", "T*", true, false, " 1", "", "", "", 0},
        {"title of level 3", "T***", true, false, " 1", "", "", "", 0},
        {"title in small letters", "t**", false, true, "", "", "", "", 0},
        {"title by its unit word", "Titel", true, false, " 1", "", "", "", 0},
        {"article with its number", "Stk", true, false, " 1", "Stk", "2.00", "20.00", 20},
        {"article without its number when only subtitles keep theirs", "Stk", false, true, "", "Stk", "2.00", "20.00", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lauf = {};
        s.DruckTitelNr = c.titelNr;
        // In the two article cases the number appears with DruckPosNr off and is gone with it on.
        s.DruckPosNr = c.posNr;
        // Replaces the unit alone, so a title row still carries quantity 2 and price 10. The empty
        // fields and the total of 0 show that these are ignored, not that they were missing.
        zeile(1, {c.meh});
        EXPECT_EQ(fill(1), 0);
        EXPECT_EQ(f("PosNr"), c.posNrField);
        EXPECT_EQ(f("Eh"), c.eh);
        EXPECT_EQ(f("Menge"), c.menge);
        // The table has no price column; a price is expected exactly where a total is.
        EXPECT_EQ(f("Preis").empty(), std::string(c.total).empty());
        EXPECT_EQ(f("Total"), c.total);
        EXPECT_DOUBLE_EQ(lauf.LaufendesTotal, c.laufend);
    }
}

struct RabattCase {
    const char* vorlage;
    const char* faktor;
    const char* text;
};

TEST_F(DokDruckPosition, DiscountAndSurchargeLines) {
    // The first x of the template, small or capital, gives way to the percentage, and a second one
    // stays: "x und x" with 5 gives "5% und x". A surcharge has a negative factor but prints
    // without the sign, -2.5 as 2.50%.
    const RabattCase texte[] = {{"Rabatt x", "10", "Rabatt 10%"}, {"Zuschlag X", "-2.5", "Zuschlag 2.50%"},
                                {"x und x", "5", "5% und x"}};
    for (const auto& c : texte) {
        set("Voreinst", "RabattPosTxt", c.vorlage);
        set("Voreinst", "ZuschlagPosTxt", c.vorlage);
        zeile(1, {"Stk", "4", "25", "90", "", c.faktor});
        lauf = {};
        ll.clearLog();
        EXPECT_EQ(Devis_FillRabattPosition(ll, 1, s, tab, lauf), 0);
        const std::string rtf = f("Bezeichnung");
        // The description is RTF, so the text is searched for within it rather than compared as a
        // whole.
        EXPECT_NE(rtf.find(c.text), std::string::npos) << rtf;
    }
    EXPECT_EQ(f("Menge"), "1.00");
    // The amount is the stored total less quantity times price, 90 - 100 = -10, and not worked out
    // from the percentage: the last case has factor 5 and still gives -10.
    EXPECT_EQ(f("Preis"), "-10.00");
    EXPECT_EQ(f("Total"), "-10.00");
    EXPECT_EQ(f("dTotZeile"), "-10");
    EXPECT_DOUBLE_EQ(lauf.LaufendesTotal, -10);

    tab.runden = true;  // 3 x 11.11 = 33.33 becomes 33.35 before the difference
    zeile(1, {"Stk", "3", "11.11", "30", "", "10"});
    lauf = {};
    Devis_FillRabattPosition(ll, 1, s, tab, lauf);
    EXPECT_DOUBLE_EQ(lauf.ZeilenTotal, -3.35);

    s.DruckPreisManuell = 1;
    ll.clearLog();
    Devis_FillRabattPosition(ll, 1, s, tab, lauf);
    EXPECT_EQ(f("Preis"), "..........");
    EXPECT_EQ(f("iDruckart"), "1");
    s.OhneUebertrag = 1;
    // The log was not cleared here and still holds the kind 1 of the call before, so the check
    // relies on value returning the latest declaration.
    Devis_FillRabattPosition(ll, 1, s, tab, lauf);
    EXPECT_EQ(f("iDruckart"), "2");

    s = {};
    s.DruckDeckblatt = true;
    ll.clearLog();
    // On the cover sheet an article's discount line is left out with 99 and declares no total,
    // while that of the subtotal row below is printed.
    EXPECT_EQ(Devis_FillRabattPosition(ll, 1, s, tab, lauf), 99);
    EXPECT_FALSE(declared("Total"));
    zeile(2, {"Z*", "", "", "100", "777", "10"});
    EXPECT_EQ(Devis_FillRabattPosition(ll, 2, s, tab, lauf), 0);
    EXPECT_EQ(f("iSteuerung"), "17");
}

TEST_F(DokDruckPosition, LastPositionLeavesTrailingEmptyRowsOut) {
    zeile(1, {});
    zeile(2, {});
    // An RTF shell without text counts as empty, so these rows do not extend the list.
    for (int r = 3; r < 10; ++r) grid.setCell(posi::cText, r, "{\\rtf1 }");
    // The result is one past the last row in use: rows 1 and 2 are filled, which gives 3. A mark
    // in row 6 moves it to 7 and a case code in row 8 to 9, even though the texts there are empty.
    EXPECT_EQ(Devis_LetztePosition(grid), 3);
    grid.setCell(posi::cMark, 6, ".");
    EXPECT_EQ(Devis_LetztePosition(grid), 7);
    grid.setCell(posi::cFall, 8, "1000");
    EXPECT_EQ(Devis_LetztePosition(grid), 9);
}

TEST_F(DokDruckPosition, CountOfDiscountRows) {
    // Column 1 holds the row's marker and column 8 its figure. K1 has no figure and is not
    // counted, so "TK" gives 1; no marker here begins with L, so "TL" gives 0.
    kond.setCell(1, 1, "K0");
    kond.setCell(8, 1, "12.00");
    kond.setCell(1, 2, "K1");
    kond.setCell(1, 11, "AT");
    kond.setCell(1, 12, "A1");
    kond.setCell(8, 12, "5.00");
    kond.setCell(1, 13, "A2");
    kond.setCell(8, 13, "0.00");
    EXPECT_EQ(Devis_AnzahlKERabatt(kond, "TK"), 1);
    EXPECT_EQ(Devis_AnzahlKERabatt(kond, "TA"), 2);
    EXPECT_EQ(Devis_AnzahlKERabatt(kond, "TL"), 0);
    set("Doku", "KERab0ProzPrinten", "1");
    EXPECT_EQ(Devis_AnzahlKERabatt(kond, "TK"), 0);  // no cost-type discount total
}

// The row spacing and the quantity format are the settings' at the job's start: a print after a
// change shows the changed ones.
TEST_F(DokDruckPosition, AChangedSpacingOrQuantityFormatShowsOnTheNextPrint) {
    zeile(1, {});
    EXPECT_EQ(fill(1), 0);
    EXPECT_EQ(f("dPosiAbstand"), "1.5");
    EXPECT_EQ(f("Menge"), "2.00");
    JoxAppData().WriteFloat("Positionen", "PosAbstand", true, 3.0f);
    JoxAppData().WriteFloat("Voreinst", "NK3", true, 1.0f);
    // A new run stands for the next print, which is when the changed spacing and number of
    // decimals are picked up.
    lauf = {};
    EXPECT_EQ(fill(1), 0);
    EXPECT_EQ(f("dPosiAbstand"), "3");
    EXPECT_EQ(f("Menge"), "2.000");
}

// One run printed in German and then in French takes the French texts for the French rows.
TEST_F(DokDruckPosition, TheRowTextsFollowTheLanguageOfThePrint) {
    s.DruckPreMenWeg = 1;
    const struct { int sprache; const char* eh; } cases[] = {{0, "pauschal"}, {1, "forfait"}, {2, "forfettario"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eh);
        // lauf is not reset between the languages, so a text kept from the German pass would show
        // up here as a wrong unit.
        s.DruckSprache = c.sprache;
        // The row is written anew because printing turns its 888 into 777.
        zeile(1, {"Z*", "", "", "100", "888"});
        EXPECT_EQ(fill(1), 0);
        EXPECT_EQ(f("Eh"), c.eh);
    }
}

// With the tab stops switched on, the description carries the six stops of the settings, which
// are points, as the twips of the RTF; switched off or never set, the text stays as it was.
TEST_F(DokDruckPosition, TheSixTabStopsOfTheSettingsGoIntoTheDescription) {
    Zeile z;
    z.text = "Wand\tgrundieren\t2x";
    zeile(1, z);
    // A point is 20 twips, so Tab2 = 100 becomes \tx2000, and the default stops of 6, 144 and 180
    // points become 120, 2880 and 3600. An empty expected text means that no stop may appear.
    const struct { const char* aktiv; const char* tab2; const char* expected; } cases[] = {
        {nullptr, nullptr, ""},
        {"0", nullptr, ""},
        {"1", nullptr, "\\tx120\\tx2880\\tx3600\\tx3600\\tx3600\\tx3600"},
        {"1", "100", "\\tx120\\tx2000\\tx3600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aktiv ? c.aktiv : "missing");
        lauf = {};  // each case a print of its own: a changed setting shows on the next print
        // Written settings stay for the cases that follow, so the case without the setting has to
        // come first, and the last one changes Tab2 with the stops already on.
        if (c.aktiv) JoxAppData().WriteString("Positionen", "TabAktiv", true, c.aktiv);
        if (c.tab2) JoxAppData().WriteInteger("Positionen", "Tab2", true, std::stoi(c.tab2));
        EXPECT_EQ(fill(1), 0);
        const std::string rtf = f("Bezeichnung");
        if (*c.expected) {
            EXPECT_NE(rtf.find(c.expected), std::string::npos) << rtf;
            // A tab character in the cell has to arrive as the RTF control word, otherwise the
            // stops would have nothing to act on.
            EXPECT_NE(rtf.find("Wand\\tab grundieren"), std::string::npos) << rtf;
        } else {
            EXPECT_EQ(rtf.find("\\tx"), std::string::npos) << rtf;
        }
    }
}

}  // namespace
