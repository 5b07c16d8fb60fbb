#include "programs/pdf_to_text/PdfSummary.h"

#include <cstdio>

#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CPathInfo.h"

std::string VersionSuffix(const std::string& v) {
    static const char* const kSuffix[][2] = {
        {"1.0", " (Acrobat 1.x) "}, {"1.1", " (Acrobat 2.x) "}, {"1.2", " (Acrobat 3.x) "},
        {"1.3", " (Acrobat 4.x) "}, {"1.4", " (Acrobat 5.x) "}, {"1.5", " (Acrobat 6.x) "},
        {"1.6", " (Acrobat 7.x) "}};
    for (const auto& s : kSuffix)
        if (v == s[0]) return s[1];
    return " (Unknown Acrobat Version) ";
}

std::string PixelSizeText(double widthPt, double heightPt) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%.0f x %.0f", widthPt * 1.3333333333333333, heightPt * 1.3333333333333333);
    return buf;
}

PdfSummary BuildPdfSummary(const std::string& path) {
    PdfSummary s;
    const CPathInfo info(path);
    std::uint64_t size = 0;
    info.FileSize(size);
    std::tm created{};
    const bool haveTime = info.FileTime(created, 0);

    s.pieces.push_back({info.LongPath() + "\n", true, false, true});
    s.pieces.push_back({"Summary:\n", true, true, false});
    s.pieces.push_back({"\tFile Size: " + GroupThousands(size / 1024) + " KB (" + GroupThousands(size) + " Bytes)\n"});
    s.pieces.push_back({"\tCreation Time: " + (haveTime ? FormatFileTime(created) : std::string()) + "\n"});
    s.pieces.push_back({"PDF Description:\n", true, true, false});

    const auto doc = pdf::Document::open(os::toHostPath(path));
    if (!doc) return s;
    s.opened = true;
    s.pageCount = doc->pageCount();

    const std::string version = os::numberText(doc->majorVersion() + doc->minorVersion() / 10.0, 'f', 1);

    s.pieces.push_back({"\tPDF Version: " + version + VersionSuffix(version) + "\n" + "\tPage Size: " +
                        PixelSizeText(doc->pageMediaWidth(1), doc->pageMediaHeight(1)) + " Pixel\n" +
                        "\tNumber of Pages: " + std::to_string(s.pageCount) + "\n"});
    s.pieces.push_back({"PDF Security:\n", true, true, false});
    const pdf::Permissions p = doc->permissions();
    auto line = [](const char* what, bool allowed) {
        return std::string("\t") + what + (allowed ? "Allowed" : "Not Allowed");
    };
    s.pieces.push_back({line("Printing: ", p.print) + "\n" + line("Document Assembly: ", p.change) + "\n" +
                        line("Content Copying or Extraction: ", p.copy) + "\n" + line("Commenting: ", p.addNotes)});
    return s;
}
