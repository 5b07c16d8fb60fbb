#pragma once
// The positions of the open document summed per position number, unit and cost type, over the
// document's own positions and those of all its work reports, with a grand total and a total per
// cost type.
#include <array>
#include <string>
#include <vector>

namespace artsumme {

struct Gruppe {
    std::string posnr, text, meh, ketyp;
    double menge = 0, total = 0;  // each partial sum held to two decimals
};

struct Ergebnis {
    bool ok = true;
    std::string fehler;
    std::vector<Gruppe> gruppen;                 // sorted by position number, numbers first
    double gesamt = 0;
    std::vector<std::pair<int, double>> kostenarten;  // cost type and its sum, only sums other than 0
};

// A running sum as the list holds it: two decimals after every addition.
double Zweistellig(double wert);

// For a time-and-material document the positions of work reports without a header are deleted
// first (never the document's own positions, report 0). letters: the cost-type letters 0..9.
Ergebnis Summen_rechnen(const std::string& ordner, const std::string& alias, bool regieDokument,
                        const std::array<std::string, 10>& buchstaben);

// The alphanumeric order of position numbers: numbers by value before texts, empty last.
bool VorPosNr(const std::string& a, const std::string& b);

}  // namespace artsumme
