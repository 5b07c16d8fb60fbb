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

// The pop-up entries: marks (check box of column 0) every row whose plain text is not empty, the
// other boxes keeping their state / unmarks every row. A marked row is drawn in 16051176.
void Liste_alle_markieren(PosiRaster& liste, bool an);
// The mark button: with tag 0 every row up to the last one with a text cell is marked, with tag 1
// every row unmarked; the tag toggles. Returns the key of the button's next caption.
std::string Liste_Knopf_markieren(PosiRaster& liste, int& tag);
// A click on the box of a row (its new state already set): with Shift every row from the anchor
// row to this one is marked; without, the row becomes the anchor when marked, else the anchor is 0.
void Liste_Kasten_geklickt(PosiRaster& liste, int row, bool shift, int& anker);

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

// The take-over button: the current row is marked, then every marked row with a position number
// is stored from row 1 down and unmarked (rows without number are unmarked only). The dialog is
// shown until one is confirmed. Returns the number of articles stored.
int Posi_Artikel_alle_uebernehmen(Positionen& e,
                                  const std::function<std::string(const std::string& artnr,
                                                                  const std::string& vorschlag)>& suchtext);

}  // namespace posi
