/*
 * Drives the windows for text blocks (editor, search, take-over and insertion) mostly by calling
 * their handlers, then checks the fields, the recorded messages and the stored blocks. The global
 * aTextbauNr carries the chosen number from one window to the next, and DialogOk tells whether the
 * choice was confirmed. Answers for message boxes and nested windows must be set before the click
 * that opens them, because the box or window is handled inside that click. Blocks stored by the
 * fixture have their own number as text, so a preview reading "10" proves that block 10 was
 * loaded.
 */
#include "TextbauTenant.h"
#include "conditions/Textbau.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbausuch.h"
#include "conditions/Textbauueber.h"
#include "platform/widgets/RichEdit.h"
#include "platform/widgets/SpellDialog.h"
#include "platform/widgets/StringGrid.h"

#include <QLabel>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextDocument>

using TextbauForms = TextbauTenant;

namespace {
std::string plain(widgets::RichEdit* e) { return e->plainText(); }
}  // namespace

TEST_F(TextbauForms, EditorLoadsPagesSavesAndDeletes) {
    blocks({{"1", "eins"}, {"10", "zehn"}, {"2", "zwei"}});
    // Must be set before the editor is built, since the editor takes its first block from it.
    aTextbauNr = "10";
    TpFrmTextbau w;  // opens on the block of the last search
    EXPECT_EQ(w.pESuchtxt->text(), "zehn");
    EXPECT_EQ(plain(w.pLMDRETextbau), "10");

    // A number without a block keeps what is shown(), so it can be saved under that number.
    w.pETxtNr->setText("55");
    w.pETxtNrKeyDown(Qt::Key_Return);
    EXPECT_EQ(w.pESuchtxt->text(), "zehn");
    w.pBBspeichernClick();
    ASSERT_TRUE(textbau::Lesen("55"));
    EXPECT_EQ(textbau::Lesen("55")->suchtext, "zehn");

    // Paging starts from whatever the number field holds. Empty, Page Down gives the lowest number
    // and Page Up the highest. Numbers are ordered as text, so with 55 saved above the order is 1,
    // 10, 2, 55, and "10" follows "1".
    w.pETxtNr->clear();
    w.pETxtNrKeyDown(Qt::Key_PageDown);
    EXPECT_EQ(w.pETxtNr->text(), "1");
    w.pETxtNrKeyDown(Qt::Key_PageDown);
    EXPECT_EQ(w.pETxtNr->text(), "10");
    EXPECT_EQ(w.pESuchtxt->text(), "zehn");
    w.pETxtNr->clear();
    w.pETxtNrKeyDown(Qt::Key_PageUp);
    EXPECT_EQ(w.pETxtNr->text(), "55");
    w.pETxtNr->setText("1");
    w.pETxtNrKeyDown(Qt::Key_PageUp);  // nothing below "1": only the field stays
    EXPECT_EQ(w.pETxtNr->text(), "1");

    // Any answer but No deletes; New then empties the form.
    w.pETxtNr->setText("2");
    modal->answerMessages(JoxMessage::kNo);
    w.pBBloeschenClick();
    EXPECT_TRUE(textbau::Lesen("2"));
    // The single entry also shows that none of the earlier saves and paging steps opened a message
    // box.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0], "2 M373?");
    modal->answerMessages(JoxMessage::kYes);
    w.pBBloeschenClick();
    EXPECT_FALSE(textbau::Lesen("2"));
    EXPECT_EQ(w.pETxtNr->text(), "");
    EXPECT_EQ(plain(w.pLMDRETextbau), "");
}

