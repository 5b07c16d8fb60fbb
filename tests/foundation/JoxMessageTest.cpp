#include "foundation/JoxMessage.h"

#include <gtest/gtest.h>

namespace {

TEST(JoxMessage, Placement) {
    struct Case {
        int left, top, width, height, sw, sh, x, y;
    };
    const Case cases[] = {
        {10, 10, 300, 150, 1920, 1080, 10, 10},
        {100, 50, 1000, 600, 1920, 1080, 400, 247},
        {0, 0, 0, 0, 1920, 1080, 760, 437},         // no caller: centred on the screen
        {-50, 100, 300, 150, 1920, 1080, 760, 100},  // x of 0 or less: centred across
        {1700, 900, 300, 150, 1920, 1080, 760, 437}, // would not fit: centred
        {0, 0, 401, 206, 1920, 1080, 760, 437},      // x = 0 + 0, y = 0 + 0: both 5000 first
        {1, 1, 402, 207, 1920, 1080, 2, 2},
        {1, 1, 400, 205, 1024, 768, 1, 1},
    };
    for (const Case& c : cases) {
        const auto p = JoxMessage::Placement(c.left, c.top, c.width, c.height, c.sw, c.sh);
        EXPECT_EQ(p.x, c.x) << c.left << "," << c.top << " " << c.width << "x" << c.height;
        EXPECT_EQ(p.y, c.y) << c.left << "," << c.top << " " << c.width << "x" << c.height;
    }
}

TEST(JoxMessage, CaptionsFollowTheInstallationsLanguage) {
    struct Case {
        int id;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {{0x100C, "Oui", "Non"}, {0x0810, "Si", "No"}, {0x040C, "Ja", "Nein"},
                          {0x0410, "Ja", "Nein"}, {0x0807, "Ja", "Nein"}, {0x0409, "Ja", "Nein"}, {0, "Ja", "Nein"}};
    for (const Case& c : cases) {
        const auto cap = JoxMessage::CaptionsFor(c.id);
        EXPECT_EQ(cap.yes, c.yes) << c.id;
        EXPECT_EQ(cap.no, c.no) << c.id;
        EXPECT_EQ(cap.ok, "OK");
    }
}

TEST(JoxMessage, ButtonSets) {
    struct Case {
        int set;
        bool leftVisible;
        const char* right;
        const char* left;
        bool focusRight;
        int rightAnswer, leftAnswer;
        int rightX;
    };
    const Case cases[] = {
        {1, false, "OK", "", true, 7, 7, 120},
        {764, true, "Ja", "Nein", true, 6, 7, 184},
        {765, true, "Ja", "Nein", false, 6, 7, 184},
        {766, true, "Nein", "Ja", false, 7, 6, 184},
        {767, true, "Nein", "Ja", true, 7, 6, 184},
        {768, true, "Nein", "Ja", false, 7, 6, 184},
        {769, true, "Nein", "Ja", true, 7, 6, 184},
        {770, true, "Ja", "Nein", true, 6, 7, 184},
        {771, true, "Ja", "Nein", false, 6, 7, 184},
        {772, false, "OK", "", true, 7, 7, 120},
    };
    const auto captions = JoxMessage::CaptionsFor(0x0807);
    for (const Case& c : cases) {
        const auto b = JoxMessage::ButtonsFor(c.set, captions);
        EXPECT_TRUE(b.right.visible) << c.set;
        EXPECT_EQ(b.left.visible, c.leftVisible) << c.set;
        EXPECT_EQ(b.right.caption, c.right) << c.set;
        if (c.leftVisible) {
            EXPECT_EQ(b.left.caption, c.left) << c.set;
            EXPECT_EQ(b.left.x, 80) << c.set;
            EXPECT_EQ(b.left.answer, c.leftAnswer) << c.set;
        }
        EXPECT_EQ(b.focusRight, c.focusRight) << c.set;
        EXPECT_EQ(b.right.answer, c.rightAnswer) << c.set;
        EXPECT_EQ(b.right.x, c.rightX) << c.set;
        EXPECT_EQ(b.countdown, c.set == 772) << c.set;
    }
    const auto none = JoxMessage::ButtonsFor(3, captions);
    EXPECT_FALSE(none.right.visible);
    EXPECT_FALSE(none.left.visible);
}

TEST(JoxMessage, TextMemoAndCountdown) {
    EXPECT_EQ(JoxMessage::TextWithSign("Speichern", 1), "Speichern?");
    for (int p : {0, 2, 3}) EXPECT_EQ(JoxMessage::TextWithSign("Fertig", p), "Fertig.");
    // A language text that brings its own sign keeps one (the take-over question showed "??").
    EXPECT_EQ(JoxMessage::TextWithSign("Sollen die Positionen übernommen werden?", 1),
              "Sollen die Positionen übernommen werden?");
    EXPECT_EQ(JoxMessage::TextWithSign("Reprendre les positions ?", 1), "Reprendre les positions ?");
    EXPECT_EQ(JoxMessage::TextWithSign("Katalognummer ..", 0), "Katalognummer ...");
    for (int p : {0, 2, 3})
        EXPECT_EQ(JoxMessage::TextWithSign("Das Dokument wurde nicht erstellt.", p), "Das Dokument wurde nicht erstellt.");
    const std::pair<int, int> tops[] = {{0, 55}, {1, 45}, {2, 35}, {4, 15}, {5, 10}, {6, 10}, {20, 10}};
    for (const auto& [lines, top] : tops) EXPECT_EQ(JoxMessage::MemoTop(lines), top) << lines;
    EXPECT_EQ(JoxMessage::MemoText("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
    EXPECT_EQ(JoxMessage::CountdownCaption(5), "( 5 )");
}

// Without the program's window (a program without user interface) the text is logged and the
// answer is no; the window itself is tested with the user interface.
TEST(JoxMessage, WithoutAWindowShowAnswersNo) {
    JoxMessage::SetPresenter({});
    EXPECT_FALSE(JoxMessage::HasPresenter());
    EXPECT_EQ(JoxMessage::Show(766, 1, "Löschen", 0, 0, 0, 0), 7);
}

}  // namespace
