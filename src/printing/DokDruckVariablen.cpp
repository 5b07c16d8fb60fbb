/*
 * Hands the report engine the names, types and starting values that a document layout can refer
 * to, as page variables and as table fields. Devis_DefineVariablen deals with the page, fonts,
 * letterhead, address blocks and texts; Devis_DefinePositionen deals with the positions table and
 * its column titles. The values come from the switches passed in, from settings read through
 * JoxAppData and LLWerte, and from fixed samples such as "999.99". They travel as text beside a
 * type constant. Nothing is kept between calls, so a changed setting shows up at the next
 * declaration.
 */
#include "printing/DokDruckVariablen.h"

#include <cmath>
#include <string>

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"
#include "printing/LLWerte.h"
#include "platform/os/Numbers.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;
using report::kTypeRtf;
using report::kTypeText;

// One sample path serves both logos, the footer logo and the picture column. It is passed on as
// text; the code here does not open the file.
const char* kSampleBild = "C:/WINDOWS/Angler.bmp";

// Returns string literals, which live as long as the program, so a caller may keep the pointer in
// a local and hand it to several declarations.
const char* b(bool on) { return on ? "true" : "false"; }
std::string n(long long v) { return std::to_string(v); }

// The page variables and table fields in declaration order.
struct Decl {
    // Held by reference, so a Decl must not outlive the engine; both functions below use it as a
    // local.
    report::Engine& ll;
    void V(const std::string& name, const std::string& value, std::uint32_t type) {
        ll.defineVariable(name, value, type);
    }
    // Variables and fields are separate kinds, and some names, such as iBreiteSpTxt and
    // bVortxtPrinten, are declared as both. When the value of such a name changes, both calls need
    // the change.
    void F(const std::string& name, const std::string& value, std::uint32_t type) {
        ll.defineField(name, value, type);
    }
};

// The following-page part of a letterhead: "folgende Seite" of section "Briefkopf<n>".
bool briefkopfFolgeseite(int nummer) {
    // Number 101 reads section "Briefkopf101". A missing setting yields the default 0 and
    // therefore false; any other number counts as true.
    return JoxAppData().ReadInteger("Briefkopf" + std::to_string(nummer), "folgende Seite", 0) != 0;
}

// Finds the mark anywhere in the text, with exactly this spelling and these capitals.
bool istSia451(const DokDruckSchalter& s) { return s.Basisdaten.find("SIA451") != std::string::npos; }

}  // namespace

// "PosNrTxt" with language 2 becomes "PosNrTxt-it". Any value other than 1 and 2, negative ones
// included, returns the key unchanged.
std::string DokDruckSprachSchluessel(const std::string& key, int sprache) {
    if (sprache == 1) return key + "-fr";
    if (sprache == 2) return key + "-it";
    return key;
}

// Tests for exactly 1, so 0 and 2 both leave the capitals as they are.
std::string DokDruckKlein(const std::string& text, int kleinschrift) {
    return kleinschrift == 1 ? cp1252::lower(text) : text;
}

