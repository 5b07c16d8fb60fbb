/*
 * Prints the rows that close a document's table: discount and surcharge blocks, VAT lines and the
 * end total. The figures come from the conditions grid, where title rows separate the blocks and
 * the detail rows lie between two titles; grid access names the column first, then the row. A row
 * is printed by defining its fields and then calling DokDruckZeileDrucken. DokDruckLauf carries
 * the running total, the current block's total and the mark that a final total was already
 * printed, so blocks have to be printed in document order, with Devis_PrintEndTotal after the
 * discounts.
 */
#include "printing/DokDruckTotale.h"

#include <string>

#include "conditions/KondiBerechnen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "positions/Zahlformat.h"
#include "printing/DokDruckVariablen.h"

namespace {

using report::kTypeBool;
using report::kTypeNumber;
using report::kTypeRtf;
using report::kTypeText;

const char* kBetrag = "#,###,##0.00";
const char* kSatz = "#,##0.00 %";
const char* kPunkte = "..........";

std::string real(double v) { return report::numberText(v); }
std::string fmt(const char* picture, double v) { return posi::Format(picture, v); }
bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

std::string text(const std::string& key, const DokDruckSchalter& s) { return IniTexte::Text(key, "", s.DruckSprache); }
// A setting of the print language, without falling back to another language.
std::string sprachWert(const std::string& key, const DokDruckSchalter& s) {
    return JoxAppData().ReadString("Voreinst", DokDruckSprachSchluessel(key, s.DruckSprache), "");
}
bool manuell(const DokDruckSchalter& s) { return s.DruckPreisManuell != 0 || s.DruckMengeManuell != 0; }

// A table without conditions reads as an empty grid, so callers need no null test. The empty grid
// is static because a reference to it is returned.
const kondi::TextRaster& raster(const DokDruckTabelle& t) {
    static const kondi::TextRaster leer;
    return t.kond ? *t.kond : leer;
}

// The title rows of the blocks: 1 KT, 2 AT, 3 MT, 4 LT, 5 TT, 6 NT, 7 ET.
int titel(const kondi::TextRaster& k, int block) { return kondi::Blockzeile(k, block); }

std::string endTotalText(const DokDruckSchalter& s) {
    std::string t = sprachWert("EndeTotalTxt", s);
    if (t.empty()) t = text("T_123", s);
    return t + " " + s.DruckWaehrung;
}

// Tells the layout that no carry-over is wanted; used before a total when block TN has no rows.
// Devis_PrintRabatte sets two of the three fields back to false at the last row of a block.
void keinUebertrag(report::Engine& ll) {
    for (const char* name : {"bKeinUebertrag", "bKeinUebertragS1", "bKeinUebertragFS"})
        ll.defineField(name, "true", kTypeBool);
}

// Removes the first match, ignoring case. The position found in the lowered copy is applied to the
// original, which relies on lowering to keep the length.
void loescheErstes(std::string& text, const std::string& teil) {
    const std::size_t at = cp1252::lower(text).find(cp1252::lower(teil));
    if (!teil.empty() && at != std::string::npos) text.erase(at, teil.size());
}

}  // namespace

void DokDruckZeileDrucken(report::Engine& ll) {
    // A row that did not fit goes to the next page; the engine always makes progress.
    while (ll.printFields() == report::kPageFull) ll.print();
}

