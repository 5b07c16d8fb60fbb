/*
 * Feeds a report layout engine with the variables and fields of work reports and prints them row
 * by row. The Define functions declare each name with a first or sample value, the Fill functions
 * replace page and head values for one report, and RapportDruck_PrintPositions then sends the
 * position rows from the database. Page number, running total, print language and the blank-form
 * switch sit in one shared status behind RapportDruckLauf, so these functions depend on what
 * earlier calls left there. The head has to be printed before the positions, and the callback
 * feeds measured positions of printed objects back into the layout.
 */
#include "printing/RapportDruck.h"

#include <cctype>

#include "datastore/Base64.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "positions/Zahlformat.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/LLWerte.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypePicture;
using report::kTypeRtf;
using report::kTypeText;

const char* const R = "R";
const char* const kBetrag = "#,###,##0.00";

std::string n(int v) { return std::to_string(v); }
const char* b(bool v) { return v ? "true" : "false"; }
// Looks the key up in the run's print language, so DruckSprache has to be set in the shared status
// before any function here defines a caption.
std::string tx(const std::string& key) { return IniTexte::Text(key, "", RapportDruckLauf().DruckSprache); }
std::string klein(const std::string& t) { return RapportDruckLauf().KleinschriftDruck == 1 ? cp1252::lower(t) : t; }

// Text that already is RTF passes through unchanged, so calling this twice does no harm; plain
// text is wrapped so that it can go into a field of type kTypeRtf.
std::string alsRtf(const std::string& text) {
    if (richtext::looksLikeRtf(text)) return text;
    return richtext::writeRtf(richtext::fromPlainText(text));
}

// Drops line feeds but keeps carriage returns: "A\r\nB" becomes "A\rB", which still holds one
// break per line.
std::string ohneLf(std::string t) {
    std::erase(t, '\n');
    return t;
}

// A row, offered again on a new page while the page is full.
void zeile(report::Engine& ll) {
    RapportDruckStatus& st = RapportDruckLauf();
    // The page number has to be raised and defined before print() opens the next page, otherwise
    // that page would carry the old number. The limit of 1000 ends the loop for a row that fits on
    // no page; without it such a row would print pages forever.
    for (int i = 0; i < 1000 && ll.printFields() == report::kPageFull; ++i) {
        ++st.RapportSeitenNr;
        ll.defineVariable("iSeiNr", n(st.RapportSeitenNr), kTypeNumber);
        ll.print();
    }
}

// The same eight widths are needed twice under the same names, as variables for the page
// (RapportDruck_DefinePage) and as fields for the table rows (RapportDruck_DefineFields). Changing
// them in one place keeps head and rows aligned.
void spaltenBreiten(report::Engine& ll, bool feld) {
    LLWerte w;
    const auto def = [&](const char* name, int v) {
        if (feld) ll.defineField(name, n(v), kTypeNumber);
        else ll.defineVariable(name, n(v), kTypeNumber);
    };
    def("iBreitePosNr", w.PosDelta(R));
    def("iBreitePosTxt", w.PosBreite(R) - 19);
    def("iBreiteSpTxt", w.PosSpTxt(R));
    def("iBreiteFakt", w.PosFaktor(R));
    def("iBreiteEh", w.PosMeh(R));
    def("iBreiteMenge", w.PosMenge(R));
    def("iBreitePreis", w.PosPreis(R));
    def("iBreiteTotal", w.PosTotal(R));
}

void logos(report::Engine& ll) {
    LLWerte w;
    ll.defineVariable("iLogS1PosX", n(w.Logo1PosX(R)), kTypeNumber);
    ll.defineVariable("iLogS1PosY", n(w.Logo1PosY(R)), kTypeNumber);
    ll.defineVariable("iLogS1breite", n(w.Logo1Breite(R)), kTypeNumber);
    ll.defineVariable("iLogS1hoehe", n(w.Logo1Hoehe(R)), kTypeNumber);
    ll.defineVariable("bLogS1Ein", w.Logo1Drucken(R), kTypeBool);
    ll.defineVariable("vILogoS1", w.Logo1Pfad(R), kTypePicture);
    ll.defineVariable("iBreitePosNrKopf", n(w.PosDelta(R)), kTypeNumber);
}

