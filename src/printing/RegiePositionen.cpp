/*
 * Prints the position rows of time-and-material reports and gathers the positions of several
 * reports into one merged list. PrintPositionen has two paths: mode 2 prints a list such as
 * RegieListeSammeln returns, modes 1 and 4 read one report from the database; both set the column
 * widths first and send their rows through drucken. The numbers of a list row travel as text and
 * are read back for printing. The run state carries the quantity format, the cost mask and the
 * running sum rapSumme, which nothing here sets back to 0.
 */
#include "printing/RegiePositionen.h"

#include <algorithm>
#include <cmath>

#include "datastore/Base64.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Numbers.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "positions/Zahlformat.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/LLWerte.h"
#include "printing/RapportDruck.h"
#include "platform/report/core/RecordingEngine.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeRtf;
using report::kTypeText;

const char* kBetrag = "#,###,##0.00";
const char* kPunkte = "..........";

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }
// "T*" .. "T*****", "Z*" .. "Z*****": the first asterisk is the unit's second character.
bool titelZeile(const std::string& eh) { return eh.find('*') == 1; }

// Lets callers pass plain text or RTF alike: RTF goes through unchanged, plain text is wrapped,
// since the field vRTFPosBez is declared as RTF.
std::string alsRtf(const std::string& text) {
    if (richtext::looksLikeRtf(text)) return text;
    return richtext::writeRtf(richtext::fromPlainText(text));
}

}  // namespace

std::string RegieRapNrText(int report) { return RapportNummerText(report); }

std::string RegiePositionen::text(const std::string& key) const { return IniTexte::Text(key, "", s_.DruckSprache); }

// Shows index as a share of count, cut to a whole percent: 3 of 8 gives 37. A count of 0 or less
// is taken as 1, which avoids a division by zero.
int RegiePositionen::SetBoxText(report::Engine& ll, int index, int count, const std::string& text) {
    if (count <= 0) count = 1;
    const int prozent = static_cast<int>(index / (count * 0.01));
    ll.printSetBoxText(text, prozent);
    return prozent;
}

void RegiePositionen::DefinePosition(int mode) {
    if (mode == 1) {
        ll_.defineField("bRPrinten", "false", kTypeBool);
        ll_.defineField("vR", text("T_522"), kTypeText);
        ll_.defineField("vPosNr", "1.123.456", kTypeText);
        ll_.defineField("vPosTyp", "L", kTypeText);
        ll_.defineField("vRTFPosBez", "Testartikel", kTypeRtf);
        ll_.defineField("vSpBez", "Spalte", kTypeText);
        ll_.defineField("vFakt", "1.000", kTypeText);
        ll_.defineField("vEh", text("T_12"), kTypeText);
        ll_.defineField("vMenge", "200.00", kTypeText);
        ll_.defineField("vPreis", "300.00", kTypeText);
        ll_.defineField("dTotal", "0", kTypeNumber);
        ll_.defineField("iVertAusrichtung", "0", kTypeNumber);
        ll_.defineField("bKleinerAbstand", "true", kTypeBool);
        ll_.defineField("vNettoTxt", " ", kTypeText);
        ll_.defineField("bAbzMinus", "true", kTypeBool);
        ll_.defineField("dMinus", "-1", kTypeNumber);
        ll_.defineField("bManuell", "false", kTypeBool);
        if (s_.DruckMengeManuell || s_.DruckPreisManuell) ll_.defineField("bManuell", "true", kTypeBool);
        ll_.defineField("vODetTxt", text("T_2078"), kTypeText);
        ll_.defineField("dODetRapSumme", "0", kTypeNumber);
    }
    ll_.defineField("dTAZwischentotal", "0", kTypeNumber);
}

// Runs at the start of each PrintPositionen call and so turns bRPrinten on again after a total row
// has turned it off.
void RegiePositionen::spalten() {
    ll_.defineField("bRPrinten", "true", kTypeBool);
    ll_.defineField("bAbzPrinten", "false", kTypeBool);
    ll_.defineField("iVertAusrichtung", "0", kTypeNumber);
    LLWerte w;
    const std::string rr = "RR";
    const std::pair<const char*, int> breiten[] = {
        {"iBreiteR", 4},
        {"iBreitePosTyp", 4},
        {"iBreitePosNr", w.PosDelta(rr)},
        {"iBreitePosBez", w.PosBreite(rr) - 19},
        {"iBreiteSpTxt", w.PosSpTxt(rr)},
        {"iBreiteMenge", w.PosMenge(rr)},
        {"iBreiteFaktor", w.PosFaktor(rr)},
        {"iBreiteMeh", w.PosMeh(rr)},
        {"iBreitePreis", w.PosPreis(rr)},
        {"iBreiteTotal", w.PosTotal(rr)},
    };
    for (const auto& [name, wert] : breiten) ll_.defineField(name, std::to_string(wert), kTypeNumber);
}