// Only defines the fields; printing is up to the caller. It also adds the rounded dTotZeile to the
// running total, so it may be called just once per row, and rows that are mere text or repeat a
// sum must pass 0.
void Devis_DefineAbzugZeile(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                            const std::string& AbzTxt, const std::string& AbzRabauf, const std::string& AbzWert1,
                            const std::string& AbzWert2, const std::string& AbzTotal, double dTotZeile,
                            int iSteuerung, int iSpalttxt) {
    const double betrag = JoxStrings::RoundTo5(dTotZeile, 2, t.runden);
    std::string rabauf = AbzRabauf;
    // A value without a percent sign is taken as an amount and gets the currency in front; "5.00
    // %" stays as it is.
    if (!rabauf.empty() && !enthaelt(rabauf, "%")) rabauf = s.DruckWaehrung + " " + rabauf;
    auto klein = [&](const std::string& v) { return DokDruckKlein(v, s.DruckKleinschrift); };
    ll.defineField("AbzTxt", klein(AbzTxt), kTypeText);
    ll.defineField("AbzRabauf", klein(rabauf), kTypeText);
    ll.defineField("AbzWert1", klein(AbzWert1), kTypeText);
    ll.defineField("AbzWert2", klein(AbzWert2), kTypeText);
    ll.defineField("AbzTotal", klein(AbzTotal), kTypeText);
    ll.defineField("iSteuerung", std::to_string(iSteuerung), kTypeNumber);
    ll.defineField("dTotZeile", real(betrag), kTypeNumber);
    ll.defineField("iDruckart", std::to_string(lauf.DruckArt), kTypeNumber);
    ll.defineField("iSpalttxt", std::to_string(iSpalttxt), kTypeNumber);
    lauf.LaufendesTotal += betrag;
    ll.defineField("dLaufendesTotal", real(lauf.LaufendesTotal), kTypeNumber);
    ll.defineVariable("iTabAuto", "1", kTypeNumber);
}

// Counts the detail rows of a block. "TK" is taken by position alone: with the AT title in row 4
// the result is 3, whether or not those rows hold an amount. The other keys count rows with an
// entry in column 8, so titles in rows 4 and 8 with column 8 empty in row 6 give 2. A block
// without a title row, or an unknown key, gives 0.
int Devis_BlockZeilen(const kondi::TextRaster& k, const std::string& key) {
    if (key == "TK") return titel(k, 2) - 1;
    const std::string keys[] = {"TA", "TM", "TL", "TT", "TN"};
    for (int i = 0; i < 5; ++i) {
        if (key != keys[i]) continue;
        // Index i belongs to block i + 2, and the next block's title is its end: "TA" runs from
        // title 2 to title 3, "TN" from 6 to 7.
        const int von = titel(k, i + 2), bis = titel(k, i + 3);
        int n = 0;
        if (von > 0)
            for (int r = von + 1; r < bis; ++r)
                if (!k.cell(8, r).empty()) ++n;
        return n;
    }
    return 0;
}

// A VAT class counts as used when a row of the TT block carries its mark in column 1 and has an
// entry in column 4. The mark is shorter than the key: "TT2" looks for "T2".
bool Devis_MwstKlasseBenutzt(const kondi::TextRaster& k, const std::string& key) {
    if (key != "TT1" && key != "TT2" && key != "TT3") return false;
    const std::string marke = "T" + key.substr(2);
    const int tt = titel(k, 5), nt = titel(k, 6);
    if (tt <= 0) return false;
    for (int r = tt + 1; r < nt; ++r)
        if (k.cell(1, r) == marke && !k.cell(4, r).empty()) return true;
    return false;
}

