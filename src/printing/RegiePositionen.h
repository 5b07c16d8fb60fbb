#pragma once
// The rows of the time-and-material invoice: the positions of one work report read from the
// document's working database, one total row per report, or the merged list of all reports;
// the sample row of the designer and the progress box.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"
#include "printing/DokDruckSchalter.h"

// Values of the running time-and-material print.
struct RegieLauf {
    bool nurTotal = false;                      // report format "totals per report"
    int kostenMaske = 1023;                     // chosen cost types
    bool posSortierung = true;                  // rows by position number, else as stored
    std::string keRabKennungen;                 // markers of the cost types with a discount
    std::string mengenFormat = "##,###,##0.00"; // quantity picture
    bool runden = false;                        // rounding box: steps of 0.05
    double rapSumme = 0;                        // sum of the current report's counted rows
    // Tells the user of a row with an empty text and an amount (the print goes on).
    std::function<void(const std::string&)> meldung;
};

// One row of the merged list (the print run builds them from every report).
struct RegieListenZeile {
    std::string posNr, rtf, spTxt, eh, menge, preis, total, faktor, keTyp;
    bool netto = false;
};

class RegiePositionen {
public:
    RegiePositionen(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t, RegieLauf& lauf)
        : ll_(ll), s_(s), t_(t), lauf_(lauf) {}

    // Mode 1: the rows of report `report`; mode 4: its total row; both false when the report has
    // no row. Mode 2 prints `liste`. Other modes only declare the column set-up.
    bool PrintPositionen(db::Connection& dok, int mode, int report, const std::vector<RegieListenZeile>& liste = {});
    void DefinePosition(int mode);
    // Shows text and index / count percent; gives the percentage.
    static int SetBoxText(report::Engine& ll, int index, int count, const std::string& text);

private:
    void spalten();
    void zeile(const std::vector<std::pair<std::string, std::string>>& felder, double total);
    int drucken(bool einmal);
    std::string text(const std::string& key) const;

    report::Engine& ll_;
    const DokDruckSchalter& s_;
    const DokDruckTabelle& t_;
    RegieLauf& lauf_;
};

// The report number as the total row prints it: RapportNummerText ("000'042").
std::string RegieRapNrText(int report);

// The merged list of the chosen reports: equal positions (number, text, factor, unit, price,
// price column) added up, sorted by position number as text ("1" < "1." < "1.10"), with cost-type
// title rows when [Regie] KETitelRap is on.
std::vector<RegieListenZeile> RegieListeSammeln(db::Connection& dok, const std::vector<std::string>& rapporte,
                                                const DokDruckSchalter& s, const DokDruckTabelle& t,
                                                RegieLauf& lauf);
