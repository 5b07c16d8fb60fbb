#include "foundation/MainGlobals.h"

std::string aMandant;
bool CloudModus = false;
std::string CloudDbFolder;
std::string CloudExchangeFolder;
std::string aMandantOrdner;
std::string aKatalogNr;
int FehlerStatus = 0;
bool UpdateErzwingen = false;
bool UpdateBeta = false;

MainLayout& Hauptlayout() {
    static MainLayout values;
    return values;
}

int DialogOk = 0;
std::vector<std::string> RapportNrListe, DruckDokListe, WerkzeugListe, NichtGefundenListe, ImportSpaltenListe;
