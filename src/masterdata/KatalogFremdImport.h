#pragma once
// An outside price list turned into positions of the open document: its five columns found by
// their headings, and per usable line the article number, the long text with a line break after
// each "; ", the unit, the order quantity, the price cleared of currency marks and rounded as the
// document rounds, and the row total. The positions grid writes and stores what this gives.
#include "masterdata/KatalogPreisliste.h"

#include <string>
#include <vector>

namespace katalog {

struct FremdSpalten {
    std::size_t artnr = 0, text = 0, einheit = 0, preis = 0, menge = 0;
};

// The columns by their headings, exactly as written, the leftmost match counting; false with the
// message key of the first missing column ("T_KAT15" to "T_KAT19"; "T_2731" to "T_2734" are the
// remote-support messages in this program).
bool FremdSpalten_finden(const Preisliste& liste, FremdSpalten& out, std::string& textKey);

struct FremdPosition {
    std::string artnr;
    std::string text;     // the long text, "; " becomes ";" and a line break
    std::string einheit;  // the unit, or einheitLeer when the list has none
    double menge = 0;
    double preis = 0;     // rounded to 0.05 or 0.01
    double total = 0;
};

// The usable lines: a line is taken when its long text differs from its unit and its article
// number is not empty. Prices and quantities that do not read count as 0.
std::vector<FremdPosition> FremdPositionen(const Preisliste& liste, const FremdSpalten& spalten, bool runden5,
                                           const std::string& einheitLeer);

}  // namespace katalog
