#pragma once
// Breaking texts and rich texts into lines of a width, with a measurer for the fonts (the Qt
// library measures with the fonts the PDF embeds; ApproxMeasurer serves where no fonts are).
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/core/Layout.h"

namespace report {

class Measurer {
public:
    virtual ~Measurer() = default;
    virtual double width(std::string_view text, const Font& f) = 0;   // mm
    virtual double ascent(const Font& f) = 0;                         // mm
    virtual double height(const Font& f) = 0;                         // line height, mm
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
};

struct TextLine {
    double height = 0, ascent = 0, width = 0;
    std::vector<Run> runs;
};

// The layout's names for fonts mapped to the fonts on this system ("Arial" -> "Liberation Sans").
std::string mapFamily(std::string_view family);

std::vector<TextLine> layoutText(std::string_view text, const Font& font, unsigned color, double width,
                                 Align align, Measurer& m, double extraSpacing = 0);
std::vector<TextLine> layoutRtf(std::string_view rtf, const Font& base, double width, Measurer& m,
                                double extraSpacing = 0);

}  // namespace report
