// The page blocks of the time-and-material invoice against the recording engine: the declared
// names in order, the fills from the settings and the document, the address assignment.
#include "printing/RegieSeite.h"

#include <gtest/gtest.h>

#include "DokDruckTenant.h"
#include "foundation/IniTexte.h"
#include "platform/ini/Cp1252.h"
#include "printing/LLWerte.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

using report::DeclKind;

// Settings, document data and engine live in the fixture, and seite() builds a fresh RegieSeite on
// them for each call. A test can therefore change a switch or a stored setting and see it in the
// very next fill. Values declared earlier stay in the engine, so absence has to be checked with
// declared() after a clearLog().
class RegieSeiteT : public DokDruckTenant {
protected:
    std::string var(const char* name) const { return ll.value(DeclKind::Variable, name); }
    std::string field(const char* name) const { return ll.value(DeclKind::Field, name); }
    // Searches the log since it was last cleared. var() and field() cannot tell a name that was
    // never declared from one declared with an empty text; this can.
    bool declared(const char* kind, const char* name) const {
        for (const auto& e : ll.log())
            if (e.kind == kind && e.name == name) return true;
        return false;
    }
    // The first letter of the kind is kept because some names, such as iA4Breite, are declared
    // both as a variable and as a field.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : ll.log()) out.push_back(e.kind.substr(0, 1) + ":" + e.name);
        return out;
    }
    RegieSeite seite() { return RegieSeite(ll, s, d, m); }
    // Panels by DokDruckAdressen's index: 0 debtor, 1 sender, 2 "zK", 3 "Geht an".
    DokDruckAdressPanel& panel(int i) { return d.adressen.panel[static_cast<size_t>(i)]; }
    // Sets names and titles only; the flags for delivery and printing are left to the test.
    void panels(const char* name0, const char* name1, const char* name2, const char* name3) {
        const char* n[4] = {name0, name1, name2, name3};
        for (int i = 0; i < 4; ++i) {
            panel(i).name = n[i];
            panel(i).titel = std::string("Titel ") + n[i];
        }
    }
    void set(const char* sect, const char* key, int v) { JoxAppData().WriteInteger(sect, key, true, v); }

    report::RecordingEngine ll;
    // Text widths are estimates with this measurer, so tests compare lengths with each other and
    // not with fixed figures.
    report::ApproxMeasurer m;
    DokDruckSchalter s;
    RegieSeitenDaten d;
};

TEST_F(RegieSeiteT, PageFrameDeclaresItsNamesInOrderWithTheirDefaults) {
    seite().DefineSeite();
    // The whole sequence is compared, so a name added, dropped or moved in DefineSeite has to be
    // changed here as well.
    const std::vector<std::string> want = {
        "v:iTrickUnten", "v:iTrickUntenTab", "v:iTrickAbsVorTxt", "v:iA4Breite", "f:iA4Breite", "v:iA4Hoehe",
        "v:iSeiRaLi", "f:iSeiRaLi", "v:iSeiRaObS1", "v:iSeiRaUntS1", "v:iAbstTab", "v:iAbstTabVorTxt",
        "v:iAbstTabSchTxt", "v:iSeiRaUntFS", "v:iSeiRaObFS", "v:iAbstTabObFS", "v:bLinieKopfFSweg", "v:iLenLinObFS",
        "v:iSeiNrLiFS", "v:iDokBezObFS", "v:iAbstLiTitelFS", "v:iTabBreite", "v:iBreiteR", "v:iBreitePosTyp",
        "f:iAbstRapRap", "f:iRapTxtBreite", "f:iAbstRapKopfRapPos", "v:bFussZeileS1", "v:bFussZeileFS",
        "v:iFusszeilePosX", "v:iFusszeilePosY", "v:bFusszeileEin", "v:bFusszeile2Ein", "v:vRTFFusszeile",
        "v:vRTFFusszeile2", "f:iAbstRabBloecke", "v:bWasserZeiOrig", "v:bWasserZeiKopie", "v:vWasserZeiOrig",
        "v:vWasserZeiKopie", "v:vWasserSchrArt", "v:iWasserSchrPt", "v:bWasserSchrFett", "v:bWasserSchrKursiv"};
    EXPECT_EQ(names(), want);
    EXPECT_EQ(var("iTrickAbsVorTxt"), "170");
    EXPECT_EQ(var("iA4Breite"), "210");
    EXPECT_EQ(var("iA4Hoehe"), "297");
    EXPECT_EQ(field("iAbstRapKopfRapPos"), "-6");
    EXPECT_EQ(var("iWasserSchrPt"), "24");
    EXPECT_EQ(var("vWasserSchrArt"), "Arial");
    EXPECT_EQ(var("iFusszeilePosY"), "280");
}

