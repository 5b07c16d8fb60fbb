// The font a rich text prints in: the one it names, or, where it names none or only the toolkit's
// stand-in for "no font chosen" (an editor's "Sans Serif"), the layout object's font.
#include <gtest/gtest.h>

#include "platform/report/core/TextLayout.h"

using namespace report;

namespace {

std::string rtfIn(const std::string& family) {
    return "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 " + family + ";}}\\f0\\fs18 Wir danken\\par}";
}

std::string familyOf(const std::string& rtf, const std::string& base) {
    ApproxMeasurer m;
    Font f;
    f.family = base;
    const std::vector<TextLine> lines = layoutRtf(rtf, f, 170, m);
    for (const TextLine& l : lines)
        for (const Run& r : l.runs)
            if (!r.text.empty()) return r.font.family;
    return "<none>";
}

}  // namespace

TEST(ReportTextFont, ATextWithoutAChosenFontTakesTheObjectsFontAndAChosenOneIsKept) {
    struct Case {
        const char* rtf;   // the family the text names
        const char* base;  // the layout object's
        const char* want;
    };
    for (const Case c : {Case{"Sans Serif", "Arial", "Liberation Sans"}, Case{"Sans Serif", "Courier New", "Liberation Mono"},
                         Case{"sans-serif", "Arial", "Liberation Sans"}, Case{"MS Shell Dlg 2", "Arial", "Liberation Sans"},
                         Case{"Times New Roman", "Arial", "Liberation Serif"}, Case{"Arial", "Courier New", "Liberation Sans"},
                         Case{"DejaVu Serif", "Arial", "DejaVu Serif"}}) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(familyOf(rtfIn(c.rtf), c.base), c.want);
    }
    // Without a font table the text is in the object's font too; its size stays its own.
    EXPECT_EQ(familyOf("{\\rtf1\\ansi\\fs18 Wir danken\\par}", "Arial"), "Liberation Sans");
    ApproxMeasurer m;
    const auto lines = layoutRtf(rtfIn("Sans Serif"), Font{}, 170, m);
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(lines[0].runs.empty());
    EXPECT_EQ(lines[0].runs[0].font.size, 9);
}
