/*
 * Checks the palette and colour table in the settings file, and the dialog that edits that table.
 * The dialog works on a copy: a colour reaches the copy through Set or the defaults, and the
 * caller's table and the file only through OK.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletColourDialog.h"
#include "TestEnv.h"

using namespace quillet;

namespace {

// Counts the pixels of exactly this colour. The mask drops the alpha byte, which would otherwise
// spoil the comparison.
int pixelsOf(const QImage& img, Rgb c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (qRgb(c.r, c.g, c.b) & 0xFFFFFF)) ++n;
    return n;
}

}  // namespace

TEST(QuilletColours, PaletteReadWithDefaultsAndColoursWritten) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    EXPECT_EQ(readPalette(file), defaultPalette());
    // Key 4 lacks a number and falls back to its default as a whole. In key 15 the 256 comes back
    // as 0, whereas channelValue limits 300 to 255.
    testenv::writeFile(file, "[PreDef]\r\n3=1 2 3\r\n4=7 8\r\n15=256 0 1\r\n");
    const auto p = readPalette(file);
    EXPECT_EQ(p[3], (Rgb{1, 2, 3}));
    EXPECT_EQ(p[4], defaultPalette()[4]) << "fewer than three numbers";
    EXPECT_EQ(p[15], (Rgb{0, 0, 1}));
    auto colours = defaultColours();
    colours[3] = Rgb{5, 6, 7};
    ASSERT_TRUE(saveColours(file, colours));
    EXPECT_EQ(ini::IniFile(file).readString("Colours", "3DDARK", ""), "5 6 7");
    EXPECT_EQ(ini::IniFile(file).readString("Colours", "BACKGROUND", ""), "128 128 128");
    EXPECT_EQ(readSettings(file, ".").colours, colours);
    EXPECT_EQ(channelValue("300"), 255);
    EXPECT_EQ(channelValue("x"), 0);
}

TEST(QuilletColourDialog, EditsSetDefaultOkAndCancel) {
    const auto file = testenv::freshDir() / "TANSY.INI";
    auto table = defaultColours();
    // Gives the digits a colour of their own, so that counting its pixels in the picture finds
    // just them.
    table[10] = Rgb{1, 1, 1};
    const auto before = table;
    {
        QuilletColourDialog d(table, file, nullptr);
        EXPECT_EQ(d.itemLabel()->text(), "Background");
        d.channelEdit(0)->clear();
        QTest::keyClicks(d.channelEdit(0), "300");
        EXPECT_EQ(d.channelEdit(0)->text(), "255");
        d.choosePalette(6);
        EXPECT_EQ(d.working(), before) << "a swatch changes nothing before Set";
        d.chooseItem(4);
        EXPECT_EQ(d.itemLabel()->text(), "Button Text");
        d.chooseItem(10);
        d.choosePalette(6);
        const int digitPixels = pixelsOf(d.picture(), Rgb{1, 1, 1});
        ASSERT_GT(digitPixels, 0);
        d.setColour();
        EXPECT_EQ(d.working()[10], (Rgb{255, 0, 0}));
        EXPECT_EQ(d.lastRecoloured(), 1) << "only the Digits pixels are redrawn";
        EXPECT_EQ(pixelsOf(d.picture(), Rgb{1, 1, 1}), 0);
        d.setDefaults();
        d.reject();
    }
    EXPECT_EQ(table, before);
    EXPECT_FALSE(std::filesystem::exists(file));
    {
        QuilletColourDialog d(table, file, nullptr);
        d.accept();
    }
    EXPECT_FALSE(std::filesystem::exists(file)) << "OK without a change writes nothing";
    {
        QuilletColourDialog d(table, file, nullptr);
        d.picker = [](Rgb& c) { c = Rgb{9, 8, 7}; return true; };
        d.setDefaults();
        d.chooseItem(2);
        // The picker fills the channel edits only. Without Set its colour stays out of the table,
        // so OK stores the plain defaults.
        d.selectWithPicker();
        EXPECT_EQ(d.channelEdit(2)->text(), "7");
        d.accept();
    }
    EXPECT_EQ(table, defaultColours());
    EXPECT_EQ(readSettings(file, ".").colours, defaultColours());
    EXPECT_EQ(ini::IniFile(file).readSection("Colours").size(), 11u);
}
