// What a rich text of the editors prints as: super- and subscript smaller and off the baseline,
// numbered and bulleted paragraphs with their number at the indent, pictures in the text flow.
#include <gtest/gtest.h>

#include <fstream>

#include <QBuffer>
#include <QImage>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/QtMeasurer.h"
#include "platform/report/core/LayoutEngine.h"
#include "platform/report/core/TextLayout.h"
#include "platform/richtext/RtfWriter.h"

using namespace report;

namespace {

// RTF lengths are in twips, 1440 to the inch, while the layout works in millimetres: 1440 twips
// are 25.4 mm and 720 are 12.7 mm.
constexpr double kMmPerTwip = 25.4 / 1440.0;
// That is about 10.58 mm, where the text of a list paragraph stands when it sets no indent of its
// own.
constexpr double kListIndent = 600 * kMmPerTwip;   // the editor's list step, 40 px of 15 twips

// 20 half-points are 10 pt, the size of the base font in layout(), so the tests can compare
// against 10 throughout. The run names no font family.
richtext::Run text(std::string t, richtext::VerticalAlign v = richtext::VerticalAlign::Normal) {
    richtext::Run r;
    r.format.halfPoints = 20;
    r.format.vertical = v;
    r.text = std::move(t);
    return r;
}

// Indents, alignment and tabs stay at the model's defaults; the one case that needs its own
// indents sets them on the returned value.
richtext::Paragraph para(std::vector<richtext::Run> runs, bool numbered = false, bool bullet = false) {
    richtext::Paragraph p;
    p.runs = std::move(runs);
    p.numbered = numbered;
    p.bullet = bullet;
    return p;
}

// A real encoded file rather than a few made-up bytes, because the measurer has to read a size
// from it. The buffer writes into `bytes` and must be open before save() can use it. toStdString()
// keeps the length, so zero bytes within the PNG survive.
std::string png(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes.toStdString();
}

// Goal sizes are in twips, the other pair in pixels; 0 leaves a value unstated. The kind is Png
// whatever `data` holds, so the broken and the foreign data of the tests below are labelled as PNG
// too.
richtext::Run picture(std::string data, int goalW, int goalH, int pxW = 0, int pxH = 0) {
    richtext::Run r;
    richtext::Picture p;
    p.kind = richtext::Picture::Kind::Png;
    p.data = std::move(data);
    p.width = pxW;
    p.height = pxH;
    p.goalWidth = goalW;
    p.goalHeight = goalH;
    r.picture = std::move(p);
    return r;
}

// The model is written out as RTF and laid out from that text, so a property the writer loses
// fails here as well. `width` is the object's width in millimetres.
std::vector<TextLine> layout(std::vector<richtext::Paragraph> paras, Measurer& m, double width = 170) {
    richtext::Document d;
    d.paragraphs = std::move(paras);
    Font base;
    base.family = "Arial";
    base.size = 10;
    return layoutRtf(richtext::writeRtf(d), base, width, m);
}

// Matches the whole text of a run, not a part of it. The result points into the line, so the line
// has to outlive it; nullptr means no such run.
const Run* runWith(const TextLine& l, const std::string& t) {
    for (const Run& r : l.runs)
        if (r.text == t) return &r;
    return nullptr;
}

}  // namespace

