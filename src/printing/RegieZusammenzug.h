#pragma once
// The job of the time-and-material summary (layout RegZusammenzug01.lst): the list page frame,
// the job's options and medium, the rows of the work-report summary of the open document, the
// table's end.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckStatus.h"

struct RegieZusammenzugJob {
    std::filesystem::path projekt, listenOrdner;
    Druckmodus modus = Druckmodus::Drucken;
    std::function<void(report::Engine&)> kopien;      // copies and tray of the dialog
    int zoom = 100;
    std::function<void(report::Engine&)> listenSeite;  // the list page frame
    std::vector<std::string> rapporte;                 // the reports summed, one text per report
    int kostenMaske = 1023;                            // bit n set: cost type n summed
};

// Runs the job up to LlPrintEnd; gives the medium ("PRV", "RTF", "XLS"), empty when the start was refused.
std::string RegieZusammenzugDrucken(report::Engine& ll, const RegieZusammenzugJob& job);
