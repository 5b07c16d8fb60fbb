#pragma once
// PDF export: PDF/A-1b with embedded fonts from Qt's writer, or PDF/A-3b with attached files
// (the e-invoice XML among them) finished with qpdf.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/core/Pages.h"

namespace report {

struct PdfAttachment {
    std::filesystem::path file;
    std::string description;
    bool invoice = false;   // the e-invoice XML: embedded as "factur-x.xml", AFRelationship Alternative, the invoice schema
};

struct PdfOptions {
    std::string title;
    int pdfaMode = 1;       // 1: PDF/A-1b; 3: PDF/A-3b with the attachments
    std::vector<PdfAttachment> attachments;
};

// Writes the file through a temporary beside it: a failure leaves no half file.
bool writePdf(const PageSet& pages, const std::filesystem::path& file, const PdfOptions& options, std::string& error);
// Adds the attachments, the associated-file entries and PDF/A-3 metadata to a PDF/A-1b file.
bool finishPdfA3(const std::filesystem::path& in, const std::filesystem::path& out, const PdfOptions& options,
                 std::string& error);

}  // namespace report
