#pragma once
// Moves the stored conditions of a document (JoxKondi) into a freshly built conditions grid and
// the switches, and tidies the loaded grid: cost types without positions go, gaps in the discount,
// surcharge and deduction rows close, and with one VAT rate only the class-A row stays.
#include <array>
#include <functional>
#include <string>

#include "conditions/KondiBerechnen.h"
#include "conditions/KondiDaten.h"

namespace kondi {

struct LadeWerte {
    std::array<std::string, 10> kostenartNamen;  // column 2 of the cost-type rows
    std::string mwstWort;                        // the VAT label word ("<word> A)")
    // Fills k.dKeNetto and k.dKeRabattfaehig (and Total 1); run between "TK" and "TA".
    std::function<void()> positionssummen;
};

// Expects k.kond just built by Raster_aufbauen; k.mwstMehrere says whether rows B and C are
// filled. A missing row leaves its block as built (the switches as they are); a missing "TK"
// row is created.
void Kondi_laden(const Dokument& doc, Kaskade& k, const LadeWerte& w);
// Runs right after Kondi_laden.
void Kondi_Zeilen_bereinigen(Kaskade& k);

}  // namespace kondi