// schalterTyp selects just the on/off switch; position, size and path come from the "R" settings
// in any case. RapportDruck_DefineHeader passes "D" and RapportDruck_FillPage passes "R", so the
// two calls can set bLogFSEin differently.
void logosFS(report::Engine& ll, const char* schalterTyp) {
    LLWerte w;
    ll.defineVariable("iLogFSPosX", n(w.LogoFSPosX(R)), kTypeNumber);
    ll.defineVariable("iLogFSPosY", n(w.LogoFSPosY(R)), kTypeNumber);
    ll.defineVariable("iLogFSbreite", n(w.LogoFSBreite(R)), kTypeNumber);
    ll.defineVariable("iLogFShoehe", n(w.LogoFSHoehe(R)), kTypeNumber);
    ll.defineVariable("bLogFSEin", w.LogoFSDrucken(schalterTyp), kTypeBool);
    ll.defineVariable("vILogoFS", w.LogoFSPfad(R), kTypePicture);
}

// The blank form's address: three pairs of an empty line and a dotted line.
std::string leereAdresse() {
    // The breaks are carriage returns because ohneLf runs over the address afterwards and would
    // remove line feeds, pulling the dotted lines together.
    std::string t;
    for (int i = 0; i < 3; ++i) t += "\r" + RapportPunkte(82) + "\r";
    return t;
}

std::string adresse(const RapportDokument& d, int panel) {
    if (RapportDruckLauf().Leerrapport) return leereAdresse();
    return DokDruckAdressText(d.adressen, panel);
}

// The group of a position number: its leading whole number ("3.010" gives 3).
int gruppe(const std::string& p) {
    // Leading blanks and one sign are accepted, and reading stops at the first character that is
    // no digit: " -2.5" gives -2, an empty or purely alphabetic number gives 0. The limit on v
    // stops after nine significant digits, so the result is at most 999999999 and fits an int.
    std::size_t i = 0;
    while (i < p.size() && p[i] == ' ') ++i;
    bool minus = false;
    if (i < p.size() && (p[i] == '-' || p[i] == '+')) minus = p[i++] == '-';
    long v = 0;
    while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])) && v < 100000000) v = v * 10 + (p[i++] - '0');
    return static_cast<int>(minus ? -v : v);
}

// Prints a heading row whenever the group of the position number changes: 3.010, 3.020, 4.010 give
// headings before the first and the third row. gemerkt starts at 0, so leading rows without a
// number get no heading. RapportDruck_PrintPositions creates a new object per call, which makes
// the headings start afresh with each report.
struct KostenTitel {
    int gemerkt = 0;
    void operator()(report::Engine& ll, const std::string& posNr) {
        const int g = gruppe(posNr);
        if (g == gemerkt || !JoxAppData().ReadBool("Regie", "KETitelRap", false)) return;
        gemerkt = g;
        static const char* const keys[10] = {"Son-0", "Loh-0", "Mat-0", "Mas-0", "Bet-0",
                                             "Wer-0", "Fre-0", "Fr1-0", "Fr2-0", "Fr3-0"};
        // The caption follows the first digit of the number, not the whole group: "12.010" takes
        // the key "Loh-0", while the number column of the heading shows 12. A number that does not
        // start with a digit uses "Son-0".
        const int typ = !posNr.empty() && std::isdigit(static_cast<unsigned char>(posNr[0])) ? posNr[0] - '0' : 0;
        const std::string titel = JoxAppData().ReadString("Spaltentext", keys[typ], "");
        // Spacer row: printed once, not repeated on the next page.
        for (const char* f : {"vSIPosNr", "vSISpTxt", "vSIMeh", "vSIMenge", "vSIPreis", "vSITotal"})
            ll.defineField(f, "", kTypeText);
        ll.defineField("vSIPosTxt", "", kTypeRtf);
        ll.defineField("vSIFakt", "", kTypeNumber);
        ll.defineField("dITotal", "", kTypeNumber);
        ll.defineField("vSIMeh", " ", kTypeText);
        ll.defineField("bSeitenwechsel", "false", kTypeBool);
        // A full page is counted once here, however often print() has to be called, and the spacer
        // is not offered again, so the heading becomes the first row of the new page.
        if (ll.printFields() == report::kPageFull) {
            RapportDruckStatus& st = RapportDruckLauf();
            ++st.RapportSeitenNr;
            ll.defineVariable("iSeiNr", n(st.RapportSeitenNr), kTypeNumber);
            for (int i = 0; i < 1000 && ll.print() == report::kPageFull; ++i) {
            }
        }
        // Headings are in capitals unless the run prints in small letters; klein would leave them
        // as typed.
        const std::string text = RapportDruckLauf().KleinschriftDruck == 1 ? cp1252::lower(titel) : cp1252::upper(titel);
        // Default switches and an empty table are enough here, as the object is used just for its
        // title font.
        DokDruckSchalter s;
        DokDruckTabelle t;
        // The remaining columns keep the empty values set for the spacer, so the heading row shows
        // nothing but its number and text.
        ll.defineField("vSIPosTxt", LLA4Hoch01(ll, s, t).PosTitelFont(alsRtf(text)), kTypeRtf);
        ll.defineField("vSIMeh", "", kTypeText);
        ll.defineField("vSIPosNr", n(g), kTypeText);
        ll.defineField("bSeitenwechsel", "false", kTypeBool);
        zeile(ll);
    }
};

}  // namespace