TEST_F(RegieSeiteT, PageFrameFillTakesTheLayoutValuesAndRepairsTheBlockDistance) {
    JoxAppData().WriteString("Wasser Font", "Schriftart", true, "");
    for (auto [key, v] : std::initializer_list<std::pair<const char*, int>>{
             {"Delta", 20}, {"Breite", 70}, {"Menge", 18}, {"Meh", 10}, {"Preis", 18}, {"Total", 20}})
        set("RegieRechnung", key, v);
    // The declaration runs first because the fill does not set everything again, as the check on
    // iA4Hoehe shows.
    seite().DefineSeite();
    EXPECT_EQ(var("vWasserSchrArt"), "Arial");  // stored empty
    set("RegieRechnung", "AbstRabBloecke", 0);
    ll.clearLog();
    seite().FillSeite();
    EXPECT_EQ(var("iLenLinObFS"), "162");
    // The place follows the line's length: from the left margin to the end of the 162 long line,
    // less 20.
    EXPECT_EQ(var("iSeiNrLiFS"), std::to_string(162 + LLWerte().SeitenrandLinks("RR") - 20));
    // A stored distance of 0 is replaced by 5, and the 5 is written back to the settings. Any
    // later reader gets the repaired value; a stored 3 is left alone.
    EXPECT_EQ(field("iAbstRabBloecke"), "5");
    EXPECT_EQ(JoxAppData().ReadInteger("RegieRechnung", "AbstRabBloecke", 0), 5);
    // Without a last letterhead the print's footer is number 200, whose place is laid down.
    EXPECT_EQ(JoxAppData().ReadInteger("Fusszeile200", "oben", 0), 280);
    EXPECT_EQ(var("bFussZeileS1"), "false");
    EXPECT_FALSE(declared("variable", "iA4Hoehe"));  // the fill leaves the page size to the declaration
    set("RegieRechnung", "AbstRabBloecke", 3);
    seite().FillSeite();
    EXPECT_EQ(field("iAbstRabBloecke"), "3");
}

TEST_F(RegieSeiteT, TableHeadCaptionsBySettingLanguageAndCase) {
    // The caption keys carry a language suffix: -it goes with print language 2, -fr with 1, and
    // German, 0, has none.
    JoxAppData().WriteString("Voreinst", "SpTxtFakt-it", true, "Fattore");
    JoxAppData().WriteBool("TabRand", "NoLinieUnten", true, true);
    JoxAppData().WriteBool("TabRand", "NoLinieOben", true, true);
    set("RegieRechnung", "Breite", 70);
    s.DruckSprache = 2;
    s.DruckWaehrung = "CHF";
    s.DruckMenge = 1;
    seite().DefineTabKopf(1);
    // Both line settings are stored as true, but in this call only the upper one reaches the
    // layout.
    EXPECT_EQ(field("bNoLinieUnten"), "false");
    EXPECT_EQ(field("bNoLinieOben"), "true");
    EXPECT_EQ(field("bNurMenge"), "true");
    EXPECT_EQ(field("bPreisePosweg"), "true");
    EXPECT_EQ(field("iBreitePosBez"), "70");
    seite().FillTabKopf(1);
    EXPECT_EQ(field("vHFakt"), "Fattore");
    // No caption is stored for this column, so the built-in Italian text is used.
    EXPECT_EQ(field("vHPosNr"), IniTexte::Text("T_112", "", 2));
    // The designer shows the stored width of 70, while the fill works out the printed one, 51 with
    // quantities only.
    EXPECT_EQ(field("iBreitePosBez"), "51");
    s.DruckSprache = 1;
    s.DruckKleinschrift = 1;
    JoxAppData().WriteString("Voreinst", "PosNrTxt", true, "Nummer");  // the German key is not read in French
    seite().DefineTabKopf(1);
    EXPECT_EQ(field("vHTotal"), IniTexte::Text("T_123", "", 1) + " CHF");  // the designer keeps the case
    seite().FillTabKopf(1);
    // Lower case goes through the cp1252 helper because captions can hold accented letters outside
    // ASCII. The currency is part of the caption and is lowered with it.
    EXPECT_EQ(field("vHPosNr"), cp1252::lower(IniTexte::Text("T_112", "", 1)));
    EXPECT_EQ(field("vHTotal"), cp1252::lower(IniTexte::Text("T_123", "", 1) + " CHF"));
}

