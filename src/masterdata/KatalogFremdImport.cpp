/*
 * Turns a foreign price list into positions in two steps. FremdSpalten_finden maps known headings
 * to column indexes, and FremdPositionen uses those indexes to read the rows, so the first must
 * have succeeded on the same list. Prices are cleaned of currency marks and rounded before the
 * totals are formed.
 */
#include "masterdata/KatalogFremdImport.h"

#include "foundation/JoxStrings.h"

#include <algorithm>

namespace katalog {

bool FremdSpalten_finden(const Preisliste& liste, FremdSpalten& out, std::string& textKey) {
    struct Gesucht {
        std::size_t FremdSpalten::*spalte;
        std::vector<std::string> kopf;
        const char* key;
    };
    const Gesucht gesucht[] = {
        {&FremdSpalten::artnr, {"ArtNr", "Artikel-Nr"}, "T_KAT15"},
        {&FremdSpalten::text, {"TxtLang", "Beschreibung"}, "T_KAT16"},
        {&FremdSpalten::einheit, {"Einheit-Beschreibung", "Einheit"}, "T_KAT17"},
        {&FremdSpalten::preis, {"Preis"}, "T_KAT18"},
        {&FremdSpalten::menge, {"Bestellmenge"}, "T_KAT19"},
    };
    // The headings in kopf are tried in order, so "Einheit-Beschreibung" wins over "Einheit" if
    // both exist. The first column not found ends the search and sets the message key; indexes
    // found before it stay in out.
    for (const Gesucht& g : gesucht) {
        bool gefunden = false;
        for (const std::string& k : g.kopf) {
            const auto it = std::find(liste.kopf.begin(), liste.kopf.end(), k);
            if (it == liste.kopf.end()) continue;
            out.*g.spalte = static_cast<std::size_t>(it - liste.kopf.begin());
            gefunden = true;
            break;
        }
        if (!gefunden) {
            textKey = g.key;
            return false;
        }
    }
    return true;
}

std::vector<FremdPosition> FremdPositionen(const Preisliste& liste, const FremdSpalten& s, bool runden5,
                                           const std::string& einheitLeer) {
    std::vector<FremdPosition> out;
    for (const auto& z : liste.zeilen) {
        // Cells are read by index, so each row must reach as far as the columns found.
        const std::string& text = z[s.text];
        const std::string& einheit = z[s.einheit];
        // Rows without an article number are left out, as are those whose text equals the unit,
        // including both being empty.
        if (text == einheit || z[s.artnr].empty()) continue;
        FremdPosition p;
        p.artnr = z[s.artnr];
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Breaks the text at each "; ": "rot; 5 m" becomes "rot;" and "5 m" on a new line. The
            // extra step skips the blank.
            if (text.compare(i, 2, "; ") == 0) {
                p.text += ";\n";
                ++i;
            } else {
                p.text += text[i];
            }
        }
        p.einheit = einheit.empty() ? einheitLeer : einheit;
        std::string preis = z[s.preis];
        // "SFr." must come before "Fr.", otherwise "SFr. 12" would keep an S and no longer be a
        // plain number.
        for (const char* mark : {"SFr.", "Fr.", "\xE2\x82\xAC"})
            for (std::size_t at; (at = preis.find(mark)) != std::string::npos;)
                preis.erase(at, std::char_traits<char>::length(mark));
        // The price passes through single precision, as the list's cells were read.
        const float einzel = static_cast<float>(JoxStrings::ToNumber(JoxStrings::Trim(preis), false));
        p.preis = JoxStrings::RoundTo5(einzel, 2, runden5);
        p.menge = JoxStrings::ToNumber(z[s.menge], false);
        // The total uses the rounded price: 3 pieces at 1.05 give 3.15.
        p.total = p.menge * p.preis;
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace katalog