// One status for the whole process, created at the first call. Page number and running total are
// raised by the print functions and go on counting from one call to the next; none of the
// functions here sets them back.
RapportDruckStatus& RapportDruckLauf() {
    static RapportDruckStatus s;
    return s;
}

// Pads to six digits and puts an apostrophe before each group of three counted from the right:
// 1234 gives "001'234", 1234567 gives "1'234'567" and -5 gives "-000'005". The sign is kept apart
// so that it counts neither for the padding nor for the grouping.
std::string RapportNummerText(std::int64_t n) {
    const bool negativ = n < 0;
    std::string ziffern = std::to_string(negativ ? -n : n);
    if (ziffern.size() < 6) ziffern.insert(0, 6 - ziffern.size(), '0');
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '\'';
        text += ziffern[i];
    }
    return (negativ ? "-" : "") + text;
}

// A negative count gives an empty string; cast directly to std::size_t it would turn into a huge
// length.
std::string RapportPunkte(int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 0), '.'); }

void RapportDruck_DefinePage(report::Engine& ll) {
    LLWerte w;
    JoxAppData a;
    ll.defineVariable("iSeiDelta", "0", kTypeNumber);
    ll.defineVariable("vFixSchrArt", w.FixTexteSchriftart(), kTypeText);
    ll.defineVariable("iFixSchrPt", n(w.FixTexteGrad()), kTypeNumber);
    ll.defineVariable("bFixSchrFett", w.FixTexteFett(), kTypeBool);
    ll.defineVariable("bFixSchrKursiv", w.FixTexteKursiv(), kTypeBool);
    ll.defineVariable("vUnterschriftPfad", a.ReadString("Rapport", "PfadUnterschrift", ""), kTypePicture);
    ll.defineVariable("bUnterschriftPrinten", "false", kTypeBool);
    ll.defineVariable("iSeiBreite", n(w.SeitenBreite(R)), kTypeNumber);
    ll.defineVariable("iSeiHoehe", n(w.SeitenHoehe(R)), kTypeNumber);
    ll.defineVariable("iSeiRaLi", n(w.SeitenrandLinks(R)), kTypeNumber);
    ll.defineVariable("iSeiRaRe", n(w.SeitenrandRechts(R)), kTypeNumber);
    ll.defineVariable("iSeiNr", "1", kTypeNumber);
    ll.defineVariable("iSeiRaObS1", n(w.SeitenrandObenS1(R)), kTypeNumber);
    ll.defineVariable("iSeiRaUntS1", n(w.SeitenrandUntenS1(R)), kTypeNumber);
    ll.defineVariable("iAbstTabObS1", n(w.AbstTab(R)), kTypeNumber);
    ll.defineVariable("bLinieKopfS1", "true", kTypeBool);
    ll.defineVariable("iSeiRaObFS", n(w.SeitenrandObenFS(R)), kTypeNumber);
    ll.defineVariable("iSeiRaUntFS", n(w.SeitenrandUntenFS(R)), kTypeNumber);
    ll.defineVariable("iAbstTabObFS", n(w.AbstTabObFS(R)), kTypeNumber);
    ll.defineVariable("bLinieKopfFS", w.LinieWeg(R), kTypeBool);
    // Starting values until RapportLlCallback replaces them with the measured lower edges.
    // RapportDruck_FillPage leaves both alone, so a measured value is not overwritten there.
    ll.defineVariable("iTrickUnten", "110", kTypeNumber);
    ll.defineVariable("iTrickUnten2", "190", kTypeNumber);
    spaltenBreiten(ll, false);
}

