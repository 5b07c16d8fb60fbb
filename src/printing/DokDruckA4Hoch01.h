#pragma once
// The later blocks of the A4 page print data of the time-and-material invoice: the totals block
// below the work reports, the VAT explanation table and the cost-type discount markers.
// The object only carries what every block works on (the engine, the print switches and the
// document's grids); it keeps no state between calls.
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"

class LLA4Hoch01 {
public:
    LLA4Hoch01(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t) : ll_(ll), s_(s), t_(t) {}

    // One block of the totals ("TK", "TA", "TM", "TL", "TT", "TN" or "TITxt"); count is the
    // number of rows the caller expects it to print, last 1 for the block closing the totals.
    void PrintTotale(const std::string& block, int count, int last);
    // The fields of the VAT explanation table with sample values.
    void DefineMwstInkl();
    // The markers of the cost types whose discount row has an amount (at most 49 characters).
    std::string KERabattKennung();
    // "TK0" .. "TK9": 1 when that cost type's discount row has an amount.
    int KERabattWert(const std::string& key);

private:
    void mwstErklaerung();
    std::string text(const std::string& key) const;

    report::Engine& ll_;
    const DokDruckSchalter& s_;
    const DokDruckTabelle& t_;
};
