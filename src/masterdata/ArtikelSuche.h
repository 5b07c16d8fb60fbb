#pragma once
// The article search without a window: the list of a catalogue's articles, finding and filtering
// in it the way the search window does, the tool offer, and the take-over of chosen articles into
// the positions of the open document through the positions engine.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace posi {
class Positionen;
}

namespace artsuche {

struct Zeile {
    std::string artnr1, suchtxt, artnr2;
    bool titel = false;  // MEH1 marks a title ("T*" or "t*")
};

// Every article of the catalogue, ordered by ARTNR1; nullopt (with the reason) when the file or
// its article table cannot be read.
std::optional<std::vector<Zeile>> Laden(const std::string& katalog, std::string& fehler);

bool IstTitel(std::string_view meh1);
// Letters compared without regard to case (also umlauts and accented letters).
bool BeginntMit(const std::string& text, const std::string& anfang);
// A wildcard pattern over the whole text: "*" any run of characters; case ignored.
bool PasstMuster(const std::string& text, const std::string& muster);

// Columns of the list by search mode (1 ARTNR1, 2 ARTNR2, 3 search text): the key column first.
std::vector<std::string> Spalten(const Zeile& z, int modus);
// The ARTNR1 of a list row in the mode's arrangement (column 1, 3 or 2).
int ArtNrSpalte(int modus);

// The first row (from 0) whose column 1, else column 2, else column 3 begins with the text;
// -1 when none. Only rows whose flag in `sichtbar` is set count (empty: all).
int Finden(const std::vector<std::vector<std::string>>& zeilen, const std::string& text,
           const std::vector<bool>& sichtbar = {});

// The tool offer for an article taken into a time-and-material document: articles whose number
// begins with the number's "3" replaced by "5", ordered by number, as "ARTNR1;SUCHTXT" lines.
std::vector<std::string> Werkzeug_anbieten(const std::string& katalog, const std::string& artNr, bool regieDokument);

// Takes the articles into the engine's positions at its current row: one number fills that row
// and saves it; several are put into as many new rows below it, which are all saved once. The
// cursor ends on the row named (the current one, or the first new one) in column 5 or 8.
void Artikel_uebernehmen(posi::Positionen& p, const std::vector<std::string>& nummern, bool aufSpNr);

}  // namespace artsuche
