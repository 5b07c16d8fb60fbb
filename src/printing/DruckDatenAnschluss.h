#pragma once
// Where the document print reaches the print data of the documents (declarations and fills of
// the variables and fields), of the lists' letterhead, of the payment slip and of the e-invoice.
// Those routines live in their own units; the program start fills this record with them. Every
// entry may be empty: the print then goes on without that block.
#include <functional>
#include <string>

#include "platform/report/core/Engine.h"

// The e-invoice of a print: whether the document is an invoice that carries one (e-invoicing on),
// the file written, and when it is meant but could not be written, the file it was to be and why.
struct DruckZugferd {
    bool gemeint = false;
    std::string pfad;      // the written file; empty when none was written
    std::string ziel;      // the file it was to be
    std::string fehler;    // why it could not be written (for the log)
    bool fehlt() const { return gemeint && pfad.empty(); }
};

struct DruckDatenAnschluss {
    using Block = std::function<void(report::Engine&)>;

    // Declarations of a document job, in the order the print declares them.
    Block Devis_Wasserzeichen;
    Block Listen_DefineDocumentFrame;
    Block Devis_DefineVariablen;
    Block Devis_DefinePositionen;
    Block LLA4Ez_Define;
    Block Devis_DefineSeite;

    // Fills of the document head.
    Block Devis_FillSeitenText, Devis_FillLogoS1, Devis_FillLogoS2;
    std::function<void(report::Engine&, int letterhead)> Listen_FillBriefkopf;   // 101 to 110
    Block Devis_FillAdressen, Devis_FillMwst, Devis_FillOrtDatum, Devis_FillTitel;
    std::function<int(report::Engine&)> Devis_FillTitelErg;                       // "iVortxtS1AnzZei"
    Block Devis_FillFusszeileS1, Devis_FillFussLogo, Devis_FillFusszeileFS;
    // Payment slip: bank index, bank text, address slot, currency, ESR plus.
    std::function<void(report::Engine&, int bank, const std::string& bankText, int slot,
                       const std::string& currency, bool esrPlus)>
        LLA4Ez_Fill;

    // Position rows: the last printable row, one row's fill (0 print, 1 page break, 99 skip),
    // the discount row of a position.
    std::function<int()> Devis_LetztePosition;
    std::function<int(report::Engine&, int row)> Devis_FillPosition;
    std::function<void(report::Engine&, int row)> Devis_FillRabattPosition;

    // Totals blocks.
    std::function<int(const std::string& block)> Devis_BlockZeilen;
    std::function<int(const std::string& block)> Devis_AnzahlKERabatt;
    // (first-row mark, count, rows remaining, row, iSpalttxt, kind) -> 99 when not printed.
    std::function<int(report::Engine&, int first, int count, int remaining, int row, int spalttxt, int kind)>
        Devis_PrintRabatte;
    std::function<void(report::Engine&, int, int, int, int, int)> Devis_PrintMwstZeilen;
    Block Devis_PrintEndTotal;

    // The notification callback of document prints, registered for the run.
    std::function<report::Callback(report::Engine&)> Devis_DefineExport;

    // Writes the e-invoice XML of the open document and sets the PDF parameters with it.
    std::function<DruckZugferd()> WriteZugferdInvoice;
};

DruckDatenAnschluss& DruckDaten();
