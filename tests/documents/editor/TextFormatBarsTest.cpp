// The format bars of the preface, closing text and cover sheet in the real main window: a word
// raised with the superscript button, two paragraphs numbered and a search and replace typed into
// its window are stored when the tab is left and are there again when the document is opened
// anew. A spell check from a text bar makes the article window's next "new" do nothing once.
// The bars are photographed into $TESSARO_SHOTS when set.
#include "MainWindowTenant.h"
#include "QuestionAnswers.h"

#include "conditions/Textbau.h"
#include "documents/TpFrmProjekt.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "masterdata/TpFrmArtikel.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SearchReplace.h"
#include "platform/widgets/SpellDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <QToolButton>

#include <cstdlib>

namespace {

class TextFormatBars : public MainWindowTenant {
protected:
    // The window with the browser's first document open.
    std::unique_ptr<TpMainfrm> window() {
        auto w = shownWindow();
        openFromBrowser(*w);
        return w;
    }
    // A button of a text tab's format bar.
    static QToolButton* button(QWidget* tab, const char* name) {
        auto* b = tab->findChild<QToolButton*>(tab->objectName() + name);
        EXPECT_TRUE(b) << name;
        return b;
    }
    static void enter(TpMainfrm& w, QWidget* tab, widgets::RichEdit* editor) {
        w.pPCDokument->setCurrentWidget(tab);
        QApplication::processEvents();
        editor->setFocus();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Leaving a text tab stores its text.
    static void leave(TpMainfrm& w) {
        w.pPCDokument->setCurrentWidget(w.pTSBasisdaten);
        QApplication::processEvents();
    }
    template <class F>
    static bool waitFor(F done) {
        for (int i = 0; i < 200 && !done(); ++i) QTest::qWait(10);
        return done();
    }
    static std::vector<QTextCharFormat::VerticalAlignment> raised(const widgets::RichEdit& e, const QString& word) {
        std::vector<QTextCharFormat::VerticalAlignment> out;
        for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text() == word) out.push_back(it.fragment().charFormat().verticalAlignment());
        return out;
    }
};

TEST_F(TextFormatBars, ASuperscriptWordOfThePrefaceIsStoredAndComesBack) {
    {
        auto w = window();
        widgets::RichEdit* e = w->pTSVortxt->pLMDREVortxt;
        enter(*w, w->pTSVortxt, e);
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(e, " 12 m2");
        QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);  // the "2" of m2
        QTest::mouseClick(button(w->pTSVortxt, "Hoch"), Qt::LeftButton);
        EXPECT_TRUE(e->selSuperscript());
        EXPECT_EQ(QApplication::focusWidget(), e);  // the selection stays in the text
        QTest::keyClick(e, Qt::Key_End);
        QTest::mouseClick(button(w->pTSVortxt, "Hoch"), Qt::LeftButton);  // typing on is not raised
        EXPECT_FALSE(e->selSuperscript());
        QTest::keyClicks(e, " H2O");
        QTest::keyClick(e, Qt::Key_Left);
        QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
        QTest::mouseClick(button(w->pTSVortxt, "Tief"), Qt::LeftButton);
        shot(w->pTSVortxt, "preface-bar.png");
        leave(*w);
        const std::string stored = cell("JoxBasis", "V01", "RTFT");
        EXPECT_NE(stored.find("\\super 2"), std::string::npos) << stored;
        EXPECT_NE(stored.find("\\sub 2"), std::string::npos) << stored;
        bool canClose = false;
        w->FormCloseQuery(w.get(), canClose);
    }
    auto w = window();
    EXPECT_EQ(w->pTSVortxt->pLMDREVortxt->plainText(), "Vortext-ORIGINAL 12 m2 H2O");
    EXPECT_EQ(raised(*w->pTSVortxt->pLMDREVortxt, "2"),
              (std::vector{QTextCharFormat::AlignSuperScript, QTextCharFormat::AlignSubScript}));
}

TEST_F(TextFormatBars, TwoNumberedParagraphsOfTheClosingTextAreStoredNumbered) {
    {
        auto w = window();
        widgets::RichEdit* e = w->pTSSchlusstxt->pLMDRESchlusstxt;
        enter(*w, w->pTSSchlusstxt, e);
        QTest::keyClick(e, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "Zweiter Punkt");
        QTest::keyClick(e, Qt::Key_Return);
        QTest::keyClicks(e, "Gruss");
        QTest::keyClick(e, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Down, Qt::ShiftModifier);  // the first two paragraphs
        QTest::mouseClick(button(w->pTSSchlusstxt, "Nummer"), Qt::LeftButton);
        QTest::mouseClick(button(w->pTSSchlusstxt, "EinzugPlus"), Qt::LeftButton);
        shot(w->pTSSchlusstxt, "closing-bar.png");
        leave(*w);
        const std::string stored = cell("JoxBasis", "S01", "RTFT");
        EXPECT_NE(stored.find("{\\pntext 1.\\tab}"), std::string::npos) << stored;
        EXPECT_NE(stored.find("{\\pntext 2.\\tab}"), std::string::npos) << stored;
        EXPECT_EQ(stored.find("{\\pntext 3."), std::string::npos) << stored;
        EXPECT_NE(stored.find("\\pndec"), std::string::npos);
        bool canClose = false;
        w->FormCloseQuery(w.get(), canClose);
    }
    auto w = window();
    const QTextDocument* doc = w->pTSSchlusstxt->pLMDRESchlusstxt->document();
    ASSERT_EQ(doc->blockCount(), 3);
    const QTextBlock first = doc->begin(), second = first.next(), third = second.next();
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(second.textList(), first.textList());
    EXPECT_EQ(second.textList()->itemNumber(second), 1);  // shown as "2."
    EXPECT_FALSE(third.textList());
    EXPECT_EQ(first.blockFormat().leftMargin(), 24);  // a quarter inch
    EXPECT_EQ(third.text(), "Gruss");
}

