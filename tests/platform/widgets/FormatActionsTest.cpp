// The format bar actions that go beyond bold and italic: superscript and subscript, arabic
// numbering beside bullets, indents, and the search-and-replace window driven by its keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

#include "platform/richtext/RtfReader.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/RtfQt.h"
#include "platform/widgets/SearchReplace.h"

using namespace widgets;

namespace {

// The model of what the edit would store.
richtext::Document stored(const RichEdit& e) { return richtext::readRtf(e.rtf()); }

// Selects the first place of the text.
void select(RichEdit& e, const QString& text) {
    const int at = e.toPlainText().indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString();
    e.setSelection(at, static_cast<int>(text.size()));
}

QString lookup(const char* key) {
    // A language table of two texts; the others fall back to the built-in German.
    if (std::string_view(key) == "T_RTF07") return "Tout remplacer";
    if (std::string_view(key) == "T_RTF10") return "%1 remplac\xc3\xa9s";
    return {};
}

}  // namespace

TEST(RtfQt, SuperscriptSubscriptAndNumberingGoThroughQtAndBack) {
    const char* rtf =
        R"({\rtf1\ansi{\fonttbl{\f0\fnil Arial;}}\pard\f0\fs20 m{\super 2} H{\sub 2}O\par)"
        R"(\pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta.}} Eins\par{\pntext 2.\tab}Zwei\par)"
        R"(\pard{\*\pn\pnlvlblt{\pntxtb\'b7}} Punkt\par\pard{\*\pn\pnlvlbody\pndec} Neu\par})";
    QTextDocument doc;
    rtfToDocument(rtf, doc);
    ASSERT_EQ(doc.blockCount(), 5);
    const QTextBlock first = doc.begin();
    const QTextBlock eins = first.next(), zwei = eins.next(), punkt = zwei.next(), neu = punkt.next();
    ASSERT_TRUE(eins.textList() && punkt.textList() && neu.textList());
    EXPECT_EQ(eins.textList(), zwei.textList());  // one list: Zwei is number 2
    EXPECT_EQ(eins.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(zwei.textList()->itemNumber(zwei), 1);
    EXPECT_EQ(punkt.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_NE(neu.textList(), eins.textList());   // after the bullet a new count
    std::vector<QTextCharFormat::VerticalAlignment> va;
    for (auto it = first.begin(); !it.atEnd(); ++it) va.push_back(it.fragment().charFormat().verticalAlignment());
    EXPECT_EQ(va, (std::vector<QTextCharFormat::VerticalAlignment>{
                      QTextCharFormat::AlignNormal, QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignNormal,
                      QTextCharFormat::AlignSubScript, QTextCharFormat::AlignNormal}));
    EXPECT_EQ(documentToModel(doc), richtext::readRtf(rtf));
    EXPECT_EQ(richtext::readRtf(documentToRtf(doc)), richtext::readRtf(rtf));
}

TEST(RichEdit, SuperscriptAndSubscriptOfTheSelection) {
    RichEdit e;
    e.setPlainTextUtf8("Fläche 12 m2, CO2");
    const QString text = e.toPlainText();
    e.setSelection(static_cast<int>(text.indexOf("2,")), 1);
    e.setSelSuperscript(!e.selSuperscript());
    EXPECT_TRUE(e.selSuperscript());
    e.setSelection(static_cast<int>(text.lastIndexOf('2')), 1);
    e.setSelSubscript(true);
    EXPECT_TRUE(e.selSubscript());
    e.setSelSuperscript(true);  // one switches the other off
    EXPECT_FALSE(e.selSubscript());
    e.setSelSubscript(true);
    std::vector<std::pair<std::string, richtext::VerticalAlign>> runs;
    const auto doc = stored(e);  // a named copy: the loop reads into it
    for (const auto& r : doc.paragraphs.at(0).runs) runs.emplace_back(r.text, r.format.vertical);
    using V = richtext::VerticalAlign;
    EXPECT_EQ(runs, (std::vector<std::pair<std::string, V>>{
                        {"Fl\xc3\xa4" "che 12 m", V::Normal}, {"2", V::Super}, {", CO", V::Normal}, {"2", V::Sub}}));
    // Off again: the text is plain.
    e.setSelSubscript(false);
    EXPECT_EQ(stored(e).paragraphs.at(0).runs.back().format.vertical, V::Normal);
    // A selection drawn backwards (Shift+Left) reads as its own first character, not the one
    // before it, so the button toggles it off.
    QTextCursor c = e.textCursor();
    c.setPosition(static_cast<int>(text.indexOf("2,")) + 1);
    c.setPosition(static_cast<int>(text.indexOf("2,")), QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    EXPECT_TRUE(e.selSuperscript());
    e.setSelSuperscript(!e.selSuperscript());
    EXPECT_EQ(stored(e).paragraphs.at(0).runs.size(), 1u);
}

TEST(RichEdit, NumberingBulletsAndIndentsOfTheSelectedParagraphs) {
    RichEdit e;
    e.setPlainTextUtf8("Titel\nEins\nZwei\nDrei\nSchluss");
    auto kinds = [&] {
        std::string out;
        for (const auto& p : stored(e).paragraphs) out += p.numbered ? 'N' : p.bullet ? 'B' : '-';
        return out;
    };
    select(e, "Eins\nZwei");
    e.setNumbering(!e.numbering());
    EXPECT_EQ(kinds(), "-NN--");
    EXPECT_NE(e.rtf().find(R"({\pntext 2.\tab})"), std::string::npos) << e.rtf();
    // Drei joins the list below and counts on as number 3.
    select(e, "Drei");
    e.setNumbering(true);
    EXPECT_EQ(kinds(), "-NNN-");
    const QTextBlock drei = e.document()->findBlockByNumber(3);
    ASSERT_TRUE(drei.textList());
    EXPECT_EQ(drei.textList()->itemNumber(drei), 2);
    EXPECT_NE(e.rtf().find(R"({\pntext 3.\tab})"), std::string::npos);
    // Bullets replace the numbers of Zwei; numbering off takes Drei out.
    select(e, "Zwei");
    e.setBullets(!e.bullets());
    EXPECT_EQ(kinds(), "-NBN-");
    select(e, "Drei");
    e.setNumbering(!e.numbering());
    EXPECT_EQ(kinds(), "-NB--");
    // Indents step per paragraph and stop at 0; the first-line indent stays.
    e.setSelection(0, 0);
    e.setParaIndents(0, -200, 0);
    e.changeIndent(360);
    e.changeIndent(360);
    select(e, "Schluss");
    e.changeIndent(-360);
    const auto paras = stored(e).paragraphs;
    EXPECT_EQ(paras[0].leftIndent, 720);
    EXPECT_EQ(paras[0].firstIndent, -200);
    EXPECT_EQ(paras[4].leftIndent, 0);
}

class SearchReplaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        edit_.setPlainTextUtf8("Farbe rot, Rot und ROT.\nDas Dach ist rot.");
        edit_.resize(400, 200);
        edit_.show();
        dialog_ = SearchReplace::Open(&edit_, lookup);
        ASSERT_TRUE(dialog_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_));
    }
    // Types into the field that has the focus, as the user does, and walks on with Tab.
    void type(const QString& text) {
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
    RichEdit edit_;
    SearchReplace* dialog_ = nullptr;
};

TEST_F(SearchReplaceTest, ReplaceAllByKeysReplacesEveryPlaceInOneUndoStep) {
    EXPECT_EQ(QApplication::focusWidget(), dialog_->findField());
    type("rot");
    key(Qt::Key_Tab);
    type("blau rot");  // holds what is searched: replaced once, not again
    // Tab on to the replace-all button and press it with the space bar.
    while (QApplication::focusWidget() != dialog_->findChild<QPushButton*>("pBBAlleErsetzen")) {
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog_);
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(dialog_->findChild<QPushButton*>("pBBAlleErsetzen")->text(), "Tout remplacer");
    key(Qt::Key_Space);
    EXPECT_EQ(edit_.toPlainText(), "Farbe blau rot, blau rot und blau rot.\nDas Dach ist blau rot.");
    EXPECT_EQ(dialog_->statusLabel()->text(), QString::fromUtf8("4 remplac\xc3\xa9s"));
    edit_.undo();
    EXPECT_EQ(edit_.toPlainText(), "Farbe rot, Rot und ROT.\nDas Dach ist rot.");
}

TEST_F(SearchReplaceTest, MatchCaseFindNextWithEnterAndReplaceOne) {
    type("Rot");
    key(Qt::Key_Tab);
    type("Blau");
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), dialog_->matchCaseBox());
    key(Qt::Key_Space);
    ASSERT_TRUE(dialog_->matchCaseBox()->isChecked());
    key(Qt::Key_Return);  // the default button: find next
    EXPECT_EQ(edit_.textCursor().selectedText(), "Rot");
    EXPECT_EQ(edit_.selStart(), 11);
    dialog_->replace();  // the place found, then on to the next: there is none but itself
    EXPECT_EQ(edit_.toPlainText(), "Farbe rot, Blau und ROT.\nDas Dach ist rot.");
    EXPECT_FALSE(dialog_->findNext());
    EXPECT_EQ(dialog_->statusLabel()->text(), "Nicht gefunden: Rot");
    // Without regard to case the search wraps round to the start.
    dialog_->matchCaseBox()->setChecked(false);
    edit_.moveCursor(QTextCursor::End);
    EXPECT_TRUE(dialog_->findNext());
    EXPECT_EQ(edit_.selStart(), 6);
}

