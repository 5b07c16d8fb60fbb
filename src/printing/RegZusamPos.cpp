/*
 * Gathers the quantities of the chosen work reports, folds them into a cross table of reports
 * against positions, and prints it in blocks of five columns. PrintRegieSummary reads the rows
 * report by report, hands them to Bereinigen for sorting and merging, and builds the column keys
 * from what is left. For each block it fills the head texts through SetGroupHeaderColumn and sends
 * head, rows and foot through PrintRow. Two counters outside the class mark the group changes and
 * keep rising from print to print.
 */
#include "printing/RegZusamPos.h"

#include <algorithm>
#include <map>

#include "datastore/Base64.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Numbers.h"
#include "platform/richtext/PlainText.h"
#include "printing/DokDruckA4Hoch01.h"
#include "printing/RapportDruck.h"

namespace {

using report::kTypeNumber;
using report::kTypeText;

// The group counters live for the whole program run; each change starts a new group in the layout.
int& kopfZaehler() {
    static int n = 0;
    return n;
}
int& fussZaehler() {
    static int n = 0;
    return n;
}

std::string zahl(double v) { return report::numberText(v); }

// Texts compared alphabetically without regard to case; empty texts last.
int vergleich(const std::string& a, const std::string& b) {
    if (a.empty() != b.empty()) return a.empty() ? 1 : -1;
    const std::string x = cp1252::lower(a), y = cp1252::lower(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

}  // namespace

// Offers the declared row again after each page break until it fits. The limit of 1000 tries ends
// the loop for a row that no page can take.
void RegZusamPos::PrintRow(report::Engine& ll) {
    for (int i = 0; i < 1000 && ll.printFields() == report::kPageFull; ++i) ll.print();
}

// The columns of a block must be set in rising order beginning with 1: column 1 blanks the other
// four texts, so a short last block shows none of the block before it. A column outside 1 to 5 is
// ignored.
void RegZusamPos::SetGroupHeaderColumn(report::Engine& ll, int column, const std::string& text) {
    static const char* const name[5] = {"vGrpKopfSpalteA", "vGrpKopfSpalteB", "vGrpKopfSpalteC", "vGrpKopfSpalteD",
                                        "vGrpKopfSpalteE"};
    if (column < 1 || column > 5) return;
    if (column == 1) {
        ll.defineField("vGrpKopfSpalteX", IniTexte::Text("T_284"), kTypeText);
        ll.defineField(name[0], text, kTypeText);
        for (int i = 1; i < 5; ++i) ll.defineField(name[i], "", kTypeText);
        return;
    }
    ll.defineField(name[column - 1], text, kTypeText);
    // The group changes when the fifth text is in place. A block with fewer columns never gets
    // here, so PrintRegieSummary raises the counter itself at the last column.
    if (column == 5) ll.defineField("iGrpKopfWechsel", std::to_string(++kopfZaehler()), kTypeNumber);
}

// Sorting brings rows of the same position, report and price column next to each other, which the
// merge below relies on. Report numbers are compared as text, so 10 stands before 2 here.
std::vector<RegZusamPos::Zeile> RegZusamPos::Bereinigen(std::vector<Zeile> l) {
    std::stable_sort(l.begin(), l.end(), [](const Zeile& a, const Zeile& b) {
        if (int c = vergleich(a.posNr, b.posNr)) return c < 0;
        if (int c = vergleich(a.rapNr, b.rapNr)) return c < 0;
        return vergleich(a.spNr, b.spNr) < 0;
    });
    // Must run before the merge, which uses an empty unit as its mark for a row already added to
    // another.
    std::erase_if(l, [](const Zeile& z) { return z.meh.empty() || z.meh.find('*') != std::string::npos; });
    // Runs from the end so that sums travel upwards: quantities 1, 2 and 3 of one key become 1 and
    // 5, then 6 in the first row, which keeps its own text and unit. An empty list or a single row
    // never enters the loop.
    for (std::size_t i = l.size(); i-- > 1;) {
        Zeile& z = l[i];
        Zeile& oben = l[i - 1];
        if (z.posNr == oben.posNr && z.rapNr == oben.rapNr && z.spNr == oben.spNr) {
            oben.menge = zahl(JoxStrings::ToNumber(oben.menge, false) + JoxStrings::ToNumber(z.menge, false));
            z.meh.clear();
        }
    }
    std::erase_if(l, [](const Zeile& z) { return z.meh.empty(); });
    return l;
}

void RegZusamPos::PrintRegieSummary(report::Engine& ll, db::Connection& dok,
                                    const std::vector<std::string>& reportNumberList, int kostenartenMaske,
                                    bool posSortierung, const DokDruckTabelle& t) {
    std::vector<Zeile> liste;
    const int n = static_cast<int>(reportNumberList.size());
    DokDruckSchalter s;
    LLA4Hoch01 seite(ll, s, t);
    for (int i = 0; i < n; ++i) {
        const int nr = os::toInteger<int>(JoxStrings::ToNumber(reportNumberList[static_cast<std::size_t>(i)], false)).value_or(0);
        ll.printSetBoxText(IniTexte::Text("T_284") + " " + std::to_string(nr), i * 100 / n);
        const LLA4Hoch01::Abfrage q = seite.PositionenQuery(nr, kostenartenMaske, posSortierung);
        db::Params p;
        p.set("RAPNR", db::Value(q.rapnr));
        for (const auto& [name, buchstabe] : q.buchstaben) p.set(name, db::Value(buchstabe));
        for (db::DataSet rows = dok.select(q.sql, p); rows.ok() && !rows.eof(); rows.next()) {
            if (rows.fieldByName("FALL").asInteger() == 4711) continue;
            Zeile z;
            z.posNr = rows.fieldByName("POSNR").asString();
            if (z.posNr.empty()) continue;
            z.spNr = std::to_string(rows.fieldByName("SPNR").asInteger());
            z.spTxt = rows.fieldByName("SPTXT").asString();
            z.rapNr = std::to_string(nr);
            z.meh = rows.fieldByName("MEH").asString();
            z.menge = zahl(rows.fieldByName("MENGE").asFloat());
            std::string txt = rows.fieldByName("POSTXT").asString();
            if (rows.fieldByName("PICHOEHE").asInteger() == 1) txt = Base64Decode(txt);
            z.text = richtext::rtfToPlainText(txt);
            liste.push_back(std::move(z));
        }
    }
    liste = Bereinigen(std::move(liste));

    // The cross table: column 0 the report, one column per key "number\price column".
    std::vector<std::string> keys{""};
    // Finds a key without regard to case. The search starts at 1 because index 0 stands for the
    // report column; -1 means the key is new.
    const auto keyIndex = [&](const std::string& k) -> int {
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (cp1252::lower(keys[i]) == cp1252::lower(k)) return static_cast<int>(i);
        return -1;
    };
    for (const Zeile& z : liste)
        if (keyIndex(z.posNr + "\\" + z.spNr) < 0) keys.push_back(z.posNr + "\\" + z.spNr);
    std::vector<std::pair<int, std::map<int, std::string>>> tabelle;  // report, cells by column
    for (const Zeile& z : liste) {
        const int rap = os::integerFromText<int>(z.rapNr).value_or(0);  // a damaged number counts as none
        auto it = std::find_if(tabelle.begin(), tabelle.end(), [&](const auto& r) { return r.first == rap; });
        if (it == tabelle.end()) it = tabelle.insert(tabelle.end(), {rap, {}});
        it->second[keyIndex(z.posNr + "\\" + z.spNr)] = z.menge;
    }
    // Puts the reports in numeric order, 2 before 10, after the text order of Bereinigen.
    std::stable_sort(tabelle.begin(), tabelle.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const int c = static_cast<int>(keys.size());
    ll.printSetBoxText(IniTexte::Text("T_840"), 1);
    static const char* const wert[5] = {"dRapZeileSpalteA", "dRapZeileSpalteB", "dRapZeileSpalteC", "dRapZeileSpalteD",
                                        "dRapZeileSpalteE"};
    // c counts the blank key too, so seven data columns give c = 8 and two blocks: b = 1 with
    // columns 1 to 5 and b = 6 with columns 6 and 7.
    for (int b = 1; b < c; b += 5) {
        ll.printSetBoxText(IniTexte::Text("T_840"), static_cast<int>(100 - (c - b) * 100.0 / c));
        for (int col = b; col < b + 5 && col < c; ++col) {
            const std::string& key = keys[static_cast<std::size_t>(col)];
            const std::size_t bs = key.find('\\');
            const std::string posNr = key.substr(0, bs), spNr = key.substr(bs + 1);
            std::string meh, spTxt, text;
            for (const Zeile& z : liste)
                if (z.posNr == posNr && z.spNr == spNr) meh = z.meh, spTxt = z.spTxt, text = z.text;
            std::string kurz = text;
            while (!kurz.empty() && (kurz.back() == '\n' || kurz.back() == '\r')) kurz.pop_back();
            kurz = kurz.substr(0, 16);
            SetGroupHeaderColumn(ll, col - b + 1, posNr + "\n" + kurz + "\n" + spNr + "\\" + spTxt + "\n" + meh);
            if (col == c - 1) {
                ll.defineField("iGrpKopfWechsel", std::to_string(++kopfZaehler()), kTypeNumber);
                break;
            }
        }
        for (const char* w : wert) ll.defineField(w, "0", kTypeNumber);
        // Our page engine knows no group lines: the block's head and foot go out as lines of their
        // own, told apart by vZeilenArt, the head before the block's first row.
        bool kopf = false;
        for (const auto& [rap, zellen] : tabelle) {
            bool etwas = false;
            for (int k = 0; k < 5; ++k) {
                // In a short block b + k runs past the last key; the lookup then finds nothing and
                // the cell is 0.
                const auto it = zellen.find(b + k);
                const double v = it == zellen.end() ? 0 : JoxStrings::ToNumber(it->second, false);
                ll.defineField(wert[k], v == 0 ? "0" : zahl(v), kTypeNumber);
                etwas = etwas || v != 0;
            }
            // A report without a quantity in these five columns gets no line in this block, though
            // it can appear in another.
            if (!etwas) continue;
            ll.defineField("vRapZeileSpalteX", RapportNummerText(rap), kTypeText);
            if (!kopf) {
                kopf = true;
                ll.defineField("vZeilenArt", "Kopf", kTypeText);
                PrintRow(ll);
            }
            ll.defineField("vZeilenArt", "Zeile", kTypeText);
            PrintRow(ll);
        }
        ll.defineField("iGrpFussWechsel", std::to_string(++fussZaehler()), kTypeNumber);
        // The foot follows only a printed head; the counter above rises even for a block without
        // rows.
        if (kopf) {
            ll.defineField("vZeilenArt", "Fuss", kTypeText);
            PrintRow(ll);
        }
    }
    ll.printSetBoxText(IniTexte::Text("T_840"), 100);
}