TEST_F(TextbauForms, EditorRefusesEmptyFieldsAndSpellCheckSwallowsOneNew) {
    TpFrmTextbau w;
    w.show();
    w.pBBspeichernClick();
    w.pETxtNr->setText("3");
    w.pBBspeichernClick();
    // Each save stops at the first missing field: with both empty only the number is asked for
    // (M371), and with "3" entered the search text is (M372). The focus then waits in the field to
    // be filled, and nothing has been stored.
    EXPECT_EQ(shown(), (std::vector<std::string>{"M371.", "M372."}));
    EXPECT_EQ(w.focusWidget(), w.pESuchtxt);
    EXPECT_TRUE(rows().empty());

    w.pESuchtxt->setText("drei");
    w.pLMDRETextbau->setPlainTextUtf8("Ein Fehlerwortt");
    // The check's window marks the wrong word of the block's text; the user closes it.
    std::string marked;
    modal->when([&](QWidget* d) {
        ASSERT_NE(qobject_cast<widgets::SpellDialog*>(d), nullptr) << modal::shownText(d);
        // The marking is read while the check's window is still open, because the selection is
        // what shows the user the word in question.
        marked = w.pLMDRETextbau->textCursor().selectedText().toStdString();
        d->close();
    });
    w.pTBSpellCheckClick();
    modal->expectAnswered();
    EXPECT_EQ(marked, "Fehlerwortt");
    w.pBBneuClick();  // swallowed after the spell check
    EXPECT_EQ(w.pETxtNr->text(), "3");
    // Only one click is swallowed, so the second New empties the form.
    w.pBBneuClick();
    EXPECT_EQ(w.pETxtNr->text(), "");
    EXPECT_EQ(plain(w.pLMDRETextbau), "");
}

// The two buttons step by one millimetre, and the margin in use and the stored setting move
// together: "breiter" takes one off both, "schmaeler" adds one.
TEST_F(TextbauForms, MarginButtonsStepSettingWithoutBound) {
    {
        TpFrmTextbau w;
        EXPECT_EQ(w.rightMarginMm(), 20);  // nothing stored
        w.pBSbreiterClick();
        w.pBSbreiterClick();
        EXPECT_EQ(w.rightMarginMm(), 18);
        // With nothing stored the margin starts at 20 but the setting counts from 0, so two steps
        // give 18 and -2. The default of 99 would show up here if the setting had not been
        // written.
        EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 99), -2);
    }
    // Written before the second window is built, which reads it on opening. A positive setting is
    // the margin itself, so one step takes both from 30 to 31.
    JoxAppData().WriteInteger("Vortxt", "RechterRand", true, 30);
    TpFrmTextbau w;
    EXPECT_EQ(w.rightMarginMm(), 30);
    w.pBSschmaelerClick();
    EXPECT_EQ(w.rightMarginMm(), 31);
    EXPECT_EQ(JoxAppData().ReadInteger("Vortxt", "RechterRand", 0), 31);
}

TEST_F(TextbauForms, PictureGoesInAtWholeMillimetres) {
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const std::string bmp = (root / "bild.bmp").string();
    const std::string jpeg = (root / "bild.jpeg").string();
    ASSERT_TRUE(picture.save(QString::fromStdString(bmp), "BMP"));
    ASSERT_TRUE(picture.save(QString::fromStdString(jpeg), "JPG"));

    TpFrmTextbau w;
    // Only ".JPG" selects a JPEG: a ".jpeg" file is read as a bitmap and fails, the box ticked.
    EXPECT_FALSE(w.InsertPicture(jpeg, 96));
    EXPECT_TRUE(w.pCBhatBild->isChecked());
    // A failed insertion leaves no image in the text, although the box is ticked.
    EXPECT_TRUE(w.pLMDRETextbau->toHtml().indexOf("<img") < 0);

    ASSERT_TRUE(w.InsertPicture(bmp, 96));
    // 100 pixels at 96 dpi are 26.46 mm, cut to 26 mm. Turned back into pixels that is 98.27, cut
    // to 98, so the picture comes out slightly smaller than its file.
    const QString html = w.pLMDRETextbau->toHtml();
    EXPECT_TRUE(html.contains("width=\"98\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("height=\"98\""));
    w.pBBneuClick();
    EXPECT_FALSE(w.pCBhatBild->isChecked());
}

