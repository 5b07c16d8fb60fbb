// Time-and-material documents on the positions tab.
#include "positions/PosiRegie.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"

namespace posi {

RegieSchaltflaechen Posi_Schaltflaechen_Regie(bool r) {
    // The values follow the order of the struct's fields: of the eleven only the ninth, zuschlag,
    // is true in a time-and-material document.
    return {!r, !r, !r, !r, !r, !r, !r, !r, r, !r, !r};
}

std::vector<std::string> Rap_Listbox_fuellen(const std::vector<std::pair<std::string, std::string>>& rapporte) {
    std::vector<std::string> l;
    for (const auto& [nr, text] : rapporte) {
        if (nr.empty()) break;
        l.push_back(nr + ";  " + text);
    }
    return l;
}

bool Posi_Zuschlag_einfuegen(Positionen& e) {
    PosiRaster& g = e.grid;
    const int R = std::max(1, e.PosiZeile);
    e.PosiZeile = R;
    // Row 0 is the title row: its number cell holds the column title.
    auto nummeriert = [&](int r) { return r == 0 || !g.cell(cPosNr, r).empty(); };
    // Copies the texts of columns 1 to 11 only; colours, check boxes and the hidden columns of the
    // target row stay.
    auto kopieren = [&](int von, int nach) {
        for (int c = cPosNr; c <= cNetto; ++c) g.setCell(c, nach, g.cell(c, von));
    };
    // An unnumbered cursor row below a numbered one becomes the surcharge row itself. From a
    // numbered row 5, row 6 is used when it has no number, otherwise a new row 6 is inserted.
    if (!nummeriert(R) && R >= 2 && nummeriert(R - 1)) {
        kopieren(R - 1, R);
    } else if (!nummeriert(R) && !nummeriert(R - 1)) {
        return false;
    } else if (nummeriert(R) && R + 1 < g.rowCount() && !nummeriert(R + 1)) {
        kopieren(R, R + 1);
        e.PosiZeile = R + 1;
    } else if (nummeriert(R)) {
        e.Posi_Zeilen_einfuegen(R + 1, 1, 1);
        e.PosiZeile = R + 1;
        kopieren(R, R + 1);
    }
    // Unnumbered row 1 under the title row: the surcharge text only.
    const JoxAppData ad;
    // Read after the copy, when the surcharge row already carries the type of its article.
    const bool lohn = g.cell(cKeTyp, e.PosiZeile) == IniTexte::Text("T_137");
    g.setCell(cSpTxt, e.PosiZeile, "% " + ad.ReadString("Regie", lohn ? "LZuschlag" : "AZuschlag", ""));
    e.PosiSpalte = cRabatt;
    return true;
}

}  // namespace posi
