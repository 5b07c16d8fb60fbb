#pragma once
// Printing through CUPS (Qt PrintSupport) and the printer chosen for a project, kept in a small
// file beside the project's printer defaults.
#include <filesystem>
#include <string>

#include "platform/report/core/Pages.h"

class QPrinter;

namespace report {

struct PrinterSettings {
    std::string printer;    // empty: the system's default printer
    std::string copyTray;   // the InputSlot the copies come from; empty: the same tray
};

// "<folder>/<project name>.printer"; the folder is the printer-defaults folder, else the project's.
std::filesystem::path printerFileOf(const std::filesystem::path& defaultsDir, const std::filesystem::path& project);
PrinterSettings readPrinterSettings(const std::filesystem::path& file);
bool writePrinterSettings(const std::filesystem::path& file, const PrinterSettings& s, std::string& error);

// The input slots CUPS offers for a printer ("Tray1", "Manual", ...); empty when none or unknown.
std::vector<std::string> inputSlots(const std::string& printer);

// Prints the pages on `printer` (set up by the caller, or by printPages below): the first print
// from the normal tray, further copies from `copyTray` when one is given.
bool printOn(QPrinter& printer, const PageSet& pages, int copies, const std::string& copyTray, std::string& error);
bool printPages(const PageSet& pages, const PrinterSettings& s, int copies, const std::string& jobName, std::string& error);

}  // namespace report
