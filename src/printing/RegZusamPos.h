#pragma once
// The rows of the Regie summary (layout RegZusammenzug01.lst): a cross table of quantities, one
// row per work report and one column per position number and price column, printed in blocks of
// five columns, each block with its group header and footer.
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/report/core/Engine.h"
#include "printing/DokDruckLauf.h"

class RegZusamPos {
public:
    // Prints into the running job, whose first page is printed; leaves the table open.
    void PrintRegieSummary(report::Engine& ll, db::Connection& dok, const std::vector<std::string>& reportNumberList,
                           int kostenartenMaske, bool posSortierung, const DokDruckTabelle& t);
    static void PrintRow(report::Engine& ll);
    static void SetGroupHeaderColumn(report::Engine& ll, int column, const std::string& text);

    // One kept position: number, price column number and text, report, unit, quantity, text.
    struct Zeile {
        std::string posNr, spNr, spTxt, rapNr, meh, menge, text;
    };
    // The working list after sorting, filtering and merging.
    static std::vector<Zeile> Bereinigen(std::vector<Zeile> liste);
};