// Declares the head with sample texts such as "Adr A" or "99.99.99", which RapportDruck_FillHeader
// replaces per report. Kind 3 is treated as the blank form and gets empty captions. The sum starts
// with the current running total, not with zero.
void RapportDruck_DefineHeader(report::Engine& ll, int kind) {
    LLWerte w;
    ll.defineVariable("dRapportSumme", report::numberText(RapportDruckLauf().RapportLaufsumme), kTypeNumber);
    ll.defineVariable("iZeilenTyp", n(kind), kTypeNumber);
    ll.defineVariable("iBinS1", "1", kTypeNumber);
    ll.defineVariable("vFirma", w.ListenKopfName(), kTypeText);
    ll.defineVariable("vListenTitel", "Titel", kTypeText);
    ll.defineVariable("vTSeite", "Seite:", kTypeText);
    ll.defineVariable("vTDatum", "Datum:", kTypeText);
    ll.defineVariable("vDate", "99.99.99", kTypeText);
    logos(ll);
    ll.defineVariable("vAdrSchrArt", w.AdressenSchriftart(), kTypeText);
    ll.defineVariable("vAdrA", "Adr A", kTypeText);
    ll.defineVariable("vAdrB", "Adr B", kTypeText);
    ll.defineVariable("vTitel", "Titel für Liste", kTypeText);
    ll.defineVariable("bTitelS1Ein", "true", kTypeBool);
    const bool leer = kind == 3;
    ll.defineVariable("vTitBetrifft", leer ? "" : tx("T_264"), kTypeText);
    ll.defineVariable("vTTiterg", leer ? "" : tx("T_264"), kTypeText);
    ll.defineVariable("vTitArbeit", tx("T_1357"), kTypeText);
    ll.defineVariable("vTRapKurzbe", leer ? "" : tx("T_2374"), kTypeText);
    ll.defineVariable("bOhneText", b(JoxAppData().ReadBool("Rapport", "OhneRapKurzbeschrieb", false)), kTypeBool);
    logosFS(ll, "D");
    ll.defineVariable("vFIRapportTotal", "", kTypeText);
    ll.defineField("bTextbaustein", w.LogoFSDrucken("D"), kTypeBool);
    ll.defineVariable("vRTFTextbaustein", "", kTypeRtf);
}

void RapportDruck_DefineFields(report::Engine& ll, int kind, const RapportDokument& d) {
    LLWerte w;
    JoxAppData a;
    ll.defineField("iSeiDelta", "0", kTypeNumber);
    ll.defineField("vFixSchrArt", w.FixTexteSchriftart(), kTypeText);
    ll.defineField("iFixSchrPt", n(w.FixTexteGrad()), kTypeNumber);
    ll.defineField("bFixSchrFett", w.FixTexteFett(), kTypeBool);
    ll.defineField("bFixSchrKursiv", w.FixTexteKursiv(), kTypeBool);
    // Kinds 2 and 3 keep the wide line spacing whatever the setting says; the other kinds follow
    // the setting.
    ll.defineField("bKleinerAbstand", kind == 2 || kind == 3 ? "false" : w.ZeiAbstKlein(R), kTypeBool);
    ll.defineField("vFontName", a.ReadString("Posi Font", "Schriftart", ""), kTypeText);
    ll.defineField("iZeilenTyp", n(kind), kTypeNumber);
    ll.defineField("bFusszeile", "false", kTypeBool);
    ll.defineField("iBinS1", "1", kTypeNumber);
    ll.defineField("bSeitenwechsel", "false", kTypeBool);
    spaltenBreiten(ll, true);
    ll.defineField("iRestCSM", "0", kTypeNumber);
    ll.defineField("vSTPosNr", tx("T_112"), kTypeText);
    ll.defineField("vSTPosTxt", tx("T_10"), kTypeText);
    ll.defineField("vSTSpTxt", tx("T_11"), kTypeText);
    ll.defineField("vSTFakt", tx("T_1359"), kTypeText);
    ll.defineField("vSTMeh", tx("T_12"), kTypeText);
    ll.defineField("vSTMenge", tx("T_121"), kTypeText);
    ll.defineField("vSTPreis", tx("T_13"), kTypeText);
    ll.defineField("vSTTotal", klein(tx("T_123") + " " + RapportDruckLauf().DruckWaehrung), kTypeText);
    ll.defineField("vSIR", " ", kTypeText);
    ll.defineField("vSIPosNr", "Inhalt rot", kTypeText);
    ll.defineField("vSIPosTxt", "Inhalt grün", kTypeRtf);
    ll.defineField("vSISpTxt", "Inhalt blau", kTypeText);
    ll.defineField("vSIFakt", "1", kTypeNumber);
    ll.defineField("vSIMeh", "Inhalt gelb", kTypeText);
    ll.defineField("vSIMenge", "Inhalt weiss", kTypeText);
    ll.defineField("vSIPreis", "Inhalt braun", kTypeText);
    ll.defineField("vSITotal", "Inhalt grau", kTypeText);
    ll.defineField("dITotal", "0.00", kTypeNumber);
    ll.defineField("vFIRapportTotal", "", kTypeText);
    if (a.ReadInteger("Rapport", "TextbausteinPrinten", 0) != 1) {
        ll.defineField("bTextbaustein", "false", kTypeBool);
    } else {
        ll.defineField("bTextbaustein", "true", kTypeBool);
        const std::string nr = a.ReadString("Rapport", "TextbausteinNr", "");
        if (TpSQLitefrm::JoxSqlConnect_DB(13, "", "") && TpSQLitefrm::SelectRecord("TB_NR", nr, "JoxTable")) {
            // The text block may be stored as plain text, so it goes through alsRtf before it is
            // parsed; this way the extra paragraph can be added to the document instead of to raw
            // RTF code.
            richtext::Document doc = richtext::readRtf(alsRtf(TpSQLitefrm::dataSet().fieldByName("TB_TEXT").asString()));
            doc.paragraphs.emplace_back();  // one more line under the text block
            ll.defineField("vRTFTextbaustein", richtext::writeRtf(doc), kTypeRtf);
        }
        TpSQLitefrm::dataSet().close();
        TpSQLitefrm::CloseDataBase();
    }
    // Sample signature blocks; the print sets the real ones per report.
    const std::string town = JoxStrings::Trim(d.absenderOrt);
    std::string u = (town.empty() ? "" : town + ", ") + "12.12.2010\n" + d.projektLabel + " / yyyyyyyyyyyyyyy\n" +
                    tx("T_1136") + "\n\n\n";
    // With the signature setting switched on, an empty line takes the place of the dotted one.
    u += a.ReadFloat("Rapport", "UnterschriftPrinten") != 0.0f ? "\n" : RapportPunkte(66);
    ll.defineField("vFIUnternehmung", klein(u), kTypeText);
    ll.defineField("vFIBauherrschaft", klein("\n\n" + tx("T_1360") + "\n\n\n" + RapportPunkte(66)), kTypeText);
    // A side effect to keep in mind: the project label is stored in the shared status here, so it
    // belongs to the document of the latest call.
    RapportDruckLauf().ProjektName = d.projektLabel;
}

