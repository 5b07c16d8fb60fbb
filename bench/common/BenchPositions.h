#pragma once
// The document the positions benchmarks work on: titles every 50 rows with their subtotal at the
// end of the block, priced article rows between, totalled.
#include <string>

#include "positions/Positionen.h"

namespace benchpositions {

// `mitAusmass`: every row also names a measurement, as stored documents carry one.
inline void fill(posi::Positionen& e, int rows, bool mitAusmass = false) {
    e.Posi_Grid_leeren();
    e.grid.setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        const bool titel = r % 50 == 1, zwischen = r % 50 == 0;
        e.grid.setCell(posi::cPosNr, r, std::to_string(1000 + r));
        e.grid.setCell(posi::cText, r, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Position " +
                                           std::to_string(r) + ": Wand gestrichen, zweimal, mit Dispersion\\par}");
        e.grid.setCell(posi::cMeh, r, titel ? "T*" : zwischen ? "Z*" : "m2");
        e.grid.setCell(posi::cFall, r, zwischen ? "888" : "0");
        e.grid.setCell(posi::cKeTyp, r, titel || zwischen ? "" : "L");
        if (!titel && !zwischen) {
            e.grid.setCell(posi::cMenge, r, std::to_string(r % 7 + 1));
            e.grid.setCell(posi::cPreis, r, "12.50");
            e.grid.setCell(posi::cRabatt, r, r % 3 ? "" : "10");
            e.grid.setCell(posi::cMwst, r, "A");
        }
        if (mitAusmass) e.grid.setCell(posi::cAusmass, r, std::to_string(90000000 + r));
    }
    e.Posi_Totale_rechnen();
    e.Posi_Titel_Totale_rechnen();
}

// A stored document's positions (its project folder and alias) laid down and stored by the engine,
// as while another document is open in the window.
inline void store(const std::string& ordner, const std::string& alias, int rows, bool mitAusmass = false) {
    posi::Positionen e;
    e.doc = {ordner, alias, false};
    e.w = posi::Werte_lesen();
    fill(e, rows, mitAusmass);
    e.Posi_alle_speichern(1);
}

}  // namespace benchpositions
