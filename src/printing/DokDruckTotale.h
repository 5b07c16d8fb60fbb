#pragma once
// The totals cascade below the positions of the offer, order and invoice print: discount,
// surcharge and deduction blocks, VAT lines and the end total, as rows of the positions table.
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"

// Control codes of the totals lines (iSteuerung).
inline constexpr int kSteuerEndTotalInkl = 7, kSteuerMwstInfoTitel = 8, kSteuerMwstInfo = 9, kSteuerTitel = 11,
                     kSteuerZeile = 12, kSteuerLetzte = 13, kSteuerAbschluss = 14, kSteuerEndTotal = 15,
                     kSteuerNurMenge = 999;

// Prints the declared row: again on a new page while the page is full.
void DokDruckZeileDrucken(report::Engine& ll);

// Declares one totals line and adds its rounded amount to the running total (prints nothing).
void Devis_DefineAbzugZeile(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                            const std::string& AbzTxt, const std::string& AbzRabauf, const std::string& AbzWert1,
                            const std::string& AbzWert2, const std::string& AbzTotal, double dTotZeile,
                            int iSteuerung, int iSpalttxt);

// Rows of a conditions block with an amount ("TK": the cost-type rows); 0 for another key.
int Devis_BlockZeilen(const kondi::TextRaster& kond, const std::string& key);
// "TT1", "TT2", "TT3": VAT class A, B or C has a basis.
bool Devis_MwstKlasseBenutzt(const kondi::TextRaster& kond, const std::string& key);

// Prices exclusive of VAT: the VAT lines of the classes in use and the end-total line.
void Devis_PrintMwstZeilen(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                           int iSpalttxt);
// One VAT line per class in `klassen` (1 A + 2 B + 4 C).
void Devis_PrintMwstUebersicht(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                               DokDruckLauf& lauf, const std::string& caption, int klassen);
// Prices inclusive of VAT: the end-total line and the VAT information; nothing otherwise.
void Devis_PrintEndTotal(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf);
void Devis_PrintMwstInkl(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                         const std::string& letter, int count);

// One row of a discount, surcharge or deduction block (kind 1 cost types, 2 discounts, 5
// deductions after VAT, 6 surcharges). 99: skipped, nothing declared; 0: the last declared line
// waits for the caller to print it.
int Devis_PrintRabatte(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, DokDruckLauf& lauf,
                       bool headingDone, int blockRowCount, int rowsLeft, int row, int iSpalttxt, int kind);
