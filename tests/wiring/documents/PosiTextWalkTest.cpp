// The text editor of the positions grid, its format bar and its font boxes, worked as the user works
// them in the program's own window on the demo offer, with the factory settings.
#include "PosiTabWalk.h"

#include "foundation/IniTexte.h"
#include "foundationui/MainSpelling.h"
#include "platform/widgets/RtfQt.h"
#include "platform/widgets/SpellDialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTest>
#include <QTextDocument>

namespace acceptance {
namespace {

using namespace posi;

class PosiTextWalk : public PosiTabWalk {
protected:
    // The font size box opened by a click, `size` reached in its list by the arrow keys and Enter.
    void chooseSize(const std::string& size) {
        QComboBox* box = pg->tab.pCBoxFontSize;
        const int wanted = box->findText(QString::fromStdString(size));
        ASSERT_GE(wanted, 0) << size;
        click(box);
        QAbstractItemView* list = box->view();
        waitUntil([list] { return list->isVisible(); });
        ASSERT_TRUE(list->isVisible());
        for (int step = 0; step < 100 && list->currentIndex().row() != wanted; ++step)
            key(list, list->currentIndex().row() < wanted ? Qt::Key_Down : Qt::Key_Up);
        key(list, Qt::Key_Return);
        waitUntil([list] { return !list->isVisible(); });
        settleInput();
        ASSERT_EQ(box->currentIndex(), wanted);
    }
    // The header's text box on the header tab emptied and `typed` typed into it, then back on the
    // positions tab.
    void typeHeaderText(const std::string& typed) {
        chooseTab(window().pTSBasisdaten);
        QWidget* memo = window().pTSBasisdaten->pMBasisdaten;
        memo->setFocus();
        key(memo, Qt::Key_A, Qt::ControlModifier);
        key(memo, Qt::Key_Delete);
        type(memo, typed);
        openPositionsTab();
    }
    std::string sizeShown() const { return pg->tab.pCBoxFontSize->currentText().toStdString(); }
};

TEST_F(PosiTextWalk, TheTextEditorLeavesTheTextAtItsEdgesAndStoresIt) {
    openOffer();
    typeText(2, "x");
    pressEd(Qt::Key_End, Qt::ControlModifier);
    pressEd(Qt::Key_Left);  // inside the text: the caret moves
    EXPECT_TRUE(g->isEditing());
    pressEd(Qt::Key_Right);
    pressEd(Qt::Key_Right);  // at the end: on to the next column
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(at(), std::make_pair(int(cSpNr), 2));
    EXPECT_NE(text(2).find('x'), std::string::npos) << text(2);
    EXPECT_EQ(RtfNachText(Text_dekodieren(storedOf("POSTXT", 2))), text(2));
    // Up in the first line goes to the text of the row above; F2 in the text inserts a row.
    typeText(kFirstEmpty + 1, "Neu");
    pressEd(Qt::Key_Up);
    EXPECT_EQ(at(), std::make_pair(int(cText), kFirstEmpty));
    EXPECT_EQ(text(kFirstEmpty + 1), "Neu");
    typeText(kFirstEmpty + 1, "b");
    pressEd(Qt::Key_F2);
    EXPECT_EQ(at(), std::make_pair(1, kFirstEmpty + 2));
    EXPECT_EQ(text(kFirstEmpty + 1), "Neub");
    EXPECT_EQ(text(kFirstEmpty + 2), "");
}

// A text left open in its editor is stored when "Ordner" is clicked: the stored row holds it, and
// so does the offer opened again.
TEST_F(PosiTextWalk, ATextLeftOpenBeforeOrdnerIsStored) {
    openOffer();
    typeText(3, "Offen vor Ordner ");
    const std::string typed = text(3);
    ASSERT_NE(typed.find("Offen vor Ordner"), std::string::npos) << typed;
    const std::string row = g->cell(cPKey, 3);
    const std::filesystem::path database = walkdata::workingDatabase();
    whenModal([](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        click(browser->pBBzurueck);
    });
    click(window().pTBOrdner);
    settle();
    expectModalsAnswered();
    db::Connection c;
    ASSERT_TRUE(c.open(database));
    const db::DataSet d = c.select("SELECT POSTXT FROM JoxPosi WHERE PKEY = " + row);
    c.close();
    ASSERT_TRUE(d.ok() && !d.isEmpty());
    EXPECT_EQ(RtfNachText(Text_dekodieren(d.rows().front()[0].toString())), typed);
    openPositions("OF-001");
    EXPECT_EQ(text(3), typed);
}

TEST_F(PosiTextWalk, TheFormatBarWorksOnTheOpenText) {
    openOffer();
    QToolButton* fett = button("pTBfett");
    clickCell(g, cText, kFirstEmpty);
    click(fett);  // no text open: nothing
    EXPECT_EQ(g->cell(cText, kFirstEmpty), "");
    typeText(kFirstEmpty, "Dick");
    g->richEditor()->selectAll();
    click(fett);
    EXPECT_TRUE(g->isEditing());
    // The button stands down over bold text and comes up over plain text.
    pressEd(Qt::Key_End);
    EXPECT_TRUE(fett->isChecked());
    click(fett);
    typeEd("x");
    pressEd(Qt::Key_Left);
    pressEd(Qt::Key_Right);
    EXPECT_FALSE(fett->isChecked());
    press(Qt::Key_Down);
    clickCell(g, cPosNr, kFirstEmpty + 1);
    EXPECT_NE(g->cell(cText, kFirstEmpty).find("\\b"), std::string::npos) << g->cell(cText, kFirstEmpty);
    EXPECT_NE(Text_dekodieren(storedOf("POSTXT", kFirstEmpty)).find("\\b"), std::string::npos);
}

// Numbering switched on in one row ends with the row; bold left down over a written text comes up
// in an empty one.
TEST_F(PosiTextWalk, AnEmptyTextAndANewRowStartWithTheFormatButtonsUp) {
    openOffer();
    for (const char* name : {"pTBfett", "pTBkursiv", "pTBunterstrich", "pTBlinks", "pTBmitte", "pTBrechts", "pTBPunkte",
                             "pTBNummer", "pTBSpell", "pTBcopy", "pTBpast", "pTBreplace"})
        EXPECT_NE(tab()->findChild<QToolButton*>(name), nullptr) << name;
    QToolButton* nummer = button("pTBNummer");
    QToolButton* fett = button("pTBfett");
    typeText(kFirstEmpty, "a");
    click(nummer);
    EXPECT_TRUE(nummer->isChecked());
    press(Qt::Key_Escape);
    press(Qt::Key_Down);
    EXPECT_FALSE(nummer->isChecked());
    EXPECT_EQ(nummer->property("Tag").toInt(), 0);
    typeText(2, "b");
    pressEd(Qt::Key_End, Qt::ControlModifier);
    click(fett);
    ASSERT_TRUE(fett->isChecked());
    press(Qt::Key_Escape);
    typeText(kFirstEmpty + 2, "z");
    pressEd(Qt::Key_Backspace);
    EXPECT_FALSE(fett->isChecked());
}

TEST_F(PosiTextWalk, ReplaceCopyAndPasteWorkOnTheOpenText) {
    openOffer();
    QToolButton* ersetzen = button("pTBreplace");
    std::string suchen = "arbeit";
    // The replace window: what to find and its replacement typed, then OK.
    auto replaceWith = [&] {
        whenModal([&](QWidget* d) {
            EXPECT_EQ(d->objectName(), "pFrmErsetzen");
            auto* s = d->findChild<QLineEdit*>("pESuchen");
            auto* e = d->findChild<QLineEdit*>("pEErsetzen");
            ASSERT_TRUE(s && e);
            typeOver(s, suchen);
            type(e, "ARBEIT");
            click(d->findChild<QPushButton*>("pBBOK"));
        });
    };
    click(ersetzen);  // no text open: no window (one would fail the test)
    settle();
    typeText(kFirstEmpty, "Vorarbeiten");
    replaceWith();
    click(ersetzen);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(g->richEditor()->toPlainText().toStdString(), "VorARBEITen");
    // Nothing found: told, the text as it was.
    const std::size_t before = messages().size();
    suchen = "Gips";
    replaceWith();
    answerMessage();
    click(ersetzen);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(messages().size(), before + 2);
    EXPECT_EQ(shownSince(before + 1, IniTexte::Text("T_FIN04")), 1) << messages().back();
    EXPECT_EQ(g->richEditor()->toPlainText().toStdString(), "VorARBEITen");
    // Copy and paste through the bar.
    g->richEditor()->setFocus();
    pressEd(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) pressEd(Qt::Key_Right, Qt::ShiftModifier);
    click(button("pTBcopy"));
    pressEd(Qt::Key_End);
    click(button("pTBpast"));
    EXPECT_EQ(g->richEditor()->toPlainText().toStdString(), "VorARBEITenVor");
    press(Qt::Key_Down);
    clickCell(g, cPosNr, kFirstEmpty + 2);
    EXPECT_EQ(RtfNachText(Text_dekodieren(storedOf("POSTXT", kFirstEmpty))), "VorARBEITenVor");
}

TEST_F(PosiTextWalk, TheColourButtonColoursTheSelectionAndCancelKeepsTheLastColour) {
    openOffer();
    QToolButton* farbe = button("pTBColor");
    click(farbe);  // no text open: no window (one would fail the test)
    settle();
    typeText(kFirstEmpty, "rot");
    g->richEditor()->selectAll();
    std::string name;
    whenModal([&](QWidget* m) {
        auto* c = qobject_cast<QColorDialog*>(m);
        ASSERT_NE(c, nullptr) << m->metaObject()->className();
        name = c->objectName().toStdString();
        c->setCurrentColor(QColor(200, 0, 0));
        c->accept();
    });
    click(farbe);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(name, "pColorDialog1");
    g->richEditor()->setSelection(0, 1);
    EXPECT_EQ(g->richEditor()->selColor(), QColor(200, 0, 0));
    // Cancel: the dialog opened with the last colour, and that colour is applied.
    pressEd(Qt::Key_End);
    typeEd("blau");
    g->richEditor()->setSelection(3, 4);
    QColor offered;
    whenModal([&](QWidget* m) {
        auto* c = qobject_cast<QColorDialog*>(m);
        ASSERT_NE(c, nullptr) << m->metaObject()->className();
        offered = c->currentColor();
        c->reject();
    });
    click(farbe);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(offered, QColor(200, 0, 0));
    g->richEditor()->setSelection(4, 1);
    EXPECT_EQ(g->richEditor()->selColor(), QColor(200, 0, 0));
    press(Qt::Key_Escape);
}

// The real spell window shows the wrong word of the whole text; its replacement taken, the text
// stays open with the word mended. With the live marking for tables, it follows into the text.
TEST_F(PosiTextWalk, TheSpellCheckRunsOverTheWholeTextOfTheRow) {
    openOfferWith(8, "Voreinst", "LiveSpellTabelle");
    typeText(kFirstEmpty, "Vorarbeiten Rechnnug");
    std::string gesehen, falsch;
    whenModal([&](QWidget* m) {
        auto* d = qobject_cast<widgets::SpellDialog*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        gesehen = g->richEditor()->toPlainText().toStdString();
        falsch = d->currentWord().toStdString();
        typeOver(d->findChild<QLineEdit*>(), "Rechnung");
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->isDefault()) click(b);  // "replace"
    });
    click(button("pTBSpell"));
    settle();
    expectModalsAnswered();
    EXPECT_EQ(gesehen, "Vorarbeiten Rechnnug");
    EXPECT_EQ(falsch, "Rechnnug");
    EXPECT_EQ(text(kFirstEmpty), "Vorarbeiten Rechnung");
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(mainspell::LiveEditor(), static_cast<QTextEdit*>(g->richEditor()));
    press(Qt::Key_Escape);
}

TEST_F(PosiTextWalk, TheTextRowGrowsWithItsTextUpToTheVisibleGridAndThenScrolls) {
    openOffer();
    typeText(kFirstEmpty, "a");
    widgets::RichEdit* ed = g->richEditor();
    EXPECT_EQ(g->rowHeight(kFirstEmpty), 30);  // one line needs less than 30 pixels
    for (int i = 0; i < 3; ++i) {
        pressEd(Qt::Key_Return);
        typeEd("b");
    }
    EXPECT_GT(ed->contentHeight(), 30);
    EXPECT_EQ(g->rowHeight(kFirstEmpty), ed->contentHeight() + 11);
    // Far beyond the visible grid: the row stops there and the editor scrolls.
    for (int i = 0; i < 40; ++i) {
        key(ed, Qt::Key_Return);
        type(ed, "c");
    }
    settle();
    const int cap = g->viewport()->height() + g->rowHeight(0) - 48;
    EXPECT_EQ(g->rowHeight(kFirstEmpty), cap);
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(ed->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(ed->textCursor().position(), ed->toPlainText().size());  // the caret stays where it was typed
    typeEd("d");
    EXPECT_TRUE(ed->toPlainText().endsWith("cd"));
    // Shrunk again: the scroll bar goes, the row follows the text.
    pressEd(Qt::Key_A, Qt::ControlModifier);
    typeEd("e");
    EXPECT_EQ(ed->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(g->rowHeight(kFirstEmpty), 30);
    press(Qt::Key_Escape);
}

// With "Enter goes on" (time and material) Enter finishes the text and Ctrl+Enter breaks the line.
TEST_F(PosiTextWalk, WithWeiterEnterEnterFinishesTheTextAndCtrlEnterBreaksTheLine) {
    openOfferWith(4, "Regie", "weiterEnter");
    typeText(kFirstEmpty, "eins");
    widgets::RichEdit* ed = g->richEditor();
    pressEd(Qt::Key_Return, Qt::ControlModifier);
    typeEd("zwei");
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(ed->lineCount(), 2);
    pressEd(Qt::Key_Return);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(at(), std::make_pair(int(cSpNr), kFirstEmpty));
    EXPECT_EQ(text(kFirstEmpty), "eins\nzwei");
    EXPECT_GT(g->rowHeight(kFirstEmpty), 30);  // the row fits the two lines
    EXPECT_EQ(RtfNachText(Text_dekodieren(storedOf("POSTXT", kFirstEmpty))), "eins\nzwei");
}

// From the factory titles are Arial 11 bold: a row made a title takes that font, and loses it when
// it becomes a position again.
TEST_F(PosiTextWalk, ATitleTakesTheTitleFontAndLosesItWhenItBecomesAPositionAgain) {
    openOffer();
    typeText(kFirstEmpty, "Malerarbeiten");
    press(Qt::Key_Down);
    clickCell(g, cPosNr, kFirstEmpty);
    auto format = [&] {
        QTextDocument d;
        widgets::rtfToDocument(g->cell(cText, kFirstEmpty), d);
        QTextCursor c(&d);
        c.movePosition(QTextCursor::NextCharacter);
        return c.charFormat();
    };
    ASSERT_EQ(text(kFirstEmpty), "Malerarbeiten");
    ASSERT_NE(format().fontWeight(), QFont::Bold);
    click(pg->tab.pLMDSBTitelH);
    settle();
    EXPECT_EQ(g->cell(cMeh, kFirstEmpty), "T*");
    EXPECT_EQ(format().fontWeight(), QFont::Bold);
    EXPECT_EQ(format().fontPointSize(), 11);
    EXPECT_EQ(text(kFirstEmpty), "Malerarbeiten");
    clickCell(g, cPosNr, kFirstEmpty);
    click(pg->tab.pLMDSBTitelH);
    settle();
    EXPECT_EQ(g->cell(cMeh, kFirstEmpty), "");
    EXPECT_NE(format().fontWeight(), QFont::Bold);
}

// An empty text starts in the position font, an empty title in the title font, a tender's texts in
// 8; the caret in a written text shows its size, and a size chosen grows the row.
TEST_F(PosiTextWalk, TheFontBoxesFollowTheTextAndTheTabStopsComeFromTheSettings) {
    openOffer();
    typeText(kFirstEmpty, "x");
    EXPECT_EQ(sizeShown(), "10");
    pressEd(Qt::Key_Backspace);
    EXPECT_EQ(sizeShown(), "10");
    press(Qt::Key_Escape);
    clickCell(g, cPosNr, kFirstEmpty + 2);
    click(pg->tab.pLMDSBTitelH);  // an empty title
    ASSERT_EQ(g->cell(cMeh, kFirstEmpty + 2), "T*");
    typeText(kFirstEmpty + 2, "x");
    EXPECT_EQ(sizeShown(), "11");
    // The factory tab stops, in twentieths of a point.
    EXPECT_EQ(g->richEditor()->paraTabs(), (std::vector<int>{120, 2880, 3600, 4200, 4800, 5400}));
    press(Qt::Key_Escape);
    // A tender document's texts start in size 8.
    typeHeaderText("Import SIA451");
    typeText(kFirstEmpty + 1, "y");
    EXPECT_EQ(sizeShown(), "8");
    press(Qt::Key_Escape);
    typeHeaderText("");
    // 36 chosen for the first letters of a written text grows the row and leaves the caret behind them.
    typeText(2, "z");
    widgets::RichEdit* ed = g->richEditor();
    EXPECT_EQ(pg->tab.pCBFont->currentText(), ed->selFontName());
    const int vorher = g->rowHeight(2);
    pressEd(Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) pressEd(Qt::Key_Right, Qt::ShiftModifier);
    chooseSize("36");
    EXPECT_TRUE(g->isEditing());
    EXPECT_EQ(ed->textCursor().position(), 3);
    EXPECT_GT(g->rowHeight(2), vorher);
    ed->setSelection(0, 1);
    EXPECT_EQ(ed->selFontSize(), 36);
}

// A size chosen while no text is open is the size the next new text starts in, until the cursor
// moves on; column and row changes give the grid its font, a tender's grid is in 8.
TEST_F(PosiTextWalk, ColumnAndRowChangesGiveTheGridItsFontAndNewTextsTheSizeOfTheBox) {
    openOffer();
    clickCell(g, cMeh, 2);  // a column change
    EXPECT_EQ(g->font().family(), "Arial");
    const int normal = g->font().pointSize();
    typeHeaderText("Import SIA451");
    press(Qt::Key_Down);
    EXPECT_EQ(g->font().pointSize(), 8);
    typeHeaderText("");
    press(Qt::Key_Up);
    EXPECT_EQ(g->font().pointSize(), normal);

    clickCell(g, cText, kFirstEmpty);
    chooseSize("14");
    EXPECT_EQ(g->cell(cText, kFirstEmpty), "");  // no text was open: none changed
    typeIn("x");  // the box takes no focus: the keys still go to the grid
    ASSERT_TRUE(g->isEditing());
    EXPECT_EQ(g->richEditor()->selFontSize(), 14);
    EXPECT_EQ(sizeShown(), "14");
    press(Qt::Key_Escape);
    typeText(kFirstEmpty + 1, "y");  // the cursor moved on: the size of the settings again
    EXPECT_EQ(g->richEditor()->selFontSize(), 10);
}

}  // namespace
}  // namespace acceptance
