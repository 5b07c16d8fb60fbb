#pragma once
// The measurement protocol print ("Gesamtausmass-Protokoll", layout Listen\Ausmass.lst): the
// declarations with sample values, the page and header variables, and the run over the marked
// positions and their measurement lines. Plain C++ on the report engine.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "reports/AusmassDaten.h"

namespace ausmass {

// One row of the print dialog's position grid.
struct ProtokollZeile {
    std::string posNr, text, key, preis, meh, menge;
    bool markiert = true;
};

struct ProtokollJob {
    std::vector<ProtokollZeile> zeilen;
    bool totalFr = false, delta = false, datum = false;
    std::string waehrung = "Fr";
    std::string printDatum;
    Filter filter;
    std::vector<std::string> lagenGewaehlt;  // selected locations after the "all" entry (the header)
    bool runden = false;                     // the document's 0.05 rounding
    std::string baustelle, objekt, objektErg;
    int adrSprache = 0;                      // the language of the column titles
    // The address blocks of the document's debtor, "Geht an" and sender panels, lines apart.
    std::string adrBauherr, adrBauleitung, adrUnternehmer;
};

// The address blocks as variables: each one not empty replaces its sample and shows its title.
void AusmassProtokoll_FillAddresses(report::Engine& e, const ProtokollJob& job);

void AusmassProtokoll_DefineHeader(report::Engine& e);
// What the layout designer is given: every name with its sample, the lists folder's printers.
void AusmassProtokoll_Design(report::Engine& e);
void AusmassProtokoll_DefineColumns(report::Engine& e, int adrSprache = 0);
void AusmassProtokoll_FillPage(report::Engine& e);
void AusmassProtokoll_FillHeader(report::Engine& e, const ProtokollJob& job);

// The print: declarations, the job on the layout, the position loop, the closing rows. The medium
// ("PRV", "PDF") and the export file go to the job when given. Returns the engine's result of the
// end of the job (0), or its error code.
int PrintProtokoll(report::Engine& e, const std::filesystem::path& layout, const Doc& doc, const ProtokollJob& job,
                   const std::string& medium = "PRV", const std::filesystem::path& exportFile = {});

// The list of positions without measurement lines in the chosen filters, as the print dialog's
// panel shows it (layout Listen\AusmassOhne.lst): a row per position and the total amount.
struct OhneAusmassZeile {
    std::string posNr, text, meh, menge, preis;
};
struct OhneAusmassListe {
    std::vector<OhneAusmassZeile> zeilen;
    std::string total;  // the panel's total text: currency and amount
    std::string objekt, printDatum;
};
void OhneAusmass_Define(report::Engine& e);
int PrintOhneAusmass(report::Engine& e, const std::filesystem::path& layout, const OhneAusmassListe& liste,
                     const std::string& medium = "PRV", const std::filesystem::path& exportFile = {});

// A number as the protocol writes it: grouped by the program's separator, the given decimals.
std::string FormatAmount(double v, int decimals);

}  // namespace ausmass