// Offers the declared row; a full page is broken once (einmal) or while it stays full.
int RegiePositionen::drucken(bool einmal) {
    int r = ll_.printFields();
    while (r == report::kPageFull) {
        ll_.print();
        r = ll_.printFields();
        // The second offer is the last one here, so a row too tall for a page cannot loop for
        // ever. The callers ignore the result.
        if (einmal) break;
    }
    return r;
}

// Returns false just when modes 1 and 4 find no row or the query fails; the caller cannot tell the
// two apart, and no total row is printed then. Mode 2 takes its rows from the list instead of the
// database and returns true even when it is empty. Other modes set the columns and print nothing.
bool RegiePositionen::PrintPositionen(db::Connection& dok, int mode, int report,
                                      const std::vector<RegieListenZeile>& liste) {
    spalten();
    if (mode == 2) {
        const int anzahl = static_cast<int>(liste.size());
        LLA4Hoch01 seite(ll_, s_, t_);
        for (int i = 0; i < anzahl; ++i) {
            const RegieListenZeile& z = liste[static_cast<std::size_t>(i)];
            SetBoxText(ll_, i + 1, anzahl, text("T_2225"));
            std::string posNr = z.posNr, eh = z.eh;
            const std::string rtf = enthaelt(eh, "*") ? seite.PosTitelFont(alsRtf(z.rtf)) : seite.PosiFont(alsRtf(z.rtf));
            const std::string plain = richtext::rtfToPlainText(rtf);
            std::string trimmed = plain;
            while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == '\r')) trimmed.pop_back();
            ll_.defineField("vRTFPosBez", rtf, kTypeRtf);
            // Line breaks at the end do not count: 2 is set for a text that still has a break
            // inside, 0 for a single line.
            ll_.defineField("iVertAusrichtung", enthaelt(trimmed, "\n") ? "2" : "0", kTypeNumber);
            const std::string posTyp =
                !z.keTyp.empty() && enthaelt(lauf_.keRabKennungen, z.keTyp) ? z.keTyp : std::string();
            const double fakt = JoxStrings::ToNumber(z.faktor, false);
            std::string vFakt = fakt == 0 ? "" : posi::Format(kBetrag, fakt);
            std::string vMenge = posi::Format(lauf_.mengenFormat, JoxStrings::ToNumber(z.menge, false));
            std::string vPreis = posi::Format(kBetrag, JoxStrings::ToNumber(z.preis, false));
            double total = JoxStrings::RoundTo5(JoxStrings::ToNumber(z.total, false), 2, true);
            if (enthaelt(eh, "*")) {
                vFakt.clear(), vMenge.clear(), vPreis.clear();
                total = 0;
            }
            // Spacer rows from RegieListeSammeln: their number served the sort order and is
            // blanked here with the rest.
            if (enthaelt(eh, "leer")) {
                eh = "\t", posNr = "  ", vFakt.clear(), vMenge = "  ", vPreis = "  ";
                total = 0;
            }
            ll_.defineField("vNettoTxt", z.netto ? text("T_1245") : " ", kTypeText);
            ll_.defineField("vR", "", kTypeText);
            ll_.defineField("vPosNr", posNr, kTypeText);
            ll_.defineField("vPosTyp", posTyp, kTypeText);
            ll_.defineField("vSpBez", z.spTxt, kTypeText);
            ll_.defineField("vFakt", vFakt, kTypeText);
            ll_.defineField("vEh", eh, kTypeText);
            ll_.defineField("vMenge", vMenge, kTypeText);
            ll_.defineField("vPreis", vPreis, kTypeText);
            ll_.defineField("dTotal", report::numberText(total), kTypeNumber);
            drucken(true);
        }
        return true;
    }
    if (mode != 1 && mode != 4) return true;

    LLA4Hoch01 seite(ll_, s_, t_);
    const LLA4Hoch01::Abfrage q = seite.PositionenQuery(report, lauf_.kostenMaske, lauf_.posSortierung);
    db::Params p;
    p.set("RAPNR", db::Value(q.rapnr));
    for (const auto& [name, buchstabe] : q.buchstaben) p.set(name, db::Value(buchstabe));
    db::DataSet rows = dok.select(q.sql, p);
    if (!rows.ok() || rows.eof()) return false;

    // Mode 4 always prints the total alone. The loop below still goes through the rows for the sum
    // but offers none of them.
    const bool nurTotal = lauf_.nurTotal || mode == 4;
    JoxAppData a;
    const bool rPrint = a.ReadBool("Regie", "R_Print", false);
    const bool mwstAnzeigen = s_.MwstMehrere && a.ReadBool("MWST_A_anzeigen", "aktiv", false);
    const bool kennzPrinten = a.ReadFloat("Regie", "KERabKennzPrinten") != 0.0f;
    for (; !rows.eof(); rows.next()) {
        std::string posTxt = rows.fieldByName("POSTXT").asString();
        if (rows.fieldByName("PICHOEHE").asInteger() == 1) posTxt = Base64Decode(posTxt);
        const std::string plain = richtext::rtfToPlainText(posTxt);
        std::string vR;
        if (rows.fieldByName("PREISCOLOR").asInteger() == 1 && rPrint) vR = text("T_797");
        if (mwstAnzeigen) vR += rows.fieldByName("MWSTTYP").asString();
        const std::string keTyp = rows.fieldByName("KETYP").asString();
        std::string vPosTyp = !keTyp.empty() && enthaelt(lauf_.keRabKennungen, keTyp) ? keTyp : std::string();
        const std::string vPosNr = rows.fieldByName("POSNR").asString();
        const std::string rtf = alsRtf(posTxt);
        ll_.defineField("iVertAusrichtung", "2", kTypeNumber);
        ll_.defineField("bKleinerAbstand", s_.DruckZeiAbstMinFak ? "1" : "0", kTypeBool);
        const std::string spTxt = rows.fieldByName("SPTXT").asString();
        const double fakt = rows.fieldByName("RABFAKT").asFloat();
        const std::string vFakt = fakt == 0 ? "" : posi::Format(kBetrag, fakt);
        std::string vEh = rows.fieldByName("MEH").asString();
        // A skipped row adds nothing to rapSumme either. The test has to come before the next
        // line, which can clear the type: a row without a unit stays in when its type is in
        // keRabKennungen.
        if (vEh.empty() && vPosTyp.empty()) continue;
        if (enthaelt(vEh, "*") || vEh.empty() || !kennzPrinten) vPosTyp.clear();
        const int fall = static_cast<int>(rows.fieldByName("FALL").asInteger());
        const bool titel = titelZeile(vEh);
        std::string vMenge;
        double menge = 0;
        // Such a row shows a text in place of the quantity; menge stays 0 and so does its total,
        // even when a factor leads to the recalculation.
        if (fall == 4711) {
            vMenge = text("T_793");
        } else {
            menge = rows.fieldByName("MENGE").asFloat();
            vMenge = posi::Format(lauf_.mengenFormat, menge);
            if (titel) vMenge.clear(), menge = 0;
            else if (menge == 0) vMenge = "*";
            // The dots for handwriting go in last and replace the asterisk of a zero quantity too;
            // the number behind them stays in use for the total.
            if (s_.DruckMengeManuell) vMenge = kPunkte;
        }
        double preis = rows.fieldByName("PREIS").asFloat();
        std::string vPreis = posi::Format(kBetrag, preis);
        if (titel) vPreis.clear(), vEh = " ", preis = 0;
        else if (preis == 0) vPreis = "*";
        if (s_.DruckPreisManuell) vPreis = kPunkte;
        double total = fall == 4711 ? 0 : rows.fieldByName("TOTAL").asFloat();
        std::string netto = rows.fieldByName("NETTO").asInteger() != 0 ? text("T_1245") : " ";
        if (fall == 888 || fall == 777) netto = " ";
        ll_.defineField("vNettoTxt", netto, kTypeText);
        // With a factor the stored total is replaced: quantity 10, price 50 and factor 0.9 give
        // 450. With a percent sign in the price column's text the result is divided by 100, here
        // 4.50. Titles come out as 0 because their quantity and price were set to 0 above.
        if (fakt > 0) {
            double t = menge * preis * fakt;
            if (enthaelt(spTxt, "%")) t *= 0.01;
            total = JoxStrings::RoundTo5(t, 2, t_.runden);
        }
        if (!nurTotal) {
            std::string bez = rtf;
            std::string kurz = plain;
            while (!kurz.empty() && (kurz.back() == '\n' || kurz.back() == '\r' || kurz.back() == ' ')) kurz.pop_back();
            // A row with an amount but no text still counts; asterisks stand in for the text and
            // the message goes out if a receiver is set. This happens only when rows are printed,
            // so a total-only run gives no message.
            if (kurz.empty() && total != 0) {
                std::string m = text("T_3095");
                // Every letter y in T_3095 is replaced by the report number, so a translation may
                // use y for nothing else.
                for (std::size_t at = m.find('y'); at != std::string::npos; at = m.find('y', at)) {
                    const std::string nr = std::to_string(report);
                    m.replace(at, 1, nr);
                    at += nr.size();
                }
                if (lauf_.meldung) lauf_.meldung(m);
                bez = "*********************";
            }
            ll_.defineField("vRTFPosBez", bez, kTypeRtf);
            ll_.defineField("vR", vR, kTypeText);
            ll_.defineField("vPosNr", vPosNr, kTypeText);
            ll_.defineField("vPosTyp", vPosTyp, kTypeText);
            ll_.defineField("vSpBez", spTxt, kTypeText);
            ll_.defineField("vFakt", vFakt, kTypeText);
            ll_.defineField("vEh", vEh, kTypeText);
            ll_.defineField("vMenge", vMenge, kTypeText);
            ll_.defineField("vPreis", vPreis, kTypeText);
            ll_.defineField("dTotal", report::numberText(total), kTypeNumber);
        }
        // Counts the row in both kinds of run, after any recalculation. The sum goes on from the
        // value it had on entry, so it covers this report alone only if the caller sets it to 0
        // before.
        lauf_.rapSumme += total;
        if (!nurTotal) drucken(true);
    }
    if (nurTotal) {
        ll_.defineField("vODetTxt", text("T_2078") + " " + text("T_284") + ": " + RegieRapNrText(report), kTypeText);
        ll_.defineField("dTotal", report::numberText(lauf_.rapSumme), kTypeNumber);
        ll_.defineField("bRPrinten", "false", kTypeBool);
        ll_.defineField("bOhneRapDet", "true", kTypeBool);
        drucken(false);
    }
    return true;
}