// klassen is a bit mask with bit 0 for TT1, bit 1 for TT2 and bit 2 for TT3, so 5 prints the first
// and the third class. One row is printed per set bit.
void Devis_PrintMwstUebersicht(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                               DokDruckLauf& lauf, const std::string& caption, int klassen) {
    const kondi::TextRaster& k = raster(t);
    const int tt = titel(k, 5), nt = titel(k, 6);
    double summe = 0;
    for (int r = tt + 1; tt > 0 && r < nt; ++r) summe += JoxStrings::ToNumber(k.cell(9, r), true);
    int anzahl = 0, letzte = 0;
    for (int i = 0; i < 3; ++i)
        if (klassen & (1 << i)) {
            ++anzahl;
            letzte = i;
        }
    const bool anzeigen = JoxAppData().ReadBool("MWST_A_anzeigen", "aktiv", false);
    const char* suffixe[] = {" A)", " B)", " C)"};
    std::string titelText = caption, vorher;
    for (int i = 0; i < 3; ++i) {
        if (!(klassen & (1 << i))) continue;
        // The class is found by its place under the TT title, not by its mark, so the rows T1, T2
        // and T3 have to stand there in this order without gaps.
        const int r = tt + 1 + i;
        const double satz = k.number(3, r), basis = k.number(4, r);
        const double mwst = JoxStrings::ToNumber(k.cell(9, r), true);
        // Each line carries its own class letter only.
        loescheErstes(titelText, vorher);
        if (anzeigen) titelText += suffixe[i];
        vorher = suffixe[i];
        std::string rabauf = fmt(kSatz, satz) + " " + text("T_649", s);
        // The sum of the block appears on the last class's row alone. With 81.00 and 2.60 the
        // first row shows 81.00 and no total, the second 2.60 and 83.60. A single class leaves its
        // own amount out, as it would repeat the sum.
        std::string wert2 = anzahl == 1 ? "" : fmt(kBetrag, mwst);
        std::string total = i == letzte ? fmt(kBetrag, summe) : "";
        // For documents to be completed by hand, rate and VAT total become dots and the class
        // amount is dropped. The numeric amount is still passed on, so the running total stays
        // complete.
        if (manuell(s)) {
            wert2.clear();
            total = kPunkte;
            rabauf = "........ ... " + text("T_649", s);
        }
        const int steuer = anzahl == 1 && s.DruckMenge != 0 ? kSteuerNurMenge : kSteuerZeile;
        Devis_DefineAbzugZeile(ll, s, t, lauf, titelText, rabauf, fmt(kBetrag, basis), wert2, total, mwst, steuer,
                               lauf.DruckSpaltTxt);
        DokDruckZeileDrucken(ll);
    }
}

void Devis_PrintMwstZeilen(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                           int iSpalttxt) {
    const kondi::TextRaster& k = raster(t);
    lauf.AbzBlockTotal = 0;
    JoxAppData a;
    // The caption is looked up for the print language, then under the plain key, and last as text
    // T_245. That last one is stored under the plain key, so later prints find it at the second
    // step.
    std::string caption = sprachWert("MWStTxtMwstZeile", s);
    if (caption.empty()) caption = a.ReadString("Voreinst", "MWStTxtMwstZeile", "");
    if (caption.empty()) {
        caption = text("T_245", s);
        a.WriteString("Voreinst", "MWStTxtMwstZeile", true, caption);
    }
    const int klassen = (Devis_MwstKlasseBenutzt(k, "TT1") ? 1 : 0) + (Devis_MwstKlasseBenutzt(k, "TT2") ? 2 : 0) +
                        (Devis_MwstKlasseBenutzt(k, "TT3") ? 4 : 0);
    // Adds the VAT amounts to the running total, so it has to come before the closing line, which
    // passes 0 itself and sees the complete sum in dLaufendesTotal.
    if (klassen != 0) Devis_PrintMwstUebersicht(ll, s, t, lauf, caption, klassen);

    if (Devis_BlockZeilen(k, "TN") == 0) keinUebertrag(ll);
    Devis_DefineAbzugZeile(ll, s, t, lauf, "", "", endTotalText(s), "", fmt(kBetrag, lauf.AbzBlockTotal), 0,
                           s.DruckMenge != 0 ? kSteuerNurMenge : kSteuerEndTotal, iSpalttxt);
    DokDruckZeileDrucken(ll);
    if (!manuell(s)) {
        // A row holding just a blank, which sets the end total off from what follows; its amount
        // is 0.
        Devis_DefineAbzugZeile(ll, s, t, lauf, " ", "", "", "", "", 0, kSteuerZeile, iSpalttxt);
        DokDruckZeileDrucken(ll);
    }
}

