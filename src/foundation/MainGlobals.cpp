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

int aKleinschrift = 0;
bool aMwstMehrere = false;
int aKondiZusatzZeilen = 0;
std::string aSpaltenTxtFarbe, aZTotalFarbe, aTotalFarbe, aSeitenumbruchFarbe, aMarkZeileFarbe;
int aBreiteTab = 0;
std::string aZahlenFormat = "##,###,##0.00";
std::string aTitelMarke;
bool aOrientNr = false;
std::string aTitErgAnzZeilen;
std::string PosiSchriftart;
int PosiGrad = 10;
bool AusmassGeaendert = false;
int DialogOk = 0;
std::vector<std::string> RapportNrListe, DruckDokListe, WerkzeugListe, NichtGefundenListe, ImportSpaltenListe;
int PreisSpaltenPosi = 0;
int PreisSpaltenArtikel = 0;
std::string aRtfFormular;