TEST_F(TextbauForms, SearchListsFindsAndHandsBack) {
    blocks({{"1", "Montage"}, {"10", "anfahrt"}, {"2", "Gruss"}});
    TpFrmTextbauSuch s(nullptr, 'n', "9");
    s.FormActivate();
    // Row 0 holds the headings, so three blocks make four rows. The cell arguments are column
    // first, then row.
    ASSERT_EQ(s.pAdvSGTxt->rowCount(), 4);
    EXPECT_EQ(s.pAdvSGTxt->cell(1, 1), "1");
    EXPECT_EQ(s.pAdvSGTxt->cell(1, 2), "10");
    EXPECT_EQ(s.pAdvSGTxt->cell(1, 3), "2");
    EXPECT_EQ(s.pAdvSGTxt->cell(1, 0), "Nummer");
    EXPECT_EQ(plain(s.pLMDREText), "1");
    EXPECT_EQ(s.pEEingabe->text(), "");  // the start text fills nothing

    // Typed text found in column 2 when no number begins with it; the row is previewed.
    s.pEEingabe->setText("2");
    EXPECT_EQ(s.AktuelleZeile(), 3);
    s.pEEingabe->setText("Gr");  // a second character never switches
    EXPECT_EQ(s.sortMode(), 1);
    EXPECT_EQ(s.AktuelleZeile(), 3);
    EXPECT_EQ(plain(s.pLMDREText), "2");
    s.pEEingabe->setText("Grx");  // no match: the row stays
    EXPECT_EQ(s.AktuelleZeile(), 3);

    s.pEEingabe->setText("M");  // a letter first: alphabetical, capitals before small letters
    EXPECT_EQ(s.sortMode(), 2);
    EXPECT_TRUE(s.pRBalpha->isChecked());
    // In alphabetical order the columns change places: column 1 holds the search text and column 2
    // the number. The rows are now Gruss, Montage, anfahrt, so "M" lands on row 2.
    EXPECT_EQ(s.pAdvSGTxt->cell(1, 2), "Montage");
    EXPECT_EQ(s.pAdvSGTxt->cell(2, 3), "10");
    EXPECT_EQ(s.AktuelleZeile(), 2);
    s.pBBokClick();
    EXPECT_EQ(DialogOk, 1);
    // The number is handed back, not the search text that now stands in column 1.
    EXPECT_EQ(aTextbauNr, "1");

    s.FormActivate();  // every activation starts without a choice
    EXPECT_EQ(DialogOk, 0);
    s.pEEingabeKeyDown(Qt::Key_F6);
    EXPECT_EQ(s.sortMode(), 1);
    s.pBBzurueckClick();
    EXPECT_EQ(DialogOk, 0);
    // Going back leaves the number of the earlier choice in place, so a caller has to look at
    // DialogOk before it uses aTextbauNr.
    EXPECT_EQ(aTextbauNr, "1");
}

TEST_F(TextbauForms, SearchEditButtonReloadsTheList) {
    blocks({{"1", "eins"}, {"2", "zwei"}});
    TpFrmTextbauSuch s(nullptr, 'n', "");
    s.FormActivate();
    s.pAdvSGTxt->setCurrentCell(1, 2);
    // The handler is called by hand with the new row, so that the search window takes row 2 as its
    // current one.
    s.pAdvSGTxtRowChanging(2);
    std::string opened;
    // Runs while the editor is open on top of the search window. It deletes the very block that
    // was opened, so a list that was not read again would still show it.
    modal->when([&](QWidget* d) {
        auto* editor = dynamic_cast<TpFrmTextbau*>(d);
        ASSERT_NE(editor, nullptr) << d->metaObject()->className();
        opened = editor->pETxtNr->text().toStdString();
        modal->answerMessages(JoxMessage::kYes);
        editor->pBBloeschenClick();
        editor->close();
    });
    s.pBBEditClick();
    modal->expectAnswered();
    EXPECT_EQ(opened, "2");
    // The number of the edited block stays in the global even though the block itself is gone.
    EXPECT_EQ(aTextbauNr, "2");
    EXPECT_EQ(s.pAdvSGTxt->rowCount(), 2);  // the file's rows now, row 1 current
    EXPECT_EQ(s.AktuelleZeile(), 1);
    EXPECT_EQ(plain(s.pLMDREText), "1");
}

