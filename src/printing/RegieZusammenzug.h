#pragma once
// The job of the time-and-material summary (layout RegZusammenzug01.lst): the list page frame,
// the job's options and medium, the rows of the work-report summary, the table's end. The rows
// come from the work-report summary, which registers its printer here at program start.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckStatus.h"

using RegieZusammenzugZeilen = std::function<void(report::Engine&)>;
// Set by the work-report summary; empty until then (the summary then lists no rows).
RegieZusammenzugZeilen& RegieZusammenzugZeilenAnschluss();

struct RegieZusammenzugJob {
    std::filesystem::path projekt, listenOrdner;
    Druckmodus modus = Druckmodus::Drucken;
    std::function<void(report::Engine&)> kopien;      // copies and tray of the dialog
    int zoom = 100;
    std::function<void(report::Engine&)> listenSeite;  // the list page frame
};

// Runs the job up to LlPrintEnd; gives the medium ("PRV", "RTF", "XLS"), empty when the start was refused.
std::string RegieZusammenzugDrucken(report::Engine& ll, const RegieZusammenzugJob& job);
