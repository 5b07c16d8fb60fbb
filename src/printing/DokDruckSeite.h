#pragma once
// Page frame and footers of the offer, order and invoice layouts: margins, table distances and
// column widths from the layout values of the document pages, the page label and the footer of
// the chosen letterhead.
#include <cstdint>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckSchalter.h"

void Devis_DefineSeite(report::Engine& ll, const DokDruckSchalter& s);
void Devis_FillSeitenText(report::Engine& ll, const DokDruckSchalter& s);
void Devis_FillFusszeileS1(report::Engine& ll, const DokDruckSchalter& s);
void Devis_FillFusszeileFS(report::Engine& ll, const DokDruckSchalter& s);

// The footer of letterhead n (section "Fusszeile" + (n + 200)): its y and whether it prints.
struct DokDruckFusszeilePos {
    int32_t y = 0;
    bool drucken = false;
};
DokDruckFusszeilePos Devis_FusszeileS1Pos(const DokDruckSchalter& s);
DokDruckFusszeilePos Devis_FusszeileFSPos(const DokDruckSchalter& s);

// The footer's rich text: row n + 200 of the letterhead table, as a complete RTF document
// (the RTF of an empty text when there is no row or the database cannot be read).
std::string DokDruckFusszeileRtf(int briefkopfNr);

// The letterhead of the first page: section "Briefkopf" + nummer (101 to 110) says whether it
// prints and where; its rich text is row [Briefkopf] "Lastdruck" (0 read as 1) + 100 of the
// letterhead table.
void Listen_FillBriefkopf(report::Engine& ll, int nummer);
