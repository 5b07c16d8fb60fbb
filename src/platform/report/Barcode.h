#pragma once
// QR and EAN symbols through zint, as rectangles in the symbol's own units.
#include <string>
#include <vector>

#include "platform/report/core/Pages.h"

namespace report {

struct BarcodeShape {
    struct Bar { double x, y, w, h; };
    struct Label { double x, y, size; int align; std::string text; };   // align: 0 centre, 1 left, 2 right
    double width = 0, height = 0;
    std::vector<Bar> bars;
    std::vector<Label> labels;
};

// False with zint's message for a payload the symbology refuses (an EAN with letters, ...).
// QR: error correction M, UTF-8 with ECI 26, the payload verbatim (line feeds kept); version 14
// to 20 when the payload fits, so that nothing but data lies in the symbol's middle.
// EAN-13: 12 digits (zint adds the check digit) or 13 with it; EAN-8: 7 or 8.
bool makeBarcode(DrawItem::Kind kind, const std::string& payload, BarcodeShape& out, std::string& error);

}  // namespace report
