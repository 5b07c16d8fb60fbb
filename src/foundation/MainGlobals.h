#pragma once
// Process-wide globals of the main program that the foundation and the data store read.
// Texts start empty, numbers and flags at 0; each lives for the whole run.
#include <string>

extern std::string aMandant;             // name of the active tenant
extern bool CloudModus;                  // the active tenant works in cloud mode
extern std::string CloudDbFolder;        // cloud mode: local copies of the project table and document index
extern std::string CloudExchangeFolder;  // cloud mode: the tenant's folder on the cloud drive
extern std::string aMandantOrdner;       // cloud mode: folder name of the tenant's data folder
extern bool RegieModus;                  // the open document is a time-and-material document
extern std::string aKatalogNr;           // number of the current catalogue
extern int FehlerStatus;                 // error-or-cancel status of the last long operation
extern bool UpdateErzwingen;             // the next update command forces an update
extern bool UpdateBeta;                  // the next update command asks for the beta channel

// The open document; all empty while no document is open.
extern std::string aKBezOrdner;   // project folder
extern std::string aBezOrdner;
extern std::string aKBezDoku;
extern std::string aBezDoku;
extern std::string aAliasOrdner;
extern std::string aAliasDoku;    // the document's folder name
