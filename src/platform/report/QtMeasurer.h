#pragma once
// Measures texts with the fonts the PDF embeds, unhinted at 1200 dpi, so that the line breaks of
// the layout match what the painter draws on every device.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/report/core/TextLayout.h"

namespace report {

QFont qtFont(const Font& f);
// A picture file's bytes decoded (PNG, JPEG, BMP); null when they are none.
QImage decodePicture(std::string_view file);

class QtMeasurer : public Measurer {
public:
    QtMeasurer();
    double width(std::string_view text, const Font& f) override;
    double ascent(const Font& f) override;
    double height(const Font& f) override;
    bool pictureSize(std::string_view file, int& widthPx, int& heightPx) override;

private:
    // Found by the piece as it stands, without a string made for each look-up.
    struct PieceHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        std::unique_ptr<QFontMetricsF> metrics;
        std::unordered_map<std::string, double, PieceHash, std::equal_to<>> widths;
    };
    Entry& entry(const Font& f);
    QImage device_;
    std::unordered_map<std::string, Entry> fonts_;
    Font lastFont_;
    Entry* last_ = nullptr;
};

}  // namespace report