// The same text is set three times with only the middle run's alignment changed, and each result
// is held against a line without any raised text.
TEST(ReportRtfLayout, SuperAndSubscriptAreSmallerOffTheBaselineAndLeaveTheLineHeight) {
    struct Case {
        richtext::VerticalAlign v;
        double rise;   // in thirds of the line's ascent
    };
    QtMeasurer m;
    // The yardstick: an ordinary 10 pt line. A raised or lowered 2 must not make its line taller
    // than this one or move the baseline.
    const std::vector<TextLine> plain = layout({para({text("m2")})}, m);
    for (const Case c : {Case{richtext::VerticalAlign::Super, 1}, Case{richtext::VerticalAlign::Sub, -1},
                         Case{richtext::VerticalAlign::Normal, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.v));
        const std::vector<TextLine> lines = layout({para({text("m"), text("2", c.v), text(" Fläche")})}, m);
        ASSERT_EQ(lines.size(), 1u);
        const TextLine& l = lines[0];
        EXPECT_DOUBLE_EQ(l.height, plain[0].height);
        EXPECT_DOUBLE_EQ(l.ascent, plain[0].ascent);
        // With equal formats the three runs come back as a single one, so there is no small run to
        // look at.
        if (c.v == richtext::VerticalAlign::Normal) {
            ASSERT_EQ(l.runs.size(), 1u);
            EXPECT_EQ(l.runs[0].text, "m2 Fläche");
            continue;
        }
        ASSERT_EQ(l.runs.size(), 3u);
        EXPECT_EQ(l.runs[1].text, "2");
        // Two thirds of 10 pt, about 6.67 pt.
        EXPECT_NEAR(l.runs[1].font.size, 10 * 2.0 / 3.0, 1e-9);
        // The rise is positive upwards: +1/3 of the ascent for superscript, -1/3 for subscript. It
        // is taken from the line's full ascent, not from that of the small font.
        EXPECT_NEAR(l.runs[1].rise, c.rise * l.ascent / 3, 1e-9);
        EXPECT_EQ(l.runs[0].rise, 0);
        EXPECT_EQ(l.runs[2].rise, 0);
        // The small run takes its own width, and the text goes on behind it.
        EXPECT_NEAR(l.runs[1].x, l.runs[0].width, 1e-9);
        EXPECT_NEAR(l.runs[2].x, l.runs[1].x + l.runs[1].width, 1e-9);
        // Guards against measuring the small run in the full-size font, which would leave a gap
        // behind it.
        EXPECT_LT(l.runs[1].width, m.width("2", l.runs[0].font));
    }
}

// Seven paragraphs run through one layout, because the numbers depend on what stands before: an
// ordinary paragraph or a bullet ends the count, and the next numbered one begins at 1 again.
TEST(ReportRtfLayout, ListParagraphsCarryTheirNumberOrBulletAndTheTextAtTheIndent) {
    ApproxMeasurer m;
    richtext::Paragraph hanging = para({text("Hängend")}, true);
    // 720 twips put the text at 12.7 mm; the first line begins 360 twips to the left of that, so
    // the number stands at 720 - 360 = 360 twips, 6.35 mm.
    hanging.leftIndent = 720;
    hanging.firstIndent = -360;
    struct Want {
        std::string marker;   // empty: a paragraph without one
        double markerX, textX;
        std::string text;
    };
    const std::vector<TextLine> lines =
        layout({para({text("Erstens")}, true), para({text("Zweitens")}, true), para({text("Dazwischen")}),
                para({text("Wieder eins")}, true), para({text("Punkt")}, false, true), para({text("Danach eins")}, true),
                hanging},
               m);
    // In the editor's list step the number stands right before the text, a blank between.
    Font f;
    // The layout turns the base font Arial into Liberation Sans, so the expected marker widths are
    // measured in that family.
    f.family = "Liberation Sans";
    f.size = 10;
    // The measured width includes the blank, though the marker's run holds only "1." or the
    // bullet. The marker's place thus depends on its width, while the text stays at the indent.
    const double number = kListIndent - m.width("1. ", f), bullet = kListIndent - m.width("\u2022 ", f);
    // The last entry counts on as 2 because it directly follows a numbered paragraph; different
    // indents do not break the list.
    const std::vector<Want> want = {
        {"1.", number, kListIndent, "Erstens"},     {"2.", number, kListIndent, "Zweitens"},
        {"", 0, 0, "Dazwischen"},                   {"1.", number, kListIndent, "Wieder eins"},
        {"\u2022", bullet, kListIndent, "Punkt"},   {"1.", number, kListIndent, "Danach eins"},
        {"2.", 360 * kMmPerTwip, 720 * kMmPerTwip, "Hängend"},   // its own hanging indent: there
    };
    ASSERT_EQ(lines.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text);
        const TextLine& l = lines[i];
        // Looked up by its text, since the text is the second run behind a marker and the first
        // one without.
        const report::Run* t = runWith(l, want[i].text);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(t->x, want[i].textX, 1e-9);
        if (want[i].marker.empty()) {
            EXPECT_EQ(l.runs.size(), 1u);
            continue;
        }
        ASSERT_EQ(l.runs.size(), 2u);
        EXPECT_EQ(l.runs[0].text, want[i].marker);
        EXPECT_NEAR(l.runs[0].x, want[i].markerX, 1e-9);
        EXPECT_EQ(l.runs[0].font.size, 10);
    }
}

