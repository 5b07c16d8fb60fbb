/*
 * Hands the report engine the page geometry, page caption, letterhead and footers of a document
 * print. Margins and column widths are read from the stored settings, given fallbacks where they
 * are 0, and passed on as text with a type tag. Letterhead and footer texts come from one database
 * table, and their switches and heights from settings sections that carry the letterhead number.
 * Nothing is kept in memory between calls, but defining the page geometry can write one distance
 * back to the settings.
 */
#include "printing/DokDruckSeite.h"

#include <cmath>
#include <string>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfWriter.h"
#include "printing/DokDruckVariablen.h"
#include "printing/LLWerte.h"
#include "platform/os/Numbers.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeRtf;
using report::kTypeText;

const char* b(bool on) { return on ? "true" : "false"; }
std::string n(long long v) { return std::to_string(v); }
std::string real(double v) { return report::numberText(v); }

// The section number is also the NR1 of the footer's text row in DokDruckFusszeileRtf: letterhead
// 3 has its settings in "Fusszeile203" and its text in row 203. Change the offset in both places
// or neither.
std::string fusszeileSektion(const DokDruckSchalter& s) {
    return "Fusszeile" + std::to_string(s.DruckBriefkopfNr + 200);
}

// Both page kinds share the height "oben"; only the switch behind seitenKey differs.
// DruckFusszeilen can turn a footer on but not off, and a missing setting counts as off.
DokDruckFusszeilePos fusszeilePos(const DokDruckSchalter& s, const char* seitenKey) {
    JoxAppData a;
    const std::string section = fusszeileSektion(s);
    DokDruckFusszeilePos p;
    p.y = a.ReadInteger(section, "oben", 0);
    p.drucken = a.ReadInteger(section, seitenKey, 0) != 0 || s.DruckFusszeilen;
    return p;
}

}  // namespace