TEST_F(RegieSeiteT, FollowingPageTitleAndDateLines) {
    // The blanks around the type are there to be trimmed; two blanks then separate type and
    // number.
    d.kopf.dokTyp = " Regierechnung ";
    d.kopf.dokNr = "8005";
    d.kopf.fakturaDatum = "17.01.2025";
    s.DruckDokNr = true;
    s.DruckDokTitel = true;
    seite().FillFSTitel();
    EXPECT_EQ(var("vFSTitel"), "Regierechnung  8005");  // empty invoice number: the document number
    EXPECT_EQ(var("vFSDatumZ1"), IniTexte::Text("T_162", "", 0));
    EXPECT_EQ(var("vFSDatumZ2"), "17.01.2025");
    set("RegieRechnung", "FSSnrDat1Zei", 1);
    ll.clearLog();
    seite().FillFSTitel();
    // With the one-line setting the date moves in front of the page caption and the second line is
    // not declared at all.
    EXPECT_EQ(var("vFSDatumZ1"), "17.01.2025 / " + IniTexte::Text("T_162", "", 0));
    EXPECT_FALSE(declared("variable", "vFSDatumZ2"));
    set("RegieRechnung", "FSDatumWeg", 1);
    seite().FillFSTitel();
    // Dropping the date beats the one-line setting, which is still on: the caption stands alone,
    // without the slash.
    EXPECT_EQ(var("vFSDatumZ1"), IniTexte::Text("T_162", "", 0));
    s.DruckDokTitel = false;
    seite().FillFSTitel();
    // Without the document title the number goes too, although DruckDokNr is still set.
    EXPECT_EQ(var("vFSTitel"), "Regierechnung");
}

