/*
 * Holds the process-wide state of a document print and turns the dialog's switches into print
 * flags. The accessors hand out references to function-local statics or, for the print list, to
 * the global DruckDokListe, so a change made through one of them is seen by later callers.
 */
#include "printing/DokDruckStatus.h"

#include "foundation/MainGlobals.h"

int AbbruchMarke = 0;

DokDruckStatus& DruckStatus() {
    static DokDruckStatus status;
    return status;
}

std::vector<std::string>& DruckListe() { return DruckDokListe; }

DruckFlags& Flags() {
    static DruckFlags flags;
    return flags;
}

void SetDruckFlags(DruckFlags& f, const DruckSchalter& s, bool minus, bool regieDoku) {
    const bool keineTotale = f.KeineTotale;
    const bool abz = f.AbzDrucken;
    const double summe = f.GedruckteSumme;
    // Clears whatever the previous document left behind, Druckart included, which is why the three
    // values saved above have to be put back afterwards.
    f = DruckFlags{};
    f.KeineTotale = keineTotale;
    f.AbzDrucken = abz;
    f.GedruckteSumme = summe;
    f.DokNr = s.pCBDokNr;
    f.MwstNr = s.pCBMwstNr;
    f.MwstInfo = s.pCBMwstInfo;
    f.AbzUnterstrichen = s.pCBAbzUnterstrichen;
    f.Brieffunktion = s.pCBBrieffunktion;
    f.Minus = minus;
    if (s.pCBMengePreis) {
        f.PreisManuell = 0;
        f.NurMenge = 0;
        f.KeinUebertrag = 1;
        f.MitUebertrag = 0;
        f.MengePreis = 1;
    }
    f.TitelNr = s.pCBTitelNr;
    f.PosNr = s.pCBPosNr;
    f.PreMenWeg = s.pCBPreMenWeg;
    f.NullPreise = s.pCB0erPreise;
    if (s.pCBDeckblatt) {
        f.Deckblatt = 1;
        f.MitUebertrag = 0;
        f.Spalttxt = 0;
    }
    // Written in both branches, so it overrides the carry-over flags set above. pCBMenge and
    // pCBPreisePosweg below raise KeinUebertrag again without touching MitUebertrag: with pCBMenge
    // alone, both end at 1.
    if (s.pCBoUeber) {
        f.MitUebertrag = 0;
        f.KeinUebertrag = 1;
    } else {
        f.MitUebertrag = 1;
        f.KeinUebertrag = 0;
    }
    if (s.pCBMenge) {
        f.NurMenge = 1;
        f.KeinUebertrag = 1;
    }
    if (s.pCBPreise) f.PreisManuell = 1;
    f.TotalText = s.pCBTotalText;
    f.PreisePosweg = s.pCBPreisePosweg;
    f.MengeManuell = s.pCBMengeManuell;
    f.OhneDokutitel = !s.pCBDokutitel;
    if (s.pCBPreisePosweg) f.KeinUebertrag = 1;
    f.ZeiAbstMinFak = s.pCBoxZeiAbstMinFak;
    if (regieDoku) f.RapportMitText = s.pRBmRapTxt;
}
