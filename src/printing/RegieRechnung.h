#pragma once
// The body of the time-and-material invoice job: the declarations of the report heads, rows,
// carry-over line and deduction lines, then per chosen work report its head, rows and total line,
// and the totals cascade of the document's conditions.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/report/core/Engine.h"
#include "printing/RegiePositionen.h"

struct RegieRechnungWerte {
    std::vector<std::string> rapporte;  // chosen report numbers, in list order
    int format = 0;                     // 0 heads and rows, 1 merged list, 2 totals per report
    bool mwstInklusive = false;         // pRGMWSt on index 1
    bool rapportText = false;           // reports with their description
    bool abzUnterstrichen = false;
    std::function<void()> keineZeilen;  // a report without rows (the run goes on)
    std::vector<RegieListenZeile> liste;  // format 1
    std::string dokTyp;                 // the document type as the header shows it
};

// Head text of a report: "RapNr: 42  Periode: ..."; for a document type with DT_PO 2 the other
// wording (T_2339) with the number alone.
std::string RegieRapKopfText(const DokDruckSchalter& s, int report, const std::string& periode, int dtPo = 0);
// DT_PO of the document type with this designation; 0 when there is none.
int RegieDokTypPO(const std::string& dokTyp);
// Rows of a conditions block ("TK", "TA", "TM", "TL", "TT", "TN") to print; 0 for another text.
int RegieAnzahlAbzugZeilen(const kondi::TextRaster& kond, const std::string& block);

// Declare phase: fields with samples (mode 2 of the heads for the merged list).
void RegieRechnungDeklarieren(report::Engine& ll, const DokDruckSchalter& s, const DokDruckTabelle& t,
                              RegieLauf& lauf, const RegieRechnungWerte& w);
// After the job's first page: the reports and the totals, up to LlPrintFieldsEnd.
void RegieRechnungDrucken(report::Engine& ll, db::Connection& dok, const DokDruckSchalter& s, const DokDruckTabelle& t,
                          RegieLauf& lauf, const RegieRechnungWerte& w);

// The declaration driver of the designer and the printer set-up: mode 1 every block of the
// invoice with its samples (the heads in their first form whatever the format), mode 2 the list
// page frame of the summary, any other mode nothing. seite: the page blocks (frame, addresses,
// title); listenSeite: the summary's page frame.
void RegieDefineAll(report::Engine& ll, int mode, const DokDruckSchalter& s, const DokDruckTabelle& t,
                    RegieRechnungWerte w, const std::function<void(report::Engine&)>& seite,
                    const std::function<void(report::Engine&)>& listenSeite);

// The carry-over line with the print's caption (user's language key, else "T_2168" in the print
// language), the currency and the page switches of the settings.
void RegieFillUebertrag(report::Engine& ll, const DokDruckSchalter& s);

// The closing text under the totals: the payment terms (when printed) and the document's own
// closing text, which a quantities-only invoice leaves out with its prices. Without either
// nothing is printed and the table keeps its distance to the page's end.
void RegieFillSchlusstext(report::Engine& ll, bool zahlKondDrucken, const std::string& schlusstextRtf,
                          bool schlusstextDa, bool nurMenge);
