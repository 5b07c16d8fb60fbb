/*
 * Checks the arithmetic behind the calculator window without creating one. Glyph cell sizes lead
 * to layout metrics, metrics lead to the boxes of display lines, keys and buttons, and a drag on a
 * grip leads back to a size in percent. Settings pass through activeViewOf and computeLayout, and
 * the results are compared with pixel values worked out by hand. Screen wrapping and the checks on
 * start settings are covered with tables of inputs and expected results.
 */
#include <gtest/gtest.h>

#include "programs/calculators/QuilletLayout.h"

using namespace quillet;

TEST(QuilletLayout, MetricsOfTheNormalAndTheMiniView) {
    Settings s;
    const ActiveView normal = activeViewOf(s);
    const LayoutMetrics n = computeLayout(bitmapGlyphs(normal.profile.bitmapName, normal.profile.size), normal);
    EXPECT_EQ(n.glyphWidth, 15);
    EXPECT_EQ(n.glyphHeight, 21);
    EXPECT_EQ(n.statusWidth, 18);
    EXPECT_EQ(n.statusHeight, 7);
    EXPECT_EQ(n.border, 3);
    // A display line has a border above and below the glyph, 21 + 2 * 3, while a button row adds a
    // single border, 21 + 3 = 24.
    EXPECT_EQ(n.lineHeight, 27);
    EXPECT_EQ(n.rowHeight, 24);
    EXPECT_EQ(n.width, 540);
    EXPECT_EQ(n.buttonWidth, 108);
    EXPECT_EQ(n.keyWidth, 44);
    EXPECT_EQ(n.keyGap, 3);
    EXPECT_EQ(n.stackHeight, 114);
    // The stack takes 4 * 27 + 6 = 114, the keyboard 126, the three button rows 72 and the logo
    // pane 48, together 360.
    EXPECT_EQ(n.clientHeight, 360);
    EXPECT_EQ(n.stackDepth, 4);

    s.mini = 1;
    const ActiveView mini = activeViewOf(s);
    EXPECT_EQ(mini.lines, 1);
    EXPECT_FALSE(mini.caption || mini.keyboard || mini.radixButtons || mini.modeButtons || mini.fixButtons ||
                 mini.logoPane);
    const LayoutMetrics m = computeLayout(bitmapGlyphs(mini.profile.bitmapName, mini.profile.size), mini);
    EXPECT_EQ(m.border, 1);
    EXPECT_EQ(m.width, 330) << "328 rounded up to a multiple of five";
    EXPECT_EQ(m.clientHeight, 16);
}

TEST(QuilletLayout, PanesAddTheirRowsAndTheChildrenSitWhereTheTopsSay) {
    // lostHeight is what the client area shrinks by when that one pane is off. The five values add
    // up to 246, so 114 would remain for the stack alone.
    struct Case { int pane; int lostHeight; };
    // keyboard, radix, display mode, fix/general, logo/error pane
    const Case cases[] = {{0, 5 * 24 + 6}, {1, 24}, {2, 24}, {3, 24}, {4, 48}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pane);
        Settings s;
        s.normalView.showPane[c.pane] = 0;
        const ActiveView v = activeViewOf(s);
        EXPECT_EQ(computeLayout(GlyphSize{15, 21}, v).clientHeight, 360 - c.lostHeight);
    }
    Settings s;
    s.normalView.displayStkSiz = 8;
    const LayoutMetrics m = computeLayout(GlyphSize{15, 21}, activeViewOf(s));
    EXPECT_EQ(m.stackHeight, 8 * 27 + 6);
    EXPECT_EQ(m.stackDepth, 8);
    EXPECT_EQ(displayLineBox(m, 0, 8), (Box{3, 7 * 27 + 3, 534, 27})) << "X at the bottom";
    EXPECT_EQ(displayLineBox(m, 7, 8), (Box{3, 3, 534, 27}));
    EXPECT_EQ(keyBox(m, 5).x, 3 + 5 * 44);
    // 3 + 6 * 44 + 3 = 270 is half of the width 540, so the extra gap splits the keypad into two
    // blocks of six columns.
    EXPECT_EQ(keyBox(m, 6).x, 3 + 6 * 44 + 3) << "the gap after the sixth key";
    // Twelve keys make a row, so key 59 = 4 * 12 + 11 is the last column of the fifth row.
    EXPECT_EQ(keyBox(m, 59), (Box{3 + 11 * 44 + 3, m.stackHeight + 3 + 4 * 24, 44, 24}));
    EXPECT_EQ(modeButtonBox(m, 4), (Box{4 * 108, m.radixTop, 108, 24}));
    // Five mode buttons fill one row; the sixth wraps to the left edge one row lower.
    EXPECT_EQ(modeButtonBox(m, 5), (Box{0, m.radixTop + 24, 108, 24}));
    // The fix box is two buttons wide, which leaves room for three command buttons from 216 to
    // 540.
    EXPECT_EQ(fixBoxBox(m), (Box{0, m.fixTop, 216, 24}));
    EXPECT_EQ(commandButtonBox(m, 0), (Box{216, m.fixTop, 108, 24}));
    EXPECT_EQ(commandButtonBox(m, 2), (Box{432, m.fixTop, 108, 24}));
    EXPECT_EQ(errorLineBox(m), (Box{3, m.logoTop + 24, 270, 21}));
    EXPECT_EQ(memoryIndicatorBox(m), (Box{6, m.logoTop + 3, 129, 21}));
}

