#pragma once
// The scroll hint of a grid: while the user drags its vertical scroll bar, a tip names the row
// that is now at the top ("Zeile: 12"). The last hint stays in the grid's property "ScrollHint".
#include <string>

namespace widgets {
class StringGrid;
}

namespace dokeditor {

// The language text "T_777", ": " and the row number.
std::string ScrollHintText(int row);
// Shows the hint on every move of the dragged scroll bar.
void InstallScrollHint(widgets::StringGrid* grid);

}  // namespace dokeditor
