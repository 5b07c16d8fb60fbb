/*
 * Checks the RTF reader, the RTF writer and the plain-text helpers against the Document model they
 * share. Reader cases put an RTF fragment behind a fixed header and compare paragraphs and runs,
 * or just the flattened text where only that matters. Writer cases mostly write a model, read it
 * back and demand an equal Document, so a loss on either side shows; the numbering test also looks
 * at the RTF itself. The last test asks whether reading a text would drop something visible.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

using namespace richtext;

namespace {

// The bodies below refer to these tables by index: \f0 is Arial and the default, \f1 Times New
// Roman. The colour table opens with an empty entry 0, the automatic colour, so \cf1 is red and
// \cf2 the green 0, 128, 0. The outer group stays open here.
const char* kHeader =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}})"
    R"({\colortbl ;\red255\green0\blue0;\red0\green128\blue0;})";

// Adds the brace that closes the header's outer group, so a body has to balance only its own.
std::string rtf(const std::string& body) { return std::string(kHeader) + body + "}"; }

}  // namespace

TEST(RtfReader, FontsSizesStylesAndColours) {
    const Document d = readRtf(rtf(R"(\pard\f1\fs28 Alpha {\b\i Beta}\ul  Gamma\ulnone\cf2  Delta\cf0\par)"));
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& runs = d.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Alpha ");
    EXPECT_EQ(runs[0].format.font, "Times New Roman");
    EXPECT_EQ(runs[0].format.halfPoints, 28);
    EXPECT_TRUE(runs[1].format.bold && runs[1].format.italic);
    EXPECT_EQ(runs[1].text, "Beta");
    EXPECT_FALSE(runs[2].format.bold);  // the group ended the bold
    EXPECT_TRUE(runs[2].format.underline);
    EXPECT_EQ(runs[2].text, " Gamma");
    EXPECT_FALSE(runs[3].format.underline);
    EXPECT_EQ(runs[3].format.color, (Color{0, 128, 0}));
    // The font was set outside the braces, so the end of the bold group does not undo it.
    EXPECT_EQ(runs[3].format.font, "Times New Roman");
}

// \cf0 chooses the automatic colour, which is what the text had already. The format does not
// change, and both pieces end up in one run.
TEST(RtfReader, DefaultFontAndAutomaticColour) {
    const Document d = readRtf(rtf(R"(\pard Text\cf0  more\par)"));
    ASSERT_EQ(d.paragraphs.size(), 1u);
    ASSERT_EQ(d.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(d.paragraphs[0].runs[0].format.font, "Arial");
    // Without \fs the size is 24 half-points, 12 pt.
    EXPECT_EQ(d.paragraphs[0].runs[0].format.halfPoints, 24);
    EXPECT_FALSE(d.paragraphs[0].runs[0].format.color.has_value());
}

TEST(RtfReader, EscapesGiveUtf8) {
    struct Case { const char* body; const char* text; };
    const Case cases[] = {
        {R"(M\'e4hen)", "M\xc3\xa4hen"},                        // Windows-1252 byte
        {R"(M\u228?hen)", "M\xc3\xa4hen"},                      // Unicode, one fallback character
        {R"(\uc2 M\u228\'3f\'3fhen)", "M\xc3\xa4hen"},          // two fallback escapes skipped
        {R"(\uc0 M\u228 hen)", "M\xc3\xa4hen"},                 // no fallback
        {R"(\'80 \'9c)", "\xe2\x82\xac \xc5\x93"},              // euro sign, oe ligature
        {R"(\u8364?)", "\xe2\x82\xac"},
        {R"(\u-10179?\u-8704?)", "\xf0\x9f\x98\x80"},           // surrogate pair
        {R"(a\tab b\line c)", "a\tb\nc"},
        {R"(\{x\}\\)", "{x}\\"},
        {R"(\ldblquote x\rdblquote\~y)", "\xe2\x80\x9cx\xe2\x80\x9d\xc2\xa0y"},
        {R"(a\-b)", "ab"},
    };
    for (const auto& c : cases) {
        // The blank after \pard ends the control word; without it, a body that begins with a
        // letter would become part of the word.
        const Document d = readRtf(rtf(std::string(R"(\pard )") + c.body + R"(\par)"));
        EXPECT_EQ(toPlainText(d), c.text) << c.body;
    }
}

TEST(RtfReader, ParagraphFormats) {
    const Document d = readRtf(rtf(
        R"(\pard\qc Mitte\par\qr Rechts\par\pard\qj\li720\ri360\fi-360\tx1440\tqr\tx5000\tqc\tx6000 Tabs\par)"
        R"(\pard Links\par)"));
    ASSERT_EQ(d.paragraphs.size(), 4u);
    EXPECT_EQ(d.paragraphs[0].align, Align::Center);
    EXPECT_EQ(d.paragraphs[1].align, Align::Right);  // kept without \pard
    const Paragraph& p = d.paragraphs[2];
    EXPECT_EQ(p.align, Align::Justify);
    EXPECT_EQ(p.leftIndent, 720);
    EXPECT_EQ(p.rightIndent, 360);
    EXPECT_EQ(p.firstIndent, -360);
    // \tqr and \tqc apply only to the next \tx, so 1440 without a prefix is a left tab.
    const std::vector<TabStop> tabs = {{1440, TabStop::Kind::Left}, {5000, TabStop::Kind::Right},
                                       {6000, TabStop::Kind::Center}};
    EXPECT_EQ(p.tabs, tabs);
    // The paragraph's own runs are put into the expected value, so only the formatting is
    // compared: \pard has reset alignment, indents, tabs and bullet.
    EXPECT_EQ(d.paragraphs[3], (Paragraph{Align::Left, 0, 0, 0, {}, false, d.paragraphs[3].runs}));
}

TEST(RtfReader, BulletsFromNumberingGroups) {
    const Document d = readRtf(rtf(
        R"(\pard{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}\fi-360\li720 Eins\par)"
        R"({\pntext\f1\'b7\tab}Zwei\par\pard Ohne\par)"));
    ASSERT_EQ(d.paragraphs.size(), 3u);
    EXPECT_TRUE(d.paragraphs[0].bullet);
    // The second paragraph has only the \pntext group and no \pn, yet remains a bullet; \pard then
    // ends the list for the third.
    EXPECT_TRUE(d.paragraphs[1].bullet);
    EXPECT_FALSE(d.paragraphs[2].bullet);
    EXPECT_EQ(toPlainText(d), "Eins\nZwei\nOhne");  // the bullet's own text is not content
}

TEST(RtfReader, Pictures) {
    const Document d = readRtf(rtf(
        R"(\pard Bild: {\pict\pngblip\picw2\pich3\picwgoal30\pichgoal45 89504e47)" "\r\n"
        R"(0d0a1a0a}{\*\shppict{\pict\jpegblip\picw4\pich4\picwgoal100\pichgoal60\picscalex50\picscaley200 ffd8ff}})"
        R"({\nonshppict{\pict\wmetafile8 0102}}{\pict\wmetafile8\picw1 0304} Ende\par)"));
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& runs = d.paragraphs[0].runs;
    // Text, PNG, JPEG, text. Neither metafile leaves a run behind, and the line break amid the
    // PNG's hex digits does not end its data.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "Bild: ");
    ASSERT_TRUE(runs[1].picture);
    EXPECT_EQ(runs[1].picture->kind, Picture::Kind::Png);
    EXPECT_EQ(runs[1].picture->data, std::string("\x89PNG\r\n\x1a\n"));
    EXPECT_EQ(runs[1].picture->width, 2);
    EXPECT_EQ(runs[1].picture->height, 3);
    EXPECT_EQ(runs[1].picture->goalWidth, 30);
    EXPECT_EQ(runs[1].picture->goalHeight, 45);
    ASSERT_TRUE(runs[2].picture);
    EXPECT_EQ(runs[2].picture->kind, Picture::Kind::Jpeg);
    EXPECT_EQ(runs[2].picture->data, std::string("\xff\xd8\xff"));
    // The goal size already includes the scale in percent: 100 at 50 is 50, and 60 at 200 is 120.
    EXPECT_EQ(runs[2].picture->goalWidth, 50);   // scaled
    EXPECT_EQ(runs[2].picture->goalHeight, 120);
    EXPECT_EQ(runs[3].text, " Ende");            // metafiles are left out
}

TEST(RtfReader, BrokenAndUnknownInputReadsAsFarAsItGoes) {
    struct Case { std::string in; std::string text; };
    // Damage costs as little text as possible: a broken \'zz loses only the escape and keeps its
    // letters, and a lone surrogate becomes U+FFFD. \bin99999 announces more bytes than are left,
    // so the whole rest counts as binary data and no text remains.
    const Case cases[] = {
        {R"({\rtf1 abc {\b fett {\i tief)", "abc fett tief"},               // groups never closed
        {R"({\rtf1 a\'e)", "a"},                                           // truncated hex
        {R"({\rtf1 a\'zzb})", "azzb"},                                     // broken hex
        {R"({\rtf1 {\*\unbekannt {x} y}a\zzzword12 b{\info{\title T}}c})", "abc"},
        {R"({\rtf1 x} after the end})", "x"},
        {R"({\rtf1 {\pict\pngblip 8950)", ""},                             // picture cut off
        {R"({\rtf1 a\u-10179?b})", "a\xef\xbf\xbd" "b"},                    // lone surrogate
        {R"({\rtf1 \bin99999 abc})", ""},                                  // binary past the end
        {R"({\rtf1 a\)", "a"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(toPlainText(readRtf(c.in)), c.text) << c.in;
}

TEST(RtfReader, TextThatIsNotRtfIsPlainText) {
    // A lone 0xe4 at the end is not valid UTF-8, so the bytes are taken as Windows-1252, where it
    // is ä.
    const Document d = readRtf("Zeile 1\r\nZeile \xe4");  // not UTF-8: Windows-1252
    EXPECT_EQ(toPlainText(d), "Zeile 1\nZeile \xc3\xa4");
    EXPECT_EQ(rtfToPlainText("just text"), "just text");
    EXPECT_EQ(rtfToPlainText(rtf(R"(\pard\f1\fs20\b\par)")), "");  // formatting only: empty
    // The second argument is the line end for \par and \line alike; none is added after the last
    // paragraph.
    EXPECT_EQ(rtfToPlainText(rtf(R"(\pard a\par b\line c\par)"), "\r\n"), "a\r\nb\r\nc");
}

TEST(RtfWriter, RoundTripKeepsTheModel) {
    Document d;
    CharFormat plain{"Arial", 20, false, false, false, std::nullopt};
    CharFormat bold{"Times New Roman", 28, true, false, false, Color{255, 0, 0}};
    CharFormat under{"Arial", 20, false, true, true, Color{0, 0, 255}};
    Paragraph p1;
    p1.align = Align::Center;
    appendText(p1, plain, "Gr\xc3\xbc" "ezi {Welt} \\ \xe2\x82\xac \xe2\x98\x83 \xf0\x9f\x98\x80 ;");
    appendText(p1, bold, "fett\trot\nneu");
    appendText(p1, under, " unter");
    Paragraph p2;
    p2.bullet = true;
    p2.leftIndent = 720;
    p2.firstIndent = -360;
    p2.rightIndent = 100;
    p2.tabs = {{567, TabStop::Kind::Left}, {2000, TabStop::Kind::Decimal}};
    appendText(p2, plain, "Punkt");
    // The length is given because the data contains a zero byte, at which a plain literal would
    // end.
    p2.runs.push_back(richtext::Run{plain, "", Picture{Picture::Kind::Jpeg, std::string("\xff\xd8\x00\x01", 4), 10, 20, 150, 300}});
    Paragraph p3;  // empty paragraph
    Paragraph p4;
    p4.align = Align::Justify;
    // A semicolon ends an entry of the font table and braces are syntax there, so such a name
    // survives only if the writer escapes it.
    CharFormat oddFont{"Fo;nt {x}", 24, false, false, false, std::nullopt};
    appendText(p4, oddFont, std::string("ctl\x01\x7f", 5));
    d.paragraphs = {p1, p2, p3, p4};

    const std::string out = writeRtf(d);
    EXPECT_EQ(readRtf(out), d) << out;
    // The cast is needed where char is signed: a byte such as 0xe4 would be negative there and
    // pass as smaller than 0x80.
    for (char c : out) EXPECT_LT(static_cast<unsigned char>(c), 0x80u) << "7-bit output";
    // An empty document must not come back with one empty paragraph.
    EXPECT_EQ(readRtf(writeRtf(Document{})), Document{});
}

TEST(PlainText, FromPlainTextSplitsLines) {
    const CharFormat f{"Arial", 20, false, false, false, std::nullopt};
    const Document d = fromPlainText("a\r\nb\n\nc\td", f);
    ASSERT_EQ(d.paragraphs.size(), 4u);
    // The blank line is a paragraph without runs, not one with an empty run.
    EXPECT_TRUE(d.paragraphs[2].runs.empty());
    EXPECT_EQ(d.paragraphs[3].runs[0].text, "c\td");
    EXPECT_EQ(d.paragraphs[3].runs[0].format, f);
    EXPECT_EQ(toPlainText(d), "a\nb\n\nc\td");
    // Empty text gives no paragraph at all.
    EXPECT_TRUE(fromPlainText("").paragraphs.empty());
    EXPECT_EQ(readRtf(writeRtf(d)), d);
}

namespace {

// What a paragraph of the cases below is: its text, how it counts and how its runs stand.
struct ParaWant {
    std::string text;
    bool numbered = false;
    bool bullet = false;
    std::vector<VerticalAlign> vertical;  // of each run, in order
};

}  // namespace

TEST(RtfRoundTrip, SuperscriptSubscriptAndNumberedParagraphs) {
    using V = VerticalAlign;
    struct Case {
        const char* name;
        std::string body;
        std::vector<ParaWant> want;
    };
    const Case cases[] = {
        {"super and sub", R"(\pard m{\super 2} H\sub 2\nosupersub O\par)",
         {{"m2 H2O", false, false, {V::Normal, V::Super, V::Normal, V::Sub, V::Normal}}}},
        {"up and dn read as super and sub", R"(\pard a\up6 b\up0 c\dn4 d\dn0 e{\up f}\par)",
         {{"abcdef", false, false, {V::Normal, V::Super, V::Normal, V::Sub, V::Normal, V::Super}}}},
        {"plain ends the raise", R"(\pard\super x\plain y\par)", {{"xy", false, false, {V::Super, V::Normal}}}},
        {"numbering of a rich edit",
         R"(\pard{\pntext\f0 1.\tab}{\*\pn\pnlvlbody\pnf0\pnindent0\pnstart1\pndec{\pntxta.}}\fi-360\li720 Eins\par)"
         R"({\pntext\f0 2.\tab}Zwei\par\pard Ohne\par)",
         {{"Eins", true, false, {V::Normal}}, {"Zwei", true, false, {V::Normal}}, {"Ohne", false, false, {V::Normal}}}},
        {"letters and roman numerals count too",
         R"(\pard{\*\pn\pnlvlbody\pnucltr{\pntxta.}}A\par\pard{\*\pn\pnlvl3\pnlcrm}B\par)",
         {{"A", true, false, {V::Normal}}, {"B", true, false, {V::Normal}}}},
        {"a bullet group stays a bullet", R"(\pard{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}}P\par)",
         {{"P", false, true, {V::Normal}}}},
        {"word lists: number or symbol in the list text",
         R"({\listtext\pard\plain\f0 1.\tab}\pard\plain\ls1\ilvl0\fi-360\li720 Erster\par)"
         R"({\listtext\pard\plain\f1 \'b7\tab}\pard\plain\ls2\ilvl0 Punkt\par)"
         R"({\listtext\pard\plain a)\tab}\pard\plain\ls3 Buchstabe\par\pard\plain Text\par)",
         {{"Erster", true, false, {V::Normal}}, {"Punkt", false, true, {V::Normal}},
          {"Buchstabe", true, false, {V::Normal}}, {"Text", false, false, {V::Normal}}}},
    };
    for (const auto& c : cases) {
        const Document d = readRtf(rtf(c.body));
        ASSERT_EQ(d.paragraphs.size(), c.want.size()) << c.name;
        for (std::size_t i = 0; i < c.want.size(); ++i) {
            const Paragraph& p = d.paragraphs[i];
            std::string text;
            std::vector<VerticalAlign> vertical;
            for (const auto& r : p.runs) text += r.text, vertical.push_back(r.format.vertical);
            EXPECT_EQ(text, c.want[i].text) << c.name;
            EXPECT_EQ(p.numbered, c.want[i].numbered) << c.name << " " << i;
            EXPECT_EQ(p.bullet, c.want[i].bullet) << c.name << " " << i;
            // Compared run by run, so a format change that splits the text once too often fails
            // even when the text is right.
            EXPECT_EQ(vertical, c.want[i].vertical) << c.name << " " << i;
        }
        const std::string out = writeRtf(d);
        EXPECT_EQ(readRtf(out), d) << c.name << "\n" << out;
    }
}

TEST(RtfWriter, NumbersCountInEachRunOfNumberedParagraphs) {
    Document d;
    const CharFormat f{"Arial", 20, false, false, false, std::nullopt};
    for (const char* t : {"a", "b", "", "c"}) {
        Paragraph p;
        // The empty string becomes an ordinary paragraph, which divides the list into a, b and c.
        p.numbered = *t != 0;
        appendText(p, f, t);
        d.paragraphs.push_back(p);
    }
    CharFormat sup = f;
    sup.vertical = VerticalAlign::Super;
    // Added after the loop, so the first paragraph holds two runs, "a" and the raised "2".
    appendText(d.paragraphs[0], sup, "2");
    const std::string out = writeRtf(d);
    // c begins a new list and is number 1 again; had the count run on across the gap, it would be
    // 3, which the third check rules out.
    EXPECT_NE(out.find(R"({\pntext 1.\tab})"), std::string::npos) << out;
    EXPECT_NE(out.find(R"({\pntext 2.\tab})"), std::string::npos) << out;
    EXPECT_EQ(out.find(R"({\pntext 3.\tab})"), std::string::npos) << out;  // the empty paragraph broke the list
    EXPECT_NE(out.find(R"(\pndec)"), std::string::npos);
    EXPECT_NE(out.find(R"(\super 2)"), std::string::npos);
    EXPECT_EQ(readRtf(out), d);
    EXPECT_EQ(toPlainText(readRtf(out)), "a2\nb\n\nc");  // the numbers are not text
}

// What the model keeps whole, and what it would drop written through it again.
TEST(RtfReader, HoldsWholeOnlyWhatTheModelKeeps) {
    struct Case { std::string in; bool whole; };
    // What counts is whether something visible would be lost. Strikeout, highlighting, paragraph
    // spacing, tables, page breaks, headers and metafiles have no place in the model, while
    // \strike0 or \sa0 only state the default. What the writer itself produces must hold whole.
    const Case cases[] = {
        {rtf(R"(\viewkind4\uc1\pard\lang2055\f0\fs20 Abbruch\tab 12\b fett\b0\par)"), true},
        {rtf(R"(\pard\li720\fi-360\tx567\tqdec\tx2000\qc\cf1\ul Punkt\ulnone\par)"), true},
        {rtf(R"(\pard\sa0\sb0\strike0 ohne\par)"), true},   // switched off: the default look
        {rtf(R"(\pard\strike weg\strike0\tab 3\par)"), false},
        {rtf(R"(\pard\highlight3 gelb\highlight0\par)"), false},
        {rtf(R"(\pard\sa200\sl276\slmult1 Abstand\par)"), false},
        {rtf(R"(\trowd\cellx2000\cellx4000\pard\intbl A\cell B\cell\row)"), false},
        {rtf(R"(\pard a\page b\par)"), false},
        {rtf(R"({\header Kopf}\pard a\par)"), false},
        {rtf(R"({\pict\wmetafile8\picw10\pich10 0102}\par)"), false},
        {rtf(R"({\*\unbekannt x}{\info{\title T}}\pard a\par)"), true},   // optional groups show nothing
        {writeRtf(readRtf(rtf(R"(\pard\tx567 a\tab b\par)"))), true},
        {"kein RTF\tmit Tab", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(holdsWhole(c.in), c.whole) << c.in;
        // Starts as the opposite of the expected answer, so the check below fails if readRtf
        // leaves it unset.
        bool whole = !c.whole;
        // Asking for the flag must not change what is read.
        EXPECT_EQ(readRtf(c.in, whole), readRtf(c.in)) << c.in;
        EXPECT_EQ(whole, c.whole) << c.in;
    }
}