TEST(QuilletLayout, GlyphCellsBorderAndSize) {
    // Half of 15 by 21 is 7.5 by 10.5, and the fraction is dropped.
    EXPECT_EQ(bitmapGlyphs("DIGITS1", 50), (GlyphSize{7, 10})) << "half-size glyphs";
    EXPECT_EQ(bitmapGlyphs("NOSUCH", 100), (GlyphSize{15, 21})) << "an unknown bitmap falls back to DIGITS1";
    EXPECT_EQ(bitmapGlyphs("DIGITS8", 100), (GlyphSize{9, 12}));
    EXPECT_FALSE(glyphBitmapCell("DIGITS11"));
    EXPECT_FALSE(glyphBitmapCell("DIGITS01"));
    for (int i = 1; i <= 10; ++i) {
        const auto c = glyphBitmapCell("DIGITS" + std::to_string(i));
        ASSERT_TRUE(c);
        EXPECT_GE(c->width, 8);
        EXPECT_LE(c->height, 29);
    }
    struct Case { int h, border; };
    // The pairs sit on both sides of each step. They agree with h / 5 - 1 in whole numbers, for
    // example 24 / 5 - 1 = 3.
    for (const Case c : {Case{14, 1}, Case{15, 2}, Case{19, 2}, Case{20, 3}, Case{24, 3}, Case{25, 4}})
        EXPECT_EQ(borderFor(c.h), c.border) << c.h;
    EXPECT_EQ(glyphFontHeight(100), 18);
    EXPECT_EQ(glyphFontHeight(150), 27);
}

TEST(QuilletLayout, PositionsComeBackOntoTheScreen) {
    struct Case { int value, extent, expected; };
    // Down to -5 a position is kept, so a window may stick out slightly. Otherwise the remainder
    // by the extent counts: 2100 - 2 * 1024 = 52, and -1030 leaves -6, which is below -5 and gains
    // 1024 to become 1018.
    const Case cases[] = {{-5, 1024, -5}, {-1, 1024, -1},  {-6, 1024, 1018}, {2100, 1024, 52}, {1024, 1024, 0},
                          {1023, 1024, 1023}, {-1029, 1024, -5}, {-1030, 1024, 1018}, {10, 768, 10}};
    for (const auto& c : cases) EXPECT_EQ(bringOntoScreen(c.value, c.extent), c.expected) << c.value;

    Settings s;
    s.normalView.x = -6;
    s.normalView.popupX = 2100;
    s.miniView.x = 3000;
    s.miniView.popupX = -5;
    s.normalView.y = 800;
    s.normalView.popupY = -100;
    s.miniView.y = -1;
    s.miniView.popupY = 1600;
    bringPositionsOntoScreen(s, 1024, 768);
    EXPECT_EQ(s.normalView.x, 1018);
    EXPECT_EQ(s.normalView.popupX, 52);
    EXPECT_EQ(s.miniView.x, 3000 - 2 * 1024);
    EXPECT_EQ(s.miniView.popupX, -5);
    EXPECT_EQ(s.normalView.y, 32);
    EXPECT_EQ(s.normalView.popupY, 668);
    EXPECT_EQ(s.miniView.y, -1);
    EXPECT_EQ(s.miniView.popupY, 64);
}