// Runs straight through the declarations; the few computed values are worked out just before their
// use. The order of the calls is the order of the list, so a new entry changes the place of those
// after it. Running values such as dLaufendesTotal start at "0" here and are not calculated in
// this function.
void Devis_DefineVariablen(report::Engine& ll, const DokDruckSchalter& s) {
    JoxAppData a;
    LLWerte w;
    Decl d{ll};

    // --- page, table and fonts ---------------------------------------------------------------
    d.V("bNurPos", b(s.NurPositionenQuer), kTypeBool);
    // A4 in millimetres: 210 wide and 297 high upright. The landscape switch exchanges the two, so
    // this line and the next must change together.
    d.V("iPageHoehe", s.NurPositionenQuer ? "210" : "297", kTypeNumber);
    d.V("iPageBreite", s.NurPositionenQuer ? "297" : "210", kTypeNumber);
    d.V("dLaufendesTotal", "0", kTypeNumber);
    d.V("dFusszeilenTotal", "0", kTypeNumber);
    // Either setting is enough to ask for the address number, but printing the address titles
    // overrules both: AdrNr on and AdressTitelDrucken on gives "false".
    const bool adrNr = (a.ReadBool("Debitor", "AdrNr", false) || a.ReadBool("Debitor", "AdrNrOfferte", false)) &&
                       !s.AdressTitelDrucken;
    d.V("bAdrNr", b(adrNr), kTypeBool);
    d.V("vAdrANr", "", kTypeText);
    d.V("vAdrBNr", "", kTypeText);
    d.V("bRegRapImDruck", "false", kTypeBool);
    d.V("bRegieRechnung", "false", kTypeBool);
    // Exactly 1 suppresses the carry-over. The caller's switch must therefore be brought to 0 or 1
    // first; a 2 would count as off here.
    const char* ohneUebertrag = b(s.OhneUebertrag == 1);
    d.F("bKeinUebertragS1", ohneUebertrag, kTypeBool);
    d.F("bKeinUebertragFS", ohneUebertrag, kTypeBool);
    d.F("bKeinUebertrag", ohneUebertrag, kTypeBool);
    d.V("iBreiteSpTxt", n(w.PosSpTxt("D")), kTypeNumber);
    d.V("iBreiteFaktor", n(w.PosFaktor("D")), kTypeNumber);
    const std::string fixSchrArt = a.ReadString("FixTexte Font", "Schriftart", "");
    std::string fixSchrArtSpez = a.ReadString("FixTexte FontSpez", "Schriftart", "");
    // Without a special font of its own the special text takes the normal fixed-text font. If that
    // is empty too, an empty name is declared.
    if (fixSchrArtSpez.empty()) fixSchrArtSpez = fixSchrArt;
    d.V("vFixSchrArt", fixSchrArt, kTypeText);
    d.V("vFixSchrArtSpez", fixSchrArtSpez, kTypeText);
    // The table field of the same name in Devis_DefinePositionen takes its size from the settings
    // instead of the fixed 10; the two agree on 8 points for an SIA 451 document.
    d.V("iFixSchrPt", istSia451(s) ? "8" : "10", kTypeNumber);
    d.V("bFixSchrFett", "false", kTypeBool);
    d.V("bFixSchrKursiv", "false", kTypeBool);
    d.V("vTSeite", "Seite:", kTypeText);
    d.V("vDatum", "99.99.99", kTypeText);
    d.V("vDatumZ1", "99.99.99", kTypeText);
    d.V("vDatumZ2", "99.99.99", kTypeText);
    d.V("bFSDatumRechtsb", w.FSDatumRechtsb("D"), kTypeBool);
    d.V("vFontName", s.PosiFontName, kTypeText);
    d.V("bTabelleHatAngefangen", "false", kTypeBool);
    d.F("bRegieRechnung", "false", kTypeBool);
    d.F("iAbstNrTxt", n(w.PosDelta("D")), kTypeNumber);
    d.F("iBreiteMenge", n(w.PosMenge("D")), kTypeNumber);
    // The same two widths are declared above as variables from the same settings, so header and
    // table columns stay in line.
    d.F("iBreiteSpTxt", n(w.PosSpTxt("D")), kTypeNumber);
    d.F("iBreiteFaktor", n(w.PosFaktor("D")), kTypeNumber);
    d.F("b1xFett", w.EinmalFett("D"), kTypeBool);
    d.F("bNoZUeberstrich", w.NoZUeberstrich("D"), kTypeBool);
    d.V("iBreiteMeh", n(w.PosMeh("D")), kTypeNumber);
    d.F("iBreitePreis", n(w.PosPreis("D")), kTypeNumber);
    d.F("iBreiteTotal", n(w.PosTotal("D")), kTypeNumber);
    d.V("bDummyPosTabelle", "true", kTypeBool);
    d.V("bUebertragPrinten", "true", kTypeBool);
    d.V("vR", " ", kTypeText);
    d.V("iAbstTab", "20", kTypeNumber);
    d.V("iAbstTabVortxt", "8", kTypeNumber);
    d.F("iAbstTabVortxt", "8", kTypeNumber);
    // Any non-zero value in either switch turns this on, unlike OhneUebertrag, where the value has
    // to be 1.
    d.F("bAbzuegeWeg", b(s.DruckMenge != 0 || s.DruckMengePreis != 0), kTypeBool);

    // --- header and text blocks --------------------------------------------------------------
    d.V("iLogS1PosX", "10", kTypeNumber);
    d.V("iLogS1PosY", "10", kTypeNumber);
    d.V("iLogS1breite", "20", kTypeNumber);
    d.V("iLogS1hoehe", "20", kTypeNumber);
    d.V("bLogS1Ein", "true", kTypeBool);
    d.V("vILogoS1", kSampleBild, kTypePicture);
    d.V("iLogS2PosX", "10", kTypeNumber);
    d.V("iLogS2PosY", "10", kTypeNumber);
    d.V("iLogS2breite", "187", kTypeNumber);
    d.V("iLogS2hoehe", "43", kTypeNumber);
    d.V("bLogS2Ein", "true", kTypeBool);
    d.V("vILogoS2", kSampleBild, kTypePicture);
    d.V("iBriefS1PosX", "30", kTypeNumber);
    d.V("iBriefS1PosY", "10", kTypeNumber);
    d.V("bKopfS1Ein", "true", kTypeBool);
    d.V("iFusszeilePosX", "30", kTypeNumber);
    d.V("iFusszeilePosY", "270", kTypeNumber);
    d.V("bFusszeileEin", "true", kTypeBool);
    d.V("vRTFFusszeile", "Fusszeile", kTypeRtf);
    d.V("iFussLogS1PosX", "10", kTypeNumber);
    d.V("iFussLogS1PosY", "10", kTypeNumber);
    d.V("iFussLogS1breite", "10", kTypeNumber);
    d.V("iFussLogS1hoehe", "10", kTypeNumber);
    d.V("bFussLogS1Ein", "true", kTypeBool);
    d.V("vIFussLogoS1", kSampleBild, kTypePicture);
    // The last used letterhead number is moved up by 100: a stored 1 reads section "Briefkopf101",
    // and a missing setting reads "Briefkopf100".
    d.V("bKopfFSEin", b(briefkopfFolgeseite(a.ReadInteger("Briefkopf", "Lastdruck", 0) + 100)), kTypeBool);
    d.V("bFusszeileEin2", "true", kTypeBool);
    d.V("vRTFFusszeile2", "Fusszeile2", kTypeRtf);
    d.V("vAdrSchrArt", "Arial", kTypeText);
    d.V("iAdrSchrPt", "11", kTypeNumber);
    d.V("bAdrSchrFett", "false", kTypeBool);
    d.V("bAdrSchrKursiv", "false", kTypeBool);

    // Block A is always the left one; a second block on the debtor's left takes the "zK" place.
    int aOben = a.ReadInteger("Debitor", "oben", 0), aLinks = a.ReadInteger("Debitor", "links", 0);
    int bOben = a.ReadInteger("Geht an", "oben", 0), bLinks = a.ReadInteger("Geht an", "links", 0);
    // Two blocks at the same left edge would lie in one column. With the debtor and "Geht an" both
    // at 20 and "zK" at 120, block B moves to 120. If "zK" is at 20 as well, both blocks keep the
    // same left edge.
    if (bLinks == aLinks) {
        bOben = a.ReadInteger("zK", "oben", 0);
        bLinks = a.ReadInteger("zK", "links", 0);
    }
    // Left and top are exchanged together, so a position stays a pair. Debtor at left 120, top 50
    // and the other at left 20, top 60 give A 20/60 and B 120/50. Equal left edges stay as they
    // are.
    if (aLinks > bLinks) {
        std::swap(aLinks, bLinks);
        std::swap(aOben, bOben);
    }
    // The table copies the coordinates, so it has to be built after the exchange above. C and D
    // share the left edges of A and B and sit at the fixed top 100.
    const struct {
        const char* block;
        int x, y;
        const char* sample;
    } bloecke[] = {{"A", aLinks, aOben, "Adr A"}, {"B", bLinks, bOben, "Adr B"},
                   {"C", aLinks, 100, "Adr C"}, {"D", bLinks, 100, "Adr D"}};
    // The names are put together from the block letter: "A" gives iAdrAS1PosX, vAdrATitel, vAdrA
    // and so on. A text search for a full name does not lead to this loop.
    for (const auto& blk : bloecke) {
        const std::string x = blk.block;
        d.V("iAdr" + x + "S1PosX", n(blk.x), kTypeNumber);
        d.V("iAdr" + x + "S1PosY", n(blk.y), kTypeNumber);
        d.V("bAdr" + x + "S1Ein", "true", kTypeBool);
        d.V("bAdr" + x + "TitS1Ein", "true", kTypeBool);
        d.V("vAdr" + x + "Titel", "", kTypeText);
        d.V("vAdr" + x, blk.sample, kTypeText);
    }

    d.V("iMwstS1PosX", "20", kTypeNumber);
    d.V("iMwstS1PosY", "125", kTypeNumber);
    d.V("bMwstS1Ein", "true", kTypeBool);
    d.V("vMwstS1", "Mwst-Nr.", kTypeText);
    d.V("iOrtDatS1PosX", "120", kTypeNumber);
    d.V("iOrtDatS1PosY", "125", kTypeNumber);
    d.V("bOrtDatS1Ein", "true", kTypeBool);
    d.V("vOrtDatS1", "Ort, Datum", kTypeText);
    d.V("bFSTitelweg", b(a.ReadBool("Seitenrand", "FSTitelweg", false)), kTypeBool);
    d.V("bSeitenNrFSweg", b(a.ReadBool("Seitenrand", "FSunterdrücken", false)), kTypeBool);
    d.V("vTitelSchrArt", "Arial", kTypeText);
    d.V("iTitelSchrPt", "11", kTypeNumber);
    d.V("bTitelSchrFett", "false", kTypeBool);
    d.V("bTitelSchrKursiv", "false", kTypeBool);
    d.V("bTitelSchrUnter", "false", kTypeBool);
    d.V("iTitelS1PosX", "20", kTypeNumber);
    d.V("iTitelS1PosY", "145", kTypeNumber);
    d.V("vTitelS1", "Titel", kTypeText);
    d.V("vTitelS2", "Titel", kTypeText);
    d.V("iTitelLen", "50", kTypeNumber);
    d.V("iPosNrKorr", "10", kTypeNumber);
    d.V("iPosNrYKorr", n(a.ReadInteger("Titel", "PosNrYKorrektur", 0)), kTypeNumber);
    d.V("iTitelUnterlineLen", "50", kTypeNumber);
    d.V("bTitelUnterlineEin", "true", kTypeBool);
    d.V("vDokuNrSchrArt", "Arial", kTypeText);
    d.V("iDokuNrSchrPt", "11", kTypeNumber);
    d.V("bDokuNrSchrFett", "true", kTypeBool);
    d.V("bDokuNrSchrKursiv", "false", kTypeBool);
    d.V("bDokuNrSchrUnter", "false", kTypeBool);
    d.V("vDokuNr", "123456", kTypeText);
    d.V("vTitelErgSchrArt", "Arial", kTypeText);
    d.V("iTitelErgSchrPt", "11", kTypeNumber);
    d.V("bTitelErgSchrFett", "false", kTypeBool);
    d.V("bTitelErgSchrKursiv", "false", kTypeBool);
    d.V("bTitelErgSchrUnter", "false", kTypeBool);
    d.V("vTitelErgS1", "Titel-Ergänzung", kTypeText);
    d.V("iTitelErgPosX", "20", kTypeNumber);
    d.V("iTitelErgDelta", n(w.AbstTitel("D")), kTypeNumber);
    d.V("vRTFVortxtS1", "", kTypeRtf);
    d.V("iVortxtS1AnzZei", "2", kTypeNumber);
    d.V("bVortxtPrinten", "true", kTypeBool);
    d.F("bVortxtPrinten", "true", kTypeBool);
    d.V("iVortxtBreite", "171", kTypeNumber);
    d.V("bPosiaufneueSeite", "false", kTypeBool);
    d.V("bVortxtIstAusgedruckt", "false", kTypeBool);
    d.V("vRTFSchlusstxtFS", "Vortext", kTypeRtf);
    d.V("iSchlusstxtFSAnzZei", "2", kTypeNumber);
    d.V("bSchlusstxtPrinten", "true", kTypeBool);
    d.V("iAbstSchlusstxt", "10", kTypeNumber);
    d.V("iTestLogo2", "0", kTypeNumber);
    d.V("vTestLogo2", "0", kTypeText);
    d.V("bSchlusstxtaufeineSeite", b(s.SchlusstextAufNeueSeite), kTypeBool);
    d.V("iTabAuto", "0", kTypeNumber);
    d.F("bAbzUnterstrichen", "true", kTypeBool);
    d.V("iTfAbsX", "120", kTypeNumber);
    d.V("iTfAbsY", "160", kTypeNumber);
    d.V("bTfAbs", "false", kTypeBool);
    d.V("vTfAbsender", "", kTypeRtf);
    d.V("iTrickUnten", "110", kTypeNumber);
    d.V("iTrickUnten2", "115", kTypeNumber);
    d.V("iTrickOben1", "120", kTypeNumber);
    d.V("iTrickDummyDokNr", "120", kTypeNumber);
    d.V("iWasserSeitenZaehler", "0", kTypeNumber);
}

