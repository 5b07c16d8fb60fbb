#pragma once
// The name and folder of a document's export file, and the copies of a print job.
#include <ctime>
#include <string>

#include "printing/DokDruckStatus.h"

namespace report {
class Engine;
}

// What the export name is made of: the export settings and the open document's names.
struct ExportNamensDaten {
    std::string pfad;              // [Export] Pfad; empty or "0": the temporary folder
    std::string tempOrdner;        // the user's temporary folder (Windows form)
    bool unterordnerProjekt = false, unterordnerDokNr = false, unterordnerDokName = false;
    bool inklDokuNr = false, inklDokuKBez = false;
    std::string dokName;           // the document's name (BezDoku)
    std::string dokKurzname;       // its short name (KBezDoku)
    std::string projektOrdner;     // aKBezOrdner
    std::string dokNr;             // pEDoknr
    std::string dokTyp;            // pCBDokTyp
};

// The settings part of the name from [Export] and [Voreinst]; the document's names from the caller.
ExportNamensDaten ExportNamensEinstellungen();

// The full export path (Windows form) for the job mode, with the time stamp of `when`; creates the
// export folders on the way (a failure shows later, when the file is written). Without a mode the
// folder alone.
std::string ExportDateiName(const ExportNamensDaten& d, Druckmodus modus, const std::tm& when);

// Copies: [Kopien] Anzahl + 1 prints; with the special tray the printer makes them from one
// printed layout, else the layout prints them.
struct KopienWerte {
    int iAnzCopies = 1;     // the layout's variable
    int printOption0 = 1;   // the copies the printer makes
};
KopienWerte Kopien(int anzahl, bool sonderSchacht);
// Declares "iAnzCopies" and sets the copies option from [Kopien].
void SetKopien(report::Engine& engine);
