// Structural edits of the positions grid: inserting, deleting, moving and copying rows.
#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "platform/richtext/RtfReader.h"
#include "positions/Positionen.h"
#include "positions/Zahlformat.h"

namespace posi {

namespace {
// Whether an RTF text certainly shows text, read as the RTF reader reads it: a printable
// character of the document's own group shows, as long as nothing before it in that group could
// have turned the group into a destination or made the reader skip. Inner groups are stepped
// over. False where only the full reading can tell.
// The words that leave the group's text shown and skip nothing. Every loaded row asks for a few:
// looked up among those of the same length, by their first letter first.
bool formatWort(std::string_view wort) {
    static const auto nachLaenge = [] {
        std::array<std::vector<std::string_view>, 12> t;
        for (std::string_view w :
             {"rtf", "ansi", "ansicpg", "mac", "pc", "pca", "deff", "deflang", "deflangfe", "uc", "viewkind",
              "f", "fs", "b", "i", "ul", "ulnone", "cf", "cb", "highlight", "super", "sub", "nosupersub",
              "plain", "pard", "par", "ql", "qc", "qr", "qj", "li", "ri", "fi", "tx", "tqc", "tqr", "tqdec",
              "lang", "langfe", "langnp", "nowidctlpar", "widctlpar", "sa", "sb", "sl", "slmult", "line", "tab"})
            t[w.size()].push_back(w);
        return t;
    }();
    if (wort.empty() || wort.size() >= nachLaenge.size()) return false;
    for (const std::string_view w : nachLaenge[wort.size()])
        if (w[0] == wort[0] && w == wort) return true;
    return false;
}

bool zeigtGewissText(std::string_view rtf) {
    const auto buchstabe = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    const auto hex = [&](char c) { return ziffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    std::size_t i = rtf.find('{');
    int tiefe = 0;
    while (i < rtf.size()) {
        const char c = rtf[i++];
        if (c == '{') {
            ++tiefe;
        } else if (c == '}') {
            if (--tiefe == 0) return false;  // the document ended without a shown character
        } else if (c == '\\') {
            if (i >= rtf.size()) return false;
            const char s = rtf[i];
            if (static_cast<unsigned char>(s) >= 0x80) return false;  // a letter or not: the locale says
            if (!buchstabe(s)) {
                ++i;
                if (s == '\'') {  // a character by its code: two hex digits, what there is of a broken one
                    if (i + 1 < rtf.size() && hex(rtf[i]) && hex(rtf[i + 1])) i += 2;
                    else if (i < rtf.size() && hex(rtf[i])) ++i;
                } else if (tiefe == 1 && s == '*') {
                    return false;  // a destination follows
                } else if (tiefe == 1 && (s == '\\' || s == '{' || s == '}')) {
                    return true;
                }
                continue;
            }
            const std::size_t start = i;
            while (i < rtf.size() && buchstabe(rtf[i])) ++i;
            const std::string_view wort = rtf.substr(start, i - start);
            if (i < rtf.size() && static_cast<unsigned char>(rtf[i]) >= 0x80) return false;
            if (i + 1 < rtf.size() && rtf[i] == '-' && ziffer(rtf[i + 1])) ++i;
            while (i < rtf.size() && ziffer(rtf[i])) ++i;
            if (i < rtf.size() && rtf[i] == ' ') ++i;
            if (wort == "bin") return false;  // raw bytes follow, braces among them
            if (tiefe == 1 && !formatWort(wort)) return false;
        } else if (tiefe == 1 && static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F) {
            return true;
        }
    }
    return false;
}
}  // namespace

bool RtfTextLeer(const std::string& rtf) {
    if (!richtext::looksLikeRtf(rtf)) return rtf.empty();
    return !zeigtGewissText(rtf) && RtfNachText(rtf).empty();
}

bool Positionen::Posi_Text_leer(int r) const { return RtfTextLeer(grid.cell(cText, r)); }

void Positionen::Posi_RowHoehe_bestimmen(int r) {
    if (ZeilenhoeheGesperrt || r == 0 || !grid.valid(r)) return;
    ZeilenhoeheGesperrt = true;
    const std::string& text = grid.cell(cText, r);
    int h = 30;
    if (textHoehe && !RtfTextLeer(text)) h = textHoehe(text, PosiTextBreite - 8) - 2;
    grid.row(r).hoehe = grid.cell(cFall, r) == "1000" ? 16 : std::min(h, sichtHoehe - 15) + 7;
}

void Positionen::Posi_Zeilenhoehen_umschalten(bool klein) {
    for (int r = 1; r < grid.rowCount(); ++r) {
        Zeile& z = grid.row(r);
        if (grid.cell(cFall, r) == "1000") {
            z.hoehe = 16;
        } else if (klein) {
            z.hoehe = std::min(z.hoehe, 60);
        } else if (grid.cell(cFall, r) == "666" && !z.bild.empty() && bildHoehe) {
            // A picture row gets its picture's height back.
            const int h = bildHoehe(z.bild, static_cast<int>(Zahl(z.z[cSpNr].kommentar) * 3.7795275590549999));
            if (h > 0) z.hoehe = h;
        } else if (!grid.cell(cText, r).empty() && textHoehe) {
            z.hoehe = textHoehe(grid.cell(cText, r), PosiTextBreite - 8) + 15;
        }
    }
}

void Positionen::Posi_Bild_setzen() {
    for (int r = 1; r < grid.rowCount(); ++r) {
        Zeile& z = grid.row(r);
        const bool text = !grid.cell(cText, r).empty();
        if (grid.cell(cFall, r) == "666") {
            const std::string& datei = z.z[cKeTyp].kommentar;
            const int breite = static_cast<int>(Zahl(z.z[cSpNr].kommentar) * 3.7795275590549999);
            if (!datei.empty() && bildHoehe && bildHoehe(datei, breite) >= 0) {
                z.bild = datei;  // the row keeps its height
                continue;
            }
            meldungen.push_back(IniTexte::Text("T_2981") + "\n" + datei);
        }
        if (text) {
            ZeilenhoeheGesperrt = false;
            Posi_RowHoehe_bestimmen(r);
        }
    }
}

int Positionen::Posi_Leerzeilen_zaehlen() const {
    int n = 0;
    for (int r = grid.rowCount() - 1; r > 1 && Posi_Text_leer(r); --r) ++n;
    return n;
}

int Positionen::zielzeile(int r, bool& neu) {
    auto leer = [&](int i) { return grid.valid(i) && grid.cell(cMeh, i).empty() && Posi_Text_leer(i); };
    neu = !leer(r) && !leer(r + 1);
    return leer(r) ? r : r + 1;
}

int Positionen::leereZielzeile(int r) {
    bool neu = false;
    const int ziel = zielzeile(r, neu);
    if (neu) Posi_Zeilen_einfuegen(ziel, 1, 1);
    return ziel;
}

void Positionen::Posi_Zeilen_einfuegen(int row, int count, int save) {
    if (count < 1) count = 1;
    grid.insertRows(row, count);
    for (int r = row; r < row + count; ++r) {
        leereZeile(r);
        if (!RegieDoku) {
            // Keys are completed later by the store; the measurement keys at once.
            grid.setCell(cAusmass, r, "");
        }
    }
    if (!RegieDoku) Posi_Ausmassschluessel_vergeben(1);
    if (save == 1) Posi_alle_speichern(1);
    schliessen();
}

void Positionen::Posi_Umbruch_einfuegen() {
    const int p = PosiZeile;
    Posi_Zeilen_einfuegen(p + 1, 1, 1);
    Zeile& z = grid.row(p + 1);
    grid.setCell(cFall, p + 1, "1000");
    z.hoehe = 16;
    grid.setCell(cFrei18, p + 1, "14");
    grid.setCell(cPosNr, p + 1, "");
    grid.setCell(cKeTyp, p + 1, "");
    grid.setCell(cText, p + 1, Umbruchtext());
    z.farbe = w.umbruchFarbe;
    for (auto& zelle : z.z) zelle.farbe = kKeineFarbe;
    Posi_alle_speichern(0);
    PosiSpalte = 1;
    PosiZeile = p;
}

void Positionen::Posi_Zeile_loeschen() {
    const int vorher = PosiZeile;
    const int r = PosiZeile;
    if (!grid.valid(r) || r < 1) return;
    if (!Posi_Text_leer(r) && !fragen("T_156")) return;
    const bool mitEinheit = !grid.cell(cMeh, r).empty();
    grid.removeRow(r);
    PosiZeile = r;
    Posi_Zeile_anhaengen(1, 0);  // the store of the whole grid removes the row from JoxPosi
    if (mitEinheit) Posi_Titel_Totale_rechnen();
    PosiSpalte = 1;
    PosiZeile = vorher;
}

void Positionen::Posi_markierte_loeschen() {
    if (!fragen("T_156")) return;
    if (oeffnen()) {
        db::Connection& c = TpSQLitefrm::connection();
        SqlSchreiben t(c);
        for (int r = 1; r < grid.rowCount(); ++r)
            if (grid.row(r).mark.an)
                c.exec("DELETE FROM JoxPosi WHERE PKEY = ?1 AND RAPNR = ?2",
                       {{1, static_cast<std::int64_t>(grid.number(cPKey, r))}, {2, rapNr}});
        t.commit();
    }
    schliessen();
    LoadPositions(1);
    schliessen();
}

void Positionen::Posi_Zeile_verschieben(int richtung) {
    PosiGeaendert = false;
    const int r = PosiZeile;
    PosiSpalte = 1;
    const std::string meh = grid.cell(cMeh, r);
    if (JoxStrings::CountCharNoCase(meh, U'*') >= 1 && JoxStrings::CountCharNoCase(meh, U'Z') >= 1) {
        meldungen.push_back(IniTexte::Text("T_2227"));
        return;
    }
    const int ziel = richtung == 1 ? r - 1 : r + 1;
    if (richtung == 1 && r < 2) return;
    if (richtung != 1 && r >= grid.rowCount() - 1) return;
    const std::string k1 = grid.cell(cPKey, r), k0 = grid.cell(cPKey, ziel);
    const Aktion aktion(*this);  // both rows and the subtotals, or none of them
    grid.swapRows(r, ziel);
    // The keys stay with the grid rows: the contents change places.
    grid.setCell(cPKey, r, k1);
    grid.setCell(cPKey, ziel, k0);
    PosiGeaendert = true;
    Posi_Zeile_speichern(r);
    PosiGeaendert = true;
    Posi_Zeile_speichern(ziel);
    PosiZeile = ziel;
    // A picture row keeps the height of its picture.
    if (Posi_Text_leer(PosiZeile) && grid.cell(cFall, PosiZeile) != "666") grid.row(PosiZeile).hoehe = 30;
    Posi_Titel_Totale_rechnen();
    Posi_Bild_setzen();
    PosiSpalte = 1;
}

void Positionen::Posi_markierte_einfuegen() {
    int c = 0;
    for (int r = 1; r < grid.rowCount(); ++r) c += grid.row(r).mark.an;
    // Appended empty rows keep the row count when copies are inserted further up.
    const bool alt = PositionenSichtbar;
    Posi_Zeilen_anfuegen(c);
    PositionenSichtbar = alt;
    for (int j = 1; j < grid.rowCount(); ++j) {
        if (!grid.row(j).mark.an) continue;
        grid.row(j).mark.an = false;
        const Zeile kopie = grid.row(j);
        const int ziel = leereZielzeile(PosiZeile);
        PosiZeile = ziel;
        const std::string key = grid.cell(cPKey, ziel);
        grid.row(ziel) = kopie;
        grid.setCell(cPKey, ziel, key);
        grid.setCell(cAusmass, ziel, "");
        j = 1;  // rows may have moved down
    }
    Posi_Ausmassschluessel_vergeben(1);
    PosiGeaendert = true;
    Posi_alle_speichern(0);
    Posi_Titel_Totale_rechnen();
}

void Positionen::Posi_Bereich_markieren(int a, int b) {
    for (int r = std::min(a, b); r <= std::max(a, b); ++r)
        if (grid.valid(r) && r > 0) grid.row(r).mark.an = true;
}

void Positionen::Posi_Mwst_normalisieren() {
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(cMeh, r).find('*') != std::string::npos) continue;
        std::string k = grid.cell(cMwst, r);
        for (char& ch : k) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (k != "A" && k != "B" && k != "C") grid.setCell(cMwst, r, "A");
    }
}

void Positionen::Posi_Preise_Mengen_entfernen() {
    if (!fragen("T_968")) return;
    const bool mengen = fragen("T_2671");
    const Aktion aktion(*this);
    PosiSpalte = PosiZeile = 1;
    for (int r = 1; r < grid.rowCount(); ++r) {
        grid.setCell(cPreis, r, "");
        grid.setCell(cTotal, r, "");
        if (mengen) grid.setCell(cMenge, r, "");
    }
    Posi_Totale_rechnen();
    Posi_Titel_Totale_rechnen();
    std::vector<int> zeilen;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& meh = grid.cell(cMeh, r);
        if (!meh.empty() && meh.find("T*") == std::string::npos) zeilen.push_back(r);
    }
    if (zeilen.empty()) return;
    PosiGeaendert = true;
    Posi_Zeilen_speichern(zeilen);
}

}  // namespace posi