// Sets the page values again for the report about to print. Column widths and iAbstTabObS1 are not
// repeated and stay as RapportDruck_DefinePage set them.
void RapportDruck_FillPage(report::Engine& ll, int kind) {
    LLWerte w;
    ll.defineVariable("vFixSchrArt", w.FixTexteSchriftart(), kTypeText);
    ll.defineVariable("iFixSchrPt", n(w.FixTexteGrad()), kTypeNumber);
    ll.defineVariable("bFixSchrFett", w.FixTexteFett(), kTypeBool);
    ll.defineVariable("bFixSchrKursiv", w.FixTexteKursiv(), kTypeBool);
    ll.defineVariable("bSeitenNrFSweg", w.FSUnterdruecken("D"), kTypeBool);
    ll.defineVariable("iZeilenTyp", n(kind), kTypeNumber);
    ll.defineVariable("iSeiBreite", n(w.SeitenBreite(R)), kTypeNumber);
    ll.defineVariable("iSeiHoehe", n(w.SeitenHoehe(R)), kTypeNumber);
    ll.defineVariable("iSeiRaLi", n(w.SeitenrandLinks(R)), kTypeNumber);
    ll.defineVariable("iSeiRaRe", n(w.SeitenrandRechts(R)), kTypeNumber);
    ll.defineVariable("iSeiRaObS1", n(w.SeitenrandObenS1(R)), kTypeNumber);
    ll.defineVariable("iSeiRaUntS1", n(w.SeitenrandUntenS1(R)), kTypeNumber);
    ll.defineVariable("bLinieKopfS1", "true", kTypeBool);
    ll.defineVariable("iSeiRaObFS", n(w.SeitenrandObenFS(R)), kTypeNumber);
    ll.defineVariable("iSeiRaUntFS", n(w.SeitenrandUntenFS(R)), kTypeNumber);
    ll.defineVariable("iAbstTabObFS", n(w.AbstTabObFS(R)), kTypeNumber);
    ll.defineVariable("bLinieKopfFS", w.LinieWeg(R), kTypeBool);
    logos(ll);
    logosFS(ll, R);
}