TEST_F(TextbauForms, TakeOverStoresTheSourceText) {
    widgets::RichEdit source;
    source.setPlainTextUtf8("Vortext");
    {
        TpFrmTextbauUeber w;
        w.setSource(&source);
        w.FormActivate();
        // Without any block there is no last number to show.
        EXPECT_EQ(w.pPLastNr->text(), "");
    }
    blocks({{"9", "neun"}, {"10", "zehn"}});
    TpFrmTextbauUeber w;
    w.setSource(&source);
    w.show();
    // The last number is the highest as text, so "9" comes after "10".
    EXPECT_EQ(w.pPLastNr->text(), "9");
    w.pEKBez->setText("A-1");
    w.pBBokClick();
    // The missing search text stops the take-over. The number already typed is kept and the focus
    // moves to the empty field.
    EXPECT_EQ(shown(), (std::vector<std::string>{"M372."}));
    EXPECT_EQ(w.pEKBez->text(), "A-1");
    EXPECT_EQ(w.focusWidget(), w.pEBez);

    w.pEBez->setText(" Vorlage ");
    w.pBBokClick();
    ASSERT_TRUE(textbau::Lesen("A-1"));
    EXPECT_EQ(textbau::Lesen("A-1")->suchtext, "Vorlage");
    // What is stored is RTF, so it is loaded into a second edit and compared as plain text.
    widgets::RichEdit back;
    back.loadRtf(textbau::Lesen("A-1")->text);
    EXPECT_EQ(back.plainText(), "Vortext");
    EXPECT_EQ(w.result(), QDialog::Accepted);

    // An existing number is replaced; an empty source stores the RTF of an empty text.
    widgets::RichEdit empty;
    TpFrmTextbauUeber again;
    again.setSource(&empty);
    again.FormActivate();
    again.pEKBez->setText("9");
    again.pEBez->setText("leer");
    again.pBBokClick();
    back.loadRtf(textbau::Lesen("9")->text);
    EXPECT_EQ(back.plainText(), "");
    EXPECT_EQ(textbau::Lesen("9")->suchtext, "leer");
}

TEST_F(TextbauForms, InsertionPutsTheChosenBlockAtTheCursor) {
    blocks({{"1", "eins"}, {"2", "zwei"}});
    widgets::RichEdit e;
    e.setPlainTextUtf8("AB");
    // A selection of length 0 is just the cursor, here between "A" and "B".
    e.setSelection(1, 0);
    aTextbauNr = "2";
    ASSERT_TRUE(TextbausteinInEditor(&e, 1));
    EXPECT_EQ(e.plainText(), "A2B");
    e.setSelection(0, 1);  // a selection is replaced
    ASSERT_TRUE(TextbausteinInEditor(&e, 1));
    // The "A" has given way to the new "2", so the text must begin with "2" and hold no "A" any
    // more.
    EXPECT_EQ(e.plainText().rfind("2", 0), 0u);
    EXPECT_EQ(e.plainText().find('A'), std::string::npos);
    ASSERT_TRUE(TextbausteinInEditor(&e, 4));  // the title supplement is replaced whole
    EXPECT_EQ(e.plainText(), "2");
    // No block has this number: the call returns false and leaves the text as it was.
    aTextbauNr = "7";
    EXPECT_FALSE(TextbausteinInEditor(&e, 1));
    EXPECT_EQ(e.plainText(), "2");

    // Without a confirmed choice nothing is inserted or stored.
    aTextbauNr = "1";
    modal->when([](QWidget* d) {
        auto* s = qobject_cast<TpFrmTextbauSuch*>(d);
        ASSERT_NE(s, nullptr) << d->metaObject()->className();
        s->pBBzurueckClick();
        if (s->isVisible()) s->close();
    });
    Textbaustein_einfuegen(6);
    modal->expectAnswered();
    // The default "-" comes back, so the setting was never written.
    EXPECT_EQ(JoxAppData().ReadString("Rapport", "TextbausteinNr", "-"), "-");
}
