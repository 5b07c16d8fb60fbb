#pragma once
// The export of a catalogue's articles into a workbook: a heading row with the 77 column names of
// the article table and one row per article, in ARTNR1 order.
#include <optional>
#include <string>
#include <vector>

namespace excel {
struct Workbook;
}

namespace artexport {

// The workbook's column order.
const std::vector<std::string>& Spaltenfolge();
bool IstZahlSpalte(const std::string& spalte);

// The sheet; with nurEigene only articles of which some price differs from its second price.
// A missing catalogue file is created with its table (the export then holds the headings alone).
std::optional<excel::Workbook> Mappe(const std::string& katalog, bool nurEigene, std::string& fehler);
bool Exportieren(const std::string& katalog, bool nurEigene, const std::string& ziel, std::string& fehler);

}  // namespace artexport
