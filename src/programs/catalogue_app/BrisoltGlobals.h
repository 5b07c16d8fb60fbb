#pragma once
// Process-wide state of the catalogue app program, read and written from its one UI thread.
#include <array>
#include <string>
#include <vector>

#include "foundation/MainGlobals.h"   // aKatalogNr: the catalogue chosen in the picker ("" none)

extern bool bTabelleGeaendert;              // grid changed since the last read or save
extern bool bPruefFehler;                   // the last row check found a problem
extern std::string aKatKurzName;            // short name of the app catalogue
extern std::string aKatBezeichnung;         // description of the app catalogue
extern std::array<std::string, 11> aArtTypText;   // cost-type texts by TYP
extern std::vector<std::string> pZeilenKopie;     // copy buffer (columns 1 to 28)
extern int KatSortNumerisch;                // picker layout: 1 numeric, 0 alphabetical

// The executor connection, as the picker leaves it open: closes its data set, query and file.
void AllClose();

// The article list of a catalogue file with the cost type: the executor's list statement plus TYP.
std::string BrisoltArticleListSql();
// The Windows-form path of a catalogue's article file; "" when the number is no plain file name.
std::string CatalogueFilePath(const std::string& number);

// True when the tenant list holds the tenant (names compare as INI sections do).
bool TenantListed(const std::string& tenant);