TEST_F(RegieSeiteT, PanelsGoToBlocksByDeliveryAndPrintBoxes) {
    panels("Debitor", "Absender", "ZK", "GehtAn");
    // The delivered panel takes block A, and the other printed ones close up behind it without
    // gaps: debtor, then "Geht an", then sender. If the delivered panel is not printed, all four
    // blocks stay off, even when others are ticked.
    struct Fall {
        const char* name;
        int zustellen;            // index of the delivered panel
        std::vector<int> drucken; // indices of the printed panels
        std::vector<std::string> bloecke;  // A to D, "" when off
    } faelle[] = {
        {"debtor with sender", 0, {0, 1}, {"Debitor", "Absender", "", ""}},
        {"zK with all four", 2, {0, 1, 2, 3}, {"ZK", "Debitor", "GehtAn", "Absender"}},
        {"sender with Geht an", 1, {1, 3}, {"Absender", "GehtAn", "", ""}},
        {"delivered panel not printed", 0, {1, 3}, {"", "", "", ""}},
        {"nothing printed", 0, {}, {"", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both flags are reset for every panel, because the panels keep the state of the previous
        // case.
        for (int i = 0; i < 4; ++i) panel(i).zustellen = i == f.zustellen, panel(i).drucken = false;
        for (int i : f.drucken) panel(i).drucken = true;
        ll.clearLog();
        seite().FillAdressen(true);
        const char* B[4] = {"A", "B", "C", "D"};
        for (int b = 0; b < 4; ++b) {
            // The joined name is a temporary that lives until the end of the statement, long
            // enough for var(), which returns a copy.
            const std::string ein = var(("bAdr" + std::string(B[b]) + "Ein").c_str());
            if (f.bloecke[static_cast<size_t>(b)].empty()) {
                EXPECT_EQ(ein, "false") << B[b];
                // For a block that is off only its switch is declared. Its text may still hold an
                // older value in the engine, so a layout has to go by the switch.
                EXPECT_FALSE(declared("variable", ("vAdr" + std::string(B[b])).c_str())) << B[b];
            } else {
                EXPECT_EQ(ein, "true") << B[b];
                // The block text ends its lines with CR and LF; in the variable a lone CR is left.
                EXPECT_EQ(var(("vAdr" + std::string(B[b])).c_str()), f.bloecke[static_cast<size_t>(b)] + "\r") << B[b];
                EXPECT_EQ(var(("vAdr" + std::string(B[b]) + "Tit").c_str()), "Titel " + f.bloecke[static_cast<size_t>(b)]);
            }
        }
    }
}

TEST_F(RegieSeiteT, AddressLinesNumbersAndOffset) {
    DokDruckAdressPanel& p = panel(0);
    p.anrede = " Herr ";
    p.vorname = "Hans";
    p.ort = "Bern";  // a town without a postal code gives no line
    // The salutation is trimmed, and the blank after the first name stays even though the surname
    // is empty. The number counts from 1 and is not a panel index: 1 reads panel 0. The last
    // argument leaves out the salutation.
    EXPECT_EQ(RegieSeite::AdressBlockText(d.adressen, 1, false), "Herr\r\nHans \r\n");
    EXPECT_EQ(RegieSeite::AdressBlockText(d.adressen, 1, true), "Hans \r\n");
    p.plz = "3000";
    p.adresse1 = "Gasse 1";
    EXPECT_EQ(RegieSeite::AdressBlockText(d.adressen, 1, true), "Hans \r\nGasse 1\r\n3000 Bern\r\n");
    panel(1).name = "Muster";
    set("Absender", "Platzhalter", 1);
    // With the placeholder setting on, this number gives no text at all, although the sender's
    // panel has a name.
    EXPECT_EQ(RegieSeite::AdressBlockText(d.adressen, 4, false), "");

    // "Geht an" delivered: the debtor's number goes to block B's and, by the offer switch, A's number.
    panel(0).adrNr = "1001";
    panel(3).name = "Baustelle";
    panel(3).zustellen = panel(3).drucken = true;
    // The number in block A depends on this document type together with AdrNrOfferte; block B gets
    // it from the delivery alone.
    d.adressen.DokTypBS = 2;
    JoxAppData().WriteBool("Debitor", "AdrNrOfferte", true, true);
    s.DruckKleinschrift = 1;
    panel(3).titel = "Geht An";
    seite().FillAdressen(false);
    const std::string nr = IniTexte::Text("T_2757", "", 0) + ": 1001";
    EXPECT_EQ(var("vAdrBNr"), nr);
    EXPECT_EQ(var("vAdrANr"), nr);
    // The title is filled and put in lower case even though its switch is off.
    EXPECT_EQ(var("vAdrATit"), "geht an");
    EXPECT_EQ(var("bAdrATitEin"), "false");

    // One panel printed, places 60, 120, 100, 60: the "zK" place wins over "Geht an".
    set("RegieRechnung", "DebiY", 60);
    set("RegieRechnung", "GehtanY", 120);
    set("RegieRechnung", "ZKY", 100);
    set("RegieRechnung", "AbsenderY", 60);
    // Offset of the "zK" place from the debtor's: 100 - 60 = 40. Had "Geht an" won, it would be
    // 60.
    EXPECT_EQ(seite().AdressVersatzY(), 40);
    for (int i = 0; i < 4; ++i) panel(i).drucken = true;
    // With all four panels printed nothing is moved.
    EXPECT_EQ(seite().AdressVersatzY(), 0);
}

TEST_F(RegieSeiteT, DateVatNumberAndTitle) {
    d.kopf.absenderOrt = " Bern ";
    d.kopf.fakturaDatum = "17.01.2025";
    d.kopf.referenz = "Seeblick";
    seite().FillDatum();
    // The sender's town is left out until OrtPrint is set; the reference is added after a slash.
    EXPECT_EQ(var("vDatumS1"), "17.01.2025 / Seeblick");
    JoxAppData().WriteBool("RegieRechnung", "OrtPrint", true, true);
    s.DruckKleinschrift = 1;
    seite().FillDatum();
    EXPECT_EQ(var("vDatumS1"), "bern, 17.01.2025 / seeblick");
    s.DruckKleinschrift = 0;

    s.DruckMwstNr = false;
    ll.clearLog();
    seite().FillMwst();
    // The switch is still declared when the number is off, the text is not, so an earlier run
    // cannot leave the line printing.
    EXPECT_EQ(var("bMWStEin"), "false");
    EXPECT_FALSE(declared("variable", "vMWSt"));
    s.DruckMwstNr = true;
    JoxAppData().WriteString("Voreinst", "MWStTxt", true, "MWST-Nr.");
    JoxAppData().WriteString("Mwst", "Nummer", true, "123 456");
    seite().FillMwst();
    // Caption and number come from two settings and are joined with a blank.
    EXPECT_EQ(var("vMWSt"), "MWST-Nr. 123 456");
    set("Briefkopf", "Lastdruck", 1);
    JoxAppData().WriteString("Briefkopf101", "MwstNr", true, "che-111.222.333 MWST");
    // Lastdruck 1 leads to the section Briefkopf101, whose number takes precedence over the
    // general one in Mwst.
    seite().FillMwst();
    EXPECT_EQ(var("vMWSt"), "che-111.222.333 MWST");  // the number carries its own label

    d.kopf.dokTyp = "Regierechnung";
    d.kopf.dokNr = "8005";
    s.DruckDokTitel = false;
    seite().FillTitel();
    EXPECT_EQ(var("bTitelEinS1"), "false");
    // The number and the line depend on the title: without it both are off.
    EXPECT_EQ(var("bDokuNrEin"), "false");
    EXPECT_EQ(var("bDokuTitLinEin"), "false");
    s.DruckDokTitel = true;
    s.DruckDokNr = true;
    JoxAppData().WriteString("Titel Font", "Schriftart", true, "Arial");
    set("Titel Font", "Grad", 14);
    set("Titel Font", "Schriftgrad Unterstrichen", 1);
    set("DokuNr Font", "Schriftgrad Unterstrichen", 1);
    seite().FillTitel();
    EXPECT_EQ(var("vTitelS1"), "Regierechnung");
    EXPECT_EQ(var("vDokuNr"), "8005");
    EXPECT_EQ(var("vDokuNrSchrArt"), "Arial");  // no number font: the title's
    // Only relations are checked, since the widths are estimates: the longer word must be wider
    // than the four digits.
    const int titel = std::stoi(var("iTitelLen")), nummer = std::stoi(var("iDokuNrLen"));
    EXPECT_GT(titel, nummer);
    EXPECT_EQ(var("bDokuTitLinEin"), "true");
    // With title and number both underlined, one line runs under both and bridges a gap of 3
    // between them.
    EXPECT_EQ(std::stoi(var("iDokuTitLinLen")), titel + nummer + 3);
}

TEST_F(RegieSeiteT, SupplementAndPreText) {
    s.DruckDokTitel = false;
    seite().FillTitelErg();
    EXPECT_EQ(var("bTitelErgEin"), "false");
    EXPECT_FALSE(declared("variable", "vTitelErg"));
    s.DruckDokTitel = true;
    d.kopf.titelErgaenzung = "Umbau\nEtappe 2";
    seite().FillTitelErg();
    // Line feeds become carriage returns and the last line gets one as well.
    EXPECT_EQ(var("vTitelErg"), "Umbau\rEtappe 2\r");
    EXPECT_EQ(ll.printOption(10), 1);

    // Empty pre-text: not printed, even with the positions on a new page.
    d.posiNeueSeite = true;
    seite().FillVortext();
    // vortextLeer decides whether the pre-text prints, not the RTF text itself; it is still true
    // here.
    EXPECT_EQ(var("bVortxtPrinten"), "false");
    EXPECT_EQ(var("bPosiaufneueSeite"), "true");
    EXPECT_EQ(var("iAbstTabVorTxt"), std::to_string(LLWerte().AbstTabVortxt("RR")));
    d.vortextLeer = false;
    d.vortextRtf = "{\\rtf1 Vortext}";
    seite().FillVortext();
    // With a pre-text and the positions on a new page no distance is needed below it, so the
    // layout's value gives way to 0.
    EXPECT_EQ(var("iAbstTabVorTxt"), "0");
    EXPECT_EQ(var("vRTFVortxt"), "{\\rtf1 Vortext}");
    EXPECT_EQ(var("bVortxtPrinten"), "true");
}

// Format 2 lists the printed reports below the pre-text: the editor's words are printed, never
// the codes of its rich text.
TEST_F(RegieSeiteT, FormatTwoPreTextPrintsTheWordsNotTheRtfCodes) {
    d.vortextLeer = false;
    // The rich text brings its own font table, so any of its codes turning up in the result can be
    // recognised. vortextText holds the same words without codes and is what format 2 builds on.
    d.vortextRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Wie besprochen\\par}";
    d.vortextText = "Wie besprochen";
    d.rapportFormat2 = true;
    d.rapporte = {"12", "13"};
    seite().FillVortext();
    const std::string rtf = var("vRTFVortxt");
    EXPECT_NE(rtf.find("Wie besprochen"), std::string::npos) << rtf;
    EXPECT_EQ(rtf.find("fonttbl{\\f0 Arial"), std::string::npos) << rtf;
    // The literal stands for two backslashes, which is how RTF would show a code that had been
    // taken for plain text.
    EXPECT_EQ(rtf.find("\\\\"), std::string::npos) << rtf;  // no escaped backslash of a code
    // The report numbers follow each other on tabs, in the order of d.rapporte.
    EXPECT_NE(rtf.find("\\tab 12\\tab 13"), std::string::npos) << rtf;
    EXPECT_EQ(var("bVortxtPrinten"), "true");
}

TEST_F(RegieSeiteT, TheDesignerSeesEveryPageName) {
    // A name missing here would not be on offer when a layout is designed, even if a fill sets it
    // later. Only presence is checked, not order.
    seite().DefineAll();
    for (const char* n : {"iTrickUnten", "vILogoS1", "vRTFKopfS1", "vILogoFS", "vFSTitel", "vAdrA", "vAdrDTit", "vTf",
                          "vDatumS1", "vMWSt", "vTitelS1", "iDokuTitLinLen", "vTitelErg", "vRTFVortxt",
                          "bPosiaufneueSeite", "bRPrinten"})
        EXPECT_TRUE(declared("variable", n)) << n;
    for (const char* n : {"vHPosNr", "vHTotal", "iBreiteTotal", "bNurMenge", "iAbstRapRap"})
        EXPECT_TRUE(declared("field", n)) << n;
    EXPECT_EQ(var("vILogoS1"), "c:/WINDOWS/Angler.bmp");
}

}  // namespace