// Prints the rate, net amount and VAT of one class when prices include VAT. The rows are found by
// the class letter in column 2, such as "A)".
void Devis_PrintMwstInkl(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                         const std::string& letter, int count) {
    const kondi::TextRaster& k = raster(t);
    const int tt = titel(k, 5), nt = titel(k, 6);
    const bool anzeigen = JoxAppData().ReadBool("MWST_A_anzeigen", "aktiv", false);
    for (int r = tt + 1; tt > 0 && r < nt; ++r) {
        if (!enthaelt(k.cell(2, r), letter)) continue;
        // The VAT amount may stand in parentheses in the grid, and they have to go before it is
        // read as a number. A gross amount of 108.10 with "(8.10)" gives 8.10 VAT and 100.00 net.
        std::string vatText = k.cell(9, r);
        for (char c : {'(', ')'}) {
            const std::size_t at = vatText.find(c);
            if (at != std::string::npos) vatText.erase(at, 1);
        }
        const double satz = k.number(3, r), brutto = k.number(4, r);
        const double mwst = JoxStrings::ToNumber(vatText, false), netto = brutto - mwst;
        std::string caption;
        if (s.MwstMehrere && count > 1) {
            // Class letters appear only when several classes are in use. "A)" also depends on its
            // own setting and is otherwise replaced by blanks, while the other letters are shown
            // regardless.
            if (letter == "A)")
                caption = anzeigen ? " A) " : "      ";
            else
                caption = " " + letter + " ";
        }
        caption += s.DruckWaehrung + (manuell(s) ? std::string(kPunkte) : fmt(" #,###,##0.00", netto));
        const std::string eh = manuell(s) ? ".......... %" : fmt(kSatz, satz);
        const std::string total = s.DruckWaehrung + (manuell(s) ? " .........." : fmt(" #,###,##0.00", mwst));
        ll.defineField("PosNr", "", kTypeText);
        ll.defineField("Bezeichnung", DokDruckKlein(caption, s.DruckKleinschrift), kTypeRtf);
        ll.defineField("Eh", DokDruckKlein(eh, s.DruckKleinschrift), kTypeText);
        ll.defineField("Total", DokDruckKlein(total, s.DruckKleinschrift), kTypeText);
        // These rows are information about amounts already contained in the total, hence 0.
        ll.defineField("dTotZeile", "0", kTypeNumber);
        ll.defineField("iSteuerung", std::to_string(kSteuerMwstInfo), kTypeNumber);
        DokDruckZeileDrucken(ll);
    }
}

void Devis_PrintEndTotal(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf) {
    if (!t.mwstInklusive) return;
    const kondi::TextRaster& k = raster(t);
    const bool kl[3] = {Devis_MwstKlasseBenutzt(k, "TT1"), Devis_MwstKlasseBenutzt(k, "TT2"),
                        Devis_MwstKlasseBenutzt(k, "TT3")};
    const int anzahl = kl[0] + kl[1] + kl[2];
    // A kind 5 block ends with its own final total and sets this mark; a second total line would
    // repeat it. The VAT information below is printed in either case.
    if (!lauf.RestanzGedruckt) {
        // The rule above the total is requested when blocks TK, TA and TM are all without rows, or
        // when column 10 holds the same value in row 0 and in the ET title row.
        if (Devis_BlockZeilen(k, "TK") + Devis_BlockZeilen(k, "TA") + Devis_BlockZeilen(k, "TM") == 0)
            ll.defineField("bLinieObTotal", "true", kTypeBool);
        const int et = titel(k, 7);
        if (k.number(10, 0) == k.number(10, et)) ll.defineField("bLinieObTotal", "true", kTypeBool);
        ll.defineField("PosNr", "", kTypeText);
        ll.defineField("Bezeichnung", "", kTypeRtf);
        std::string caption = endTotalText(s);
        if (JoxAppData().ReadFloat("Mwst", "exklusive") == 1.0f)
            caption += " (" + text("T_214", s) + " " + sprachWert("MWStTxtMwstZeile", s) + ")";
        caption = DokDruckKlein(caption, s.DruckKleinschrift);
        if (Devis_BlockZeilen(k, "TN") == 0) keinUebertrag(ll);
        ll.defineField("Eh", caption, kTypeText);
        ll.defineField("Menge", "", kTypeText);
        ll.defineField("Preis", "", kTypeText);
        ll.defineField("dTotZeile", "0", kTypeNumber);
        ll.defineField("iSteuerung", std::to_string(kSteuerEndTotalInkl), kTypeNumber);
        ll.defineVariable("iTabAuto", "1", kTypeNumber);
        DokDruckZeileDrucken(ll);
    }
    // A heading row comes first, then the rows of each class in use. The number of used classes
    // goes along because letters are needed only from two upwards.
    if (s.DruckMwstInfo != 0) {
        const std::string w = sprachWert("MWStTxtTotInkl", s);
        ll.defineField("PosNr", "", kTypeText);
        ll.defineField("Bezeichnung", text("T_655", s) + " " + w, kTypeRtf);
        ll.defineField("Eh", DokDruckKlein(w + text("T_656", s), s.DruckKleinschrift), kTypeText);
        ll.defineField("Menge", "", kTypeText);
        ll.defineField("Preis", "", kTypeText);
        ll.defineField("Total", DokDruckKlein(w + text("T_657", s), s.DruckKleinschrift), kTypeText);
        ll.defineField("dTotZeile", "0", kTypeNumber);
        ll.defineField("iSteuerung", std::to_string(kSteuerMwstInfoTitel), kTypeNumber);
        DokDruckZeileDrucken(ll);
        const char* letters[] = {"A)", "B)", "C)"};
        for (int i = 0; i < 3; ++i)
            if (kl[i]) Devis_PrintMwstInkl(ll, s, t, letters[i], anzahl);
    }
}

