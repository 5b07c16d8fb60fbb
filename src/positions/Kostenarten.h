#pragma once
// The ten cost types of a tenant (Son, Loh, Mat, Mas, Bet, Wer, Fre, Fr1, Fr2, Fr3): the one-letter
// code a position stores in KETYP and the caption of its discount row, from section "Spaltentext".
#include <array>
#include <string>

namespace posi {

struct Kostenarten {
    std::array<std::string, 10> buchstaben;  // letter of cost type k
    std::array<std::string, 10> namen;       // caption of cost type k
};

// Letters as read: an empty one takes its default; a letter equal to an earlier one becomes the
// digit of its cost type (the comparisons see the replacements already made).
std::array<std::string, 10> Kostenart_Buchstaben(std::array<std::string, 10> gelesen);

// Posi_Spalten_Kostenarten: letters and captions of the tenant's settings; an empty caption is
// the language text "T_40" ... "T_47".
Kostenarten Posi_Spalten_Kostenarten();

}  // namespace posi
