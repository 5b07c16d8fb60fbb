#pragma once
// The run state of a document print: what the print dialog, its two callers, the print run and
// the print data share of the dialog and its run. Process-wide plain values that each dialog sets
// up; what belongs to one document is that document's (DruckDokument), what belongs to one run
// alone the run's (DruckLauf). Only one modal print dialog exists at a time, so nothing guards them.
#include <string>
#include <vector>

// The job mode of the print dialog; none while the dialog is active and no run is going.
enum class Druckmodus { Keiner, Drucken, RTF, XLS };

struct DokDruckStatus {
    bool Stapeldruck = false;                 // batch print from the invoice control
    bool RapportAuswahlGeaendert = false;
    int KostenartenMaske = 1023;              // bit n set: cost type n printed
    bool KostenartenFilter = false;           // KostenartenMaske != 1023
    int BriefkopfNr = 1;                      // letterhead 1 to 10
    std::string PosiFont = "Arial";
    int KleinschriftDruck = 0;
    bool LogoS1Drucken = false, LogoFSDrucken = false;  // as stored when the dialog opened

    // Options loader.
    std::string DruckWaehrung;
    bool EzNeueSeite = false, EzWerbung = false, DeckTxtAlsVortext = false;

    // Print run.
    bool FusszeilenDrucken = false;
    std::string BankText;
    bool QrOhneLinien = false;

    Druckmodus Modus = Druckmodus::Keiner;
};

DokDruckStatus& DruckStatus();
// The print list: aliases of the documents to print (the main window's and the invoice control's list).
std::vector<std::string>& DruckListe();

// The cancel mark of the print run, shared with the cover-sheet dialog: not 0 after that dialog
// was left without OK or after a failed preview collection.
extern int AbbruchMarke;

// The print flags the dialog's options become before each document; read by the print data.
struct DruckFlags {
    int DokNr = 0, MwstNr = 0, MwstInfo = 0, AbzUnterstrichen = 0, Brieffunktion = 0, Minus = 0;
    int MengePreis = 0, TitelNr = 0, PosNr = 0, PreMenWeg = 0, NullPreise = 0, Deckblatt = 0;
    int MitUebertrag = 0, KeinUebertrag = 0, NurMenge = 0, PreisManuell = 0, TotalText = 0;
    int PreisePosweg = 0, MengeManuell = 0, OhneDokutitel = 0, ZeiAbstMinFak = 0, RapportMitText = 0;
    int Druckart = 0;
    int Spalttxt = 0;
    bool KeineTotale = false;
    bool AbzDrucken = false;                  // deductions printed, taken over for the print data
    double GedruckteSumme = 0;
};
DruckFlags& Flags();

// The switch states SetDruckFlags reads, by control name ("pCBDokNr" ...); a plain record so
// that the flag rules stand without a window.
struct DruckSchalter {
    bool pCBDokNr = false, pCBMwstNr = false, pCBMwstInfo = false, pCBAbzUnterstrichen = false;
    bool pCBBrieffunktion = false, pCBMengePreis = false, pCBTitelNr = false, pCBPosNr = false;
    bool pCBPreMenWeg = false, pCB0erPreise = false, pCBDeckblatt = false, pCBoUeber = false;
    bool pCBMenge = false, pCBPreise = false, pCBTotalText = false, pCBPreisePosweg = false;
    bool pCBMengeManuell = false, pCBDokutitel = false, pCBoxZeiAbstMinFak = false, pRBmRapTxt = false;
};
// Sets the option flags of `flags` from the switches (later rules overwrite earlier ones).
void SetDruckFlags(DruckFlags& flags, const DruckSchalter& s, bool minus, bool regieDoku);
