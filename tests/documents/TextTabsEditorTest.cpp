// The picture sizes of the preface, closing text and cover sheet. The tabs themselves are worked in
// the program's own window (wiring/documents/TextTabsWalkTest.cpp), the picture-size dialog of the
// picture buttons in editor/TextPicturesTest.cpp.
#include "documents/TextBilder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextPictures, MillimetresAndPixelsOfTheThreeTexts) {
    using namespace textbilder;
    struct Case {
        int pixels, target, screen, mm, back;
    } cases[] = {
        {1772, 2, 96, 150, 1771}, {1181, 2, 96, 99, 1169},   // closing text, 300 per inch
        {1772, 1, 96, 300, 1771}, {1181, 1, 96, 199, 1175},  // preface, 150
        {500, 3, 96, 127, 480},                              // cover sheet: whole inches first
        {600, 2, 96, 50, 590},    {480, 2, 96, 40, 472},
    };
    for (const Case& c : cases) {
        const int r = Aufloesung(c.target, c.screen);
        EXPECT_EQ(Millimeter(c.pixels, r, c.target == 3), c.mm) << c.pixels << " " << c.target;
        EXPECT_EQ(Pixel(c.mm, r), c.back) << c.pixels << " " << c.target;
    }
    EXPECT_TRUE(IstJpeg("c:\\Bilder\\Haus.JPG", 1));
    EXPECT_TRUE(IstJpeg("haus.jpg", 2));
    EXPECT_FALSE(IstJpeg("Haus.JPG", 3));  // the cover sheet tests the lower-case name only
    EXPECT_TRUE(IstJpeg("haus.jpg", 3));
    EXPECT_FALSE(IstJpeg("haus.jpeg", 1));
    EXPECT_FALSE(IstJpeg("haus.jpeg", 3));
}

}  // namespace
