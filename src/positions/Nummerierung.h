#pragma once
// The numbering of positions without its window: number formats, splitting a number into its
// five parts, the ten-line preview and the run down the positions grid from the current row.
// The dialog holds one of these while it is open; its controls read and write the fields below.
#include <array>
#include <string>
#include <vector>

#include "positions/Positionen.h"

namespace posi {

class Nummerierung {
public:
    // Settings of section "Nummerierung".
    int hauptStellen = 3, unterStellen = 3, zusatzStellen = 2;
    bool hauptFix = true, unterFix = true, zusatzFix = true;
    bool nurNummerierte = false;           // only rows that already carry a number
    std::array<bool, 3> titelSchema{};     // 0: titles keep their number, 1: subtitles, 2: main titles counted
    int endeBei = 0;                       // 0 next main title, 1 empty row, 2 level-1 subtotal, 3 last row

    explicit Nummerierung(std::string startNummer = "") : start(std::move(startNummer)) {}
    std::string start;  // the start field

    // Reads the settings (writing the first-run defaults when they are due) / writes all of them.
    void Einstellungen_lesen();
    void Einstellungen_speichern() const;

    // Ticking item 0 or 2 of the title scheme clears the other one; the text key of the notice
    // to show when the other one was ticked, else empty.
    std::string Titelschema_setzen(int item, bool an);

    // The ten preview lines.
    std::vector<std::string> Beispiel_zeigen();

    // The run over the grid of the engine from its current row; renumbered rows are stored at
    // once. Returns the number of rows renumbered (the caller then shows "T_3045").
    int Nummerieren(Positionen& e);

    // Parts of the number machinery, public for the dialog's preview.
    static int Punkte_zaehlen(const std::string& text);
    void Nummer_zerlegen(const std::string& text);
    void Ebene_bestimmen(bool tiefer);
    std::string Nummer_bilden() const;

    std::array<std::string, 5> teile;  // main, sub, extra 1 to 3
    int ebene = 1, zaehler = 0;

private:
    int punkte_ = 0;
    bool ersterHaupttitel_ = false;
    std::string teilText(int ebene, long long wert) const;
    double wert(int i) const;
};

}  // namespace posi