TEST(SearchReplace, OneWindowPerEditTakingTheSelectedWordAndFindOnlyHasNoReplace) {
    RichEdit e;
    e.setPlainTextUtf8("Fassade streichen");
    e.show();
    e.setSelection(8, 9);
    SearchReplace* d = SearchReplace::Open(&e, nullptr, SearchReplace::Mode::FindOnly);
    EXPECT_EQ(d->findField()->text(), "streichen");
    EXPECT_TRUE(d->replaceField()->isHidden());
    EXPECT_TRUE(d->findChild<QPushButton*>("pBBAlleErsetzen")->isHidden());
    EXPECT_EQ(d->windowTitle(), "Suchen");
    d->close();
    EXPECT_EQ(SearchReplace::Open(&e, nullptr, SearchReplace::Mode::FindOnly), d);
    e.setReadOnly(true);
    EXPECT_EQ(d->replaceAll(), 0);
}

TEST(RichEdit, AShownEditLoadsListsWhileItFollowsItsHeightAndUndoKeepsTheLoadedText) {
    // The height signal copies the document on every change; a list half built crashed it.
    RichEdit e;
    int heights = 0;
    QObject::connect(&e, &RichEdit::contentHeightChanged, [&](int) { ++heights; });
    e.show();
    e.loadRtf(R"({\rtf1\pard{\*\pn\pnlvlbody\pndec}Eins\par{\*\pn\pnlvlbody\pndec}Zwei\par)"
              R"(\pard{\*\pn\pnlvlblt}Punkt\par\pard Text\par})");
    EXPECT_GT(heights, 0);
    EXPECT_EQ(e.toPlainText(), "Eins\nZwei\nPunkt\nText");
    e.undo();
    EXPECT_EQ(e.toPlainText(), "Eins\nZwei\nPunkt\nText");
    QTest::keyClicks(&e, "x");
    e.undo();  // what is typed is undone, the loaded text stays
    EXPECT_EQ(e.toPlainText(), "Eins\nZwei\nPunkt\nText");
}