// Fills the head and prints it, which opens the report's first page. When the database cannot be
// opened or JoxRapKopf has no row for the number, it returns before print(), although the
// variables above are already changed. This holds for the blank form too, which also needs its
// row.
void RapportDruck_FillHeader(report::Engine& ll, int report, const std::string& periode, const RapportDokument& d) {
    RapportDruckStatus& st = RapportDruckLauf();
    LLWerte w;
    const bool leer = st.Leerrapport;
    ll.defineVariable("iBinS1", "1", kTypeNumber);
    ll.defineVariable("iSeiDelta", n(ll.currentPage()), kTypeNumber);
    ll.defineVariable("vFirma", w.ListenKopfName(), kTypeText);
    ll.defineVariable("vListenTitel", tx("T_34"), kTypeText);
    ll.defineVariable("iSeiNr", "1", kTypeNumber);
    ll.defineVariable("vTSeite", tx("T_162"), kTypeText);
    // The caption gets its colon once, also when the language text carries one.
    std::string datum = tx("T_164");
    if (datum.empty() || datum.back() != ':') datum += ":";
    ll.defineVariable("vTDatum", datum, kTypeText);
    ll.defineVariable("vDate", leer ? "" : periode, kTypeText);
    ll.defineVariable("vAdrSchrArt", w.AdressenSchriftart(), kTypeText);
    ll.defineVariable("vAdrA", ohneLf(adresse(d, 1)), kTypeText);
    // Address panel 4 has priority; panel 2 steps in when panel 4 is empty and the setting
    // "AbsenderDrucken" is on. The blank form leaves the second address empty.
    std::string zweite;
    if (!leer) {
        zweite = ohneLf(DokDruckAdressText(d.adressen, 4));
        if (zweite.empty() && JoxAppData().ReadFloat("ListeRap", "AbsenderDrucken") != 0.0f)
            zweite = ohneLf(DokDruckAdressText(d.adressen, 2));
    }
    ll.defineVariable("vAdrB", zweite, kTypeText);
    ll.defineVariable("bTitelS1Ein", "true", kTypeBool);
    ll.defineVariable("vTitel", leer ? tx("T_1358") : tx("T_1358") + " " + n(report), kTypeText);
    ll.defineVariable("vTitBetrifft", leer ? "" : tx("T_264") + ":", kTypeText);
    ll.defineVariable("vTTiterg", leer ? "" : ohneLf(d.titelErg), kTypeText);
    if (!TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias)) return;
    TpSQLitefrm::CreateTable(34);
    db::Params p;
    p.set("NR", db::Value(std::to_string(report)));
    db::DataSet r = TpSQLitefrm::connection().select("SELECT BESCHRIEB FROM JoxRapKopf WHERE PKEY = :NR", p);
    if (!r.ok() || r.eof()) {
        TpSQLitefrm::CloseDataBase();
        return;  // no head for a report without its row
    }
    ll.defineVariable("vTitArbeit", tx("T_1357") + ":", kTypeText);
    std::string beschrieb;
    if (leer) {
        // Gives four dotted lines with an empty line between them; the last one ends with a single
        // line feed.
        for (int i = 0; i < 4; ++i) beschrieb += RapportPunkte(127) + "\n" + (i < 3 ? "\n" : "");
    } else {
        // The conversion writes "\r\n" and ohneLf then takes the line feeds away, so each line
        // break reaches the layout as one carriage return.
        beschrieb = ohneLf(richtext::rtfToPlainText(r.fieldByName("BESCHRIEB").asString(), "\r\n"));
    }
    TpSQLitefrm::CloseDataBase();
    // Comes after both cases on purpose: the setting also suppresses the dotted lines of the blank
    // form.
    if (JoxAppData().ReadBool("Rapport", "OhneRapKurzbeschrieb", false)) beschrieb = "  ";
    ll.defineVariable("vTRapKurzbe", beschrieb, kTypeText);
    for (int i = 0; i < 1000 && ll.print() == report::kPageFull; ++i) {
        ++st.RapportSeitenNr;
        ll.defineVariable("iSeiNr", n(st.RapportSeitenNr), kTypeNumber);
    }
}

