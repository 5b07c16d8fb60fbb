/*
 * Sends RTF, plain text and pictures through the path from RTF bytes to the richtext model to a
 * QTextDocument and back, first with the bare conversion functions and then through RichEdit.
 * Results are mostly judged by parsing the written RTF again with readRtf and looking at the
 * model, so the tests do not depend on how the writer spells its RTF. The spelling tests build on
 * the same edit: the highlighter puts its marks into the block layouts, while the dialog moves the
 * edit's own cursor and changes its text. Both need a German dictionary that the checker can open.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include "TestEnv.h"
#include "platform/richtext/PlainText.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/spell/SpellChecker.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/RtfQt.h"
#include "platform/widgets/SpellDialog.h"
#include "platform/widgets/SpellHighlighter.h"

using namespace widgets;

namespace {

// Three paragraphs with different features: centred with a bold run; right-aligned with indents, a
// left and a right tab stop, a second font, a colour and a forced line break; and a bullet with
// italic underlined text. A conversion that drops one of these gives an unequal model.
const char* kSample =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset0 Courier New;}})"
    R"({\colortbl ;\red200\green10\blue20;})"
    R"(\pard\qc\f0\fs20 Malerarbeiten {\b fett}\par)"
    R"(\pard\qr\li720\ri360\fi-360\tx1440\tqr\tx5000\f1\fs28\cf1 Gr\'fcn\tab rot\cf0\line neu\par)"
    R"(\pard{\pntext\f0\'b7\tab}{\*\pn\pnlvlblt\pnf0\pnindent0{\pntxtb\'b7}}\f0\fs20\i\ul Punkt\ulnone\i0\par})";

std::string pngBytes(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is what makes the picture defined.
    img.fill(Qt::blue);
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    // The copy goes by length, so the zero bytes inside a PNG survive in the std::string.
    return out.toStdString();
}

// True when the block's extra (highlighter) formats underline exactly the range.
bool marked(const QTextBlock& b, int start, int length) {
    // Layout formats lie beside the document's character formats, which is why they have to be
    // looked up here. Start and length must both match: a mark that is one letter too long counts
    // as missing.
    for (const auto& r : b.layout()->formats())
        if (r.start == start && r.length == length &&
            r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            return true;
    return false;
}

}  // namespace

TEST(RtfQt, RtfThroughQtKeepsFontsStylesColoursAndParagraphs) {
    QTextDocument doc;
    rtfToDocument(kSample, doc);
    // The line break inside the second paragraph stays within its block, so there are 3 blocks
    // although the plain text below has 4 lines.
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Malerarbeiten fett\nGr\xc3\xbcn\trot\nneu\nPunkt"));
    EXPECT_TRUE(doc.begin().next().next().textList());

    const richtext::Document before = richtext::readRtf(kSample);
    const richtext::Document after = richtext::readRtf(documentToRtf(doc));
    // Compares models and not RTF strings, because the writer may order or group its control words
    // differently from the sample.
    EXPECT_EQ(after, before);
}

TEST(RtfQt, PicturesKeepTheirBytesAndSize) {
    richtext::Document d;
    richtext::Paragraph p;
    const richtext::CharFormat f{"Arial", 20, false, false, false, std::nullopt};
    richtext::appendText(p, f, "vor ");
    // A picture is a run of its own with empty text. It has 8 x 4 pixels but a goal size of 600 x
    // 300 twips, so pixel size and shown size cannot be mistaken for each other.
    p.runs.push_back(richtext::Run{f, {}, richtext::Picture{richtext::Picture::Kind::Png, pngBytes(8, 4), 8, 4, 600, 300}});
    d.paragraphs.push_back(p);
    QTextDocument doc;
    modelToDocument(d, doc);
    EXPECT_EQ(documentToModel(doc), d);

    // A picture put in by the user is stored as PNG at its shown size.
    RichEdit edit;
    QImage img(10, 5, QImage::Format_RGB32);
    img.fill(Qt::red);
    edit.insertPicture(img, QSize(20, 10));
    const richtext::Document m = richtext::readRtf(edit.rtf());
    ASSERT_EQ(m.paragraphs.size(), 1u);
    ASSERT_EQ(m.paragraphs[0].runs.size(), 1u);
    const auto& pic = *m.paragraphs[0].runs[0].picture;
    EXPECT_EQ(pic.kind, richtext::Picture::Kind::Png);
    // The shown size of 20 x 10 pixels becomes twips at 15 per pixel (1440 twips per inch at 96
    // dpi): 20 * 15 = 300 and 10 * 15 = 150. The image data itself keeps its 10 x 5 pixels.
    EXPECT_EQ(pic.goalWidth, 300);
    EXPECT_EQ(pic.goalHeight, 150);
    EXPECT_EQ(pictureImage(pic).size(), QSize(10, 5));
}

TEST(RichEdit, FormatOperationsReachTheRtf) {
    RichEdit edit;
    edit.loadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\f0\fs20 Hallo Welt\par})");
    EXPECT_EQ(edit.plainText(), "Hallo Welt");
    // Start 6 and length 4 cover "Welt", so the character formats below must split the text into
    // two runs.
    edit.setSelection(6, 4);
    edit.setSelBold(true);
    edit.setSelItalic(true);
    edit.setSelUnderline(true);
    edit.setSelColor(QColor(0, 0, 255));
    edit.setSelFontName("Courier New");
    edit.setSelFontSize(14);
    EXPECT_TRUE(edit.selBold());
    EXPECT_EQ(edit.selFontName(), "Courier New");
    EXPECT_DOUBLE_EQ(edit.selFontSize(), 14);
    // Alignment, tabs and bullets belong to the paragraph, so they apply to the whole of it
    // although just one word is selected.
    edit.setParaAlignment(richtext::Align::Right);
    edit.setParaTabs({567, 2835});
    edit.setBullets(true);

    const richtext::Document d = richtext::readRtf(edit.rtf());
    ASSERT_EQ(d.paragraphs.size(), 1u);
    const auto& p = d.paragraphs[0];
    EXPECT_EQ(p.align, richtext::Align::Right);
    EXPECT_TRUE(p.bullet);
    ASSERT_EQ(p.tabs.size(), 2u);
    EXPECT_EQ(p.tabs[1].position, 2835);
    ASSERT_EQ(p.runs.size(), 2u);
    EXPECT_EQ(p.runs[0].text, "Hallo ");
    EXPECT_EQ(p.runs[0].format, (richtext::CharFormat{"Arial", 20, false, false, false, std::nullopt}));
    EXPECT_EQ(p.runs[1].text, "Welt");
    // The model counts font sizes in half points: the 14 points set above come back as 28, and the
    // untouched "Hallo " keeps its 20.
    EXPECT_EQ(p.runs[1].format,
              (richtext::CharFormat{"Courier New", 28, true, true, true, richtext::Color{0, 0, 255}}));

    edit.setBullets(false);
    EXPECT_FALSE(edit.bullets());
    EXPECT_FALSE(richtext::readRtf(edit.rtf()).paragraphs[0].bullet);
}

TEST(RichEdit, PlainTextAndTextThatIsNotRtf) {
    RichEdit edit;
    edit.loadRtf("kein RTF\nzweite Zeile");
    EXPECT_EQ(edit.plainText(), "kein RTF\nzweite Zeile");
    edit.loadRtf(R"({\rtf1\pard\b\fs30\par})");
    EXPECT_EQ(edit.plainText(), "");  // formatting only
    // The literal is cut after \xbc because a hex escape takes in as many hex digits as follow,
    // and the "e" of "ezi" is one.
    edit.setPlainTextUtf8("Gr\xc3\xbc" "ezi");
    EXPECT_EQ(richtext::rtfToPlainText(edit.rtf()), "Gr\xc3\xbc" "ezi");

    EXPECT_EQ(edit.lineCount(), 1);
    edit.clearText();
    // An emptied edit counts 0 lines, where a QTextDocument still has one empty block.
    EXPECT_EQ(edit.lineCount(), 0);

    // Plain-text mode shows an RTF text as its source.
    const std::string source = R"({\rtf1\pard\b x\par})";
    edit.setPlainTextMode(true);
    edit.loadRtf(source);
    EXPECT_EQ(edit.plainText(), source);
    // In this mode rtf() gives back the source as it stands and does not wrap it as escaped text
    // in new RTF.
    EXPECT_EQ(edit.rtf(), source);
    edit.setPlainTextMode(false);

    edit.loadRtf(R"({\rtf1\pard Ende\par})");
    edit.moveCursor(QTextCursor::End);
    edit.insertRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\f0{\b Baustein}\par})");
    // Only the first 12 characters are compared, 4 of "Ende" and 8 of "Baustein". They show that
    // the insertion goes on in the same paragraph; what may follow is left open.
    EXPECT_EQ(edit.plainText().substr(0, 12), "EndeBaustein");
}

TEST(RichEdit, HeightGrowsAtANarrowerWidthAndWithMoreText) {
    std::string longText = R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\f0\fs20 )";
    for (int i = 0; i < 40; ++i) longText += "Malerarbeiten im Treppenhaus ";
    longText += R"(\par})";
    // heightForWidth is static and measures a text without an edit being shown. The tests compare
    // heights with each other, since exact pixels depend on the installed fonts.
    const int wide = RichEdit::heightForWidth(longText, 600);
    const int narrow = RichEdit::heightForWidth(longText, 200);
    const int shortText = RichEdit::heightForWidth(R"({\rtf1\pard\fs20 kurz\par})", 200);
    EXPECT_GT(narrow, wide);
    EXPECT_GT(wide, shortText);
    EXPECT_GT(shortText, 0);
    const int bigger = RichEdit::heightForWidth(R"({\rtf1\pard\fs60 kurz\par})", 200);
    EXPECT_GT(bigger, shortText);

    // The edit itself asks for more height when its text grows.
    RichEdit edit;
    edit.resize(200, 50);
    int asked = 0;
    QObject::connect(&edit, &RichEdit::contentHeightChanged, [&](int h) { asked = h; });
    edit.loadRtf(R"({\rtf1\pard kurz\par})");
    const int before = edit.contentHeight();
    edit.loadRtf(longText);
    EXPECT_GT(edit.contentHeight(), before);
    // The last height signalled must be the current one, so a listener that resizes the edit ends
    // at the right height.
    EXPECT_EQ(asked, edit.contentHeight());
}

TEST(SpellHighlighter, MarksWrongWordsAsYouType) {
    spell::SpellChecker checker("de");
    ASSERT_TRUE(checker.isOpen());
    RichEdit edit;
    SpellHighlighter hl(edit.document(), &checker);
    edit.setPlainTextUtf8("Die Malerarbeitn sind 2x fertig");
    const QTextBlock b = edit.document()->begin();
    // "Die " takes positions 0 to 3, so the wrong word starts at 4 and has 12 letters.
    EXPECT_TRUE(marked(b, 4, 12));
    EXPECT_EQ(b.layout()->formats().size(), 1);  // right words and "2x" stay unmarked
    EXPECT_EQ(edit.plainText(), "Die Malerarbeitn sind 2x fertig");
    EXPECT_EQ(richtext::rtfToPlainText(edit.rtf()), "Die Malerarbeitn sind 2x fertig");
    const auto stored = richtext::readRtf(edit.rtf());  // named: the loop reads into it
    for (const auto& r : stored.paragraphs[0].runs) EXPECT_FALSE(r.format.underline);  // the marks are not part of the text

    QTextCursor c(edit.document());
    c.movePosition(QTextCursor::End);
    c.insertText(" Fenstr");
    // The old text has 31 characters and the inserted blank sits at 31, so "Fenstr" starts at 32.
    // The insertion goes through a separate cursor on the document, which shows that the marks
    // follow document changes and not just key presses.
    EXPECT_TRUE(marked(edit.document()->begin(), 32, 6));

    hl.setActive(false);
    EXPECT_TRUE(edit.document()->begin().layout()->formats().isEmpty());
}

TEST(SpellHighlighter, WordsToCheck) {
    struct Case { const char* text; QList<QString> words; };
    // An apostrophe stays inside a word and a hyphen splits one. Tokens with digits, such as
    // "12.50" and "m2", and the single letter "x" are left out.
    const Case cases[] = {
        {"l'eau, Kosten: 12.50 m2 x", {"l'eau", "Kosten"}},
        {"Gr\xc3\xbc" "ezi-Welt", {QString::fromUtf8("Gr\xc3\xbc" "ezi"), "Welt"}},
        {"  ", {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QList<QString> got;
        for (const auto& w : spellWords(text)) got.append(text.mid(w.start, w.length));
        EXPECT_EQ(got, c.words) << c.text;
    }
}

TEST(SpellDialog, WalksTheWrongWordsOfTheWholeText) {
    const auto words = testenv::freshDir("spell") / "user.dic";
    spell::SpellChecker checker("de", words);
    RichEdit edit;
    edit.loadRtf(R"({\rtf1{\fonttbl{\f0 Arial;}}\pard\f0 Die {\b Malerarbeitn} und Fenstr\par )"
                 R"(Zementglattstrich Fenstr Qwertzuiop\par})");
    // Each action of the dialog below also moves on to the next wrong word, so findNext is called
    // just once, at the start.
    SpellDialog dlg(&edit, checker);
    ASSERT_TRUE(dlg.findNext());
    EXPECT_EQ(dlg.currentWord(), "Malerarbeitn");
    EXPECT_TRUE(dlg.suggestions().contains("Malerarbeiten"));
    EXPECT_EQ(edit.textCursor().selectedText(), "Malerarbeitn");
    dlg.replace("Malerarbeiten");
    EXPECT_EQ(dlg.currentWord(), "Fenstr");
    dlg.replaceAll("Fenster");
    // replaceAll also changed the "Fenstr" of the second paragraph, so the walk does not stop
    // there again.
    EXPECT_EQ(dlg.currentWord(), "Zementglattstrich");
    dlg.addToWordList();
    EXPECT_EQ(dlg.currentWord(), "Qwertzuiop");
    dlg.ignore();
    EXPECT_TRUE(dlg.atEnd());
    // One from replace and two from replaceAll; adding and ignoring a word do not count.
    EXPECT_EQ(dlg.replacedCount(), 3);
    EXPECT_EQ(edit.plainText(), "Die Malerarbeiten und Fenster\nZementglattstrich Fenster Qwertzuiop");
    // the replaced word keeps its format
    const auto runs = richtext::readRtf(edit.rtf()).paragraphs[0].runs;
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "Malerarbeiten");
    EXPECT_TRUE(runs[1].format.bold);
    // A new checker on the same word file accepts the word, so it was written to disk and not just
    // kept in memory.
    EXPECT_TRUE(spell::SpellChecker("de", words).check("Zementglattstrich"));
}
