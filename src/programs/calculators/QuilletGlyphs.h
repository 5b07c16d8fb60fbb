#pragma once
// The display glyphs of a view, rendered once per window set: 23 cells side by side in the Digits
// colour on the Background colour, from the view's glyph bitmap or its font.
#include <QColor>
#include <QImage>

#include "programs/calculators/QuilletLayout.h"

namespace quillet {

inline constexpr char kGlyphOrder[] = " 1234567890ABCDEF.-+ei,";

// `g` receives the glyph cell.
QImage renderGlyphStrip(const ViewProfile& view, const QColor& digits, const QColor& background, GlyphSize& g);

}  // namespace quillet
