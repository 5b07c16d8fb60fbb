// Titles and subtotals on five levels, their sums, the total label and the number formats.
#include <algorithm>

#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "positions/Betragstext.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

namespace posi {

namespace {
// An empty b counts as not found. find("") would match at once, and an unset title word would turn
// every row into a title.
bool enthaelt(const std::string& a, const std::string& b) { return !b.empty() && a.find(b) != std::string::npos; }

bool klammer(const Zeile& z) {
    const std::string& f = z.z[cFall].text;
    return f.size() == 4 && f == "4722";
}

// The row's total counts in the document's total: shown, not bracketed, no marker unit.
bool imTotal(const Zeile& z) {
    return !z.z[cTotal].text.empty() && !klammer(z) && z.z[cMeh].text.find('*') == std::string::npos;
}
}  // namespace

// Keeps five running sums, one for each level. An ordinary row adds to all five, a title of level
// n clears levels n to 5, and a subtotal of level n shows its sum and then clears the same levels.
// With "Z**" as w.zwischen2, the rows T*, 100, T**, 50, Z**, Z* show 50 at Z** and 150 at Z*.
void Positionen::Posi_Titel_Totale_rechnen() {
    const Zahlenstand stand;
    bool zMarke = false;
    // A document without subtotals is looked through whole, for every key typed: cells read in place.
    for (int r = 1; r < grid.rowCount() && !zMarke; ++r) {
        const Zeile& z = grid.row(r);
        for (int c = 0; c < kSpalten && !zMarke; ++c) {
            // Hidden columns do not count. Without a cell that starts with Z* there is no subtotal
            // to fill, and the total label alone is renewed.
            const bool sichtbar = c <= cNetto || c == cRabatt || (c == cMwst && MwstMehrere);
            const std::string& t = z.z[static_cast<std::size_t>(c)].text;
            zMarke = sichtbar && t.size() >= 2 && (t[0] == 'Z' || t[0] == 'z') && t[1] == '*';
        }
    }
    if (RegieDoku || !zMarke) {
        Posi_Total_anzeigen();
        return;
    }
    std::array<double, 5> s{};
    auto nullAb = [&](int level) {
        for (int i = level - 1; i < 5; ++i) s[static_cast<std::size_t>(i)] = 0;
    };
    // The changed subtotal rows, stored together after the sums.
    std::vector<int> geaendert;
    auto zeigen = [&](int r, double v) {
        // Compared before the cell is overwritten, so that only subtotals with a new value are
        // stored.
        if (grid.number(cTotal, r) != v) geaendert.push_back(r);
        grid.setCell(cTotal, r, Format("#,###,##0.00", v));
    };
    // The document's total is summed on the way: the subtotals shown change no row it counts.
    double total = 0;
    const Betragstext betrag;
    const std::string z2 = cp1252::upper(w.zwischen2);
    // Every marker holds a "*": a unit without one is an ordinary row, not upper-cased.
    const bool z2Stern = z2.find('*') != std::string::npos;
    std::string u;
    // Every row of the document passes here, for every key typed: its cells are read in place.
    const int zeilen = grid.rowCount();
    for (int r = 1; r < zeilen; ++r) {
        // z and the texts taken from it stay valid through zeigen, which writes a total cell but
        // adds no row.
        const Zeile& z = grid.row(r);
        const std::string& meh = z.z[cMeh].text;
        const bool zaehlt = imTotal(z);
        double wert = 0;
        if (zaehlt) {
            const std::optional<double> b = betrag.lesen(z.z[cTotal].text);
            // A text that betrag does not take as an amount goes through the general number
            // reading.
            wert = b ? *b : Zahl(z.z[cTotal].text);
        }
        if (zaehlt) total += wert;
        // The total was added above, so a row without a unit counts for the document but for no
        // subtotal.
        if (meh.empty()) continue;
        const std::string& menge = z.z[cMenge].text;
        // A row with the quantity "PER" is left out of the subtotals, while its total still counts
        // for the document.
        const bool per = menge.size() == 3 && cp1252::upper(menge) == "PER";
        if (z2Stern && meh.find('*') == std::string::npos) {
            // No marker: the title word or an ordinary row.
            if (!w.titelwort.empty() && meh == w.titelwort) {
                nullAb(1);
            } else if (!per && !klammer(z)) {
                const double v = zaehlt ? wert : Zahl(z.z[cTotal].text);
                for (double& x : s) x += v;
            }
            continue;
        }
        u = cp1252::upper(meh);
        if (u == "T*" || (!w.titelwort.empty() && meh == w.titelwort)) nullAb(1);
        else if (u == "T**") nullAb(2);
        else if (u == "T***") nullAb(3);
        else if (u == "T****") nullAb(4);
        else if (u == "T*****") nullAb(5);
        else if (u == "Z*") { zeigen(r, s[0]); nullAb(1); }
        else if (u == z2) { zeigen(r, s[1]); nullAb(2); }
        else if (u == "Z***") { zeigen(r, s[2]); nullAb(3); }
        else if (u == "Z****") { zeigen(r, s[3]); nullAb(4); }
        else if (u == "Z*****") { zeigen(r, s[4]); nullAb(5); }
        else if (!per && !klammer(z)) {
            // Reached by a unit with a "*" that is none of the markers: it is outside the
            // document's total, so wert is 0 and its amount is read here.
            const double v = zaehlt ? wert : Zahl(z.z[cTotal].text);
            for (double& x : s) x += v;
        }
    }
    if (!geaendert.empty()) {
        PosiGeaendert = true;
        if (beimTippen_) {
            // While a cell is being typed into (Totale_beim_Tippen), the changed rows are only
            // handed on by their key; otherwise they are stored at once.
            for (int r : geaendert) vormerken(static_cast<std::int64_t>(grid.number(cPKey, r)));
        } else {
            Posi_Zeilen_speichern(geaendert);
        }
    }
    // A level-2 marker without "*" is a row the total counts, and its subtotal was shown after it was read.
    if (z2Stern) Total_anzeigen(total);
    else Posi_Total_anzeigen();
}

// Uses the same row test and the same reading as the sum in Posi_Titel_Totale_rechnen. The two
// must stay alike, or the label would depend on whether the document has subtotals.
double Positionen::Posi_Total_summieren() const {
    const Zahlenstand stand;  // thousands of totals: the regional signs read once
    const Betragstext betrag;
    double t = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (const Zeile& z = grid.row(r); imTotal(z)) {
            const std::optional<double> b = betrag.lesen(z.z[cTotal].text);
            t += b ? *b : Zahl(z.z[cTotal].text);
        }
    return t;
}

void Positionen::Posi_Total_anzeigen() { Total_anzeigen(Posi_Total_summieren()); }

// Writes the label from the sum t, which is rounded first; a sum of 0 leaves it empty. With
// mwstModus 0 the amount including tax follows the slash, worked out from the rounded sum so that
// it agrees with the figure shown: 200 at a rate of 8 gives 216. Without the mwstSatz callback the
// rate is 0.
void Positionen::Total_anzeigen(double t) {
    if (t == 0) {
        totalLabel.clear();
        return;
    }
    const double b = JoxStrings::RoundTo5(t, 2, runden);
    totalLabel = Format("#,###,##0.00", b);
    if (mwstModus == 0) {
        const double satz = mwstSatz ? mwstSatz(w.mwstNeu ? "AN" : "A") : 0;
        const double g = JoxStrings::RoundTo5(b + b * satz * 0.01, 2, runden);
        totalLabel += "    /    " + Format("#,###,##0.00", g);
    }
}

void Positionen::Posi_Mengen_formatieren(const std::string& format) {
    // Empty quantities are passed over, because they would read as 0 and be written as a number.
    for (int r = 1; r < grid.rowCount(); ++r)
        if (!grid.cell(cMenge, r).empty()) grid.setCell(cMenge, r, Format(format, grid.number(cMenge, r)));
}

void Positionen::Posi_Grid_Spalten_einrichten() {
    if (spaltenEinrichten) spaltenEinrichten();
    // The layout and w must hold the same format before the numbers are rewritten with it.
    Hauptlayout().aZahlenFormat = Mengenformat();
    w.mengenFormat = Hauptlayout().aZahlenFormat;
    Posi_Zahlen_formatieren(w.mengenFormat);
}

// Writes the numbers of each row anew and then empties the cells that its unit does not allow. The
// formatting comes first and turns empty cells into zeros, so the clearing below has to follow it.
// Picture and page break rows are left alone, and kVonOben rows keep their quantity and total
// texts.
void Positionen::Posi_Zahlen_formatieren(const std::string& format) {
    const Zahlenstand stand;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const int c = static_cast<int>(grid.number(cFall, r));
        if (c == kBild || c == kUmbruch) continue;
        if (c != kVonOben) grid.setCell(cMenge, r, Format(format, grid.number(cMenge, r)));
        grid.setCell(cPreis, r, Format("##,###,##0.00", grid.number(cPreis, r)));
        if (c != kVonOben) grid.setCell(cTotal, r, Format("##,###,##0.00", grid.number(cTotal, r)));
        const std::string& meh = grid.cell(cMeh, r);
        // The markers are searched for inside the unit, so "T*" also finds "T***". Titles and rows
        // without a unit lose all three numbers, subtotals keep their total.
        if (meh.empty() || enthaelt(meh, "T*") || enthaelt(meh, w.titelwort)) {
            for (int col : {cMenge, cPreis, cTotal}) grid.setCell(col, r, "");
        } else if (enthaelt(meh, "Z*")) {
            grid.setCell(cMenge, r, "");
            grid.setCell(cPreis, r, "");
        }
    }
}