// In most of these distances a 0 is passed on as it is; where a fallback follows, 0 means "not
// set", so a real distance of 0 cannot be configured there.
void Devis_DefineSeite(report::Engine& ll, const DokDruckSchalter& s) {
    JoxAppData a;
    LLWerte w;
    const int32_t links = w.SeitenrandLinks("D");
    const int32_t rechts = w.SeitenrandRechts("D");
    const int32_t untenS1 = w.SeitenrandUntenS1("D");
    const int32_t obenFS = w.SeitenrandObenFS("D");
    int32_t abstLiTitelFS = w.AbstLiTitelFS("D");
    if (abstLiTitelFS == 0) abstLiTitelFS = 10;
    const int32_t untenFS = w.SeitenrandUntenFS("D");
    const int32_t obenS1 = w.SeitenrandObenS1("D");
    const int32_t abstTab = w.AbstTab("D");
    const int32_t abstTabVortxt = s.PosiAufNeuerSeite ? 0 : w.AbstTabVortxt("D");
    int32_t dokBezOben = w.FSDokBezOben("D");
    // Must come before the table check below, which builds on this value: with 0 stored and a top
    // margin of 12, the name stands at 12 and the table starts at 18 or lower.
    if (dokBezOben == 0) dokBezOben = obenFS;
    int32_t abstTabObFS = w.AbstTabObFS("D");
    // The table of a following page starts below the document name; the raised value is kept.
    if (dokBezOben + 6 > abstTabObFS && !s.NurPositionenQuer) {
        // With the name at 20 and a stored distance of 15, 26 is used and written back. The next
        // run finds 26, which is no longer too small, and writes nothing. The landscape layout
        // neither raises nor stores the value.
        abstTabObFS = dokBezOben + 6;
        a.WriteInteger("Seitenrand", "AbstTabObFS", true, abstTabObFS);
    }
    const std::string linieWegFS = w.LinieWegFS("D");
    const int32_t delta = w.PosDelta("D");
    double breite = w.PosBreite("D");
    // A stored 1200 becomes 120, while 800 and less is taken as it stands.
    if (breite > 800) breite *= 0.1;  // stored in tenths of a millimetre
    const int32_t faktor = w.PosFaktor("D");
    const int32_t meh = w.PosMeh("D");
    const int32_t menge = w.PosMenge("D");
    const int32_t preis = w.PosPreis("D");
    const int32_t total = w.PosTotal("D");
    // The length of the line on following pages is the sum of the column widths, without the
    // factor column. It has to use the width already scaled above; a sum that cannot be converted
    // gives 0.
    const int32_t lenLinObFS = os::toInteger<int32_t>(delta + breite + meh + menge + preis + total).value_or(0);
    int32_t seiNrLinks = w.FSSeiNrLinks("D");
    // Without a position of its own the page number starts 20 before the right end of that line:
    // length 170 and left margin 15 give 165.
    if (seiNrLinks == 0) seiNrLinks = lenLinObFS + links - 20;
    int32_t seiNrOben = w.FSSeiNrOben("D");
    if (seiNrOben == 0) seiNrOben = obenFS;
    int32_t dokBezLinks = w.FSDokBezLinks("D");
    if (dokBezLinks == 0) dokBezLinks = links;

    ll.defineVariable("bSeitenNrFSweg", b(a.ReadBool("Seitenrand", "FSunterdrücken", false)), kTypeBool);
    ll.defineVariable("bFSTitelweg", b(a.ReadBool("Seitenrand", "FSTitelweg", false)), kTypeBool);
    ll.defineVariable("iAbstTabObFS", n(abstTabObFS), kTypeNumber);
    ll.defineVariable("bLinieKopfFSweg", linieWegFS, kTypeBool);
    ll.defineVariable("iSeiRaLi", n(links), kTypeNumber);
    ll.defineVariable("iAbstLiTitelFS", n(abstLiTitelFS), kTypeNumber);
    ll.defineVariable("iSeiRaRe", n(rechts), kTypeNumber);
    ll.defineVariable("iSeiRaUntS1", n(untenS1), kTypeNumber);
    ll.defineVariable("iSeiRaUntFS", n(untenFS), kTypeNumber);
    ll.defineVariable("iSeiRaObFS", n(obenFS), kTypeNumber);
    ll.defineVariable("iSeiRaObS1", n(obenS1), kTypeNumber);
    ll.defineVariable("iAbstTab", n(abstTab), kTypeNumber);
    ll.defineVariable("iAbstTabVortxt", n(abstTabVortxt), kTypeNumber);
    ll.defineField("iAbstTabVortxt", n(abstTabVortxt), kTypeNumber);
    ll.defineVariable("iAbstTabObFS", n(abstTabObFS), kTypeNumber);
    ll.defineField("iBreitePos", real(breite), kTypeNumber);
    ll.defineField("iBreiteBild", real(breite), kTypeNumber);
    ll.defineField("iBreiteFaktor", real(faktor), kTypeNumber);
    ll.defineVariable("iBreiteMeh", real(meh), kTypeNumber);
    ll.defineField("iBreiteMenge", real(menge), kTypeNumber);
    ll.defineField("iBreitePreis", real(preis), kTypeNumber);
    ll.defineField("iBreiteTotal", real(total), kTypeNumber);
    ll.defineField("iAbstNrTxt", n(delta), kTypeNumber);
    ll.defineVariable("iLenLinObFS", n(lenLinObFS), kTypeNumber);
    ll.defineVariable("iSeiNrLiFS", n(seiNrLinks), kTypeNumber);
    ll.defineVariable("iSeiNrObFS", n(seiNrOben), kTypeNumber);
    ll.defineVariable("iDokBezObFS", n(dokBezOben), kTypeNumber);
    ll.defineVariable("iDokBezLiFS", n(dokBezLinks), kTypeNumber);
    ll.defineField("bAbzUnterstrichen", b(s.DruckAbzUnterstrichen == 1), kTypeBool);
    ll.defineVariable("bPosiaufneueSeite", s.PosiAufNeuerSeite ? "1" : "0", kTypeBool);
    ll.defineVariable("iAbstSchlusstxt", n(a.ReadInteger("Seitenrand", "FSAbstSchlussTxt", 0)), kTypeNumber);
}

void Devis_FillSeitenText(report::Engine& ll, const DokDruckSchalter& s) {
    ll.defineVariable("vTSeite", DokDruckKlein(IniTexte::Text("T_162", "", s.DruckSprache), s.DruckKleinschrift),
                      kTypeText);
}

DokDruckFusszeilePos Devis_FusszeileS1Pos(const DokDruckSchalter& s) { return fusszeilePos(s, "erste Seite"); }
DokDruckFusszeilePos Devis_FusszeileFSPos(const DokDruckSchalter& s) { return fusszeilePos(s, "folgende Seiten"); }

