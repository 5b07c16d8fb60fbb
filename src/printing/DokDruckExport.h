#pragma once
// The notification handler of the offer, order and invoice print: places of drawn objects as
// variables for later objects, the payment slip on a new page, the carry-over sum and the PDF
// export options chosen in the preview.
#include <functional>
#include <string>

#include "platform/report/core/Engine.h"
#include "printing/DruckDatenAnschluss.h"

// The notice that the e-invoice of an invoice cannot be written, so that its PDF is not exported.
inline constexpr const char* kTextZugferdFehlt = "T_ZR11";

// The preview's PDF export of a document print (button code 116): the medium PDF, and the e-invoice
// that writeInvoice writes for the current document attached as PDF/A-3 (none: PDF/A-1). An invoice
// whose e-invoice is meant but cannot be written is not exported without it: the user is told why
// and the answer is 1, which stops the export (paper prints carry none and go on).
int ZugferdZumExport(report::Engine& ll, const std::function<DruckZugferd()>& writeInvoice,
                     const std::function<std::string()>& exportName);

// One per print job; registered as the engine's callback by the print run.
class Devis_DefineExport {
public:
    // writeInvoice: writes the e-invoice XML of the current document; exportName: builds the export
    // file name and its folders.
    Devis_DefineExport(report::Engine& ll, std::function<DruckZugferd()> writeInvoice,
                       std::function<std::string()> exportName)
        : ll_(ll), writeInvoice_(std::move(writeInvoice)), exportName_(std::move(exportName)) {}

    int operator()(const report::Notification& n);

private:
    void objekt(const report::Notification& n);
    void tabellenFeld(const report::Notification& n);
    int vorschauKnopf(int button);

    report::Engine& ll_;
    std::function<DruckZugferd()> writeInvoice_;
    std::function<std::string()> exportName_;
    bool uebertragMarke_ = false;  // a footer line's first cell read "xyz"
};
