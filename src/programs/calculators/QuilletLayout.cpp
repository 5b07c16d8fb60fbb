/*
 * Works out in plain integers where each part of the calculator window goes. A glyph cell and an
 * `ActiveView` go into `computeLayout`, and its `LayoutMetrics` feeds the box functions and
 * `gripAt`, so all of these must be given the same metrics to agree. Stored positions and start
 * values are corrected in the `Settings` object itself. `GripDrag` follows one corner drag and
 * turns it into a new size percentage and left edge.
 */
#include "programs/calculators/QuilletLayout.h"

#include <algorithm>
#include <cstdlib>

#include "programs/calculators/QuilletConfig.h"
#include "programs/calculators/QuilletEngine.h"

namespace quillet {

namespace {

// Cells of the shipped glyph bitmaps, "DIGITS1" first.
constexpr GlyphSize kBitmapCells[10] = {{15, 21}, {8, 10}, {10, 13}, {11, 15}, {12, 17},
                                        {13, 19}, {17, 24}, {9, 12}, {18, 26}, {19, 29}};

}  // namespace

// The digits are parsed by hand. The `n > 10` test inside the loop stops a long run of digits
// before it can overflow, and a leading zero is refused: "DIGITS10" gives the last cell,
// "DIGITS01" and "DIGITS11" give none.
std::optional<GlyphSize> glyphBitmapCell(const std::string& name) {
    if (name.size() < 7 || name.compare(0, 6, "DIGITS") != 0) return std::nullopt;
    int n = 0;
    for (size_t i = 6; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 10) return std::nullopt;
        n = n * 10 + (name[i] - '0');
    }
    if (n < 1 || n > 10 || name[6] == '0') return std::nullopt;
    return kBitmapCells[n - 1];
}

GlyphSize bitmapGlyphs(const std::string& name, int sizePercent) {
    const GlyphSize cell = glyphBitmapCell(name).value_or(kBitmapCells[0]);
    // Multiplying before dividing keeps the precision, and the result is cut off: 50 % of 15 x 21
    // is 7 x 10. Small percentages can reach 0, which `renderGlyphStrip` raises to 1.
    return GlyphSize{sizePercent * cell.width / 100, sizePercent * cell.height / 100};
}

int glyphFontHeight(int sizePercent) { return mulDiv(sizePercent, 18, 100); }

ActiveView activeViewOf(const Settings& s) {
    ActiveView v;
    const bool mini = s.mini != 0;
    // The profile is copied as stored, so in the mini view its pane and title keys may still be
    // on. Callers should go by the flags of `ActiveView`, not by the profile.
    v.profile = s.profile(mini);
    v.lines = mini ? 1 : std::clamp(v.profile.displayStkSiz, 1, 8);
    v.caption = !mini && v.profile.showTitle != 0;
    const auto& p = v.profile.showPane;
    v.keyboard = !mini && p[0];
    v.radixButtons = !mini && p[1];
    v.modeButtons = !mini && p[2];
    v.fixButtons = !mini && p[3];
    v.logoPane = !mini && p[4];
    return v;
}

int borderFor(int glyphHeight) {
    if (glyphHeight < 15) return 1;
    if (glyphHeight < 20) return 2;
    if (glyphHeight < 25) return 3;
    return 4;
}