// Makes the cursor row a title or, with level 1 or 11 on a row that is one already, takes the
// title away. Another level on a title row replaces its marker. Nothing is stored here.
bool Positionen::Posi_Titel_einfuegen(int level) {
    const int r = PosiZeile;
    PosiSpalte = 1;
    const std::string meh = grid.cell(cMeh, r), u = cp1252::upper(meh);
    const bool istTitel = u.find("T*") != std::string::npos ||
                          (!w.titelwort.empty() && u.find(cp1252::upper(w.titelwort)) != std::string::npos);
    if (istTitel && (level == 1 || level == 11)) {
        for (int c : {cMeh, cPreis, cTotal, cNetto, cRabatt}) grid.setCell(c, r, "");
        grid.row(r).netto.an = false;
        return true;
    }
    // The row holds some other unit, such as that of an article or a subtotal: it is refused with
    // a message and its cells stay as they are.
    if (!meh.empty() && meh.find("T*") == std::string::npos && meh != w.titelwort) {
        meldungen.push_back(IniTexte::Text("T_768"));
        return false;
    }
    // Level 3 gives "T***"; a level outside 1 to 5 gives an empty unit.
    std::string marke = level >= 1 && level <= 5 ? "T" + std::string(static_cast<std::size_t>(level), '*') : "";
    if (w.kleinschrift) marke = cp1252::lower(marke);
    grid.setCell(cMeh, r, marke);
    for (int c : {cKeTyp, cMenge, cPreis, cTotal, cNetto, cRabatt}) grid.setCell(c, r, "");
    grid.row(r).netto.an = false;
    return true;
}