// Handles one row of a discount block per call: the heading before the first row, then the row,
// and after the last one the closing line with the block total. Returns 99 for a row that was left
// out and 0 otherwise. A row left out prints no heading, so headingDone has to stay false until a
// call has returned 0.
int Devis_PrintRabatte(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                       bool headingDone, int blockRowCount, int rowsLeft, int row, int iSpalttxt, int kind) {
    const kondi::TextRaster& k = raster(t);
    JoxAppData a;
    const bool alleZeilen = a.ReadBool("Doku", "KERab0ProzPrinten", false);
    auto runden = [&](double v) { return JoxStrings::RoundTo5(v, 2, t.runden); };
    const double prozent = k.number(3, row);
    double fix = k.number(4, row), basis = k.number(7, row), betrag = k.number(8, row);
    // Tested before rounding, and before the heading and block total are touched, so a zero row
    // leaves no trace unless the setting asks for such rows.
    if (!alleZeilen && betrag == 0) return 99;
    fix = runden(fix);
    betrag = runden(betrag);
    basis = runden(basis);
    const std::string schluessel = k.cell(1, row);
    const bool kostenart = enthaelt(schluessel, "K");

    if (!headingDone) {
        // The block total restarts with the heading; calling with headingDone set from the start
        // would add to the previous block's sum.
        lauf.AbzBlockTotal = 0;
        std::string heading;
        if (kind == 1) {
            heading = sprachWert("RabattKE", s);
            if (heading.empty()) heading = text("T_648", s);
        } else if (kind == 2) {
            heading = sprachWert("RabattTxt", s);
        } else if (kind == 6) {
            heading = text("T_1200", s);
        } else if (kind == 5 && t.mwstInklusive) {
            heading = s.AbzDrucken ? sprachWert("RabattTxt", s) : "";
        } else if (kind == 5) {
            // A negative amount after VAT is a surcharge. The sign of the row that opens the block
            // decides the heading for the whole block.
            heading = sprachWert(betrag < 0 ? "ZuschlagstitelNachMWSt" : "AbzugstitelNachMWSt", s);
            if (heading.empty())
                heading = text(betrag < 0 ? "T_916" : "T_849", s) + " " + sprachWert("MWStTxtMwstZeile", s);
        }
        if (!s.AbzDrucken) heading = " ";
        Devis_DefineAbzugZeile(ll, s, t, lauf, heading, "", "", "", "", 0,
                               s.DruckMenge != 0 ? kSteuerNurMenge : kSteuerTitel, iSpalttxt);
        DokDruckZeileDrucken(ll);
    }

    std::string zeilenText = k.cell(2, row);
    if (kostenart)
        zeilenText = kondi::Kostenart_Kennzeichen(zeilenText, a.ReadBool("Doku", "KERabKennzPrinten", false),
                                                  t.kostenartNamen, t.kostenartBuchstaben) +
                     zeilenText;
    const std::pair<const char*, const char*> mengenRabatte[] = {{"M1", "T_296"}, {"M2", "T_297"}, {"M3", "T_298"}};
    for (const auto& [marke, key] : mengenRabatte)
        if (enthaelt(schluessel, marke)) zeilenText = text(key, s);
    // Starts again from the grid's text, so a cost type mark or quantity discount text chosen
    // above is not kept here.
    if (kind == 2 && s.NettoPos) zeilenText = k.cell(2, row) + " (" + text("T_2448", s) + ")";

    const bool nachMwstZuschlag = kind == 5 && betrag < 0;
    auto fixText = [&] { return fix < 0 ? fmt("+ #,##0.00", -fix) : fmt("#,##0.00", fix); };
    std::string rabauf, wert1, wert2;
    // Percentage rows show rate, base and amount: 5 % on 200 gives "5.00 %", 200.00 and 10.00. If
    // column 4 holds a fixed value, that is shown in place of the rate. Surcharges after VAT are
    // negative in the grid and printed positive with a plus, so -20 becomes "+ 20.00".
    if (prozent != 0 || (kostenart && alleZeilen)) {
        if (nachMwstZuschlag)
            rabauf = fmt(fix < 0 ? "+ #,##0.00 %" : kSatz, -prozent) + " " + text("T_649", s);
        else if (k.number(4, row) == 0)
            rabauf = fmt(kSatz, prozent) + " " + text("T_649", s);
        else
            rabauf = fixText() + " ";
        wert1 = fmt(kBetrag, basis);
        wert2 = nachMwstZuschlag ? fmt("+ #,###,##0.00", -betrag) : fmt(kBetrag, betrag);
        if (betrag == 0) wert2.clear();
    } else if (nachMwstZuschlag) {
        rabauf = fixText() + " " + s.DruckWaehrung;
        wert2 = blockRowCount == 1 ? "" : fmt("+ #,###,##0.00", -betrag);
    } else {
        rabauf = fmt("#,##0.00", fix) + " ";
        wert2 = fmt(kBetrag, betrag);
    }

    // Kind 6 counts against the sign: rows of 30 and 20 bring the block total to -50, where other
    // kinds reach 50. The text below turns it back, so 50.00 is printed in both cases, with a
    // leading minus for the other kinds if DruckMinus is set.
    lauf.AbzBlockTotal += runden(kind == 6 ? -betrag : betrag);
    std::string blockTotal;
    if ((kind == 5 && lauf.AbzBlockTotal < 0) || kind == 6)
        blockTotal = fmt(kBetrag, -lauf.AbzBlockTotal);
    else
        blockTotal = fmt(s.DruckMinus != 0 ? "- #,###,##0.00" : kBetrag, lauf.AbzBlockTotal);

    // Rows before the last one are only defined here, not printed, and pass 0 because the block
    // enters the running total as a whole at its last row.
    if (rowsLeft > 1) {
        Devis_DefineAbzugZeile(ll, s, t, lauf, zeilenText, rabauf, wert1, wert2, "", 0, kSteuerZeile, iSpalttxt);
        return 0;
    }
    // In a block of one row the amount would merely repeat the block total beside it.
    if (blockRowCount == 1) wert2.clear();
    ll.defineField("bKeinUebertragS1", "false", kTypeBool);
    ll.defineField("bKeinUebertragFS", "false", kTypeBool);
    // The negated block total goes into the running total: discounts of 30 and 20 lower it by 50,
    // while a kind 6 total of -50 raises it by 50.
    Devis_DefineAbzugZeile(ll, s, t, lauf, zeilenText, rabauf, wert1, wert2, blockTotal, -lauf.AbzBlockTotal,
                           kSteuerLetzte, iSpalttxt);
    DokDruckZeileDrucken(ll);
    // The surcharges close with the same caption as the discounts.
    const std::string abschluss = (kind == 5 ? sprachWert("RestanzTxt", s) : text("T_625", s)) + " " + s.DruckWaehrung;
    Devis_DefineAbzugZeile(ll, s, t, lauf, "", "", abschluss, "", fmt(kBetrag, lauf.AbzBlockTotal), 0,
                           kind == 5 ? kSteuerEndTotal : kSteuerAbschluss, iSpalttxt);
    // Any other kind clears the mark again, so a kind 5 block has to be the last one before
    // Devis_PrintEndTotal for its total to count as printed.
    lauf.RestanzGedruckt = kind == 5;
    return 0;
}
