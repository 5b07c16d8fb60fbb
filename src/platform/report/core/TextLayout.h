#pragma once
// Breaking texts and rich texts into lines of a width, with a measurer for the fonts (the Qt
// library measures with the fonts the PDF embeds; ApproxMeasurer serves where no fonts are).
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/core/Layout.h"
#include "platform/richtext/Document.h"

namespace report {

class Measurer {
public:
    virtual ~Measurer() = default;
    virtual double width(std::string_view text, const Font& f) = 0;   // mm
    virtual double ascent(const Font& f) = 0;                         // mm
    virtual double height(const Font& f) = 0;                         // line height, mm
    // The pixel size of a picture file (PNG, JPEG, BMP); false when it cannot be read. The
    // base reads the file's header only; a measurer that can decode checks the whole picture.
    virtual bool pictureSize(std::string_view file, int& widthPx, int& heightPx);
};

// Average glyph widths of a sans font; for readers and tests that lay out without fonts.
class ApproxMeasurer : public Measurer {
public:
    double width(std::string_view text, const Font& f) override;
    double ascent(const Font& f) override;
    double height(const Font& f) override;
};

struct Run {
    std::string text;
    Font font;
    unsigned color = 0;
    double x = 0;       // from the line's left edge
    double width = 0;
    double rise = 0;    // baseline shift, mm, up (superscript) or down (negative, subscript)
    std::string picture;  // a picture in the text: its file bytes (PNG, JPEG, BMP); the run's
                          // text is empty and the picture fills width x the line's height
};

struct TextLine {
    double height = 0, ascent = 0, width = 0;
    std::vector<Run> runs;
};

// The layout's names for fonts mapped to the fonts on this system ("Arial" -> "Liberation Sans").
std::string mapFamily(std::string_view family);

// The picture of a rich text as the bytes of a file a decoder reads: a bitmap without its file
// header gets one; empty when the data is no bitmap.
std::string pictureFile(const richtext::Picture& p);

std::vector<TextLine> layoutText(std::string_view text, const Font& font, unsigned color, double width,
                                 Align align, Measurer& m, double extraSpacing = 0);
std::vector<TextLine> layoutRtf(std::string_view rtf, const Font& base, double width, Measurer& m,
                                double extraSpacing = 0);

}  // namespace report
