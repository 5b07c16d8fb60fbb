#pragma once
// Process-wide state of the catalogue app program, read and written from its one UI thread.
#include <array>
#include <string>
#include <vector>

struct BrisoltState {
    std::string aKatalogNr;                  // the catalogue chosen in the picker ("" none)
    bool bTabelleGeaendert = false;          // grid changed since the last read or save
    bool bPruefFehler = false;               // the last row check found a problem
    std::string aKatKurzName;                // short name of the app catalogue
    std::string aKatBezeichnung;             // description of the app catalogue
    std::array<std::string, 11> aArtTypText; // cost-type texts by TYP
    std::vector<std::string> pZeilenKopie;   // copy buffer (columns 1 to 28)
    int KatSortNumerisch = 1;                // picker layout: 1 numeric, 0 alphabetical
    std::string aAktArtikelText;             // the text of the current article, shared by every search window
};
// The program's one state.
BrisoltState& Brisolt();

// The executor connection, as the picker leaves it open: closes its data set, query and file.
void AllClose();

// The article list of a catalogue file with the cost type: the executor's list statement plus TYP.
std::string BrisoltArticleListSql();
// The Windows-form path of a catalogue's article file; "" when the number is no plain file name.
std::string CatalogueFilePath(const std::string& number);

// True when the tenant list holds the tenant (names compare as INI sections do).
bool TenantListed(const std::string& tenant);