TEST(QuilletLayout, StartSettingsAreChecked) {
    struct Case { int mode, fix, dr, lines, size; int mode2, fix2, dr2, lines2, size2; };
    // One bad nibble replaces the whole mode by 0x111. The other fields are judged one by one: the
    // last row keeps fix 0 and size 1 although its mode and dr are replaced.
    const Case cases[] = {
        {0x235, 9, 256, 8, 1000, 0x235, 9, 256, 8, 1000},
        {0x216, 10, 300, 0, 0, 0x111, -1, 512, 4, 100},
        {0x201, -2, 512, 9, -5, 0x111, -1, 512, 4, 100},
        {0x311, -1, 256, 1, 1001, 0x111, -1, 256, 1, 100},
        {0, 0, 0, 4, 1, 0x111, 0, 512, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Settings s;
        s.mode = c.mode;
        s.fix = c.fix;
        s.dr = c.dr;
        s.normalView.displayStkSiz = c.lines;
        s.normalView.size = c.size;
        checkStartSettings(s);
        EXPECT_EQ(s.mode, c.mode2);
        EXPECT_EQ(s.fix, c.fix2);
        EXPECT_EQ(s.dr, c.dr2);
        EXPECT_EQ(s.normalView.displayStkSiz, c.lines2);
        EXPECT_EQ(s.normalView.size, c.size2);
    }
}

TEST(QuilletLayout, GripsAndTheirDrag) {
    const LayoutMetrics m = computeLayout(GlyphSize{15, 21}, activeViewOf(Settings{}));
    EXPECT_EQ(gripAt(m, 24, 24, 539, 359), Grip::Right);
    // The grip is an L along the edges: within 24 pixels of the corner, but only as deep as the
    // border of 3.
    EXPECT_EQ(gripAt(m, 24, 24, 517, 357), Grip::Right);
    EXPECT_EQ(gripAt(m, 24, 24, 538, 337), Grip::Right);
    EXPECT_EQ(gripAt(m, 24, 24, 530, 350), Grip::None) << "inside the L";
    EXPECT_EQ(gripAt(m, 24, 24, 0, 359), Grip::Left);
    EXPECT_EQ(gripAt(m, 24, 24, 1, 340), Grip::Left);
    EXPECT_EQ(gripAt(m, 24, 24, 270, 359), Grip::None);

    // Right grip: half the width gives half the size; the window stays where it is.
    GripDrag right(Grip::Right, 100, 540, 360);
    EXPECT_FALSE(right.moveTo(-300)) << "crossed over the anchor";
    EXPECT_FALSE(right.moveTo(100)) << "narrower than the desktop allows";
    // Refused moves leave the drag as it was, so a release now would count as no move.
    EXPECT_FALSE(right.moved());
    ASSERT_TRUE(right.moveTo(270));
    EXPECT_EQ(right.outlineLeft(), 100);
    EXPECT_EQ(right.outlineWidth(), 270);
    EXPECT_EQ(right.outlineHeight(), 180) << "aspect kept";
    EXPECT_EQ(right.resultSize(100), 50);
    EXPECT_EQ(right.resultX(), 100);

    // Left grip: the right edge stays, the left edge moves with the pointer.
    GripDrag left(Grip::Left, 100, 540, 360);
    // Widths on the left grip are negative, measured from the fixed right edge: pointer -270 gives
    // -270 - 540 = -810, and 810 / 540 makes 150 %.
    EXPECT_EQ(left.startWidth(), -540);
    EXPECT_FALSE(left.moveTo(600)) << "past the right edge the sign changes";
    ASSERT_TRUE(left.moveTo(-270));
    EXPECT_EQ(left.newWidth(), -810);
    EXPECT_EQ(left.outlineLeft(), 100 - 270);
    EXPECT_EQ(left.resultSize(100), 150);
    EXPECT_EQ(left.resultX(), 100 - 270);
}
