/*
 * Sets up the page around the invoice's rows: measures, logos, letterhead, footers, addresses,
 * date, VAT number, title, pre-text and table head. The work runs in two phases over the same
 * engine names: the Define methods declare them with samples, the Fill methods replace these with
 * values from the settings, the print switches s_ and the document data d_. DefineAll has to come
 * first, since samples set after FillAll would overwrite the real values. While pages print,
 * RegieTrickLinien feeds the printed positions of certain objects back into layout variables.
 */
#include "printing/RegieSeite.h"

#include <cmath>
#include <cstdio>

#include "foundation/IniTexte.h"
#include "platform/ini/Cp1252.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;
using report::kTypeRtf;
using report::kTypeText;

// The document type under which LLWerte looks up its measures. A few places use "D" instead, so
// the type has to be checked call by call.
const char* const RR = "RR";

std::string n(int v) { return std::to_string(v); }
const char* b(bool v) { return v ? "true" : "false"; }

// A font as the settings describe it. An empty name or a size of 0 means that the settings give
// none.
struct Schrift {
    std::string name;
    int grad = 0;
    bool fett = false, kursiv = false, unter = false;
};
// Reads the font of one settings section. The style keys are numbers and count as on only when
// they are exactly 1.
Schrift schrift(const std::string& section) {
    JoxAppData a;
    Schrift s;
    s.name = a.ReadString(section, "Schriftart", "");
    s.grad = a.ReadInteger(section, "Grad", 0);
    s.fett = a.ReadInteger(section, "Schriftgrad Fett", 0) == 1;
    s.kursiv = a.ReadInteger(section, "Schriftgrad Kursiv", 0) == 1;
    s.unter = a.ReadInteger(section, "Schriftgrad Unterstrichen", 0) == 1;
    return s;
}

// Printed width in whole millimetres, in the font's name and size only (bold and italic are not measured).
int breite(report::Measurer& m, const std::string& text, const Schrift& s) {
    // An empty name or a size of 0 leaves the default of report::Font in place, so a text can be
    // measured even when the settings give no font. The result is cut, not rounded: 41.9 gives 41.
    report::Font f;
    if (!s.name.empty()) f.family = s.name;
    if (s.grad > 0) f.size = s.grad;
    return static_cast<int>(std::trunc(m.width(text, f)));
}

// Takes out the line feeds but leaves the carriage returns: AdressBlockText ends its lines with
// both, and the address variables get the carriage return alone.
std::string ohneLf(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != '\n') r += c;
    return r;
}

// DokDruckAdressen keeps the panels as debtor, sender, "zK", "Geht an".
int panelIndex(int code) {
    static const int idx[4] = {0, 3, 2, 1};
    return code >= 1 && code <= 4 ? idx[code - 1] : -1;
}

}  // namespace

std::string RegieSeite::text(const std::string& key) const { return IniTexte::Text(key, "", s_.DruckSprache); }

// --- page frame, watermark and footers -------------------------------------------------------

