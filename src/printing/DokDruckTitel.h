#pragma once
// The VAT-number line, the place and date line, the title with the document number and the title
// supplement of the first page, and the title and date lines of the following pages.
#include <string>

#include "platform/report/core/Engine.h"
#include "platform/report/core/TextLayout.h"
#include "printing/DokDruckSchalter.h"

// What the fills read of the document header.
struct DokDruckKopf {
    std::string absenderOrt;   // the sender's town
    std::string fakturaDatum;  // the invoice date as shown ("17.01.2025")
    std::string referenz;
    std::string dokTyp;        // the document type's name
    std::string fakturaNr, dokNr;
    std::string dokBezeichnung;
    std::string titelErgaenzung;  // the title supplement as plain text
    int titelErgHoehe = 0;        // height the supplement takes in the page filler's editor
};

// The month of a "dd.mm.yyyy" date as a name (".01." .. ".12.", then ".1." .. ".9."), in the
// user's language.
std::string Monatsnamen_zu_Datum(std::string datum);

// adressVersatzY: of the address blocks (40 with at most two blocks, 0 with a third).
void Devis_FillMwst(report::Engine& ll, const DokDruckSchalter& s, int adressVersatzY);
// Leaves the process-wide date format at separator ".", long "d.MMMM.yyyy", short "d.M.yyyy".
void Devis_FillOrtDatum(report::Engine& ll, const DokDruckSchalter& s, const DokDruckKopf& k, int adressVersatzY);
// measure: printed widths of the title and the document number in their fonts.
void Devis_FillTitel(report::Engine& ll, const DokDruckSchalter& s, const DokDruckKopf& k, int adressVersatzY,
                     report::Measurer& measure);
// The result is declared by the page filler as iVortxtS1AnzZei.
int Devis_FillTitelErg(report::Engine& ll, const DokDruckSchalter& s, const DokDruckKopf& k);
