#pragma once
// The address list: page, header and table values with designer samples, the same filled for a
// print, and the print of the table lines (column header, then head, body and closing line of
// every address of a ticked type) from the tenant's address file.
#include <array>
#include <filesystem>
#include <string>

namespace report {
class Engine;
}

// The address types to print (entries 0 to 20: 1 = print) and the sort order (1 number, 2 search text).
struct AdrListeAuswahl {
    std::array<int, 21> typen{};
    int sortierung = 1;
};

// Names of the address-type table's rows 1 to 20 (entry 0 is never filled).
std::array<std::string, 21>& AdressListe_TypeNames();

void AdressListe_LoadTypeNames();
void AdressListe_DefinePage(report::Engine& ll);
void AdressListe_DefineHeader(report::Engine& ll);
void AdressListe_DefineColumns(report::Engine& ll);
void AdressListe_Design(report::Engine& ll);
void AdressListe_FillPage(report::Engine& ll);
void AdressListe_FillHeader(report::Engine& ll, int sortierung);
void AdressListe_Print(report::Engine& ll, const AdrListeAuswahl& auswahl);

// The layout in the program's Listen folder (host path).
std::filesystem::path AdressListe_Project();
// A whole print job on a medium ("PRV" the preview file, "PDF" into the file, "PRN") on the layout: declarations, start, page, lines, end. 0 or the engine's error.
int AdressListe_Run(report::Engine& ll, const std::filesystem::path& project, const AdrListeAuswahl& auswahl,
                    const std::string& medium = "PRV", const std::filesystem::path& datei = {});
