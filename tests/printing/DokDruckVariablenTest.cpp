/*
 * Checks what the declaration functions of a print job hand to the engine under given settings and
 * switches. The helpers var, feld and seite each run one such function on a fresh recording engine
 * and return the last value of a name, so a changed setting or switch shows at the next call.
 * Golden lists cover the whole sequence, the other tests pick out single names. The functions also
 * write defaults and a raised table top back into the settings, which makes the order of calls
 * within a test matter.
 */
#include "printing/DokDruckVariablen.h"

#include <gtest/gtest.h>

#include "DokDruckGolden.h"
#include "DokDruckTenant.h"
#include "platform/os/NumberText.h"
#include "platform/richtext/RtfReader.h"
#include "printing/DokDruckSeite.h"

namespace {

class DokDruckDeklaration : public DokDruckTenant {
protected:
    DokDruckSchalter schalter() const {
        DokDruckSchalter s;
        // The currency is part of declared texts such as "Total CHF", so the expected values
        // depend on it.
        s.DruckWaehrung = "CHF";
        return s;
    }
    // The value a name was last declared with, of the given kind.
    static std::string value(const report::RecordingEngine& ll, const std::string& kind, const std::string& name) {
        // The loop runs to the end on purpose: a later declaration of the same name replaces the
        // earlier one. The kind has to match too, as some names exist both as variable and as
        // field.
        std::string v = "<none>";
        for (const auto& e : ll.log())
            if (e.kind == kind && e.name == name) v = e.value;
        return v;
    }
    static std::string var(const DokDruckSchalter& s, const std::string& name) {
        report::RecordingEngine ll;
        // Sees only the variables of this function. Fields it declares, such as bAbzuegeWeg, have
        // to be read through value() with kind "field".
        Devis_DefineVariablen(ll, s);
        return value(ll, "variable", name);
    }
    static std::string feld(const DokDruckSchalter& s, const std::string& name) {
        report::RecordingEngine ll;
        Devis_DefinePositionen(ll, s);
        return value(ll, "field", name);
    }
    static std::string seite(const DokDruckSchalter& s, const std::string& kind, const std::string& name) {
        report::RecordingEngine ll;
        Devis_DefineSeite(ll, s);
        return value(ll, kind, name);
    }
};

TEST_F(DokDruckDeklaration, GoldenListsOnAnEmptySettingsFile) {
    const DokDruckSchalter s = schalter();
    report::RecordingEngine v, p, seite;
    Devis_DefineVariablen(v, s);
    Devis_DefinePositionen(p, s);
    Devis_DefineSeite(seite, s);
    EXPECT_DECLARATIONS(declarations(v), goldenList("Devis_DefineVariablen.txt"));
    EXPECT_DECLARATIONS(declarations(p), goldenList("Devis_DefinePositionen.txt"));
    EXPECT_DECLARATIONS(declarations(seite), goldenList("Devis_DefineSeite.txt"));

    // The width defaults and the raised table top of the following pages stay in the settings.
    JoxAppData a;
    // The settings started empty, so these widths can only have been written by the declarations
    // above.
    const std::pair<const char*, float> written[] = {{"SpTxt", 18}, {"Faktor", 10}, {"Meh", 14}, {"Menge", 18},
                                                     {"Preis", 18}, {"Total", 20}, {"Breite", 80}};
    for (const auto& [key, width] : written) EXPECT_EQ(a.ReadFloat("Positionen", key), width) << key;
    // No default is stored for Delta, so the key must stay absent and not appear as 0.
    EXPECT_FALSE(a.ValueExists("Positionen", "Delta"));
    EXPECT_EQ(a.ReadInteger("Seitenrand", "AbstTabObFS", 0), 16);
    EXPECT_EQ(a.ReadInteger("TitelErg", "AbstTitel", 0), 10);
}

// The designer, the printer set-up and the print run each declare the same sequence; once the
// defaults are in the settings, every later declaration gives the same lists.
TEST_F(DokDruckDeklaration, EveryCallerRecordsTheSameLists) {
    const DokDruckSchalter s = schalter();
    // Each run records into its own engine but shares the settings. The first starts from an empty
    // file and stores the defaults, the later ones read them back; equal lists show that both ways
    // lead to the same values.
    auto run = [&] {
        report::RecordingEngine ll;
        Devis_DefineVariablen(ll, s);
        Devis_DefinePositionen(ll, s);
        Devis_DefineSeite(ll, s);
        return declarations(ll);
    };
    const auto designer = run();
    const auto drucker = run();
    const auto druck = run();
    EXPECT_DECLARATIONS(drucker, designer);
    EXPECT_DECLARATIONS(druck, designer);
}

TEST_F(DokDruckDeklaration, FixedTextFontAndSia451) {
    DokDruckSchalter s = schalter();
    set("FixTexte Font", "Grad", "12");
    set("FixTexte Font", "Schriftart", "Verdana");
    // The stored size reaches the field but not the variable of the same name, which stays at 10,
    // while the font name reaches both.
    EXPECT_EQ(feld(s, "iFixSchrPt"), "12");
    EXPECT_EQ(var(s, "iFixSchrPt"), "10");
    EXPECT_EQ(feld(s, "vFixSchrArtSpez"), "Verdana");
    EXPECT_EQ(var(s, "vFixSchrArtSpez"), "Verdana");
    // The entry is recognised inside a longer text and forces 8 on field and variable, over the
    // stored 12. The plain lower-case "sia451" further down does not.
    s.Basisdaten = "Norm:SIA451-Export";
    EXPECT_EQ(feld(s, "iFixSchrPt"), "8");
    EXPECT_EQ(var(s, "iFixSchrPt"), "8");
    s.Basisdaten = "sia451";
    EXPECT_EQ(feld(s, "iFixSchrPt"), "12");
    EXPECT_EQ(var(s, "iFixSchrPt"), "10");
}

TEST_F(DokDruckDeklaration, DeductionTextsBoldInTheReverseSense) {
    // Only a stored 1 switches bold off, and fractions are cut first, so 1.9 counts as 1. The null
    // entry stands for a missing key.
    const std::pair<const char*, const char*> cases[] = {{"1", "false"}, {"1.9", "false"}, {"0", "true"},
                                                         {"2", "true"}, {nullptr, "true"}};
    for (const auto& [stored, fett] : cases) {
        // Clears the value of the previous case; otherwise the missing key would still read as 2.
        JoxAppData().EraseSection("AbzugsTexte");
        if (stored) JoxAppData().WriteFloat("AbzugsTexte", "Schriftgrad Fett", true, static_cast<float>(os::parseNumber(stored)));
        EXPECT_EQ(feld(schalter(), "bAbzTexteFett"), fett) << (stored ? stored : "missing");
    }
    // Only 0 gives alignment 2; other values, negative ones included, give 0.
    const std::pair<const char*, const char*> oben[] = {{"0", "2"}, {"-1", "0"}, {"3", "0"}};
    for (const auto& [stored, ausrichtung] : oben) {
        set("Positionen", "Totaloben", stored);
        EXPECT_EQ(feld(schalter(), "bVertAusrichtung"), ausrichtung) << stored;
    }
}

TEST_F(DokDruckDeklaration, ColumnTitlesByLanguageAndLowerCase) {
    DokDruckSchalter s = schalter();
    s.DruckSprache = 2;
    // The built-in Italian title holds until a text is stored under the key with the language
    // suffix.
    EXPECT_EQ(feld(s, "TiFaktor"), "Fattore");
    set("Voreinst", "SpTxtFakt-it", "Fatt.");
    EXPECT_EQ(feld(s, "TiFaktor"), "Fatt.");
    EXPECT_EQ(feld(s, "TiTotal"), "Totale CHF");

    s.DruckSprache = 0;
    // Lower case covers column titles and the carry-over text, umlauts included, also when the
    // text comes from the settings. The payment terms heading keeps its capital.
    s.DruckKleinschrift = 1;
    EXPECT_EQ(feld(s, "TiTotal"), "total chf");
    EXPECT_EQ(feld(s, "UebertragTxt"), "übertrag chf");
    EXPECT_EQ(feld(s, "vZahlKondTxt"), "Zahlungskonditionen");
    set("Voreinst", "Seitenuebertrag", "Vortrag");
    EXPECT_EQ(feld(s, "UebertragTxt"), "vortrag chf");
}

TEST_F(DokDruckDeklaration, PrintSwitches) {
    DokDruckSchalter s = schalter();
    EXPECT_EQ(feld(s, "iSpalttxt"), "1");
    s.DruckDeckblatt = true;
    EXPECT_EQ(feld(s, "iSpalttxt"), "0");
    // Reset so that the letter function has to suppress the column titles on its own.
    s.DruckDeckblatt = false;
    s.DruckBrieffunktion = true;
    EXPECT_EQ(feld(s, "iSpalttxt"), "0");

    s.OhneUebertrag = 1;
    report::RecordingEngine ll;
    Devis_DefineVariablen(ll, s);
    // Devis_DefineVariablen declares these three as fields, so var() would not find them.
    for (const char* name : {"bKeinUebertragS1", "bKeinUebertragFS", "bKeinUebertrag"})
        EXPECT_EQ(value(ll, "field", name), "true") << name;
    EXPECT_EQ(feld(s, "bKeinUebertragFS"), "true");

    s.NurPositionenQuer = true;
    EXPECT_EQ(var(s, "bNurPos"), "true");
    // Landscape A4: height and width change places.
    EXPECT_EQ(var(s, "iPageHoehe"), "210");
    EXPECT_EQ(var(s, "iPageBreite"), "297");

    s.DruckMengePreis = 1;
    report::RecordingEngine ll2;
    Devis_DefineVariablen(ll2, s);
    EXPECT_EQ(value(ll2, "field", "bAbzuegeWeg"), "true");

    s.SchlusstextAufNeueSeite = true;
    EXPECT_EQ(var(s, "bSchlusstxtaufeineSeite"), "true");
}

TEST_F(DokDruckDeklaration, AddressNumberSwitch) {
    DokDruckSchalter s = schalter();
    set("Debitor", "AdrNrOfferte", "1");
    EXPECT_EQ(var(s, "bAdrNr"), "true");
    s.AdressTitelDrucken = true;
    // Printing the address title wins over the stored switch for the address number.
    EXPECT_EQ(var(s, "bAdrNr"), "false");
}

TEST_F(DokDruckDeklaration, StoredColumnWidthIsCutForTheWholeJob) {
    // 17.8 is cut to 17, where rounding would give 18. Variable and field must agree, or columns
    // declared from one would not fit those declared from the other.
    JoxAppData().WriteFloat("Positionen", "SpTxt", true, 17.8f);
    report::RecordingEngine ll;
    Devis_DefineVariablen(ll, schalter());
    EXPECT_EQ(value(ll, "variable", "iBreiteSpTxt"), "17");
    EXPECT_EQ(value(ll, "field", "iBreiteSpTxt"), "17");
}

// Block A is always the left one; a second block on the debtor's left takes the "zK" place.
TEST_F(DokDruckDeklaration, AddressBlockPlaces) {
    // Case one has the debtor at 20 and the second block at 110, so they become A and B as they
    // stand. In case two the sides are swapped and the debtor becomes B. In cases three and four
    // both are at 20, so B takes the zK position, even if that is 20 as well. C and D repeat the
    // left edges of A and B at a fixed top of 100.
    const struct {
        int debLinks, debOben, gehtLinks, gehtOben, zkLinks, zkOben;
        int ax, ay, bx, by, cx, dx;
    } cases[] = {
        {20, 50, 110, 50, 0, 0, 20, 50, 110, 50, 20, 110},
        {110, 45, 20, 55, 0, 0, 20, 55, 110, 45, 20, 110},
        {20, 50, 20, 70, 120, 60, 20, 50, 120, 60, 20, 120},
        {20, 50, 20, 70, 20, 60, 20, 50, 20, 60, 20, 20},
    };
    for (const auto& c : cases) {
        set("Debitor", "links", std::to_string(c.debLinks));
        set("Debitor", "oben", std::to_string(c.debOben));
        set("Geht an", "links", std::to_string(c.gehtLinks));
        set("Geht an", "oben", std::to_string(c.gehtOben));
        set("zK", "links", std::to_string(c.zkLinks));
        set("zK", "oben", std::to_string(c.zkOben));
        report::RecordingEngine ll;
        Devis_DefineVariablen(ll, schalter());
        SCOPED_TRACE(c.debLinks * 1000 + c.gehtLinks);
        EXPECT_EQ(value(ll, "variable", "iAdrAS1PosX"), std::to_string(c.ax));
        EXPECT_EQ(value(ll, "variable", "iAdrAS1PosY"), std::to_string(c.ay));
        EXPECT_EQ(value(ll, "variable", "iAdrBS1PosX"), std::to_string(c.bx));
        EXPECT_EQ(value(ll, "variable", "iAdrBS1PosY"), std::to_string(c.by));
        EXPECT_EQ(value(ll, "variable", "iAdrCS1PosX"), std::to_string(c.cx));
        EXPECT_EQ(value(ll, "variable", "iAdrCS1PosY"), "100");
        EXPECT_EQ(value(ll, "variable", "iAdrDS1PosX"), std::to_string(c.dx));
        EXPECT_EQ(value(ll, "variable", "iAdrDS1PosY"), "100");
    }
}

TEST_F(DokDruckDeklaration, FollowingPageLetterheadAndSwitches) {
    set("Briefkopf", "Lastdruck", "3");
    // Letterhead 3 reads its switches from section Briefkopf103, which does not exist yet.
    EXPECT_EQ(var(schalter(), "bKopfFSEin"), "false");
    set("Briefkopf103", "folgende Seite", "1");
    EXPECT_EQ(var(schalter(), "bKopfFSEin"), "true");
    set("Seitenrand", "FSunterdrücken", "1");
    EXPECT_EQ(var(schalter(), "bSeitenNrFSweg"), "true");
    EXPECT_EQ(var(schalter(), "bFSTitelweg"), "false");
    EXPECT_EQ(seite(schalter(), "variable", "bSeitenNrFSweg"), "true");
}

TEST_F(DokDruckDeklaration, FollowingPageTableTopIsRaisedAndKept) {
    DokDruckSchalter s = schalter();
    set("Seitenrand", "AbstTabObFS", "10");
    s.NurPositionenQuer = true;
    // Landscape comes first because the portrait call stores its raised value; after that the 10
    // would be gone from the settings.
    EXPECT_EQ(seite(s, "variable", "iAbstTabObFS"), "10");  // landscape: unchanged
    s.NurPositionenQuer = false;
    EXPECT_EQ(seite(s, "variable", "iAbstTabObFS"), "16");
    EXPECT_EQ(get("Seitenrand", "AbstTabObFS"), "16");
    set("Seitenrand", "AbstTabObFS", "25");
    // 16 is a lower limit, so a larger distance stays as stored.
    EXPECT_EQ(seite(s, "variable", "iAbstTabObFS"), "25");
}

TEST_F(DokDruckDeklaration, TextColumnInTenthsAndPositionsOnANewPage) {
    DokDruckSchalter s = schalter();
    set("Positionen", "Breite", "850");
    // A width of 850 is taken as tenths and becomes 85, while 800 is still taken as it is.
    EXPECT_EQ(seite(s, "field", "iBreitePos"), "85");
    EXPECT_EQ(seite(s, "field", "iBreiteBild"), "85");
    set("Positionen", "Breite", "800");
    EXPECT_EQ(seite(s, "field", "iBreitePos"), "800");
    s.PosiAufNeuerSeite = true;
    // Positions on a new page need no distance to the text before them, so both kinds are declared
    // as 0. The switch itself is declared as "1", not "true".
    EXPECT_EQ(seite(s, "variable", "iAbstTabVortxt"), "0");
    EXPECT_EQ(seite(s, "field", "iAbstTabVortxt"), "0");
    EXPECT_EQ(seite(s, "variable", "bPosiaufneueSeite"), "1");
    s.DruckAbzUnterstrichen = 1;
    EXPECT_EQ(seite(s, "field", "bAbzUnterstrichen"), "true");
}

TEST_F(DokDruckDeklaration, FootersOfTheChosenLetterhead) {
    DokDruckSchalter s = schalter();
    // Number 10 leads to 200 + 10: section Fusszeile210 for position and switches, and row 210 of
    // the table for the text.
    s.DruckBriefkopfNr = 10;
    set("Fusszeile210", "oben", "272");
    set("Fusszeile210", "erste Seite", "0");
    set("Fusszeile210", "folgende Seiten", "1");
    // The table can only be created and filled on an open connection, so the test stops here if it
    // fails.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(16, "", ""));
    TpSQLitefrm::CreateTable(16);
    auto& q = TpSQLitefrm::query();
    q.clear();
    q.add("INSERT INTO XY_JoxRudud (NR1, TEXT) VALUES (:NR1, :TEXT)");
    q.setParam("NR1", db::Value(std::string("210")));
    q.setParam("TEXT", db::Value(std::string("Muster AG, Bahnhofstrasse 1")));
    ASSERT_TRUE(q.execSql());
    TpSQLitefrm::CloseDataBase();

    report::RecordingEngine ll;
    Devis_FillFusszeileS1(ll, s);
    Devis_FillFusszeileFS(ll, s);
    EXPECT_EQ(value(ll, "variable", "iFusszeilePosY"), "272");
    EXPECT_EQ(value(ll, "variable", "bFusszeileEin"), "false");
    EXPECT_EQ(value(ll, "variable", "bFusszeileEin2"), "true");
    const std::string rtf = value(ll, "variable", "vRTFFusszeile");
    // A search from position 0 that may only match there, in effect a check that the text starts
    // with the RTF header.
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_NE(rtf.find("Muster AG, Bahnhofstrasse 1"), std::string::npos);
    // A row kept as plain text prints as the letterhead editor writes a typed text: Arial 10, not
    // the 12 pt of rich text without a size.
    const richtext::Document doc = richtext::readRtf(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    ASSERT_FALSE(doc.paragraphs[0].runs.empty());
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.font, "Arial");
    // RTF counts in half points, so 20 is 10 pt.
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.halfPoints, 20);

    s.DruckFusszeilen = true;
    // The general switch prints the footer although "erste Seite" is stored as 0.
    EXPECT_TRUE(Devis_FusszeileS1Pos(s).drucken);
    s.DruckBriefkopfNr = 1;  // no row 201: an empty footer, still a whole RTF document
    const std::string leer = DokDruckFusszeileRtf(1);
    EXPECT_EQ(leer.rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(leer.find("Muster"), std::string::npos);
}

TEST_F(DokDruckDeklaration, PageLabel) {
    DokDruckSchalter s = schalter();
    report::RecordingEngine ll;
    Devis_FillSeitenText(ll, s);
    s.DruckSprache = 1;
    s.DruckKleinschrift = 1;
    Devis_FillSeitenText(ll, s);
    // Each call makes exactly one declaration, which lets the two labels be read by index.
    ASSERT_EQ(ll.log().size(), 2u);
    EXPECT_EQ(ll.log()[0].value, "Seite:");
    EXPECT_EQ(ll.log()[1].value, "page :");
}

}  // namespace
