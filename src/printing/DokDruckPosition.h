#pragma once
// The position rows of the offer, order and invoice print and the discount or surcharge line
// that follows a position with a discount factor of its own.
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"

// Results of the row fillers.
inline constexpr int kDokZeileDrucken = 0;     // print the row
inline constexpr int kDokZeileUmbruch = 1;     // print it, begin a new page, print it again
inline constexpr int kDokZeileWeglassen = 99;  // do not print the row

// Fills the table fields of positions-grid row `row`; writes corrected case codes back into the
// grid and keeps the row's amount and the running total in `lauf`.
int Devis_FillPosition(report::Engine& ll, int row, const DokDruckSchalter& s, DokDruckTabelle& t,
                       DokDruckLauf& lauf);

// The discount or surcharge line of row `row` (column 20 not 0).
int Devis_FillRabattPosition(report::Engine& ll, int row, const DokDruckSchalter& s, const DokDruckTabelle& t,
                             DokDruckLauf& lauf);

// One past the last row that prints something (trailing empty rows left out); the print run
// prints rows 1 to the result minus 1.
int Devis_LetztePosition(const posi::PosiRaster& posi);

// The rows of a conditions block ("TK", "TA", "TL", "TN") that carry an amount.
int Devis_AnzahlKERabatt(const kondi::TextRaster& kond, const std::string& block);