// The invoice's notification handler: the drawn places of the four markers become the variables
// the page frame declared, only when positive; other names, other case and other kinds do nothing.
TEST_F(RegieSeiteT, TrickLinienFromDrawnMarkers) {
    struct Fall {
        report::Notification n;
        const char* name;
        const char* wert;  // nullptr: keeps the page frame's value
    };
    // Places arrive in tenths: 1234 becomes 123.4, and 990 becomes 99 without a trailing zero. The
    // two pBTricklinie markers use the first of the large coordinates, the upper edge; the two
    // pre-text markers use the last one. The cases with 0 and -20 carry a positive value in the
    // other coordinate, so reading the wrong one would show up.
    const Fall faelle[] = {
        {report::Notification::object("pBTricklinie", 0, 1234, 100, 1300, 1), "iTrickUnten", "123.4"},
        {report::Notification::object("pBTricklinieTab", 0, 905, 100, 1300, 1), "iTrickUntenTab", "90.5"},
        {report::Notification::object("pBAbstTitergVorTxt", 0, 100, 100, 871, 1), "iTrickAbsVorTxt", "87.1"},
        {report::Notification::object("pVorTxt", 0, 100, 100, 990, 2), "iTrickAbsVorTxt", "99"},
        {report::Notification::object("pVorTxt", 0, 100, 100, 0, 1), "iTrickAbsVorTxt", nullptr},
        {report::Notification::object("pBTricklinie", 0, -20, 100, 10, 1), "iTrickUnten", nullptr},
        {report::Notification::object("pvortxt", 0, 100, 100, 990, 1), "iTrickAbsVorTxt", nullptr},
        {report::Notification::field(report::kLineData, 1, "pBTricklinie", 1), "iTrickUnten", nullptr},
    };
    for (const Fall& f : faelle) {
        // Starts each case from the page frame's defaults; otherwise a place set by the case
        // before would pass for the untouched value.
        ll.defineVariableStart();
        seite().DefineSeite();
        const std::string vorher = var(f.name);
        // The handler returns 0 whether or not it used the notification.
        EXPECT_EQ(RegieTrickLinien(ll, f.n), 0);
        EXPECT_EQ(var(f.name), f.wert ? std::string(f.wert) : vorher) << f.n.name << " " << f.name;
    }
}