void RegieSeite::DefineSeite() {
    LLWerte w;
    JoxAppData a;
    ll_.defineVariable("iTrickUnten", "160", kTypeNumber);
    ll_.defineVariable("iTrickUntenTab", "160", kTypeNumber);
    ll_.defineVariable("iTrickAbsVorTxt", "170", kTypeNumber);
    const std::string breiteA4 = n(w.SeitenBreite(RR));
    ll_.defineVariable("iA4Breite", breiteA4, kTypeNumber);
    // Page width and left margin are defined both as a variable and as a field of the same name; a
    // change to one has to be made to the other.
    ll_.defineField("iA4Breite", breiteA4, kTypeNumber);
    ll_.defineVariable("iA4Hoehe", n(w.SeitenHoehe(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaLi", "20", kTypeNumber);
    ll_.defineField("iSeiRaLi", "20", kTypeNumber);
    ll_.defineVariable("iSeiRaObS1", "15", kTypeNumber);
    ll_.defineVariable("iSeiRaUntS1", "20", kTypeNumber);
    ll_.defineVariable("iAbstTab", "20", kTypeNumber);
    ll_.defineVariable("iAbstTabVorTxt", n(w.AbstTabVortxt(RR)), kTypeNumber);
    ll_.defineVariable("iAbstTabSchTxt", n(w.AbstTabSchtxt(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaUntFS", "20", kTypeNumber);
    ll_.defineVariable("iSeiRaObFS", "15", kTypeNumber);
    ll_.defineVariable("iAbstTabObFS", "20", kTypeNumber);
    ll_.defineVariable("bLinieKopfFSweg", "false", kTypeBool);
    ll_.defineVariable("iLenLinObFS", "180", kTypeNumber);
    ll_.defineVariable("iSeiNrLiFS", "138", kTypeNumber);
    ll_.defineVariable("iDokBezObFS", "10", kTypeNumber);
    ll_.defineVariable("iAbstLiTitelFS", "25", kTypeNumber);
    // The full table width over eight columns. FillSeite works out the length of its head line
    // from fewer columns.
    const int tab = w.PosDelta(RR) + w.PosBreite(RR) + w.PosSpTxt(RR) + w.PosMenge(RR) + w.PosFaktor(RR) +
                    w.PosMeh(RR) + w.PosPreis(RR) + w.PosTotal(RR);
    ll_.defineVariable("iTabBreite", n(tab), kTypeNumber);
    ll_.defineVariable("iBreiteR", "4", kTypeNumber);
    ll_.defineVariable("iBreitePosTyp", "4", kTypeNumber);
    ll_.defineField("iAbstRapRap", n(w.AbstRapRap(RR)), kTypeNumber);
    ll_.defineField("iRapTxtBreite", n(w.RapTxtBreite(RR)), kTypeNumber);
    // The setting is taken less 6: a value of 10 gives 4, and a missing one gives -6.
    ll_.defineField("iAbstRapKopfRapPos", n(a.ReadInteger("RegieRechnung", "AbstRapKopfRapZeile", 0) - 6), kTypeNumber);
    ll_.defineVariable("bFussZeileS1", "true", kTypeBool);
    ll_.defineVariable("bFussZeileFS", "true", kTypeBool);
    ll_.defineVariable("iFusszeilePosX", "30", kTypeNumber);
    ll_.defineVariable("iFusszeilePosY", n(w.FusszeileOben(RR, 201)), kTypeNumber);
    ll_.defineVariable("bFusszeileEin", "true", kTypeBool);
    ll_.defineVariable("bFusszeile2Ein", "true", kTypeBool);
    ll_.defineVariable("vRTFFusszeile", "Fusszeile", kTypeRtf);
    ll_.defineVariable("vRTFFusszeile2", "Fusszeile2", kTypeRtf);
    ll_.defineField("iAbstRabBloecke", "10", kTypeNumber);
    ll_.defineVariable("bWasserZeiOrig", b(a.ReadBool("WasserZeichen", "druckenOrig", false)), kTypeBool);
    ll_.defineVariable("bWasserZeiKopie", b(a.ReadBool("WasserZeichen", "druckenKopie", false)), kTypeBool);
    ll_.defineVariable("vWasserZeiOrig", a.ReadString("WasserZeichen", "TextOrig", ""), kTypeText);
    ll_.defineVariable("vWasserZeiKopie", a.ReadString("WasserZeichen", "TextKopie", ""), kTypeText);
    std::string art = a.ReadString("Wasser Font", "Schriftart", "Arial");
    // An entry that reads as empty text gets Arial as well, so the watermark never goes out
    // without a font name.
    if (art.empty()) art = "Arial";
    ll_.defineVariable("vWasserSchrArt", art, kTypeText);
    const int pt = a.ReadInteger("Wasser Font", "Grad", 0);
    // A size below 1 counts as not set and becomes 24 points.
    ll_.defineVariable("iWasserSchrPt", n(pt < 1 ? 24 : pt), kTypeNumber);
    ll_.defineVariable("bWasserSchrFett", b(a.ReadInteger("Wasser Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    ll_.defineVariable("bWasserSchrKursiv", b(a.ReadInteger("Wasser Font", "Schriftgrad Kursiv", 0) != 0), kTypeBool);
}

void RegieSeite::FillSeite() {
    LLWerte w;
    JoxAppData a;
    ll_.defineVariable("iAbstTabVorTxt", n(w.AbstTabVortxt(RR)), kTypeNumber);
    ll_.defineVariable("iAbstTabSchTxt", n(w.AbstTabSchtxt(RR)), kTypeNumber);
    const int liTitel = w.AbstLiTitelFS(RR);
    // 0 counts as not set and becomes 10.
    ll_.defineVariable("iAbstLiTitelFS", n(liTitel == 0 ? 10 : liTitel), kTypeNumber);
    // Unlike iTabBreite this leaves out PosSpTxt and PosFaktor and adds 6. It also gives the place
    // of the page number when none is set: a length of 170 and a left margin of 25 put it at 170 +
    // 25 - 20 = 175.
    const int len = w.PosDelta(RR) + w.PosBreite(RR) + w.PosMenge(RR) + w.PosMeh(RR) + w.PosPreis(RR) +
                    w.PosTotal(RR) + 6;
    ll_.defineVariable("iLenLinObFS", n(len), kTypeNumber);
    int seiNr = w.FSSeiNrLinks(RR);
    if (seiNr == 0) seiNr = len + w.SeitenrandLinks(RR) - 20;
    ll_.defineVariable("iSeiNrLiFS", n(seiNr), kTypeNumber);
    ll_.defineField("iAbstRapRap", n(w.AbstRapRap(RR)), kTypeNumber);
    ll_.defineField("iRapTxtBreite", n(w.RapTxtBreite(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaLi", n(w.SeitenrandLinks(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaUntS1", n(w.SeitenrandUntenS1(RR)), kTypeNumber);
    ll_.defineVariable("iAbstTab", n(w.AbstTab(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaUntFS", n(w.SeitenrandUntenFS(RR)), kTypeNumber);
    ll_.defineVariable("iSeiRaObFS", n(w.SeitenrandObenFS(RR)), kTypeNumber);
    ll_.defineVariable("iAbstTabObFS", n(w.AbstTabObFS(RR)), kTypeNumber);
    ll_.defineVariable("bLinieKopfFSweg", w.LinieWegFS(RR), kTypeBool);
    // Footers are numbered from 200 up and letterheads from 100 up, both starting from Lastdruck:
    // with Lastdruck 1 this method reads section Fusszeile201 and FillMwst reads Briefkopf101.
    const int fuss = a.ReadInteger("Briefkopf", "Lastdruck", 0) + 200;
    ll_.defineVariable("bFussZeileS1", b(w.FusszeileErsteSeite(RR, fuss)), kTypeBool);
    (void)w.FusszeileOben(RR, fuss);  // lays down the footer's factory place when it has none
    ll_.defineVariable("bFussZeileFS",
                       b(a.ReadInteger("Fusszeile" + std::to_string(fuss), "folgende Seiten", 0) != 0), kTypeBool);
    ll_.defineVariable("iBreiteR", "4", kTypeNumber);
    ll_.defineVariable("iBreitePosTyp", "4", kTypeNumber);
    // A value below 1 becomes 5 and is written back, so the settings hold it from then on.
    // RegieRechnungDrucken reads the same key for the distance after the last report.
    int abst = a.ReadInteger("RegieRechnung", "AbstRabBloecke", 0);
    if (abst < 1) {
        abst = 5;
        a.WriteInteger("RegieRechnung", "AbstRabBloecke", true, abst);
    }
    ll_.defineField("iAbstRabBloecke", n(abst), kTypeNumber);
}

// --- logos and letterhead --------------------------------------------------------------------

void RegieSeite::DefineKopfS1() {
    DefineLogoS1();
    DefineBriefkopfS1();
}

void RegieSeite::DefineLogoS1() {
    ll_.defineVariable("iLogS1PosX", "10", kTypeNumber);
    ll_.defineVariable("iLogS1PosY", "10", kTypeNumber);
    ll_.defineVariable("iLogS1breite", "20", kTypeNumber);
    ll_.defineVariable("iLogS1hoehe", "20", kTypeNumber);
    ll_.defineVariable("bLogS1Ein", "true", kTypeBool);
    ll_.defineVariable("vILogoS1", "c:/WINDOWS/Angler.bmp", kTypePicture);
}

void RegieSeite::FillLogoS1() {
    LLWerte w;
    ll_.defineVariable("iLogS1PosX", n(w.Logo1PosX(RR)), kTypeNumber);
    ll_.defineVariable("iLogS1PosY", n(w.Logo1PosY(RR)), kTypeNumber);
    ll_.defineVariable("iLogS1breite", n(w.Logo1Breite(RR)), kTypeNumber);
    ll_.defineVariable("iLogS1hoehe", n(w.Logo1Hoehe(RR)), kTypeNumber);
    ll_.defineVariable("vILogoS1", w.Logo1Pfad(RR), kTypePicture);
    ll_.defineVariable("bLogS1Ein", w.Logo1Drucken(RR), kTypeBool);
}

void RegieSeite::DefineBriefkopfS1() {
    ll_.defineVariable("iBriefS1PosX", "0", kTypeNumber);
    ll_.defineVariable("iBriefS1PosY", "10", kTypeNumber);
    ll_.defineVariable("bBriefS1Ein", "true", kTypeBool);
    ll_.defineVariable("vRTFKopfS1", "Briefkopf", kTypeRtf);
}

// The letterhead comes from a callback in the document data, which gets the engine and the
// letterhead number. Without a callback nothing is defined here.
void RegieSeite::FillBriefkopf(int number) {
    if (d_.briefkopf) d_.briefkopf(ll_, number);
}

void RegieSeite::DefineKopfFS() {
    DefineLogoFS();
    DefineFSTitel();
}

void RegieSeite::FillKopfFS() {
    FillLogoFS();
    FillFSTitel();
}

void RegieSeite::DefineLogoFS() {
    LLWerte w;
    ll_.defineVariable("iLogFSPosX", "10", kTypeNumber);
    ll_.defineVariable("iLogFSPosY", "10", kTypeNumber);
    ll_.defineVariable("iLogFSbreite", "20", kTypeNumber);
    ll_.defineVariable("iLogFShoehe", "20", kTypeNumber);
    ll_.defineVariable("bLogFSEin", "true", kTypeBool);
    // The picture path is the configured one even in the declaration; place and size beside it are
    // samples.
    ll_.defineVariable("vILogoFS", w.LogoFSPfad(RR), kTypePicture);
}

void RegieSeite::FillLogoFS() {
    LLWerte w;
    ll_.defineVariable("iLogFSPosX", n(w.LogoFSPosX(RR)), kTypeNumber);
    ll_.defineVariable("iLogFSPosY", n(w.LogoFSPosY(RR)), kTypeNumber);
    ll_.defineVariable("iLogFSbreite", n(w.LogoFSBreite(RR)), kTypeNumber);
    ll_.defineVariable("iLogFShoehe", n(w.LogoFSHoehe(RR)), kTypeNumber);
    ll_.defineVariable("bLogFSEin", w.LogoFSDrucken(RR), kTypeBool);
    ll_.defineVariable("vILogoFS", w.LogoFSPfad(RR), kTypePicture);
}

// --- positions table head --------------------------------------------------------------------

namespace {
// One caption of the table head: the engine field, the key of the built-in text and the settings
// key of the user's own wording.
struct Spalte {
    const char* feld;
    const char* key;
    const char* setting;
};
const Spalte kSpalten[] = {{"vHPosNr", "T_112", "PosNrTxt"}, {"vHPosBez", "T_10", "SpTxtBez"},
                           {"vHFakt", "T_1359", "SpTxtFakt"}, {"vHEh", "T_12", "SpTxtEH"},
                           {"vHMenge", "T_121", "SpTxtMenge"}, {"vHPreis", "T_13", "SpTxtPreis"},
                           {"vHTotal", "T_123", "SpTxtTotal"}};

// Defines the column widths of one document type. bezAbzug comes off the description column alone:
// with a PosBreite of 90, the 19 from FillTabKopf leaves 71, while DefineTabKopf passes 0 and
// keeps the 90.
void breiten(report::Engine& ll, const std::string& typ, int bezAbzug) {
    LLWerte w;
    ll.defineField("iBreiteR", "4", kTypeNumber);
    ll.defineField("iBreitePosTyp", "4", kTypeNumber);
    ll.defineField("iBreitePosNr", n(w.PosDelta(typ)), kTypeNumber);
    ll.defineField("iBreitePosBez", n(w.PosBreite(typ) - bezAbzug), kTypeNumber);
    ll.defineField("iBreiteSpTxt", n(w.PosSpTxt(typ)), kTypeNumber);
    ll.defineField("iBreiteMenge", n(w.PosMenge(typ)), kTypeNumber);
    ll.defineField("iBreiteFaktor", n(w.PosFaktor(typ)), kTypeNumber);
    ll.defineField("iBreiteMeh", n(w.PosMeh(typ)), kTypeNumber);
    ll.defineField("iBreitePreis", n(w.PosPreis(typ)), kTypeNumber);
    ll.defineField("iBreiteTotal", n(w.PosTotal(typ)), kTypeNumber);
}
}  // namespace

// Mode 1 declares the whole head; another mode stops after the captions and the line switches. The
// three switches for hidden quantities and prices are set only here, in mode 1, and FillTabKopf
// leaves them as they are.
void RegieSeite::DefineTabKopf(int mode) {
    JoxAppData a;
    LLWerte w;
    ll_.defineVariable("bRPrinten", "true", kTypeBool);
    ll_.defineField("vHPosNr", "112", kTypeText);
    ll_.defineField("vHPosTyp", "", kTypeText);
    ll_.defineField("vHPosBez", text("T_10"), kTypeText);
    ll_.defineField("vHSpBez", "", kTypeText);
    ll_.defineField("vHFakt", text("T_1359"), kTypeText);
    ll_.defineField("vHEh", text("T_12"), kTypeText);
    ll_.defineField("vHMenge", text("T_121"), kTypeText);
    ll_.defineField("vHPreis", text("T_13"), kTypeText);
    ll_.defineField("vHTabUebTxt", DokDruckKlein(text("T_463") + " " + s_.DruckWaehrung, s_.DruckKleinschrift),
                    kTypeText);
    ll_.defineField("vHTotal", text("T_123") + " " + s_.DruckWaehrung, kTypeText);
    ll_.defineField("bNoLinieOben", b(a.ReadBool("TabRand", "NoLinieOben", false)), kTypeBool);
    ll_.defineField("bNoLinieUnten", b(a.ReadBool("TabRand", "NoLinieUnten", false)), kTypeBool);
    // The line under the head always prints on this invoice.
    ll_.defineField("bNoLinieUnten", "false", kTypeBool);
    if (mode != 1) return;
    ll_.defineField("iAbstZuTabKopf", n(w.AbstZuTabKopf(RR)), kTypeNumber);
    ll_.defineField("iAbstNachUeber", n(w.AbstNachUebertrag(RR)), kTypeNumber);
    breiten(ll_, RR, 0);
    ll_.defineField("bPosMengeweg", b(s_.DruckPreMenWeg != 0), kTypeBool);
    ll_.defineField("bPreisePosweg", b(s_.DruckPreisePosweg != 0), kTypeBool);
    ll_.defineField("bNurMenge", b(s_.DruckMenge != 0), kTypeBool);
    // A quantities-only invoice hides the prices whatever DruckPreisePosweg says. This has to
    // stand behind the first definition of the field, or the setting would win.
    if (s_.DruckMenge != 0) ll_.defineField("bPreisePosweg", "true", kTypeBool);
}

void RegieSeite::FillTabKopf(int mode) {
    JoxAppData a;
    LLWerte w;
    ll_.defineVariable("bRPrinten", "true", kTypeBool);
    ll_.defineField("bRKPrinten", "true", kTypeBool);
    // Modes other than 1 only switch the row display on; captions, distances and widths keep what
    // was defined before.
    if (mode != 1) return;
    ll_.defineField("bAbzPrinten", "false", kTypeBool);
    for (const Spalte& sp : kSpalten) {
        std::string t = text(sp.key);
        // The settings hold wordings for the languages 0 to 2, with the built-in text as their
        // default. For another print language the built-in text is used as it is.
        if (s_.DruckSprache >= 0 && s_.DruckSprache <= 2)
            t = a.ReadString("Voreinst", DokDruckSprachSchluessel(sp.setting, s_.DruckSprache), t);
        // Added after the settings were read, so that the user's own wording gets the currency
        // too.
        if (std::string(sp.feld) == "vHTotal") t += " " + s_.DruckWaehrung;
        ll_.defineField(sp.feld, DokDruckKlein(t, s_.DruckKleinschrift), kTypeText);
    }
    // A document that is not a regieDokument takes its distances and widths from type "D".
    // DefineTabKopf does not make this distinction.
    const std::string typ = d_.regieDokument ? "RR" : "D";
    ll_.defineField("iAbstZuTabKopf", n(w.AbstZuTabKopf(typ)), kTypeNumber);
    ll_.defineField("iAbstNachUeber", n(w.AbstNachUebertrag(typ)), kTypeNumber);
    breiten(ll_, typ, 19);
}

// --- following-page title and date line ------------------------------------------------------

RegieFSDatum RegieFSDatumZeilen(const DokDruckSchalter& s, const std::string& fakturaDatum) {
    LLWerte w;
    std::string d = fakturaDatum;
    if (w.DatumLang(RR)) d = Monatsnamen_zu_Datum(d);
    const std::string p = IniTexte::Text("T_162", "", s.DruckSprache);
    RegieFSDatum r;
    // The cases are tested in this order, so FSDatumWeg wins over the one-line setting. Without
    // the date only the T_162 text remains; on one line the date leads, as in "12.10.2008 / "
    // followed by that text; otherwise the text stands on the first line and the date on the
    // second.
    if (JoxAppData().ReadInteger("RegieRechnung", "FSDatumWeg", 0) == 1) {
        r.zeile1 = p;
    } else if (w.FSSnrDat1Zei(RR)) {
        r.zeile1 = d + " / " + p;
        // Tells FillFSTitel not to touch vFSDatumZ2, which then keeps the empty text from
        // DefineFSTitel.
        r.zeile2Deklariert = false;
    } else {
        r.zeile1 = p;
        r.zeile2 = d;
    }
    r.zeile1 = DokDruckKlein(r.zeile1, s.DruckKleinschrift);
    r.zeile2 = DokDruckKlein(r.zeile2, s.DruckKleinschrift);
    return r;
}

void RegieSeite::DefineFSTitel() {
    JoxAppData a;
    // The switches for title and page number are read from a section that depends on the kind of
    // document. FSmehrzeiligerTitel below comes from RegieRechnung in either case.
    const char* sect = d_.regieDokument ? "RegieRechnung" : "Seitenrand";
    ll_.defineVariable("vFSTitel", "FS Titel", kTypeText);
    ll_.defineVariable("vFSSubTitel", "Dokument 123", kTypeText);
    ll_.defineVariable("iFSTitX", "40", kTypeNumber);
    ll_.defineVariable("iFSTitY", "20", kTypeNumber);
    ll_.defineVariable("bFSTitelweg", b(a.ReadBool(sect, "FSTitelweg", false)), kTypeBool);
    ll_.defineVariable("bSeitenNrFSweg", b(a.ReadBool(sect, "FSunterdrücken", false)), kTypeBool);
    ll_.defineVariable("vFSDatumZ1", "x", kTypeText);
    ll_.defineVariable("vFSDatumZ2", "", kTypeText);
    ll_.defineVariable("iFSDatumX", "180", kTypeNumber);
    ll_.defineVariable("iFSDatumY", "20", kTypeNumber);
    ll_.defineVariable("bFSDatumR", "true", kTypeBool);
    ll_.defineVariable("bFSDatumPrint", "true", kTypeBool);
    ll_.defineVariable("bFSLiniePrint", "true", kTypeBool);
    ll_.defineVariable("iFSLinieAbst", "10", kTypeNumber);
    ll_.defineVariable("iFSTabAbst", "10", kTypeNumber);
    ll_.defineVariable("bFSSubTitel", b(a.ReadBool("RegieRechnung", "FSmehrzeiligerTitel", false)), kTypeBool);
}

void RegieSeite::FillFSTitel() {
    JoxAppData a;
    LLWerte w;
    const char* sect = d_.regieDokument ? "RegieRechnung" : "Seitenrand";
    // FSUnterdruecken answers with a text and says "suppress", while the variable says "print", so
    // the value is turned round here.
    ll_.defineVariable("bFSDatumPrint", w.FSUnterdruecken(RR) == "true" ? "false" : "true", kTypeBool);
    ll_.defineVariable("iFSTitY", n(w.FSDokBezOben(RR)), kTypeNumber);
    ll_.defineVariable("iFSTitX", n(w.FSDokBezLinks(RR)), kTypeNumber);
    std::string titel = JoxStrings::Trim(d_.kopf.dokTyp);
    // The number joins the title only when both number and title are to be printed. The invoice
    // number comes first, and the document number stands in when it is blank. With the type
    // "Rechnung", an empty DokTitErg and the number 8005 the title reads "Rechnung  8005".
    if (s_.DruckDokNr && s_.DruckDokTitel) {
        std::string nr = JoxStrings::Trim(d_.kopf.fakturaNr);
        if (nr.empty()) nr = JoxStrings::Trim(d_.kopf.dokNr);
        titel += a.ReadString("Voreinst", "DokTitErg", "") + "  " + nr;
    }
    ll_.defineVariable("vFSTitel", titel, kTypeText);
    ll_.defineVariable("vFSSubTitel", d_.kopf.dokBezeichnung, kTypeText);
    ll_.defineVariable("bFSTitelweg", b(a.ReadBool(sect, "FSTitelweg", false)), kTypeBool);
    ll_.defineVariable("bFSSubTitel", b(a.ReadBool("RegieRechnung", "FSmehrzeiligerTitel", false)), kTypeBool);
    // The date block stands at the place set for the page number of the following pages.
    ll_.defineVariable("iFSDatumX", n(w.FSSeiNrLinks(RR)), kTypeNumber);
    ll_.defineVariable("iFSDatumY", n(w.FSSeiNrOben(RR)), kTypeNumber);
    ll_.defineVariable("bFSDatumR", w.FSDatumRechtsb(RR), kTypeBool);
    const RegieFSDatum z = RegieFSDatumZeilen(s_, d_.kopf.fakturaDatum);
    ll_.defineVariable("vFSDatumZ1", z.zeile1, kTypeText);
    if (z.zeile2Deklariert) ll_.defineVariable("vFSDatumZ2", z.zeile2, kTypeText);
    ll_.defineVariable("bFSLiniePrint", w.LinieWegFS(RR), kTypeBool);
    ll_.defineVariable("iFSLinieAbst", n(w.AbstTabObFS(RR)), kTypeNumber);
    ll_.defineVariable("iFSTabAbst", n(w.AbstTabObFS(RR)), kTypeNumber);
}

// --- address blocks --------------------------------------------------------------------------

void RegieSeite::DefineAdressen() {
    DefineAdresseA();
    DefineAdresseB();
    DefineAdresseC();
    DefineAdresseD();
}

// Besides block A this declares the address font, which has one set of variables for the four
// blocks, and the telephone line.
void RegieSeite::DefineAdresseA() {
    ll_.defineVariable("iAdrAX", "25", kTypeNumber);
    ll_.defineVariable("iAdrAY", "50", kTypeNumber);
    ll_.defineVariable("vAdrSchrArt", "Arial", kTypeText);
    ll_.defineVariable("iAdrSchrPt", "11", kTypeNumber);
    ll_.defineVariable("bAdrSchrFett", "false", kTypeBool);
    ll_.defineVariable("bAdrSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("vAdrA", "Adresse A", kTypeText);
    ll_.defineVariable("bAdrATitEin", "true", kTypeBool);
    ll_.defineVariable("vAdrATit", "Titel A", kTypeText);
    ll_.defineVariable("iTfX", "25", kTypeNumber);
    ll_.defineVariable("iTfY", "50", kTypeNumber);
    ll_.defineVariable("vTf", "Tel. 044 000 00 00", kTypeText);
    ll_.defineVariable("bTfEin", "true", kTypeBool);
}

namespace {
// The engine names are put together from the letter: 'B' gives iAdrBX, vAdrB, bAdrBTitEin and so
// on. The layout finds them by these exact names.
void defineBlock(report::Engine& ll, char block, int x, int y) {
    const std::string B(1, block);
    ll.defineVariable("iAdr" + B + "X", n(x), kTypeNumber);
    ll.defineVariable("iAdr" + B + "Y", n(y), kTypeNumber);
    ll.defineVariable("vAdr" + B, "Adresse " + B, kTypeText);
    ll.defineVariable("bAdr" + B + "Ein", "true", kTypeBool);
    ll.defineVariable("bAdr" + B + "TitEin", "true", kTypeBool);
    ll.defineVariable("vAdr" + B + "Tit", "Titel " + B, kTypeText);
}
}  // namespace

void RegieSeite::DefineAdresseB() { defineBlock(ll_, 'B', 120, 50); }
void RegieSeite::DefineAdresseC() { defineBlock(ll_, 'C', 25, 90); }
void RegieSeite::DefineAdresseD() { defineBlock(ll_, 'D', 120, 90); }

// Builds the address of one panel as lines that each end with a carriage return and a line feed.
// Blank parts are left out, so the block has no gaps. An unknown code gives an empty text, and so
// does the sender (4) when Platzhalter is set.
std::string RegieSeite::AdressBlockText(const DokDruckAdressen& a, int panel, bool withoutSalutation) {
    const int i = panelIndex(panel);
    if (i < 0) return {};
    if (panel == 4 && JoxAppData().ReadInteger("Absender", "Platzhalter", 0) != 0) return {};
    const DokDruckAdressPanel& p = a.panel[static_cast<size_t>(i)];
    const auto T = [](const std::string& s) { return JoxStrings::Trim(s); };
    std::string out;
    const auto zeile = [&](const std::string& z) {
        if (!z.empty()) out += z + "\r\n";
    };
    if (!withoutSalutation) zeile(T(p.anrede));
    const std::string vor = T(p.vorname);
    // The blank is added only behind a first name; otherwise a name standing alone would begin
    // with a space.
    zeile(vor + (vor.empty() ? "" : " ") + T(p.name));
    zeile(T(p.zusatz));
    zeile(T(p.adresse1));
    zeile(T(p.adresse2));
    // Postcode and town share one line, which depends on the postcode being filled in.
    if (!T(p.plz).empty()) zeile(T(p.plz) + " " + T(p.ort));
    return out;
}

// Counts the panels to be printed; the switch adds 0 or 1.
int RegieSeite::gedruckteAdressen() const {
    int c = 0;
    for (const auto& p : d_.adressen.panel) c += p.drucken;
    return c;
}

// Gives how far date and title may move up. With fewer than three printed addresses the blocks C
// and D stay empty, and their space can be closed. With the debtor's block at 50, "Geht an" at 50
// and the other two at 90 the result is 40. It is 0 from three addresses on, or when no block lies
// lower than the debtor's.
int RegieSeite::AdressVersatzY() const {
    if (gedruckteAdressen() >= 3) return 0;
    LLWerte w;
    const int y0 = w.DebiY(RR);
    int y = y0;
    for (int v : {w.GehtanY(RR), w.ZKY(RR), w.AbsenderY(RR)})
        if (v > y0) y = v;
    return y - y0;
}

void RegieSeite::fillBlock(char block, int panel) {
    LLWerte w;
    JoxAppData a;
    const std::string B(1, block);
    int x = 0, y = 0;
    // The place belongs to the block and not to the panel: block A stands at the debtor's
    // coordinates even when it shows another address.
    switch (block) {
        case 'A': x = w.DebiX(RR), y = w.DebiY(RR); break;
        case 'B': x = w.GehtanX(RR), y = w.GehtanY(RR); break;
        case 'C': x = w.ZKX(RR), y = w.ZKY(RR); break;
        default: x = w.AbsenderX(RR), y = w.AbsenderY(RR); break;
    }
    ll_.defineVariable("iAdr" + B + "X", n(x), kTypeNumber);
    ll_.defineVariable("iAdr" + B + "Y", n(y), kTypeNumber);
    ll_.defineVariable("vAdrSchrArt", a.ReadString("Adressen Font", "Schriftart", ""), kTypeText);
    ll_.defineVariable("iAdrSchrPt", n(a.ReadInteger("Adressen Font", "Grad", 0)), kTypeNumber);
    ll_.defineVariable("bAdrSchrFett", b(a.ReadInteger("Adressen Font", "Schriftgrad Fett", 0) != 0), kTypeBool);
    ll_.defineVariable("bAdrSchrKursiv", b(a.ReadInteger("Adressen Font", "Schriftgrad Kursiv", 0) != 0), kTypeBool);
    // The salutation stays in. The line feeds are taken out here, after the lines have been
    // joined.
    ll_.defineVariable("vAdr" + B, ohneLf(AdressBlockText(d_.adressen, panel, false)), kTypeText);
}

// panel is the code of the delivery address. The number printed is the debtor's in both branches:
// with panel 1 the debtor stands in block A and the number goes to vAdrANr; with panel 2
// FillAdressen puts a printed debtor into block B, and it goes to vAdrBNr. A DokTypBS other than 2
// blanks that text. For the panels 3 and 4 neither variable is touched.
void RegieSeite::FillAdresseA(int panel, bool title) {
    fillBlock('A', panel);
    ll_.defineVariable("bAdrATitEin", b(title), kTypeBool);
    ll_.defineVariable("bAdrAEin", "true", kTypeBool);
    const DokDruckAdressen& a = d_.adressen;
    const std::string nr = IniTexte::Text("T_2757", "", s_.DruckSprache) + ": " + a.panel[0].adrNr;
    const bool offerte = JoxAppData().ReadBool("Debitor", "AdrNrOfferte", false);
    if (panel == 1) {
        ll_.defineVariable("vAdrANr", a.DokTypBS == 2 ? nr : "", kTypeText);
        if (offerte) ll_.defineVariable("vAdrANr", nr, kTypeText);
    } else if (panel == 2) {
        ll_.defineVariable("vAdrBNr", a.DokTypBS == 2 ? nr : "", kTypeText);
        if (offerte) ll_.defineVariable("vAdrANr", nr, kTypeText);
    }
    ll_.defineVariable("vAdrATit", panelTitel(panel), kTypeText);
}

// An unknown code gives an empty title instead of an access outside the panels.
std::string RegieSeite::panelTitel(int panel) const {
    const int i = panelIndex(panel);
    return DokDruckKlein(i >= 0 ? d_.adressen.panel[static_cast<size_t>(i)].titel : "", s_.DruckKleinschrift);
}

// Blocks B to D: the block, its switch, its title's switch and, when shown, the title.
void RegieSeite::fillTitelBlock(char block, int panel, bool title) {
    const std::string B(1, block);
    fillBlock(block, panel);
    ll_.defineVariable("bAdr" + B + "Ein", "true", kTypeBool);
    ll_.defineVariable("bAdr" + B + "TitEin", b(title), kTypeBool);
    if (title) ll_.defineVariable("vAdr" + B + "Tit", panelTitel(panel), kTypeText);
}

void RegieSeite::FillAdresseB(int panel) { fillTitelBlock('B', panel, true); }
void RegieSeite::FillAdresseC(int panel, bool title) { fillTitelBlock('C', panel, title); }
void RegieSeite::FillAdresseD(int panel, bool title) { fillTitelBlock('D', panel, title); }

void RegieSeite::FillAdressen(bool titleA) {
    // The switches go off first because the calls below turn on only the blocks they fill. A block
    // left over would otherwise still show the sample of its declaration.
    for (const char* name : {"bAdrATitEin", "bAdrBTitEin", "bAdrCTitEin", "bAdrDTitEin", "bAdrAEin", "bAdrBEin",
                             "bAdrCEin", "bAdrDEin"})
        ll_.defineVariable(name, "false", kTypeBool);
    const auto& P = d_.adressen.panel;
    const auto gedruckt = [&](int code) { return P[static_cast<size_t>(panelIndex(code))].drucken; };
    // The delivery address is the first panel in code order that is both printed and marked
    // zustellen. Without one the method ends with the blocks switched off, even if other panels
    // are marked for printing.
    int zustell = 0;
    for (int code = 1; code <= 4 && zustell == 0; ++code)
        if (gedruckt(code) && P[static_cast<size_t>(panelIndex(code))].zustellen) zustell = code;
    if (zustell == 0) return;
    FillAdresseA(zustell, titleA);
    // The remaining printed panels take B, C and D in code order. With 1, 2 and 3 printed and 2 as
    // the delivery address, A shows 2, B shows 1 and C shows 3. At most three panels remain beside
    // the delivery address, so D is not filled twice.
    int block = 0;
    for (int code = 1; code <= 4; ++code) {
        if (code == zustell || !gedruckt(code)) continue;
        if (block == 0) FillAdresseB(code);
        else if (block == 1) FillAdresseC(code, true);
        else FillAdresseD(code, true);
        ++block;
    }
}

// --- place and date, VAT number, title -------------------------------------------------------

void RegieSeite::schriftFix() {
    JoxAppData a;
    ll_.defineVariable("vAllgSchrArt", a.ReadString("FixTexte Font", "Schriftart", ""), kTypeText);
    ll_.defineVariable("iAllgSchrPt", n(a.ReadInteger("FixTexte Font", "Grad", 0)), kTypeNumber);
    ll_.defineVariable("bAllgSchrKursiv", b(a.ReadInteger("FixTexte Font", "Schriftgrad Kursiv", 0) == 1), kTypeBool);
}

void RegieSeite::DefineDatum() {
    ll_.defineVariable("iDatumS1X", "25", kTypeNumber);
    ll_.defineVariable("iDatumS1Y", "125", kTypeNumber);
    ll_.defineVariable("vAllgSchrArt", "Arial", kTypeText);
    ll_.defineVariable("iAllgSchrPt", "10", kTypeNumber);
    ll_.defineVariable("bAllgSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("vDatumS1", "12.Okt.2008", kTypeText);
}

void RegieSeite::FillDatum() {
    LLWerte w;
    std::string t;
    // Without a sender's town the date stands alone, not behind a lone comma.
    const std::string town = JoxStrings::Trim(d_.kopf.absenderOrt);
    if (w.OrtDrucken(RR) && !town.empty()) t = town + ", ";
    t += w.DatumLang(RR) ? Monatsnamen_zu_Datum(d_.kopf.fakturaDatum) : d_.kopf.fakturaDatum;
    // With the town "Bern", the date "12.10.2008" and the reference "AB" the line reads "Bern,
    // 12.10.2008 / AB". An empty reference leaves out the slash as well.
    if (!d_.kopf.referenz.empty()) t += " / " + d_.kopf.referenz;
    ll_.defineVariable("vDatumS1", DokDruckKlein(t, s_.DruckKleinschrift), kTypeText);
    ll_.defineVariable("iDatumS1X", n(w.OrtX(RR)), kTypeNumber);
    // The date moves up by the same distance as the title in FillTitel; if only one of them used
    // the shift, the gap between them would change with the number of addresses.
    ll_.defineVariable("iDatumS1Y", n(w.OrtY(RR) - AdressVersatzY()), kTypeNumber);
    schriftFix();
}

void RegieSeite::DefineMwst() {
    ll_.defineVariable("iMWStX", "120", kTypeNumber);
    ll_.defineVariable("iMWStY", "125", kTypeNumber);
    ll_.defineVariable("vAllgSchrArt", "Arial", kTypeText);
    ll_.defineVariable("iAllgSchrPt", "10", kTypeNumber);
    ll_.defineVariable("bAllgSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("bMWStEin", "true", kTypeBool);
    ll_.defineVariable("vMWSt", "123'456", kTypeText);
}

void RegieSeite::FillMwst() {
    schriftFix();
    // The font is set before this return, because the date uses the same variables.
    if (!s_.DruckMwstNr) {
        ll_.defineVariable("bMWStEin", "false", kTypeBool);
        return;
    }
    JoxAppData a;
    LLWerte w;
    std::string label = a.ReadString("Voreinst", "MWStTxt", "");
    std::string nummer = a.ReadString("Mwst", "Nummer", "");
    const int kopf = a.ReadInteger("Briefkopf", "Lastdruck", 0) + 100;
    // A number stored with the letterhead takes the place of the general one; an empty entry
    // leaves the general number in force.
    const std::string eigene = a.ReadString("Briefkopf" + std::to_string(kopf), "MwstNr", "");
    if (!eigene.empty()) nummer = eigene;
    // A number that already contains CHE is printed without the label. Upper case is used for the
    // comparison only, so "che" matches too and the number keeps its spelling. The Trim below
    // removes the blank that an empty label leaves in front.
    if (cp1252::upper(nummer).find("CHE") != std::string::npos) label.clear();
    ll_.defineVariable("bMWStEin", "true", kTypeBool);
    ll_.defineVariable("iMWStX", n(w.MwstX(RR)), kTypeNumber);
    // LLA4Hoch01 needs a table to be constructed; an empty one is enough for the vertical shift,
    // which is asked for by the number of printed addresses.
    DokDruckTabelle leer;
    ll_.defineVariable("iMWStY", n(w.MwstY(RR) - LLA4Hoch01(ll_, s_, leer).MwstVersatzY(gedruckteAdressen())),
                       kTypeNumber);
    ll_.defineVariable("vMWSt", JoxStrings::Trim(label + " " + nummer), kTypeText);
}

void RegieSeite::DefineTitel() {
    ll_.defineVariable("iTitelS1PosX", "25", kTypeNumber);
    ll_.defineVariable("iTitelS1PosY", "135", kTypeNumber);
    ll_.defineVariable("vTitelSchrArt", "Arial", kTypeText);
    ll_.defineVariable("iTitelSchrPt", "14", kTypeNumber);
    ll_.defineVariable("iTitelLen", "30", kTypeNumber);
    ll_.defineVariable("bTitelSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("bTitelEinS1", "true", kTypeBool);
    ll_.defineVariable("bTitelSchrFett", "true", kTypeBool);
    ll_.defineVariable("bDokuTitSchrUnter", "true", kTypeBool);
    ll_.defineVariable("vTitelS1", "Regie-Rechnung", kTypeText);
    ll_.defineVariable("vDokuNrSchrArt", "Wingdings", kTypeText);
    ll_.defineVariable("iDokuNrSchrPt", "12", kTypeNumber);
    ll_.defineVariable("bDokuNrSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("bDokuNrSchrFett", "true", kTypeBool);
    ll_.defineVariable("bDokuNrSchrUnter", "true", kTypeBool);
    ll_.defineVariable("vDokuNr", "8005", kTypeText);
    ll_.defineVariable("bDokuNrEin", "true", kTypeBool);
    ll_.defineVariable("iDokuNrLen", "30", kTypeNumber);
    ll_.defineVariable("iDokuTitLinLen", "70", kTypeNumber);
    ll_.defineVariable("bDokuTitLinEin", "true", kTypeBool);
}

void RegieSeite::FillTitel() {
    // Without a title the number and the line under it go as well, even when DruckDokNr is on.
    if (!s_.DruckDokTitel) {
        ll_.defineVariable("bTitelEinS1", "false", kTypeBool);
        ll_.defineVariable("bDokuNrEin", "false", kTypeBool);
        ll_.defineVariable("bDokuTitLinEin", "false", kTypeBool);
        return;
    }
    JoxAppData a;
    LLWerte w;
    int x = w.TitelX(RR);
    // 0 counts as not set: the left page margin is used and stored as the title's place. A later
    // change of the margin therefore no longer moves the title.
    if (x == 0) {
        x = a.ReadInteger("Seitenrand", "links", 0);
        a.WriteInteger("Titel", "linksneu", true, x);
    }
    ll_.defineVariable("iTitelS1PosX", n(x), kTypeNumber);
    ll_.defineVariable("iTitelS1PosY", n(w.TitelY(RR) - AdressVersatzY()), kTypeNumber);
    const Schrift titel = schrift("Titel Font");
    ll_.defineVariable("vTitelSchrArt", titel.name, kTypeText);
    ll_.defineVariable("iTitelSchrPt", n(titel.grad), kTypeNumber);
    ll_.defineVariable("bTitelSchrFett", b(titel.fett), kTypeBool);
    ll_.defineVariable("bTitelSchrKursiv", b(titel.kursiv), kTypeBool);
    std::string t = DokDruckKlein(JoxStrings::Trim(d_.kopf.dokTyp), s_.DruckKleinschrift);
    if (s_.DruckDokNr) t += a.ReadString("Voreinst", "DokTitErg", "");
    ll_.defineVariable("vTitelS1", t, kTypeText);
    const int korr = a.ReadInteger("Titel", "SchriftKorrektur", 0);
    // Measured on the finished text, after DokDruckKlein and the supplement, so that the length
    // fits what is printed. The setting SchriftKorrektur is added to the measured width of title
    // and number alike.
    const int titelLen = korr + breite(m_, t, titel);
    ll_.defineVariable("iTitelLen", n(titelLen), kTypeNumber);
    int nrLen = 0;
    const Schrift eigen = schrift("DokuNr Font");
    if (!s_.DruckDokNr) {
        ll_.defineVariable("bDokuNrEin", "false", kTypeBool);
    } else {
        std::string nr = JoxStrings::Trim(d_.kopf.fakturaNr);
        if (nr.empty()) nr = JoxStrings::Trim(d_.kopf.dokNr);
        ll_.defineVariable("vDokuNr", nr, kTypeText);
        Schrift f = eigen;
        // Without a font of its own the number takes name, size, bold and italic from the title.
        // Underlining is not taken over; the line below asks eigen for it.
        if (f.name.empty()) {
            f.name = titel.name;
            f.grad = titel.grad;
            f.fett = titel.fett;
            f.kursiv = titel.kursiv;
        }
        ll_.defineVariable("vDokuNrSchrArt", f.name, kTypeText);
        ll_.defineVariable("iDokuNrSchrPt", n(f.grad), kTypeNumber);
        ll_.defineVariable("bDokuNrSchrFett", b(f.fett), kTypeBool);
        ll_.defineVariable("bDokuNrSchrKursiv", b(f.kursiv), kTypeBool);
        nrLen = korr + breite(m_, nr, f);
        ll_.defineVariable("iDokuNrLen", n(nrLen), kTypeNumber);
    }
    // Length of the line under the title. It runs on under the number only when both fonts are
    // underlined: with a correction of 2, a title 52 wide gives 54, a number 18 wide gives 20, and
    // the line becomes 54 + 20 + 3 = 77. When the title is not underlined the length is still
    // defined, but the line is switched off.
    int linie = titelLen;
    if (titel.unter) {
        ll_.defineVariable("bDokuTitLinEin", "true", kTypeBool);
        if (s_.DruckDokNr && eigen.unter) linie += nrLen + 3;
    } else {
        ll_.defineVariable("bDokuTitLinEin", "false", kTypeBool);
    }
    ll_.defineVariable("iDokuTitLinLen", n(linie), kTypeNumber);
}

// --- title supplement and pre-text -----------------------------------------------------------

void RegieSeite::DefineTitelErg() {
    ll_.defineVariable("iTitelErgPosX", "25", kTypeNumber);
    ll_.defineVariable("iTitelErgAbstTitel", "10", kTypeNumber);
    ll_.defineVariable("vTitelErgSchrArt", "Arial", kTypeText);
    ll_.defineVariable("iTitelErgSchrPt", "14", kTypeNumber);
    ll_.defineVariable("bTitelErgSchrKursiv", "false", kTypeBool);
    ll_.defineVariable("bTitelErgEin", "true", kTypeBool);
    ll_.defineVariable("bTitelErgSchrFett", "true", kTypeBool);
    ll_.defineVariable("bTitelErgSchrUnter", "true", kTypeBool);
    ll_.defineVariable("vTitelErg", "Titelerg", kTypeText);
    ll_.defineVariable("iVortxtAbstToTiterg", "20", kTypeNumber);
}

void RegieSeite::FillTitelErg() {
    // The supplement belongs to the title and is not printed without it. The remaining variables
    // then keep what they had.
    if (!s_.DruckDokTitel) {
        ll_.defineVariable("bTitelErgEin", "false", kTypeBool);
        return;
    }
    JoxAppData a;
    ll_.printSetOption(10, 1);
    ll_.printSetOption(42, 1);
    const std::string f = "Titelerg Font";
    ll_.defineVariable("vTitelErgSchrArt", a.ReadString(f, "Schriftart", ""), kTypeText);
    ll_.defineVariable("iTitelErgSchrPt", n(a.ReadInteger(f, "Grad", 0)), kTypeNumber);
    ll_.defineVariable("bTitelErgSchrFett", b(a.ReadBool(f, "Schriftgrad Fett", false)), kTypeBool);
    ll_.defineVariable("bTitelErgSchrKursiv", b(a.ReadBool(f, "Schriftgrad Kursiv", false)), kTypeBool);
    ll_.defineVariable("bTitelErgSchrUnter", b(a.ReadBool(f, "Schriftgrad Unterstrichen", false)), kTypeBool);
    ll_.defineVariable("iTitelErgPosX", n(LLWerte().TitelErgPosX(RR)), kTypeNumber);
    ll_.defineVariable("iTitelErgAbstTitel", "10", kTypeNumber);
    ll_.defineVariable("iVortxtAbstToTiterg", n(a.ReadInteger("RegieRechnung", "AbstTitErg", 0)), kTypeNumber);
    // The editor's lines each end with a carriage return and a line feed.
    std::string zeilen;
    const std::string& t = d_.kopf.titelErgaenzung;
    // Cuts the text at the line feeds, drops a carriage return before them and ends each line with
    // a single carriage return: "A\r\nB" becomes "A\rB\r". A line feed at the very end adds one
    // more empty line, so "A\r\n" becomes "A\r\r". An empty text gives no line at all.
    if (!t.empty()) {
        std::size_t start = 0;
        while (start <= t.size()) {
            const std::size_t e = t.find('\n', start);
            std::string z = t.substr(start, e == std::string::npos ? std::string::npos : e - start);
            if (!z.empty() && z.back() == '\r') z.pop_back();
            zeilen += z + "\r";
            if (e == std::string::npos) break;
            start = e + 1;
        }
    }
    ll_.defineVariable("vTitelErg", zeilen, kTypeText);
    ll_.defineVariable("vTitelErgS1", zeilen, kTypeText);
    DokDruckTabelle leer;
    // The height returned here becomes iVortxtS1AnzZei. It is worked out from the same lines that
    // were just handed to the engine, so both have to come from zeilen.
    const int hoehe = LLA4Hoch01(ll_, s_, leer).FillTitelErgS1(zeilen, d_.kopf.titelErgHoehe);
    ll_.defineVariable("iVortxtS1AnzZei", n(hoehe), kTypeNumber);
}

void RegieSeite::DefineVortext() {
    ll_.defineVariable("iAbstTitErgVorTxt", "8", kTypeNumber);
    ll_.defineVariable("vRTFVortxt", "Vortext", kTypeRtf);
    ll_.defineVariable("iVortxtAnzZei", "2", kTypeNumber);
    ll_.defineVariable("bVortxtPrinten", "true", kTypeBool);
    ll_.defineVariable("iVortxtBreite", "171", kTypeNumber);
    ll_.defineVariable("bPosiaufneueSeite", "false", kTypeBool);
}

void RegieSeite::FillVortext() {
    LLWerte w;
    ll_.defineVariable("iAbstTitErgVorTxt", n(w.AbstTab(RR)), kTypeNumber);
    const int rand = w.VortxtRechterRand("D");
    // A width below 10 counts as not set and falls back to 171, the sample of DefineVortext.
    ll_.defineVariable("iVortxtBreite", n(rand < 10 ? 171 : rand), kTypeNumber);
    if (d_.posiNeueSeite) {
        ll_.defineVariable("iAbstTabVorTxt", "0", kTypeNumber);
        ll_.defineVariable("bPosiaufneueSeite", "true", kTypeBool);
    }
    // rapportFormat2 decides first: with it the text is built from vortextText and the report
    // numbers, even if the pre-text is empty. Only without it does an empty pre-text switch the
    // block off, and a filled one goes out as RTF.
    if (d_.vortextLeer && !d_.rapportFormat2) {
        ll_.defineVariable("iAbstTabVorTxt", n(w.AbstTabVortxt(RR)), kTypeNumber);
        ll_.defineVariable("bVortxtPrinten", "false", kTypeBool);
        ll_.defineVariable("vRTFVortxt", "", kTypeRtf);
    } else if (d_.rapportFormat2) {
        DokDruckTabelle leer;
        LLA4Hoch01(ll_, s_, leer).VortextRtf(d_.vortextText, d_.rapporte);
    } else {
        // The pre-text goes out as the editor saved it; nothing is appended after the RTF's end.
        ll_.defineVariable("vRTFVortxt", d_.vortextRtf, kTypeRtf);
        ll_.defineVariable("bVortxtPrinten", "true", kTypeBool);
    }
}

// --- the phases ------------------------------------------------------------------------------

void RegieSeite::DefineAll() {
    DefineSeite();
    DefineKopfS1();
    DefineKopfFS();
    DefineAdressen();
    DefineDatum();
    DefineMwst();
    DefineTitel();
    DefineTitelErg();
    DefineVortext();
    DefineTabKopf(1);
}

// FillSeite has to run before FillVortext: both define iAbstTabVorTxt, and the 0 that FillVortext
// sets for rows starting on a new page would be overwritten in the other order.
void RegieSeite::FillAll() {
    FillSeite();
    FillLogoS1();
    FillKopfFS();
    // Letterheads are numbered from 100 up, as in the section name that FillMwst builds.
    FillBriefkopf(d_.briefkopfNr + 100);
    FillAdressen(d_.adressTitel);
    FillDatum();
    FillMwst();
    FillTitel();
    FillTitelErg();
    FillVortext();
    DokDruckTabelle leer;
    LLA4Hoch01 seite(ll_, s_, leer);
    seite.FillFusszeileS1();
    seite.FillFusszeileFS();
    FillTabKopf(1);
}

// Called with the engine's notifications; it reacts only to printed objects with certain names and
// returns 0 in every case. A lower line reports its top edge and the pre-text objects their bottom
// edge, both scaled by 0.1, so a top of 1605 sets 160.5.
int RegieTrickLinien(report::Engine& ll, const report::Notification& n) {
    if (n.kind != report::Notification::Kind::ObjectPrinted) return 0;
    const char* name = nullptr;
    double wert = 0;
    if (n.name == "pBTricklinie") name = "iTrickUnten", wert = n.top * 0.1;
    else if (n.name == "pBTricklinieTab") name = "iTrickUntenTab", wert = n.top * 0.1;
    else if (n.name == "pBAbstTitergVorTxt" || n.name == "pVorTxt") name = "iTrickAbsVorTxt", wert = n.bottom * 0.1;
    // Another object leaves name empty, and a position of 0 or less is ignored, so the variable
    // keeps its last usable value.
    if (name && wert > 0) ll.defineVariable(name, report::numberText(wert), kTypeNumber);
    return 0;
}
