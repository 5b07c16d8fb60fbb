#pragma once
// The geometry of the calculator's window set without widgets: glyph cells, the layout metrics of a
// view, the places of the child windows, positions brought onto the screen and the grip resize.
#include <array>
#include <optional>
#include <string>

#include "programs/calculators/QuilletSettings.h"

namespace quillet {

struct GlyphSize {
    int width = 0, height = 0;
    bool operator==(const GlyphSize&) const = default;
};

// The glyph cell of a shipped glyph bitmap at 100 % ("DIGITS1" .. "DIGITS10"); none for other names.
std::optional<GlyphSize> glyphBitmapCell(const std::string& name);
// The glyphs of a bitmap at `sizePercent`; an unknown name falls back to "DIGITS1".
GlyphSize bitmapGlyphs(const std::string& name, int sizePercent);
// The character height of the glyph font at `sizePercent` (18 pixels at 100 %).
int glyphFontHeight(int sizePercent);

// The status strip's picture: 15 cells, three of them wide for the dot.
inline constexpr int kStatusBitmapWidth = 90, kStatusBitmapHeight = 7;
// The smallest width the desktop gives a window, and the size of its mouse cursor.
inline constexpr int kMinWindowWidth = 136;
inline constexpr int kCursorSize = 32;

// What a window set shows: copies taken from the view in force each time it is built.
struct ActiveView {
    int lines = 4;  // 1..8
    bool caption = true;
    bool keyboard = true, radixButtons = true, modeButtons = true, fixButtons = true, logoPane = true;
    ViewProfile profile;  // the view's keys as they were when the set was built
};
// The view in force: the mini view always shows one line and no panes.
ActiveView activeViewOf(const Settings& s);

// The frame the desktop adds around the client area.
struct FrameMetrics {
    int sizingFrameWidth = 4, sizingFrameHeight = 4, captionHeight = 19;
    int borderWidth = 1, borderHeight = 1;
};

struct LayoutMetrics {
    int glyphWidth = 0, glyphHeight = 0;
    int border = 0;
    int statusWidth = 0, statusHeight = 0;
    int lineWidth = 0, lineHeight = 0;
    int width = 0;
    int stackHeight = 0, rowHeight = 0;
    int buttonWidth = 0, fixWidth = 0;
    int keyWidth = 0, keysLeft = 0, keyGap = 0;
    int keypadTop = 0, radixTop = 0, modeTop = 0, fixTop = 0, logoTop = 0;
    int clientWidth = 0, clientHeight = 0;
    int windowWidth = 0, windowHeight = 0;
    int stackDepth = 4;
};

// The border the glyph height gives: 4, or 3 below 25, 2 below 20, 1 below 15.
int borderFor(int glyphHeight);
LayoutMetrics computeLayout(GlyphSize glyphs, const ActiveView& view, const FrameMetrics& frame = FrameMetrics{});

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Box&) const = default;
};
// Places of the child windows in the main window's client area.
Box displayLineBox(const LayoutMetrics& m, int id, int lines);  // id 0 = X, at the bottom
Box keyBox(const LayoutMetrics& m, int id);                     // 0..59, five rows of twelve
Box modeButtonBox(const LayoutMetrics& m, int id);              // 0..4 radix, 5..9 display mode
Box fixBoxBox(const LayoutMetrics& m);
Box commandButtonBox(const LayoutMetrics& m, int id);           // 0 Configure, 1 Help, 2 Exit
Box errorLineBox(const LayoutMetrics& m);
Box memoryIndicatorBox(const LayoutMetrics& m);

// A window position brought onto a screen of `extent` pixels: below -5 the extent is added, at or
// beyond it subtracted, until it fits; -5 to -1 stay (a window edge may hide under the screen's edge).
int bringOntoScreen(int value, int extent);
// The eight positions of both views (window and memory popup).
void bringPositionsOntoScreen(Settings& s, int screenWidth, int screenHeight);
// Mode, DR, Fix, the stack lines and the sizes into their legal ranges.
void checkStartSettings(Settings& s);

// Which grip, if any, lies under a client point (grips: the bottom corners, `border` thick).
enum class Grip { None, Right, Left };
Grip gripAt(const LayoutMetrics& m, int gripWidth, int gripHeight, int x, int y);

// A resize with a grip: the width is signed from the fixed edge (negative for the left grip), keeps its
// sign and at least the desktop's minimum width; the height follows the window's aspect ratio.
class GripDrag {
public:
    GripDrag(Grip grip, int windowX, int windowWidth, int windowHeight, int minWidth = kMinWindowWidth);
    // A pointer move at client x; answers false when the move is ignored.
    bool moveTo(int clientX);
    bool moved() const { return moved_; }
    int startWidth() const { return startWidth_; }
    int newWidth() const { return newWidth_; }
    // The outline in screen x (from the anchor) and the height it keeps the aspect with.
    int outlineLeft() const;
    int outlineWidth() const;
    int outlineHeight() const;
    // The size after the drag and the new left edge of the window.
    int resultSize(int size) const;
    int resultX() const;

private:
    Grip grip_;
    int windowX_, windowWidth_, windowHeight_, minWidth_;
    int anchor_, startWidth_, newWidth_;
    bool moved_ = false;
};

}  // namespace quillet
