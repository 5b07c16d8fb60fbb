#pragma once
// Re-pricing the open document from another catalogue and the recalculation by a factor, without
// their windows. The dialogs collect the choice and call these.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "positions/Positionen.h"

namespace posi {

// The catalogue chosen for re-pricing (KT_KATNR, KT_KATNAME, KT_KATTYP not 0).
struct KatalogWahl {
    std::string nr, name;
    bool verband = false;
};

// The catalogue of the index with that number; nullopt when the index has none.
std::optional<KatalogWahl> Katalog_suchen(const std::string& nr);

// Grid mode: every row whose number is an article of the current catalogue takes the price of its
// price column; rows whose price changed are stored. Returns the number of rows re-priced.
int Raster_anpassen(Positionen& e);

// Database mode (time-and-material documents): every article row of JoxPosi of all reports.
// Returns one line per position whose article is missing (NichtGefundenListe).
std::vector<std::string> Datenbank_anpassen(Positionen& e);

// The whole run of the OK button: the chosen catalogue becomes the current one (settings
// "Artikel"/"AktKatInt", "AktKatIntName"), then with Yes to "T_1282" the positions are re-priced.
// Returns the not-found list; a catalogue that cannot be opened is told in e.meldungen.
std::vector<std::string> Posi_Preise_anpassen(Positionen& e, const KatalogWahl& k,
                                              const std::function<bool(const std::string&)>& frage);

// The recalculation factor as typed; nullopt for a text that reads as 0 or less (it would empty
// every row total), which the dialog refuses.
std::optional<double> Nachrechfaktor_lesen(const std::string& text);

// The recalculation road: with `faktor` (the dialog's answer, unused in time-and-material
// documents) every price is multiplied and its row recomputed, then every article row is stored.
void Posi_Nachrechnen(Positionen& e, double faktor);

}  // namespace posi