// 60 mm instead of the usual 170 forces the break. The second line has no marker of its own, and
// its only run begins where the text of the first line does, not at the left edge.
TEST(ReportRtfLayout, AWrappedListItemGoesOnAtTheTextIndent) {
    ApproxMeasurer m;
    const std::vector<TextLine> lines =
        layout({para({text("Ein langer Punkt der Liste, der auf die zweite Zeile umbricht")}, true)}, m, 60);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].text, "1.");
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_NEAR(lines[1].runs[0].x, kListIndent, 1e-9);
    for (const TextLine& l : lines) EXPECT_LE(l.width, 60 + 1e-6);
}

TEST(ReportRtfLayout, APictureIsALineOfItsSizeScaledToTheWidthAndSkippedWhenBroken) {
    const std::string good = png(200, 100);
    // A PNG's signature and size chunk take 33 bytes, so these 40 still state 200 x 100 pixels. A
    // check of the size alone would reserve a box for a picture that cannot be drawn.
    std::string broken = good.substr(0, 40);   // the header without the picture
    struct Case {
        const char* name;
        richtext::Run pic;
        double width;   // of the object
        double w, h;    // the picture's box; 0: no picture line
    };
    // 2880 * 4 by 1440 * 4 twips are 203.2 x 101.6 mm; limited to 100 mm of width, the height
    // shrinks along to 50. With only a goal width, the height follows the picture's proportions:
    // 200:100 turns 25.4 mm into 12.7.
    const std::vector<Case> cases = {
        {"goal size", picture(good, 1440, 720), 170, 25.4, 12.7},
        {"wider than the object", picture(good, 2880 * 4, 1440 * 4), 100, 100, 50},
        {"no goal: its pixels at 96 dpi", picture(good, 0, 0, 200, 100), 170, 200 * 25.4 / 96, 100 * 25.4 / 96},
        {"only a goal width", picture(good, 1440, 0), 170, 25.4, 12.7},
        {"broken", picture(broken, 1440, 720), 170, 0, 0},
        {"no picture at all", picture("GIF89a", 1440, 720), 170, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The choice of measurer matters here: ApproxMeasurer reads only the header, which the
        // broken picture still has.
        QtMeasurer m;
        const std::vector<TextLine> lines =
            layout({para({text("Vorher")}), para({c.pic}), para({text("Nachher")})}, m, c.width);
        if (c.w == 0) {
            // Its paragraph stays, as an empty line.
            ASSERT_EQ(lines.size(), 3u);
            EXPECT_EQ(lines[0].runs[0].text, "Vorher");
            EXPECT_TRUE(lines[1].runs.empty());
            // The empty line is as high as a line of text, so what follows does not move up.
            EXPECT_DOUBLE_EQ(lines[1].height, lines[0].height);
            EXPECT_EQ(lines[2].runs[0].text, "Nachher");
            continue;
        }
        ASSERT_EQ(lines.size(), 3u);
        const TextLine& p = lines[1];
        ASSERT_EQ(p.runs.size(), 1u);
        // The run carries the file's bytes unchanged, also where the box is scaled; scaling
        // touches only width and height.
        EXPECT_EQ(p.runs[0].picture, good);
        EXPECT_TRUE(p.runs[0].text.empty());
        EXPECT_NEAR(p.runs[0].x, 0, 1e-9);
        EXPECT_NEAR(p.runs[0].width, c.w, 0.01);
        EXPECT_NEAR(p.height, c.h, 0.01);
        EXPECT_EQ(lines[2].runs[0].text, "Nachher");
        // The picture's height belongs to its own line and must not carry over to the text after
        // it.
        EXPECT_DOUBLE_EQ(lines[2].height, lines[0].height);
    }
}

TEST(ReportRtfLayout, APictureAmidTextBreaksTheLineAndTheTextGoesOn) {
    ApproxMeasurer m;   // reads the picture's header only
    const std::vector<TextLine> lines =
        layout({para({text("Vor dem Bild "), picture(png(10, 10), 720, 720), text("und danach")})}, m);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].runs[0].text, "Vor dem Bild");
    EXPECT_NEAR(lines[1].height, 12.7, 1e-6);
    EXPECT_FALSE(lines[1].runs[0].picture.empty());
    EXPECT_EQ(lines[2].runs[0].text, "und danach");
}

