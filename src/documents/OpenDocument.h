#pragma once
// The open document's state: the project browser's selection texts (kept across runs in the
// settings section "Aktiv"), the time-and-material switch, the stored status position, the change
// flags of the document tabs (each 1 while the controls differ from the working database), the
// current catalogue, the VAT rates and the values of the last ESR coding line. The main window owns the one object and hands it to the
// tabs; the services that open, store and copy documents reach it through Dokument(). All empty
// while no document is open. Plain C++: the document logic and its tests use it without a window.
#include <cstdint>
#include <string>

struct OpenDocument {
    // --- selection texts ---------------------------------------------------------------------
    std::string aKBezOrdner;   // project short name PR_KBEZ: the folder below "Dokumente", DK_GRUPPE
    std::string aBezOrdner;    // project designation
    std::string aAliasOrdner;  // project alias PR_ALIASINT
    std::string aAliasDoku;    // the document's alias and folder name, DK_ALIASDOKU
    std::string aKBezDoku;     // document short name DK_KBEZ
    std::string aBezDoku;      // document designation DK_BEZ

    bool RegieModus = false;  // the open document is a time-and-material document
    int DokStatusIndex = 0;   // the stored status position, read at every load
    int BrowserStatus = 0;    // the status of the browser's row last shown; the opening shows it
    // The document named here cannot be read (its working database is damaged or no database): it
    // was not opened, and nothing is stored for it, neither its index row nor its files.
    bool Unlesbar = false;

    // --- change flags --------------------------------------------------------------------------
    uint8_t BasisGeaendert = 0;        // row B01
    uint8_t VortextGeaendert = 0;      // V01
    uint8_t SchlusstextGeaendert = 0;  // S01
    uint8_t DeckblattGeaendert = 0;    // D01
    uint8_t AdressenGeaendert = 0;     // A01 to A04
    uint8_t KondiGeaendert = 0;        // the conditions
    uint8_t RapporttextGeaendert = 0;  // the text of the current work report
    uint8_t PosiZeileGeaendert = 0;    // the current positions row
    bool AusmassGeaendert = false;     // the measurements
    // The header's own marks, cleared by the after-activation timer.
    bool BezDatumGeaendert = false, AdrNrGeaendert = false, NeueSeiteGeaendert = false;

    // --- the current catalogue and the VAT rates ------------------------------------------------
    std::string aKatalogNr;    // number of the current catalogue (the catalogue windows' aAktKatInt)
    std::string aKatalogName;  // the current catalogue's name
    std::string aAktKatName;   // the name the catalogue windows took for it
    int aKatalogTyp = 0;       // KT_KATTYP of the current catalogue
    double aMwstSatzA = 0, aMwstSatzB = 0, aMwstSatzC = 0;
    int PosiGridEingerichtet = 0;  // 0: the next set-up of the positions grid is a full one
    double PreisFaktor = 1.0;      // the positions engine's price factor; 1 when none applies
    // True while the document print has chosen the format with the second position total.
    bool Total2Modus = false;
    std::string aDruckWaehrung;  // the currency text of the document print (set by the print dialog)

    // --- the last ESR coding line -------------------------------------------------------------
    std::string aESR2a;   // the reference with its check digit
    std::string aESR2b;   // the reference grouped for reading
    std::string aESR3;    // the whole coding line
    std::string aBankTNR; // participant number of the chosen bank
    std::string aBankKID; // customer id of the chosen bank

    // Empties the selection texts (no document open).
    void ClearSelection();
    // Clears the change flags of the tabs, so nothing of the previous document is stored over a
    // new one.
    void ClearChangeFlags();
};

// The open document the main window handed over (SetDokument); before that, and after the window
// is gone, a document of the process's own.
OpenDocument& Dokument();
void SetDokument(OpenDocument* document);
