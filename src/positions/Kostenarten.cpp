/*
 * Reads the letters and captions of the cost types from the settings and fills the gaps, letters
 * from a fixed table and captions from the language texts. The position in the array is the cost
 * type throughout, so the key, default and fallback tables must keep the same order.
 */
#include "positions/Kostenarten.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

namespace posi {

// The setting keys of the letters and the captions, and the default letters.
const std::array<const char*, 10> kKostenartTypSchluessel{"SonTyp", "LohTyp", "MatTyp", "MasTyp", "BetTyp",
                                                           "WerTyp", "FreTyp", "Fr1Typ", "Fr2Typ", "Fr3Typ"};
const std::array<const char*, 10> kKostenartNameSchluessel{"Son-0", "Loh-0", "Mat-0", "Mas-0", "Bet-0",
                                                            "Wer-0", "Fre-0", "Fr1-0", "Fr2-0", "Fr3-0"};
const std::array<const char*, 10> kKostenartStandard{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};

std::array<std::string, 10> Kostenart_Buchstaben(std::array<std::string, 10> l) {
    // Defaults go in before the comparison, so a filled-in letter can itself give way: with "L"
    // stored for type 0 and nothing for type 1, type 1 takes "L" and then becomes "1".
    for (std::size_t k = 0; k < 10; ++k)
        if (l[k].empty()) l[k] = kKostenartStandard[k];
    for (std::size_t i = 0; i < 9; ++i)
        for (std::size_t j = i + 1; j < 10; ++j)
            if (l[j] == l[i]) l[j] = std::to_string(j);
    return l;
}

Kostenarten Posi_Spalten_Kostenarten() {
    // The last four types share one fallback text.
    static const std::array<const char*, 10> kErsatz{"T_40", "T_41", "T_42", "T_43", "T_45",
                                                      "T_46", "T_47", "T_47", "T_47", "T_47"};
    const JoxAppData ad;
    Kostenarten k;
    std::array<std::string, 10> gelesen;
    for (std::size_t i = 0; i < 10; ++i) {
        gelesen[i] = ad.ReadString("Spaltentext", kKostenartTypSchluessel[i], kKostenartStandard[i]);
        k.namen[i] = ad.ReadString("Spaltentext", kKostenartNameSchluessel[i], "");
        if (k.namen[i].empty()) k.namen[i] = IniTexte::Text(kErsatz[i]);
    }
    k.buchstaben = Kostenart_Buchstaben(gelesen);
    return k;
}

}  // namespace posi
