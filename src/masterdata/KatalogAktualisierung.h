#pragma once
// Brings one catalogue (the target) up to date from another (the source): articles the target lacks
// are copied whole, price columns whose price is 0 in the target take text, unit and price of the
// source, and on request the target's articles that the source lacks are deleted. The whole run is
// one transaction on the target: a failure or a cancel leaves the target as it was.
#include "masterdata/KatalogIndex.h"

#include <functional>
#include <string>

namespace katalog {

struct Aktualisierung {
    // Once per article of a pass (step 1 adding and filling, step 2 deleting); false cancels.
    std::function<bool(int step, std::size_t done, std::size_t total, const std::string& artnr)> fortschritt;
    // Asked after the first pass: delete the target's articles that the source lacks?
    std::function<bool()> frageLoeschen;
    // The article text of a copied article as rich text (a plain text becomes rich text).
    std::function<std::string(const std::string&)> alsRtf;
};

struct AktualisierungsErgebnis : Ergebnis {
    std::size_t kopiert = 0, ergaenzt = 0, geloescht = 0;
    bool abgebrochen = false;
};

// Checks as the window does: no source "T_255", no target "T_256", the same "T_198".
AktualisierungsErgebnis Katalog_aktualisieren(const std::string& quelle, const std::string& ziel,
                                              const Aktualisierung& wie);

}  // namespace katalog
