#pragma once
// The article mask settings of section "Spaltentext": per cost type its letter, caption and the
// captions and units of its price columns; the grid layout of the settings window and the
// factory values.
#include <string>
#include <vector>

namespace artmaske {

// Rows of the settings grid for P price columns in use (the heading row included).
int Zeilen(int preise);
// The cost-type row of cost type k (0..9); its column rows follow it.
int BlockZeile(int k, int preise);
// The overview: one line per cost type, "0. " ... "6. " and "7." ... "9." before its caption.
std::vector<std::string> Uebersicht();
// The factory values: 220 keys, each written always; stem + "MEH-0" is left as it is.
void Standardwerte_schreiben();

}  // namespace artmaske
