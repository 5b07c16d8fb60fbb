// The text-block window's format bar: numbering, indents, superscript and subscript and the
// search-and-replace window reach the stored block.
#include "TextbauTenant.h"
#include "conditions/Textbau.h"
#include "platform/richtext/RtfReader.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SearchReplace.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cstdlib>

using TextbauFormatBar = TextbauTenant;

namespace {
// Finds the action by its object name and clicks the button that shows it, so the bar's own wiring
// is tested and not just the handler. The ASSERT leaves only this helper, so after an unknown name
// the test goes on without the click.
void click(TpFrmTextbau& w, const char* action) {
    QAction* a = w.ToolBar1->findChild<QAction*>(action);
    ASSERT_TRUE(a) << action;
    QTest::mouseClick(w.ToolBar1->widgetForAction(a), Qt::LeftButton);
}
}  // namespace

TEST_F(TextbauFormatBar, NumberingIndentsAndRaisedTextAreSavedWithTheBlock) {
    TpFrmTextbau w;
    w.show();
    widgets::RichEdit* e = w.pLMDRETextbau;
    e->setFocus();
    QTest::keyClicks(e, "Eins");
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClicks(e, "Zwei m2");
    // Shift+Left from the end selects just the "2" of "m2", so only that character is raised.
    QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
    click(w, "ToolButton26");  // superscript
    // Numbering and indents work on the selection. Selecting everything makes them reach both
    // paragraphs.
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    click(w, "ToolButton19");  // numbering
    click(w, "ToolButton22");  // indent
    click(w, "ToolButton22");
    click(w, "ToolButton21");  // one step back
    // Number and search text are both needed, as the editor refuses to save a block without them.
    w.pETxtNr->setText("7");
    w.pESuchtxt->setText("Liste");
    w.pBBspeichernClick();
    const auto block = textbau::Lesen("7");
    ASSERT_TRUE(block);
    const richtext::Document d = richtext::readRtf(block->text);
    ASSERT_EQ(d.paragraphs.size(), 2u);
    for (const auto& p : d.paragraphs) {
        EXPECT_TRUE(p.numbered);
        EXPECT_EQ(p.leftIndent, 360);  // the indent is kept in the stored text
    }
    // The raise has split the paragraph: its last run holds the "2" alone, apart from "Zwei m".
    EXPECT_EQ(d.paragraphs[1].runs.back().text, "2");
    EXPECT_EQ(d.paragraphs[1].runs.back().format.vertical, richtext::VerticalAlign::Super);
    // Subscript replaces the raise; numbering off again.
    e->setSelection(static_cast<int>(e->toPlainText().size()) - 1, 1);
    click(w, "ToolButton25");
    EXPECT_TRUE(e->selSubscript());
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    click(w, "ToolButton19");
    EXPECT_FALSE(e->numbering());
}

TEST_F(TextbauFormatBar, SearchAndReplaceOpensItsWindowOnTheBlocksText) {
    TpFrmTextbau w;
    w.show();
    w.pLMDRETextbau->setPlainTextUtf8("Wand weiss, Decke weiss");
    click(w, "ToolButton24");
    auto* d = w.pLMDRETextbau->findChild<widgets::SearchReplace*>();
    ASSERT_TRUE(d);
    // The window opens without blocking the test, so wait for it before typing into its fields.
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QTest::keyClicks(d->findField(), "weiss");
    QTest::keyClicks(d->replaceField(), "gelb");
    // The result is the number of replacements, here both places where "weiss" stands.
    EXPECT_EQ(d->replaceAll(), 2);
    EXPECT_EQ(w.pLMDRETextbau->plainText(), "Wand gelb, Decke gelb");
    // A picture of the window is saved only when the environment variable names a folder; an
    // ordinary run skips this.
    if (const char* shots = std::getenv("TESSARO_SHOTS")) w.grab().save(QString(shots) + "/textbau-bar.png");
}
