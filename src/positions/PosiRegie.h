#pragma once
// What the positions tab does differently in a time-and-material document: its buttons, the
// report pick list and the surcharge row of F8.
#include <string>
#include <utility>
#include <vector>

#include "positions/Positionen.h"

namespace posi {

// Visibility of the positions tab's buttons (Posi_Schaltflaechen_Regie). The remove-prices and
// take-over buttons stay as they are in a time-and-material document.
struct RegieSchaltflaechen {
    bool umbruch, titelH, titelU, summeH, importFremd, mwstEx, nachrechnen, nummer, zuschlag;
    bool preiseWegZeigen, dragDropZeigen;  // only shown, never hidden, by this
};
RegieSchaltflaechen Posi_Schaltflaechen_Regie(bool regieDoku);

// The entries of the report pick list from the report list (number, text), up to the first row
// without number: "number;  text".
std::vector<std::string> Rap_Listbox_fuellen(const std::vector<std::pair<std::string, std::string>>& rapporte);

// F8 in column 1: the surcharge row below an article row. True when a surcharge text was written;
// the cursor is then on column 20 of the surcharge row. Nothing is stored.
bool Posi_Zuschlag_einfuegen(Positionen& e);

}  // namespace posi