// Looks through the rows up to the cursor for the titles of each level, lets the callback pick a
// level from their counts and turns row T into that subtotal. slot keeps the text of the last
// title found per level, which becomes part of the subtotal's text. The amount is not worked out
// here; Posi_Titel_Totale_rechnen fills it in.
void Positionen::Posi_Zwischentotal_einfuegen(const std::function<int(const std::array<int, 6>&)>& ebeneWaehlen) {
    const int R = PosiZeile;
    // The row is inserted once a level is picked: a cancelled pick changes nothing.
    bool neu = false;
    const int T = zielzeile(R, neu);
    std::array<std::string, 6> slot{};
    std::array<int, 6> anzahl{};
    for (int r = 1; r <= R && r < grid.rowCount(); ++r) {
        const std::string u = cp1252::upper(grid.cell(cMeh, r));
        if (u == "T*" || (!w.titelwort.empty() && u == cp1252::upper(w.titelwort)) || u == "Z*") {
            if (!w.titelwort.empty() && u == cp1252::upper(w.titelwort)) grid.setCell(cMeh, r, "T*");
            slot[1] = RtfNachText(grid.cell(cText, r));
            ++anzahl[1];
            continue;
        }
        // Spaces are taken out before the comparison. titelMarken begins with level 2, so its
        // index 0 belongs to slot 2.
        std::string ohne = grid.cell(cMeh, r);
        ohne.erase(std::remove(ohne.begin(), ohne.end(), ' '), ohne.end());
        for (std::size_t k = 0; k < 4; ++k)
            if (ohne == w.titelMarken[k]) {
                slot[k + 2] = RtfNachText(grid.cell(cText, r));
                ++anzahl[k + 2];
                break;
            }
    }
    // The cursor stands on the target row while the level is picked and goes back to R on a
    // cancel. A missing callback counts as a cancel through the 99.
    PosiZeile = T;
    const int k = ebeneWaehlen ? ebeneWaehlen(anzahl) : 99;
    if (k < 1 || k > 5) {
        PosiZeile = R;
        return;
    }
    if (neu) Posi_Zeilen_einfuegen(T, 1, 1);
    // Taken only after the insertion, which can move the rows in memory and would leave an earlier
    // reference dangling.
    Zeile& z = grid.row(T);
    z.z[cNetto].fett = true;
    // SpaltenRabatt_Totale_rechnen returns at once for "888" and "777", so quantity times price
    // never replaces the subtotal's amount.
    grid.setCell(cFall, T, k == 1 ? "888" : "777");
    grid.setCell(cMeh, T, "Z" + std::string(static_cast<std::size_t>(k), '*'));
    std::string text = w.totalWort + " ";
    // Only the total word is put in lower case; the title's text is appended afterwards and keeps
    // its spelling.
    if (w.kleinschrift) text = cp1252::lower(text);
    text += slot[static_cast<std::size_t>(k)];
    grid.setCell(cText, T, text);
    z.knopf = false;
    z.netto = Kasten{};
    z.z[cTotal].fett = true;
    z.farbe = w.totalFarbe;
    // A cell's own background would cover the row colour set above.
    for (auto& zelle : z.z) zelle.farbe = kKeineFarbe;
    PosiSpalte = 1;
    PosiZeile = T + 1;
}

}  // namespace posi