LayoutMetrics computeLayout(GlyphSize glyphs, const ActiveView& view, const FrameMetrics& frame) {
    LayoutMetrics m;
    m.glyphWidth = glyphs.width;
    m.glyphHeight = glyphs.height;
    m.border = borderFor(glyphs.height);
    m.statusWidth = 3 * (kStatusBitmapWidth / 15);
    m.statusHeight = kStatusBitmapHeight;
    const int b = m.border;
    m.lineWidth = 34 * m.glyphWidth + 2 * b + m.statusWidth;
    m.lineHeight = m.glyphHeight + 2 * b;
    m.stackHeight = view.lines * m.lineHeight + 2 * b;
    m.rowHeight = m.glyphHeight + b;
    m.width = m.lineWidth + 2 * b;
    // Rounded up to a multiple of 5 so that five buttons fill the width exactly. A 10 x 13 cell
    // gives 362, which becomes 365 and buttons of 73.
    m.width = (m.width + 4) / 5 * 5;
    m.buttonWidth = m.width / 5;
    m.fixWidth = 2 * m.buttonWidth;
    // Taken again from the rounded width, so the display line absorbs the added pixels. The key
    // sizes below depend on this value, so it has to come first.
    m.lineWidth = m.width - 2 * b;
    m.keyWidth = m.lineWidth / 12;
    m.keysLeft = (m.width - m.lineWidth) / 2;
    // Twelve whole keys rarely fill the line; half of what remains separates the two blocks of
    // six. For a 15 x 21 cell: (540 - 3 - 12 * 44 - 3) / 2 = 3.
    m.keyGap = (m.width - b - 12 * m.keyWidth - m.keysLeft) / 2;
    const int keypad = 5 * m.rowHeight + 2 * b;
    m.keypadTop = m.stackHeight;
    // Each top is the previous top plus that pane's height if it is shown. A hidden pane adds
    // nothing and shares its top with the next one, so its boxes must not be used.
    m.radixTop = m.keypadTop + (view.keyboard ? keypad : 0);
    m.modeTop = m.radixTop + (view.radixButtons ? m.rowHeight : 0);
    m.fixTop = m.modeTop + (view.modeButtons ? m.rowHeight : 0);
    m.logoTop = m.fixTop + (view.fixButtons ? m.rowHeight : 0);
    m.clientWidth = m.width;
    m.clientHeight = m.logoTop + (view.logoPane ? 2 * m.rowHeight : 0);
    if (view.caption) {
        m.windowWidth = m.clientWidth + 2 * frame.sizingFrameWidth - 2;
        m.windowHeight = m.clientHeight + frame.captionHeight + 2 * frame.sizingFrameHeight - 2;
    } else {
        m.windowWidth = m.clientWidth + 2 * frame.borderWidth;
        m.windowHeight = m.clientHeight + 2 * frame.borderHeight;
    }
    // The depth does not drop below 4 when fewer lines are visible; with 8 lines it is 8.
    m.stackDepth = std::max(4, view.lines);
    return m;
}

Box displayLineBox(const LayoutMetrics& m, int id, int lines) {
    // Ids count upwards from the bottom: with 4 lines, id 3 sits at y = border and id 0 three line
    // heights lower.
    return Box{m.border, (lines - 1 - id) * m.lineHeight + m.border, m.lineWidth, m.lineHeight};
}

Box keyBox(const LayoutMetrics& m, int id) {
    const int col = id % 12, row = id / 12;
    // Columns 6 to 11 are shifted by the gap. Id 18 is column 6 of row 1, the first key right of
    // the gap.
    return Box{m.keysLeft + col * m.keyWidth + (col > 5 ? m.keyGap : 0), m.keypadTop + m.border + row * m.rowHeight,
               m.keyWidth, m.rowHeight};
}

Box modeButtonBox(const LayoutMetrics& m, int id) {
    if (id < 5) return Box{id * m.buttonWidth, m.radixTop, m.buttonWidth, m.rowHeight};
    return Box{(id - 5) * m.buttonWidth, m.modeTop, m.buttonWidth, m.rowHeight};
}

Box fixBoxBox(const LayoutMetrics& m) { return Box{0, m.fixTop, m.fixWidth, m.rowHeight}; }

Box commandButtonBox(const LayoutMetrics& m, int id) {
    // The Fix box covers the first two button columns, so ids 0 to 2 take columns 2 to 4.
    return Box{(id + 2) * m.buttonWidth, m.fixTop, m.buttonWidth, m.rowHeight};
}

Box errorLineBox(const LayoutMetrics& m) {
    return Box{m.border, m.logoTop + m.rowHeight, m.width / 2, m.rowHeight - m.border};
}

Box memoryIndicatorBox(const LayoutMetrics& m) {
    return Box{2 * m.border, m.logoTop + m.border, m.buttonWidth * 12 / 10, m.rowHeight - m.border};
}