// Reads the report's rows, turns each into fields and prints it, adding its total to the running
// sum. Afterwards it may append dotted rows for filling in by hand. The fields keep their values
// between rows, so every column has to be set again for each row.
void RapportDruck_PrintPositions(report::Engine& ll, int report, int kind, const RapportDokument& d) {
    RapportDruckStatus& st = RapportDruckLauf();
    JoxAppData a;
    const std::string mengenFormat = LLWerte().ZahlenFormat();
    const bool leer = st.Leerrapport;
    // The blank form prints as kind 2 whatever kind was asked for; kind 2 shows dots instead of
    // quantities.
    const int zeilenTyp = leer ? 2 : kind;
    ll.defineVariable("iBinS1", "0", kTypeNumber);
    ll.defineField("iZeilenTyp", n(zeilenTyp), kTypeNumber);
    KostenTitel titel;
    int ohneNr = 0;
    const bool sort = a.ReadBool("Regie", "Sort", false);
    const bool rPrint = a.ReadBool("Regie", "R_Print", false);
    if (TpSQLitefrm::JoxSqlConnect_DB(30, d.ordner, d.alias)) {
        TpSQLitefrm::CreateTable(32);
        db::Params p;
        p.set("NR", db::Value(std::to_string(report)));
        // The number is bound as text and RAPNR is cast to text, so a report number matches
        // whether it is stored as an integer or as a string.
        db::DataSet rows = TpSQLitefrm::connection().select(
            std::string("SELECT * FROM JoxPosi WHERE CAST(RAPNR AS TEXT) = :NR ORDER BY ") + (sort ? "POSNR" : "PKEY"), p);
        for (; rows.ok() && !rows.eof(); rows.next()) {
            const std::string meh0 = rows.fieldByName("MEH").asString();
            std::string posNr = rows.fieldByName("POSNR").asString();
            // A filled report skips rows without a unit. When sorting by position number, rows
            // without a number are skipped as well, in the blank form too.
            if ((meh0.empty() && !leer) || (sort && posNr.empty())) continue;
            // Has to run before the row's own fields are set, because the heading and its spacer
            // overwrite the same fields.
            titel(ll, posNr);
            std::string posTxt = rows.fieldByName("POSTXT").asString();
            // PICHOEHE 1 marks a Base64 text. It must be decoded first, as alsRtf would otherwise
            // take the encoded text for plain text and wrap it.
            if (rows.fieldByName("PICHOEHE").asInteger() == 1) posTxt = Base64Decode(posTxt);
            const std::string rtf = alsRtf(posTxt);
            const std::string plain = richtext::rtfToPlainText(rtf);
            ll.defineField("vSIPosTxt", rtf, kTypeRtf);
            std::string meh = meh0;
            // Clears a unit that starts with this language text. The skip above looked at the
            // stored unit, so such a row still prints, but without unit, quantity or mark.
            if (meh.rfind(IniTexte::Text("T_1301", "", st.DruckSprache), 0) == 0) meh.clear();
            meh = klein(meh);
            if (leer && meh.empty()) meh = RapportPunkte(19);
            ll.defineField("vSIMeh", meh, kTypeText);
            const bool mark = rows.fieldByName("PREISCOLOR").asInteger() == 1 && rPrint && !meh.empty();
            ll.defineField("vSIR", mark ? tx("T_797") : " ", kTypeText);
            if (leer && posNr.empty()) {
                // Counts unnumbered rows in succession; a row with a number sets the count back to
                // 0.
                ++ohneNr;
                posNr = RapportPunkte(19);
                ll.defineField("vSIPosTxt", RapportPunkte(55), kTypeRtf);
            } else {
                ohneNr = 0;
            }
            posNr = klein(posNr);
            ll.defineField("vSIPosNr", posNr, kTypeText);
            std::string spTxt = klein(rows.fieldByName("SPTXT").asString());
            if (leer && posNr.find("...") != std::string::npos) spTxt = RapportPunkte(25);
            ll.defineField("vSISpTxt", spTxt, kTypeText);
            const double fakt = rows.fieldByName("RABFAKT").asFloat();
            // The int parameter named report does not get in the way here: a name before :: is
            // looked up among namespaces and types, not variables.
            ll.defineField("vSIFakt", report::numberText(fakt), kTypeNumber);
            double menge = rows.fieldByName("MENGE").asFloat();
            std::string vMenge;
            if (rows.fieldByName("FALL").asInteger() == 4711) {
                vMenge = tx("T_793");
                // Because the quantity is set to 0, a row with a factor above 0 gets a total of 0;
                // without a factor its stored total stays.
                menge = 0;
            } else {
                vMenge = menge == 0 ? "**" : posi::Format(mengenFormat, menge);
            }
            // Overrides the text chosen above: no unit means no quantity, not even "**". In the
            // blank form an empty unit has already become dots, so the second branch applies
            // there.
            if (meh.empty()) vMenge.clear();
            else if (leer || zeilenTyp == 2) vMenge = RapportPunkte(16);
            ll.defineField("vSIMenge", vMenge, kTypeText);
            const double preis = rows.fieldByName("PREIS").asFloat();
            ll.defineField("vSIPreis", preis == 0 ? "**" : posi::Format(kBetrag, preis), kTypeText);
            const double gespeichert = rows.fieldByName("TOTAL").asFloat();
            // A row with an amount but no text is reported to the user and printed with asterisks,
            // so that it stands out on paper. Each "y" in the message becomes the report number,
            // and the search goes on behind the inserted digits.
            if (gespeichert != 0 && plain.empty()) {
                std::string m = tx("T_3095");
                for (std::size_t at = m.find('y'); at != std::string::npos; at = m.find('y', at + n(report).size()))
                    m.replace(at, 1, n(report));
                if (d.meldung) d.meldung(m);
                ll.defineField("vSIPosTxt", "*********************", kTypeRtf);
            }
            double total = gespeichert;
            // With a factor the total is calculated anew: 10 x 85.50 x 0.9 gives 769.50, or 7.695
            // when the column text contains "%", each before rounding. With a factor of 0 or less
            // the stored total is used as it is.
            if (fakt > 0) {
                total = menge * preis * fakt;
                if (spTxt.find('%') != std::string::npos) total *= 0.01;
                total = JoxStrings::RoundTo5(total, 2, d.runden);
            }
            ll.defineField("vSITotal", posi::Format(kBetrag, total), kTypeText);
            ll.defineField("dITotal", report::numberText(total), kTypeNumber);
            // The sum is defined before the row is printed, so a page break caused by this row
            // already shows a sum that includes it.
            st.RapportLaufsumme += total;
            ll.defineVariable("dRapportSumme", report::numberText(st.RapportLaufsumme), kTypeNumber);
            // The sixteenth unnumbered row in succession ends the blank form. It is offered just
            // once, without zeile, so it cannot open a new page.
            if (ohneNr > 15) {
                ll.printFields();
                break;
            }
            zeile(ll);
        }
        TpSQLitefrm::CloseDataBase();
    }
    const int druck = a.ReadInteger("Rapport", "RapportDruck", 0);
    if (!leer && druck != 2) return;
    // Setting 2 appends 6 dotted rows, to filled reports as well. The other results concern the
    // blank form alone: none for setting 3 without sorting, otherwise 15.
    const int anhang = druck == 2 ? 6 : (druck == 3 && !sort) ? 0 : 15;
    for (int i = 0; i < anhang; ++i) {
        ll.defineField("vSIPosNr", RapportPunkte(19), kTypeText);
        ll.defineField("vSIPosTxt", "\n" + RapportPunkte(55), kTypeRtf);
        ll.defineField("vSISpTxt", RapportPunkte(25), kTypeText);
        ll.defineField("vSIMeh", RapportPunkte(19), kTypeText);
        ll.defineField("vSIMenge", RapportPunkte(16), kTypeText);
        zeile(ll);
    }
}

