#pragma once
// The notification handler of the offer, order and invoice print: places of drawn objects as
// variables for later objects, the payment slip on a new page, the carry-over sum and the PDF
// export options chosen in the preview.
#include <functional>
#include <string>

#include "platform/report/core/Engine.h"

// One per print job; registered as the engine's callback by the print run.
class Devis_DefineExport {
public:
    // writeInvoice: writes the e-invoice XML of the current document and gives its path (empty
    // when it wrote none); exportName: builds the export file name and its folders.
    Devis_DefineExport(report::Engine& ll, std::function<std::string()> writeInvoice,
                       std::function<std::string()> exportName)
        : ll_(ll), writeInvoice_(std::move(writeInvoice)), exportName_(std::move(exportName)) {}

    int operator()(const report::Notification& n);

private:
    void objekt(const report::Notification& n);
    void tabellenFeld(const report::Notification& n);
    void vorschauKnopf(int button);

    report::Engine& ll_;
    std::function<std::string()> writeInvoice_, exportName_;
    bool uebertragMarke_ = false;  // a footer line's first cell read "xyz"
};