// Rows that agree in number, text, factor, unit, price and price column become one entry with
// summed quantity and total; the first one met supplies the remaining values. The figures are
// turned into text at the end, and titles per leading digit are added if the setting asks for
// them, before the final sort puts them in place.
std::vector<RegieListenZeile> RegieListeSammeln(db::Connection& dok, const std::vector<std::string>& rapporte,
                                                const DokDruckSchalter& s, const DokDruckTabelle& t,
                                                RegieLauf& lauf) {
    struct Eintrag {
        RegieListenZeile z;
        int spnr = 0;
        // Kept as numbers until the end, so that summing does not add up rounding from the
        // formatted texts.
        double fakt = 0, menge = 0, preis = 0, total = 0;
    };
    std::vector<Eintrag> liste;
    // The query only needs the cost-type letters; it declares nothing.
    report::RecordingEngine stumm;
    LLA4Hoch01 seite(stumm, s, t);
    const int anzahl = static_cast<int>(rapporte.size());
    for (int i = 0; i < anzahl; ++i) {
        const int nr = os::toInteger<int>(JoxStrings::ToNumber(rapporte[static_cast<std::size_t>(i)], false)).value_or(0);
        const LLA4Hoch01::Abfrage q = seite.PositionenQuery(nr, lauf.kostenMaske, true);
        db::Params p;
        p.set("RAPNR", db::Value(q.rapnr));
        for (const auto& [name, buchstabe] : q.buchstaben) p.set(name, db::Value(buchstabe));
        db::DataSet rows = dok.select(q.sql, p);
        for (; rows.ok() && !rows.eof(); rows.next()) {
            if (rows.fieldByName("FALL").asInteger() == 4711) continue;
            std::string txt = rows.fieldByName("POSTXT").asString();
            if (rows.fieldByName("PICHOEHE").asInteger() == 1) txt = Base64Decode(txt);
            // The field rtf of a list row holds plain text from here on; alsRtf wraps it again
            // when the row is printed.
            txt = richtext::rtfToPlainText(txt);
            while (!txt.empty() && (txt.back() == '\n' || txt.back() == '\r')) txt.pop_back();
            const double fakt = rows.fieldByName("RABFAKT").asFloat();
            const std::string eh = rows.fieldByName("MEH").asString();
            // Titles of the reports are left out; the list can get its own further down.
            if (enthaelt(eh, "*")) continue;
            const double preis = rows.fieldByName("PREIS").asFloat(), menge = rows.fieldByName("MENGE").asFloat();
            const double total = rows.fieldByName("TOTAL").asFloat();
            std::string posNr = rows.fieldByName("POSNR").asString();
            // Keeps a row with text and quantity but no number; as text, 999 sorts behind 9.1. A
            // row with neither number nor text is dropped by the next line together with its
            // total.
            if (posNr.empty() && !txt.empty() && menge != 0) posNr = "999";
            if (posNr.empty() && txt.empty()) continue;
            // The asterisks are set before the comparison, so textless rows can still merge with
            // each other; the message comes for each such row.
            if (total != 0 && txt.empty()) {
                txt = "*********************";
                std::string m = IniTexte::Text("T_3095", "", s.DruckSprache);
                for (std::size_t at = m.find('y'); at != std::string::npos; at = m.find('y', at)) {
                    m.replace(at, 1, std::to_string(nr));
                    at += std::to_string(nr).size();
                }
                if (lauf.meldung) lauf.meldung(m);
            }
            const int spnr = static_cast<int>(rows.fieldByName("SPNR").asInteger());
            // Prices are compared as shown, with two decimals: 12.5 and 12.501 both read 12.50 and
            // can merge, whereas the factor must match exactly.
            const std::string preisText = posi::Format(kBetrag, preis);
            // Points into liste, so it must not be used after the push_back below, which can move
            // the entries.
            Eintrag* gleich = nullptr;
            for (Eintrag& e : liste)
                if (e.z.posNr == posNr && e.z.rtf == txt && e.fakt == fakt && e.z.eh == eh &&
                    posi::Format(kBetrag, e.preis) == preisText && e.spnr == spnr) {
                    gleich = &e;
                    break;
                }
            if (gleich) {
                gleich->menge += menge;
                gleich->total += total;
                continue;
            }
            Eintrag e;
            e.z.posNr = posNr, e.z.rtf = txt, e.z.eh = eh, e.z.spTxt = rows.fieldByName("SPTXT").asString();
            e.z.keTyp = rows.fieldByName("KETYP").asString();
            e.z.netto = rows.fieldByName("NETTO").asInteger() != 0;
            e.spnr = spnr, e.fakt = fakt, e.menge = menge, e.preis = preis, e.total = total;
            liste.push_back(e);
        }
    }
    std::vector<RegieListenZeile> out;
    for (const Eintrag& e : liste) {
        RegieListenZeile z = e.z;
        // No thousands separators here, as PrintPositionen reads these texts back as numbers.
        z.menge = posi::Format("##0.000", e.menge);
        z.preis = posi::Format("##0.00", e.preis);
        z.total = posi::Format("##0.00", e.total);
        z.faktor = posi::Format("##0.000", e.fakt);
        out.push_back(z);
    }
    if (JoxAppData().ReadBool("Regie", "KETitelRap", false)) {
        static const char* const keys[] = {"Son-0", "Loh-0", "Mat-0", "Mas-0", "Bet-0",
                                           "Wer-0", "Fre-0", "Fr1-0", "Fr2-0", "Fr3-0"};
        // Marks the leading digits in use: 1.123 sets noted[1], while 999 or 10.5 set nothing
        // because the second character is no point.
        bool noted[10] = {};
        for (const RegieListenZeile& z : out)
            if (z.posNr.size() >= 2 && z.posNr[0] >= '0' && z.posNr[0] <= '9' && z.posNr[1] == '.')
                noted[z.posNr[0] - '0'] = true;
        JoxAppData a;
        // True once a title stands above, so the spacer goes between two groups and not before the
        // first.
        bool tiefer = noted[0];
        if (noted[0]) out.push_back({.posNr = "0.", .rtf = a.ReadString("Spaltentext", keys[0], ""), .eh = "T*"});
        for (int k = 1; k < 10; ++k) {
            if (!noted[k]) continue;
            const std::string d(1, static_cast<char>('0' + k));
            // The text order places these rows: spacer 2, then title 2., then 2.1, all behind the
            // positions that begin with 1.
            if (tiefer) out.push_back({.posNr = d, .eh = "leer"});
            out.push_back({.posNr = d + ".", .rtf = a.ReadString("Spaltentext", keys[k], ""), .eh = "T*"});
            tiefer = true;
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RegieListenZeile& a, const RegieListenZeile& b) { return a.posNr < b.posNr; });
    return out;
}
