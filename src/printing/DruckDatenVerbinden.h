#pragma once
// The document print data of the program: fills the record of DruckDatenAnschluss with the
// routines of the offer, order and invoice print, the slip and the page values, reading the
// print dialog's run state and the open document's window. The program start calls it once.
#include "printing/DokDruckAdressen.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"
#include "printing/DokDruckTitel.h"
#include "printing/DruckDatenAnschluss.h"
#include "printing/BANKTabelle.h"

void DruckDatenVerbinden();

class QWidget;
class TpFrmPrnDoku1folge;
// The cover sheet lists the subtotals the user ticks; closing the choice without one ends the print
// (AbbruchMarke 1).
void Deckblatt_waehlen(QWidget* owner);
// The slip options widget of the dialog stores the switches; the run state follows its boxes.
void Zahlteil_Optionen_uebernehmen(const TpFrmPrnDoku1folge& dlg);
// The slip kind of the bank chosen in the shown print dialog (1, 2 the orange and red slips, 3 to 5
// the QR-bills); 3 without one.
int EzBankTyp_gewaehlt();

// The e-invoice the preview's export attaches: what the running job wrote while its file is
// unchanged, else written once more for the open document.
DruckZugferd ZugferdDesExports(report::Engine& engine);

// The values the running job took from the dialog and the document, for the e-invoice writer
// that the main window connects: the print switches, the grids' snapshot and the header.
struct DruckDatenJob {
    DokDruckSchalter schalter;
    posi::PosiRaster posi;
    kondi::TextRaster kond;
    DokDruckTabelle tabelle;
    DokDruckLauf lauf;
    DokDruckKopf kopf;
    DokDruckAdressen adressen;
    // The slip values the job read and built; a new job starts without those of the last.
    EzWerte ez;
    // What the slip fill of the job took: the bank's account and the reference it printed.
    std::string iban, referenz;
};
// Takes the dialog's run state and the open document's grids into the job (a new job each call).
DruckDatenJob& DruckDatenJobNeu();
DruckDatenJob& DruckDatenJobAktuell();

// While one lives (a print run), the document window's controls are found in one index of their
// names instead of a walk over all tabs for each of the hundred fields a print reads.
class DruckFensterSuche {
public:
    DruckFensterSuche();
    ~DruckFensterSuche();
    DruckFensterSuche(const DruckFensterSuche&) = delete;
    DruckFensterSuche& operator=(const DruckFensterSuche&) = delete;

private:
    bool eigen_ = false;
};
