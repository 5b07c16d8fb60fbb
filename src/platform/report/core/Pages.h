#pragma once
// The laid-out pages of a job: what every output (PDF, printer, preview, RTF, XLSX) draws.
// Positions in mm from the page's top left; a text item is one run on one line, at its baseline.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/report/core/Layout.h"

namespace report {

struct DrawItem {
    enum class Kind { Text, Line, Rect, Picture, Qr, Ean13, Ean8 };
    Kind kind = Kind::Text;
    double x = 0, y = 0, w = 0, h = 0;   // Text: x, baseline y, w = advance; Line: x,y to w,h
    std::string text;                    // Text: the run; Picture: the file; barcodes: the payload
    Font font;
    unsigned color = 0;
    double angle = 0;                    // degrees, counter-clockwise, about (x, y)
    double lineWidth = 0.2;
    double fill = -1;
    std::string data;                    // Picture: the file's bytes when it is embedded (text empty)
    bool operator==(const DrawItem&) const = default;
};

struct Page {
    double width = 210, height = 297;
    std::vector<DrawItem> items;
    bool operator==(const Page&) const = default;
};

struct PageSet {
    std::vector<Page> pages;
    bool operator==(const PageSet&) const = default;
};

// Preview files: our own text format of a page set. Reading a broken file gives false and a message.
bool writePreview(const std::filesystem::path& file, const PageSet& pages, std::string& error);
bool readPreview(const std::filesystem::path& file, PageSet& out, std::string& error);
bool readPreviewText(std::string_view text, PageSet& out, std::string& error);
// Appends the pages of `second` to the preview file `first`; false when either cannot be read
// or the result cannot be written (then `first` is unchanged).
bool appendPreview(const std::filesystem::path& first, const std::filesystem::path& second, std::string& error);
// The preview file of a project: the project's name with ".ll" in place of ".lst", beside it.
std::filesystem::path previewFileOf(const std::filesystem::path& project);
// Deletes the preview file of the project `projectFile` (a file name) in `folder`.
void deletePreviewFiles(const std::string& projectFile, const std::filesystem::path& folder);

}  // namespace report