namespace {
// A row stored as plain text, in the letterhead editor's default font (Arial 10), not in the 12 pt
// that rich text without a size means.
std::string alsRtf(const std::string& text) {
    // The search is limited to position 0, so only text that begins with the RTF mark passes
    // unchanged; a leading blank makes it plain text.
    if (text.rfind("{\\rtf", 0) == 0) return text;
    richtext::CharFormat f;
    f.font = "Arial";
    // Font size counts in half points, so 20 is 10 pt.
    f.halfPoints = 20;
    return richtext::writeRtf(richtext::fromPlainText(text, f));
}

// The TEXT of a row of the letterhead table, or empty.
std::string kopfFussText(int nr1) {
    // Stays empty when the connection or the select fails or no row is found; callers cannot tell
    // these cases apart.
    std::string text;
    if (TpSQLitefrm::JoxSqlConnect_DB(16, "", "")) {
        TpSQLitefrm::CreateTable(16);
        if (TpSQLitefrm::SelectRecord("NR1", std::to_string(nr1), "XY_JoxRudud") && !TpSQLitefrm::dataSet().eof())
            text = TpSQLitefrm::dataSet().fieldByName("TEXT").asString();
        // The data set is shared, so the text is copied out before this point. Closing also runs
        // after a select without a result.
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    return text;
}
}  // namespace

void Listen_FillBriefkopf(report::Engine& ll, int nummer) {
    const JoxAppData a;
    const std::string section = "Briefkopf" + std::to_string(nummer);
    const bool ersteSeite = a.ReadInteger(section, "erste Seite", 0) != 0;
    // The following pages print the same text (their switch is "bKopfFSEin"); a letterhead for the
    // following pages only still needs it.
    const bool folgeSeiten = a.ReadInteger(section, "folgende Seite", 0) != 0;
    ll.defineVariable("iBriefS1PosY", n(ersteSeite ? a.ReadInteger(section, "oben", 0) : 0), kTypeNumber);
    // With both switches off the database is not opened, yet the switch and the text are still
    // defined, so no values of an earlier call remain.
    if (!ersteSeite && !folgeSeiten) {
        ll.defineVariable("bKopfS1Ein", "false", kTypeBool);
        ll.defineVariable("vRTFKopfS1", "", kTypeRtf);
        return;
    }
    // The text row follows this setting, whereas the switches and the height follow nummer. A
    // value of 3 reads row 103; 0 or a missing entry reads row 101.
    int last = a.ReadInteger("Briefkopf", "Lastdruck", 0);
    if (last == 0) last = 1;
    const std::string text = alsRtf(kopfFussText(last + 100));
    ll.defineVariable("bKopfS1Ein", ersteSeite ? "true" : "false", kTypeBool);
    ll.defineVariable("vRTFKopfS1", text, kTypeRtf);
}

std::string DokDruckFusszeileRtf(int briefkopfNr) {
    std::string text;
    if (TpSQLitefrm::JoxSqlConnect_DB(16, "", "")) {
        TpSQLitefrm::CreateTable(16);
        // Only a row that was selected is read; a failed select leaves the footer empty.
        if (TpSQLitefrm::SelectRecord("NR1", std::to_string(briefkopfNr + 200), "XY_JoxRudud") &&
            !TpSQLitefrm::dataSet().eof())
            text = TpSQLitefrm::dataSet().fieldByName("TEXT").asString();
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    return alsRtf(text);
}

// Text and height are defined even when the first page prints no footer, because the following
// pages have only a switch of their own.
void Devis_FillFusszeileS1(report::Engine& ll, const DokDruckSchalter& s) {
    const DokDruckFusszeilePos p = Devis_FusszeileS1Pos(s);
    ll.defineVariable("iFusszeilePosY", n(p.y), kTypeNumber);
    ll.defineVariable("vRTFFusszeile", DokDruckFusszeileRtf(s.DruckBriefkopfNr), kTypeRtf);
    ll.defineVariable("bFusszeileEin", b(p.drucken), kTypeBool);
}

// Defines just the switch; a caller that needs the footer's text and height as well must also call
// Devis_FillFusszeileS1.
void Devis_FillFusszeileFS(report::Engine& ll, const DokDruckSchalter& s) {
    ll.defineVariable("bFusszeileEin2", b(Devis_FusszeileFSPos(s).drucken), kTypeBool);
}