// Builds two text blocks, one with place and date and one with the signer, and then decides which
// side gets which. "Bauherrschaft links" swaps them, so unternehmung may hold the signer's block.
RapportUnterschriften RapportUnterschriftenBauen(const RapportUnterschriftDaten& d) {
    JoxAppData a;
    const bool links = a.ReadFloat("ListeRap", "Bauherrschaft links") != 0.0f;
    const bool ohneZweite = a.ReadFloat("ListeRap", "Unternehmer 2.Zeile weg") != 0.0f;
    const std::string D = RapportPunkte(66), S = " " + RapportPunkte(37);
    // Uses the fixed value 99 where tx passes the run's print language, so these captions do not
    // follow DruckSprache.
    const auto T = [](const std::string& k) { return IniTexte::Text(k, "", 99); };
    const std::string signer = d.unterzeichner.empty() ? T("T_1360") : d.unterzeichner;
    std::string referenz;
    if (!links) referenz = JoxStrings::Trim(d.projektLabel) + " / " + JoxStrings::Trim(d.dokNr);
    else referenz = d.kurzBezeichnung;
    if (!d.referenz.empty()) referenz += " / " + d.referenz;
    std::string unterz, ort;
    if (!d.leer) {
        // The line feeds in both blocks are matched: signer and T_1136 stand on the third line,
        // the dotted lines on the sixth. Dropping the reference leaves its line empty, which keeps
        // the two sides level.
        unterz = "\n\n" + signer + "\n\n\n" + D;
        // Without a sender's town the date stands alone, not behind a lone comma.
        const std::string town = JoxStrings::Trim(d.ort);
        ort = (town.empty() ? "" : town + ", ") + d.datum + "\n" + (ohneZweite ? "" : referenz) + "\n" + T("T_1136") + "\n\n\n" + D;
    } else {
        unterz = (links ? "\n\n\n\n" : "\n\n\n\n\n") + signer + "\n\n\n" + D;
        ort = "\n\n" + T("T_2137") + S + (links ? "\n\n" : "\n\n\n") + T("T_1136") + "\n\n\n" + D;
    }
    RapportUnterschriften r;
    r.unternehmung = klein(links ? unterz : ort);
    r.bauherrschaft = klein(links ? ort : unterz);
    return r;
}

// Passes the lower edge of certain printed objects to the layout, scaled by 0.1, so a bottom of
// 1234 arrives as 123.4. Whichever of the two head objects is printed last decides iTrickUnten.
// The parameter n hides the helper n() in this function.
int RapportLlCallback(report::Engine& ll, const report::Notification& n) {
    if (n.kind != report::Notification::Kind::ObjectPrinted) return 0;
    const std::string unten = report::numberText(n.bottom * 0.1);
    if (n.name == "pRTFRapportkopf" || n.name == "pTRapKurzbe") ll.defineVariable("iTrickUnten", unten, kTypeNumber);
    else if (n.name == "pTTitelerg") ll.defineVariable("iTrickUnten2", unten, kTypeNumber);
    return 0;
}
