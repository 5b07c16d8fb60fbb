#pragma once
// The bulk price change of a catalogue: the ten selling prices of all articles or of a range of
// article numbers, by a percentage or a fixed amount per price column.
#include <array>
#include <string>

namespace artpreis {

struct Auftrag {
    std::string von, bis;                 // range of ARTNR1 as text; empty: open on that side
    std::array<double, 10> werte{};       // change of price column 1..10
    bool prozent = false;                 // false: a constant amount is added
    bool runden = true;                   // percent results to a multiple of 0.05
};

// A price brought to a multiple of 0.05, halves away from zero.
double Preis_runden(double preis);
// The new price of one column; 0 stays 0, a percent of 0 leaves the price exactly as it was.
double NeuerPreis(double alt, double wert, bool prozent, bool runden);

// Changes the prices in one transaction: on any failure nothing is changed. The number of
// articles changed, or -1 with the reason.
int Preise_aendern(const std::string& katalog, const Auftrag& a, std::string& fehler);

}  // namespace artpreis