namespace {

// A column title: the setting in the print language, else the language text; then lower-cased.
std::string spaltenTitel(const JoxAppData& a, const DokDruckSchalter& s, const std::string& key,
                         const std::string& textKey, bool mitWaehrung) {
    // With key "SpTxtTotal" and language 1 the setting "SpTxtTotal-fr" is read first; if it is
    // empty, the text T_123 is fetched in the same language.
    std::string t = a.ReadString("Voreinst", DokDruckSprachSchluessel(key, s.DruckSprache), "");
    if (t.empty()) t = IniTexte::Text(textKey, "", s.DruckSprache);
    // The currency is added before the lower-casing, so with the switch at 1 "Total CHF" becomes
    // "total chf".
    if (mitWaehrung) t += " " + s.DruckWaehrung;
    return DokDruckKlein(t, s.DruckKleinschrift);
}

}  // namespace

// Declares the table's fields with samples such as "9.999.999". Several names repeat those of
// Devis_DefineVariablen, because a table row reads fields and the page reads variables; the font
// values are read from the settings again here for that reason.
void Devis_DefinePositionen(report::Engine& ll, const DokDruckSchalter& s) {
    JoxAppData a;
    LLWerte w;
    Decl d{ll};
    const bool sia = istSia451(s);

    d.F("iTabRand", report::numberText(a.ReadFloat("TabRand", "Dicke")), kTypeNumber);
    d.F("bPosZusammen", b(w.Zusammenhalten("D")), kTypeBool);
    const std::string fixSchrArt = a.ReadString("FixTexte Font", "Schriftart", "");
    d.F("vFixSchrArt", fixSchrArt, kTypeText);
    std::string spez = a.ReadString("FixTexte FontSpez", "Schriftart", "");
    if (spez.empty()) spez = fixSchrArt;
    d.F("vFixSchrArtSpez", spez, kTypeText);
    // Declared once at its place with its final value: an SIA 451 document keeps 8 points.
    d.F("iFixSchrPt", sia ? "8" : n(a.ReadInteger("FixTexte Font", "Grad", 0)), kTypeNumber);
    d.F("bMWStInklPrinten", "false", kTypeBool);
    // The settings hold this mark as a number: 0 means normal, anything else bold.
    d.F("bFixSchrFett", b(a.ReadInteger("FixTexte Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    const char* ohneUebertrag = b(s.OhneUebertrag == 1);
    d.F("bKeinUebertragS1", ohneUebertrag, kTypeBool);
    d.F("bKeinUebertragFS", ohneUebertrag, kTypeBool);
    d.F("dPosiAbstand", "1.5", kTypeNumber);
    d.F("bPrintPic", "false", kTypeBool);
    d.F("PosNr", "9.999.999", kTypeText);
    d.F("Bezeichnung", "Text", kTypeRtf);
    d.F("vPicture", kSampleBild, kTypePicture);
    d.F("SpTxt", "", kTypeText);
    d.F("Faktor", "0.0", kTypeText);
    d.F("Eh", "Stk", kTypeText);
    d.F("Menge", "0.00", kTypeText);
    d.F("Preis", "0.00", kTypeText);
    d.F("Total", "0.00", kTypeText);
    d.F("dTotZeile", "0.00", kTypeNumber);
    d.F("NettoTxt", " ", kTypeText);
    d.F("iSteuerung", "0", kTypeNumber);
    d.F("AbzTxt", "Abzug", kTypeText);
    d.F("vFontName", s.PosiFontName, kTypeText);
    d.F("bNoLinieOben", b(a.ReadBool("TabRand", "NoLinieOben", false)), kTypeBool);
    d.F("bNoLinieUnten", b(a.ReadBool("TabRand", "NoLinieUnten", false)), kTypeBool);
    // Follows the same steps as spaltenTitel: the setting in the print language, else the language
    // text, then the currency, and lower-casing last.
    std::string uebertrag = a.ReadString("Voreinst", DokDruckSprachSchluessel("Seitenuebertrag", s.DruckSprache), "");
    if (uebertrag.empty()) uebertrag = IniTexte::Text("T_463", "", s.DruckSprache);
    d.F("UebertragTxt", DokDruckKlein(uebertrag + " " + s.DruckWaehrung, s.DruckKleinschrift), kTypeText);
    d.F("iAbstFSUebertrag", n(w.AbstTabFSUebertrag("D")), kTypeNumber);
    d.F("AbzRabauf", "10% auf", kTypeText);
    d.F("AbzWert1", "Total xx", kTypeText);
    d.F("AbzWert2", "456.00", kTypeText);
    d.F("AbzTotal", "789.00", kTypeText);
    d.F("bLinieObTotal", "false", kTypeBool);
    d.F("bPreisfett", "false", kTypeBool);
    d.F("bFixSchrKursiv", b(a.ReadInteger("FixTexte Font", "Schriftgrad Kursiv", 0) != 0), kTypeBool);
    // Deduction texts are bold unless the setting says exactly 1 (the reverse of the fixed texts).
    const int abzFett = os::toInteger<int>(a.ReadFloat("AbzugsTexte", "Schriftgrad Fett")).value_or(0);
    d.F("bAbzTexteFett", b(abzFett != 1), kTypeBool);
    d.F("dLaufendesTotal", "0", kTypeNumber);
    d.F("dRegTotal", "0", kTypeNumber);
    d.F("iDruckart", "0", kTypeNumber);
    d.F("bUeberstrich", "false", kTypeBool);
    // Declared as a number in spite of its name: "2" when the setting is 0, otherwise "0". Writing
    // "true" or "false" here would not fit the declared type.
    d.F("bVertAusrichtung", a.ReadFloat("Positionen", "Totaloben") == 0.0f ? "2" : "0", kTypeNumber);
    // The condition covers both switches, since || binds tighter than the question mark: cover
    // sheet or letter function gives "0", neither gives "1".
    d.F("iSpalttxt", s.DruckDeckblatt || s.DruckBrieffunktion ? "0" : "1", kTypeNumber);
    // Of the column titles, this one carries the print currency behind its text.
    d.F("TiTotal", spaltenTitel(a, s, "SpTxtTotal", "T_123", true), kTypeText);
    d.F("TiPosNr", spaltenTitel(a, s, "PosNrTxt", "T_112", false), kTypeText);
    d.F("TiBez", spaltenTitel(a, s, "SpTxtBez", "T_10", false), kTypeText);
    d.F("TiSpTxt", "", kTypeText);
    d.F("TiFaktor", spaltenTitel(a, s, "SpTxtFakt", "T_1359", false), kTypeText);
    d.F("TiEh", spaltenTitel(a, s, "SpTxtEH", "T_12", false), kTypeText);
    d.F("TiMenge", spaltenTitel(a, s, "SpTxtMenge", "T_121", false), kTypeText);
    d.F("TiPreis", spaltenTitel(a, s, "SpTxtPreis", "T_13", false), kTypeText);
    d.F("bRegieRechnung", "false", kTypeBool);
    d.F("vRapKopfNr", "Rapport-Nr.: 1", kTypeText);
    d.F("vRapKurzBerschrieb", "RapKurzBeschrieb", kTypeRtf);
    d.F("bRapKopf", "false", kTypeBool);
    d.F("bRapKurzBeschrieb", "false", kTypeBool);
    d.F("vRapKopfFontName", a.ReadString("PosTitel Font", "Schriftart", ""), kTypeText);
    d.F("iRapKopfSchrPt", n(a.ReadInteger("PosTitel Font", "Grad", 0)), kTypeNumber);
    d.F("bRapKopfSchrFett", b(a.ReadInteger("PosTitel Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    const char* rapKursiv = b(a.ReadInteger("PosTitel Font", "Schriftgrad Kursiv", 0) != 0);
    d.F("bRapKopfSchrKursiv", rapKursiv, kTypeBool);
    d.F("vZahlKondTxt", IniTexte::Text("T_2716", "", s.DruckSprache), kTypeText);
    d.F("vZKZahlbarBis", "Zahlbar bis: 29.3.2012", kTypeText);
    d.F("vZKWaehrung", "xx", kTypeText);
    d.F("vZKBetrag", "999.99", kTypeText);
    d.F("dUebertragOben", "0", kTypeNumber);
    d.F("dUebertragUnten", report::numberText(1212.12), kTypeNumber);
}
