// The column set-up of the positions grid after rows came in from elsewhere (a take-over, a work
// report shown): the columns laid out again and the number cells in the format of the layout values.
#include "positions/TpPosiGrid.h"

using namespace posi;

void TpPosiGrid::Spalten_einrichten() {
    g.setRowHeight(0, 24);
    if (g.colCount() != kSpalten) g.setColCount(kSpalten);
    Posi_Spaltenbreiten_setzen();
    Posi_Spaltentitel_setzen();
}

void TpPosiGrid::Posi_Grid_Spalten_einrichten() {
    e.Posi_Grid_Spalten_einrichten();
    Zeigen();
}