int bringOntoScreen(int value, int extent) {
    // Without a known screen size there is nothing to fit into, and the divisions below need a
    // divisor above 0.
    if (extent <= 0) return value;
    // Whole screens at once, so that a wild value does not loop for long.
    if (value < -5) value += ((-5 - value + extent - 1) / extent) * extent;
    // The division drops all whole screens in one step: 1700 on a screen of 800 becomes 100.
    if (value >= extent) value -= (value / extent) * extent;
    return value;
}

void bringPositionsOntoScreen(Settings& s, int screenWidth, int screenHeight) {
    for (ViewProfile* p : {&s.normalView, &s.miniView}) {
        p->x = bringOntoScreen(p->x, screenWidth);
        p->popupX = bringOntoScreen(p->popupX, screenWidth);
        p->y = bringOntoScreen(p->y, screenHeight);
        p->popupY = bringOntoScreen(p->popupY, screenHeight);
    }
}

void checkStartSettings(Settings& s) {
    Engine::checkStartModes(s.mode, s.dr, s.fix);
    // Illegal values are replaced by the default, not clamped to the nearest limit: 9 lines become
    // 4. The mini view's line count needs no check, since `activeViewOf` ignores it.
    if (s.normalView.displayStkSiz < 1 || s.normalView.displayStkSiz > 8) s.normalView.displayStkSiz = 4;
    // A size of 0 or below would leave no glyphs and divide by zero in the next grip resize.
    if (s.normalView.size < 1 || s.normalView.size > 1000) s.normalView.size = 100;
    if (s.miniView.size < 1 || s.miniView.size > 1000) s.miniView.size = 100;
}

Grip gripAt(const LayoutMetrics& m, int gw, int gh, int x, int y) {
    const int W = m.clientWidth, H = m.clientHeight, b = m.border;
    if (y < 0 || y >= H || x < 0 || x >= W) return Grip::None;
    // Two L shapes, `b` thick, along the bottom corners.
    const bool bottomBand = y >= H - b, sideBand = y >= H - gh;
    // The right grip is tested first, so it wins where both overlap in a narrow window.
    if ((bottomBand && x >= W - gw) || (sideBand && x >= W - b)) return Grip::Right;
    if ((bottomBand && x < gw) || (sideBand && x < b)) return Grip::Left;
    return Grip::None;
}

GripDrag::GripDrag(Grip grip, int windowX, int windowWidth, int windowHeight, int minWidth)
    : grip_(grip), windowX_(windowX), windowWidth_(windowWidth), windowHeight_(windowHeight), minWidth_(minWidth) {
    // The anchor is the edge that stays put. For a window at x = 100, 400 wide, the left grip
    // gives anchor 500 and start width -400, the right grip 100 and 400.
    anchor_ = grip == Grip::Left ? windowX + windowWidth : windowX;
    startWidth_ = grip == Grip::Left ? -windowWidth : windowWidth;
    newWidth_ = startWidth_;
}

bool GripDrag::moveTo(int clientX) {
    // Client x counts from the window's left edge, so the window itself must not move during the
    // drag. With the left grip above, x = 50 gives 50 - 400 = -350.
    const int w = grip_ == Grip::Left ? clientX + startWidth_ : clientX;
    // Too narrow, or crossed over the fixed edge: wait until the pointer comes back.
    if (std::abs(w) < minWidth_ || (w < 0) != (startWidth_ < 0)) return false;
    newWidth_ = w;
    moved_ = true;
    return true;
}

// The signed width may point left of the anchor, so the smaller end is the left edge: min(500, 500
// - 350) = 150.
int GripDrag::outlineLeft() const { return std::min(anchor_, anchor_ + newWidth_); }
int GripDrag::outlineWidth() const { return std::abs(newWidth_); }
int GripDrag::outlineHeight() const {
    return windowWidth_ > 0 ? mulDiv(std::abs(newWidth_), windowHeight_, windowWidth_) : windowHeight_;
}

// Both widths carry the same sign, so it cancels out: from -400 to -600, size 100 becomes 150.
int GripDrag::resultSize(int size) const { return mulDiv(size, newWidth_, startWidth_); }

// Moves the left edge by the change in width, so the right edge stays: 100 - 350 + 400 = 150, and
// 150 + 350 is again 500.
int GripDrag::resultX() const { return grip_ == Grip::Left ? windowX_ + newWidth_ - startWidth_ : windowX_; }

}  // namespace quillet
