#pragma once
// The short description of a queued PDF file shown in the panel's log box.
#include <string>
#include <vector>

struct SummaryPiece {
    std::string text;
    bool bold = false;
    bool underline = false;
    bool darkBlue = false;  // RGB(0, 0, 192), else black
};

struct PdfSummary {
    std::vector<SummaryPiece> pieces;
    bool opened = false;  // false: "Not a valid pdf file!" follows the first five pieces
    int pageCount = 0;
};

std::string VersionSuffix(const std::string& versionText);
// "%.0f x %.0f" of the page size in points times 4/3.
std::string PixelSizeText(double widthPt, double heightPt);

PdfSummary BuildPdfSummary(const std::string& path);
