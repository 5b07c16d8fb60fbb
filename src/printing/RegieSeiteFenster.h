#pragma once
// The page blocks of the time-and-material invoice connected to the open document's window and
// the print dialog: what they read of the document, and the print's two phases.
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "printing/RegieSeite.h"

// The document's header, address panels and pre-text as the page blocks read them; the
// switches come from the current print job (DruckDatenJobAktuell).
RegieSeitenDaten RegieSeitenDatenAusFenster(bool adressTitel, int briefkopfNr, bool rapportFormat2,
                                           const std::vector<std::string>& rapporte);

// The declare phase of the page blocks (designer, printer set-up and print).
void RegieSeiteDeklarieren(report::Engine& ll, const RegieSeitenDaten& d);
// The fill phase; the multi-line texts end their lines with a line feed, as the page engine breaks them.
void RegieSeiteFuellen(report::Engine& ll, const RegieSeitenDaten& d);
