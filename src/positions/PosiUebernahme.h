#pragma once
// Taking positions over from another document and storing positions as catalogue articles,
// without their windows.
#include <functional>
#include <string>
#include <vector>

#include "positions/Positionen.h"

namespace posi {

// The report-0 positions of another document as the take-over list, laid out like the positions
// grid; that document is only read. What could not be read is told in `meldungen`.
struct Uebernahmeliste {
    PosiRaster liste{1};
    std::vector<std::string> meldungen;
};
Uebernahmeliste Posi_Fremddokument_lesen(const Positionen& e, const Dokument& quelle);

// Marks (check box of column 0) every row of the list that has a text / none.
void Liste_alle_markieren(PosiRaster& liste, bool an);

// The OK of the take-over window: after Yes to "T_1185" the marked rows are copied below the
// current row of the grid (into it when it is empty), with new measurement keys outside
// time-and-material documents; the grid is then stored. Returns the number of rows copied, or -1
// for No.
int Posi_Uebernahme_kopieren(Positionen& e, PosiRaster& liste);

// Storing one row as an article of the current catalogue. The caller owns the search-text dialog:
// `suchtext` gets the row's first 40 plain-text characters and returns the confirmed text, or
// empty for back. `status` is ArtUebernahmeStatus: 999 after a confirmed dialog in this run.
enum class ArtikelErgebnis { Gespeichert, OhneNummer, OhneText, Abgebrochen, KatalogFehlt, Fehler };
ArtikelErgebnis Posi_Artikel_uebernehmen(Positionen& e, int r, int& status,
                                          const std::function<std::string(const std::string& artnr,
                                                                          const std::string& vorschlag)>& suchtext);

}  // namespace posi
