#include "foundation/MainGlobals.h"

std::string aMandant;
bool CloudModus = false;
std::string CloudDbFolder;
std::string CloudExchangeFolder;
std::string aMandantOrdner;
bool RegieModus = false;
std::string aKatalogNr;
int FehlerStatus = 0;
bool UpdateErzwingen = false;
bool UpdateBeta = false;

std::string aKBezOrdner;
std::string aBezOrdner;
std::string aKBezDoku;
std::string aBezDoku;
std::string aAliasOrdner;
std::string aAliasDoku;
