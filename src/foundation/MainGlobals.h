#pragma once
// Process-wide globals of the main program that the foundation and the data store read.
// Texts start empty, numbers and flags at 0; each lives for the whole run.
#include <string>
#include <vector>

// The tenant the main window activated (TpMainfrm::ActivateTenant sets it whole), for the whole run.
struct ActiveTenant {
    std::string aMandant;             // name of the active tenant
    bool CloudModus = false;          // the active tenant works in cloud mode
    std::string CloudDbFolder;        // cloud mode: local copies of the project table and document index
    std::string CloudExchangeFolder;  // cloud mode: the tenant's folder on the cloud drive
    std::string aMandantOrdner;       // cloud mode: folder name of the tenant's data folder
};
ActiveTenant& Tenant();

extern int FehlerStatus;                 // error-or-cancel status of the last long operation
// The open document's state is documents/OpenDocument.h.

// The main module's layout values that the subsystems read: the tenant's settings, read when the
// main window activates a tenant, for the whole process.
struct MainLayout {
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
    int PreisSpaltenPosi = 0;
    int PreisSpaltenArtikel = 0;
    // The form whose rich text the main window's text actions serve ("pFrmEsrWerbung2" while open).
    std::string aRtfFormular;
};
MainLayout& Hauptlayout();

// The last dialog's result and the lists the subsystems share.
extern int DialogOk;
extern std::vector<std::string> RapportNrListe, DruckDokListe, WerkzeugListe, NichtGefundenListe,
    ImportSpaltenListe;
