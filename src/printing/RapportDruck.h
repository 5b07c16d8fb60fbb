#pragma once
// The work-report list print (layout Rapport1.lst): the page, title-block and table declarations,
// the fills of one report's page and head, and the printer of its positions. The work-report
// print dialog runs the job around them, one project restart per report.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DokDruckAdressen.h"

// The run state of a work-report print, shared by the dialog's run and the print blocks; it keeps
// its values from one print to the next.
struct RapportDruckStatus {
    bool Leerrapport = false;      // the blank form: dotted lines for handwriting
    int RapportSeitenNr = 1;       // the report's page, 1 when a report starts
    double RapportLaufsumme = 0;   // the sum of the report's printed rows
    int KleinschriftDruck = 0;     // 1: texts in lower case
    int DruckSprache = 0;          // print language: 0 German, 1 French, 2 Italian
    std::string DruckWaehrung;     // currency text of the total column
    std::string ProjektName;       // the project label, for the signature blocks
};
RapportDruckStatus& RapportDruckLauf();

// What the blocks read of the open document and its window.
struct RapportDokument {
    std::string ordner, alias;     // the document's folder and alias (working database)
    std::string absenderOrt;       // the sender's town
    std::string projektLabel;      // the window's project label
    std::string titelErg;          // the title supplement as plain text
    DokDruckAdressen adressen;     // the four panels
    bool runden = false;           // the document's rounding box: totals to steps of 0.05
    // Tells the user of a position with a total but no text (the print waits for it).
    std::function<void(const std::string&)> meldung;
};

void RapportDruck_DefinePage(report::Engine& ll);
void RapportDruck_DefineHeader(report::Engine& ll, int kind);
void RapportDruck_DefineFields(report::Engine& ll, int kind, const RapportDokument& d);
void RapportDruck_FillPage(report::Engine& ll, int kind);
// Fills the title block of one report and prints its first page head.
void RapportDruck_FillHeader(report::Engine& ll, int report, const std::string& periode, const RapportDokument& d);
// The rows of one report, with the cost-type titles and, for kind 2 and the blank form, the dotted rows.
void RapportDruck_PrintPositions(report::Engine& ll, int report, int kind, const RapportDokument& d);

// A work-report number in its grouped form: at least six digits, in threes split by the apostrophe
// that the setting [Regie] "ohneHochkomma" ("without apostrophe") names, whatever the regional
// thousands separator: the number is a name, never read as an amount (4 -> 000'004, 1234567 ->
// 1'234'567).
std::string RapportNummerText(std::int64_t n);

// The row of 66 dots that closes a signature block.
std::string RapportPunkte(int n);

// The two signature blocks of a report.
struct RapportUnterschriftDaten {
    std::string unterzeichner;  // the signer in the user's language; empty: the text of "T_1360"
    std::string ort, datum;     // the sender's town and the dialog's date
    std::string projektLabel, dokNr, referenz, kurzBezeichnung;
    bool leer = false;          // the blank form
};
struct RapportUnterschriften {
    std::string unternehmung, bauherrschaft;
};
// By [ListeRap] "Bauherrschaft links" and "Unternehmer 2.Zeile weg"; lower case with KleinschriftDruck 1.
RapportUnterschriften RapportUnterschriftenBauen(const RapportUnterschriftDaten& d);

// The notification routine of the work-report job: the printed places of the report head and
// of the title supplement.
int RapportLlCallback(report::Engine& ll, const report::Notification& n);