// A picture that does not fit under the text on the page goes whole to the next one, as a line
// does, and the text after it follows it there.
TEST(ReportRtfLayout, APictureThatDoesNotFitMovesWholeToTheNextPage) {
    const auto dir = testenv::freshDir("rtfpicture");
    // On the first page the text has 37 mm from y = 250; on the next it goes on from y = 30 with
    // 235 mm. The picture's expected place comes from the `flow` line.
    std::ofstream(dir / "Bild.lst") << "[layout]\nfont = Arial; 10\n\n"
                                       "[rtf pVortxt]\npages = first\nat = 20, 250, 170, 37\nflow = 20, 30, 170, 235\nvalue = vText\n";
    std::vector<richtext::Paragraph> paras;
    // Five lines of 10 pt take at least 5 x 3.53 = 17.6 mm of the 37, which leaves less than the
    // 20 mm the picture needs.
    for (int i = 1; i <= 5; ++i) paras.push_back(para({text("Zeile " + std::to_string(i))}));
    paras.push_back(para({picture(png(60, 30), 2268, 1134)}));   // 40 x 20 mm
    paras.push_back(para({text("Danach")}));
    richtext::Document d;
    d.paragraphs = paras;
    LayoutEngine e;
    e.defineVariable("vText", richtext::writeRtf(d), kTypeRtf);
    ASSERT_EQ(e.start(dir / "Bild.lst", "Test"), 0) << e.lastError();
    // print() returns kPageFull while more pages follow. The guard ends the loop should a picture
    // that fits nowhere be pushed on from page to page for ever.
    for (int guard = 0; e.print() == kPageFull && guard < 10; ++guard) {}
    ASSERT_EQ(e.printEnd(), 0) << e.lastError();
    const std::vector<Page>& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 2u);
    auto pictures = [](const Page& p) {
        std::vector<DrawItem> out;
        for (const DrawItem& i : p.items)
            if (i.kind == DrawItem::Kind::Picture) out.push_back(i);
        return out;
    };
    EXPECT_TRUE(pictures(pages[0]).empty());
    EXPECT_TRUE(reporttest::pageHas(pages[0], "Zeile 5"));
    const std::vector<DrawItem> moved = pictures(pages[1]);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NEAR(moved[0].y, 30, 1e-6) << "at the top of the flow";
    // 2268 x 1134 twips are 40.005 x 20.003 mm, hence the tolerance of a hundredth.
    EXPECT_NEAR(moved[0].w, 40, 0.01);
    EXPECT_NEAR(moved[0].h, 20, 0.01);
    EXPECT_NEAR(moved[0].x, 20, 1e-6);
    EXPECT_FALSE(moved[0].data.empty());
    // Stays -1 when the text is missing, so the check below fails then too. The picture ends at 30
    // + 20 = 50 mm.
    double after = -1;
    for (const DrawItem& i : pages[1].items)
        if (i.text == "Danach") after = i.y;
    EXPECT_GT(after, 50) << "below the picture";

    // The preview file keeps the picture, so that a merged or reopened preview shows it.
    std::string error;
    ASSERT_TRUE(writePreview(dir / "Bild.ll", e.pages(), error)) << error;
    PageSet back;
    ASSERT_TRUE(readPreview(dir / "Bild.ll", back, error)) << error;
    ASSERT_EQ(back.pages.size(), 2u);
    ASSERT_EQ(pictures(back.pages[1]).size(), 1u);
    EXPECT_EQ(pictures(back.pages[1])[0].data, moved[0].data);
    EXPECT_NEAR(pictures(back.pages[1])[0].h, 20, 0.01);
    EXPECT_EQ(back.pages[0].items.size(), pages[0].items.size());
    // A damaged picture entry is told, not read as some other picture.
    PageSet damaged;
    // The last field holds the picture's bytes as hex digits, and g is none.
    EXPECT_FALSE(readPreviewText("TESSARO-PREVIEW 1\npage|210|297\nitem|3|20|30|40|20|Arial|10|00|0|0|0.2|-1||89504g\n",
                                 damaged, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // Numbers beyond their type are an error of the file, not a wrapped colour or kind.
    for (const char* item : {"item|3|20|30|40|20|Arial|10|00|1e20|0|0.2|-1|x", "item|3|20|30|40|20|Arial|10|00|-1|0|0.2|-1|x",
                             "item|1e300|20|30|40|20|Arial|10|00|0|0|0.2|-1|x"}) {
        // Emptied so that the message of the previous case cannot satisfy the search below.
        error.clear();
        EXPECT_FALSE(readPreviewText(std::string("TESSARO-PREVIEW 1\npage|210|297\n") + item + "\n", damaged, error)) << item;
        EXPECT_NE(error.find("line 3: bad"), std::string::npos) << error;
    }
}