TEST_F(TextFormatBars, SearchAndReplaceTypedIntoItsWindowReplacesEveryPlaceOfTheCoverSheet) {
    auto w = window();
    // Every text bar carries the new actions, each with its hint in the user's language.
    for (QWidget* tab : {static_cast<QWidget*>(w->pTSVortxt), static_cast<QWidget*>(w->pTSSchlusstxt),
                         static_cast<QWidget*>(w->pTSDeckblatt)})
        for (const char* name : {"Punkte", "Nummer", "EinzugPlus", "EinzugMinus", "Hoch", "Tief", "Ersetzen"})
            if (QToolButton* b = button(tab, name)) {
                EXPECT_FALSE(b->toolTip().isEmpty()) << name;
                EXPECT_NE(b->toolTip(), "xx-xx") << name;  // a key without a text
            }
    widgets::RichEdit* e = w->pTSDeckblatt->pLMDREDecktxt;
    enter(*w, w->pTSDeckblatt, e);
    QTest::keyClicks(e, "Fassade rot, Dach rot");
    QTest::keyClick(e, Qt::Key_Return);
    QTest::keyClicks(e, "Sockel Rot");
    Dokument().DeckblattGeaendert = 0;
    shot(w->pTSDeckblatt, "cover-bar.png");
    QTest::mouseClick(button(w->pTSDeckblatt, "Ersetzen"), Qt::LeftButton);
    widgets::SearchReplace* d = nullptr;
    ASSERT_TRUE(waitFor([&] {
        d = e->findChild<widgets::SearchReplace*>();
        return d && d->isVisible() && QApplication::activeWindow() == d;
    }));
    EXPECT_EQ(d->windowTitle(), "Suchen und Ersetzen");  // from the language table
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    QTest::keyClicks(QApplication::focusWidget(), "rot");
    key(Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "weiss");
    for (int i = 0; i < 8 && QApplication::focusWidget()->objectName() != "pBBAlleErsetzen"; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), "pBBAlleErsetzen");
    shot(d, "search-replace.png");
    key(Qt::Key_Space);
    EXPECT_EQ(e->plainText(), "Fassade weiss, Dach weiss\nSockel weiss");
    EXPECT_EQ(Dokument().DeckblattGeaendert, 1);
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    leave(*w);
    EXPECT_NE(cell("JoxBasis", "D01", "RTFT").find("Sockel weiss"), std::string::npos);
}

// A spell check from a text bar is that text's: the article window and the text-block window opened
// afterwards empty themselves on their first "Neu" (no click of the main window's spell dialog is
// theirs to swallow).
TEST_F(TextFormatBars, ASpellCheckFromATextBarLeavesTheNewOfOtherWindowsAlone) {
    auto w = window();
    w->pPCDokument->setCurrentWidget(w->pTSVortxt);
    w->pTSVortxt->pLMDREVortxt->setPlainTextUtf8("Rechnnug");
    // The real spell window shows the wrong word and is closed.
    modal::Answers answers;
    std::string wrong;
    modal::whenDialog<widgets::SpellDialog>(answers, [&](widgets::SpellDialog* d) {
        wrong = d->currentWord().toStdString();
        d->reject();
    });
    QTest::mouseClick(w->pTSPositionen->pToolButton111, Qt::LeftButton);
    answers.expectAnswered();
    EXPECT_EQ(wrong, "Rechnnug");
    TpFrmArtikel articles(w.get(), false, "100");
    articles.show();
    QApplication::processEvents();
    articles.pEArtNr1->setFocus();
    QTest::keyClicks(articles.pEArtNr1, "4711");
    QTest::mouseClick(articles.pBBArtneu, Qt::LeftButton);
    EXPECT_EQ(articles.pEArtNr1->text(), "");
    articles.close();
    TpFrmTextbau blocks(w.get());
    blocks.show();
    QApplication::processEvents();
    blocks.pETxtNr->setFocus();
    QTest::keyClicks(blocks.pETxtNr, "77");
    QTest::mouseClick(blocks.pBBneu, Qt::LeftButton);
    EXPECT_EQ(blocks.pETxtNr->text(), "");
}

}  // namespace
