// The address search window, the export window, the renumbering dialog and the keys of the
// address window's number field.
#include "AddressTenant.h"

#include "foundationui/DialogPlacement.h"
#include "masterdata/AddressBook.h"
#include "masterdata/TpAdrNummerieren.h"
#include "masterdata/TpFrmAdrExport.h"
#include "masterdata/TpFrmAdressen.h"
#include "masterdata/TpFrmSuchAdresse.h"
#include "platform/excel/Workbook.h"
#include "platform/widgets/StringGrid.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

class Dialogs : public AddressTenant {
protected:
    // The assertion ends only this helper when storing fails; the calling test goes on.
    void store(const std::string& nr, const std::string& search, const std::string& type = "1") {
        addressbook::Address a;
        a.set("AD_SUCHTEXT", search);
        a.set("AD_NAME", search);
        a.set("AD_ORT", "Ort " + search);
        a.set("AD_ART", type);
        ASSERT_TRUE(addressbook::Store(nr, a));
    }
    // The event goes straight to the widget, so neither focus nor a visible window is needed. It
    // is handled before the call returns, including any dialog the key opens, so answers must be
    // set up beforehand.
    void key(QWidget* w, int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(Dialogs, SearchByTextStartsAtTheTextAndReturnsSixDigits) {
    store("42", "Müller");
    store("000007", "Meier");
    store("X1", "Zeta");
    // An old choice is left in the shared state to show that OK replaces it.
    Adressen().aAdrNrGewaehlt = "alt";
    TpFrmSuchAdresse w(nullptr, "mü", 'a');
    w.FormActivate();
    EXPECT_TRUE(w.pRBalpha->isChecked());
    EXPECT_EQ(w.pSuche->text(), "mü");
    // Two characters, although the text takes three bytes in UTF-8.
    EXPECT_EQ(w.pSuche->cursorPosition(), 2);
    widgets::StringGrid* g = w.pAdvSGAdressen;
    // The header row and three addresses.
    ASSERT_EQ(g->rowCount(), 4);
    // sorted by search text, case ignored; the number column second
    EXPECT_EQ(g->cell(1, 1), "Meier");
    EXPECT_EQ(g->cell(2, 3), "000000");  // a number without digits
    EXPECT_TRUE(g->isColumnHidden(6));
    // Cells are addressed by column, then row. The start text "mü" has moved the selection past
    // Meier to Müller.
    EXPECT_EQ(g->cell(1, g->row()), "Müller");
    EXPECT_FALSE(w.Suchen("ller"));  // only at the start in this mode
    w.pBitBtnOkClick();
    // The address was stored as "42"; the window hands over the number padded to six digits.
    EXPECT_EQ(Adressen().aAdrNrGewaehlt, "000042");
}

TEST_F(Dialogs, SearchByNumberMatchesAnywhereAndCancelEmpties) {
    store("000142", "A");
    store("000007", "B");
    TpFrmSuchAdresse w(nullptr, "42", 'n');
    w.FormActivate();
    EXPECT_TRUE(w.pRBnum->isChecked());
    // "42" is found inside 000142. In this mode column 1 holds the number, in the other one the
    // search text.
    EXPECT_EQ(w.pAdvSGAdressen->cell(1, w.pAdvSGAdressen->row()), "000142");
    w.pRBalphaClick();  // switching the mode refills with the other column first
    EXPECT_EQ(w.pAdvSGAdressen->cell(1, 1), "A");
    Adressen().aAdrNrGewaehlt = "000007";
    w.pBitBtnCancelClick();
    EXPECT_EQ(Adressen().aAdrNrGewaehlt, "");
}

TEST_F(Dialogs, AddressWindowSearchHandsOverOnceAndNeedsAnAddress) {
    TpFrmAdressen w;
    int shows = 0;
    // The search: its copy to Word from the export menu the first time, OK the second.
    auto answerSearch = [&] {
        // Sets the answer for one search window, so it has to be called again before each key
        // press. The counter decides which way that window is answered.
        modals.when([&](QWidget* d) {
            ++shows;
            auto* s = dynamic_cast<TpFrmSuchAdresse*>(d);
            ASSERT_NE(s, nullptr) << modal::shownText(d);
            if (shows == 1) s->findChild<QAction*>("Word1")->trigger();
            else QTest::mouseClick(s->pBitBtnOk, Qt::LeftButton);
        });
    };
    w.Zaehler_anzeigen();
    AdressSucheStarten(w, false);
    EXPECT_EQ(shows, 0);  // no addresses, no search

    store("000005", "Berger");
    // The address was stored past the window, so its counter is refreshed before the search, which
    // does not open without addresses.
    w.Zaehler_anzeigen();
    QGuiApplication::clipboard()->setText("leer");
    w.field("AD_SUCHTEXT")->setText("Ber");
    answerSearch();
    key(w.field("AD_SUCHTEXT"), Qt::Key_F4);
    modals.expectAnswered();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(w.text("AD_NR"), "000005");
    EXPECT_EQ(w.text("AD_NAME"), "Berger");
    EXPECT_NE(QGuiApplication::clipboard()->text().toStdString().find("Berger"), std::string::npos);

    // The clipboard is reset to a marker. The first search replaced it with the address; this one,
    // ended with OK, must leave it alone, which shows that the hand-over request did not carry
    // over.
    QGuiApplication::clipboard()->setText("leer");
    answerSearch();
    key(w.field("AD_NR"), Qt::Key_F4);
    modals.expectAnswered();
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "leer");
    EXPECT_EQ(Adressen().AdrUebergabe, 0);
}

// Paging steps through the stored numbers, not through all numbers: from 000001 the next is
// 000003. At the highest one the key leaves the field as it is.
TEST_F(Dialogs, PageKeysOfTheNumberField) {
    store("000001", "eins");
    store("000003", "drei");
    TpFrmAdressen w;
    QLineEdit* nr = w.field("AD_NR");
    key(nr, Qt::Key_PageUp);  // empty field: nothing
    EXPECT_EQ(w.text("AD_NR"), "");
    key(nr, Qt::Key_PageDown);
    EXPECT_EQ(w.text("AD_NR"), "000001");
    key(nr, Qt::Key_PageDown);
    EXPECT_EQ(w.text("AD_SUCHTEXT"), "drei");
    EXPECT_EQ(Adressen().aAdrNrGewaehlt, "000001");  // the number shown before the key
    key(nr, Qt::Key_PageDown);  // already the highest
    EXPECT_EQ(w.text("AD_NR"), "000003");
    key(nr, Qt::Key_PageUp);
    EXPECT_EQ(w.text("AD_NR"), "000001");
}

TEST_F(Dialogs, ExportWindowWritesTheTickedFields) {
    TpFrmAdrExport w;
    w.FormActivate();
    std::array<bool, 20> all{};
    all.fill(true);
    EXPECT_EQ(w.ticked(), all);
    // Both early clicks show a message, write no file and leave the dialog's result at Rejected.
    w.pBBokClick();  // no file name
    w.pEDatei->setText(QString::fromStdString((root / "a.xlsx").string()));
    w.pBBokClick();  // no address
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(std::filesystem::exists(root / "a.xlsx"));

    store("000009", "Muster");
    // The rows of column 0 stand for the fields. Without fields 2 and 20, 18 of the 20 columns
    // remain.
    w.pAdvSGAdrExport->setCheckBoxState(0, 20, false);
    w.pAdvSGAdrExport->setCheckBoxState(0, 2, false);
    w.pBBokClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    excel::Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readWorkbook(root / "a.xlsx", book, error)) << error;
    const excel::Sheet& s = book.sheets.at(0);
    EXPECT_EQ(s.columnCount(), 18u);
    EXPECT_EQ(s.at(1, 0), excel::Cell::ofText("000009"));
    EXPECT_EQ(s.text(1, 1), "");  // field 3 (salutation) follows without a gap
    // Leaving out field 2 moves the later ones up by one: field 10 would have been at index 9 and
    // is now at 8. Row 0 is the header.
    EXPECT_EQ(s.text(1, 8), "Ort Muster");
}

TEST_F(Dialogs, RenumberDialogStartNumberOrCancel) {
    store("000005", "a");
    store("000010", "b");
    TpFrmAdressen w;
    // Read by the answer below when the dialog shows, so it must be set before each run. "cancel"
    // is a signal to close the window and is not typed.
    std::string typed;
    // The renumbering dialog: the start number typed and OK, or closed by its close box.
    auto renumber = [&] {
        modals.when([&](QWidget* d) {
            auto* n = dynamic_cast<TpAdrNummerieren*>(d);
            ASSERT_NE(n, nullptr) << modal::shownText(d);
            EXPECT_EQ(n->pNumericEdit1->text(), "000001");
            if (typed == "cancel") {
                n->close();
                return;
            }
            // Selecting everything lets the typed digits replace the proposed 000001, or one
            // Delete empty the field.
            n->pNumericEdit1->selectAll();
            if (typed.empty()) QTest::keyClick(n->pNumericEdit1, Qt::Key_Delete);
            else QTest::keyClicks(n->pNumericEdit1, QString::fromStdString(typed));
            QTest::mouseClick(n->pBBok, Qt::LeftButton);
        });
        w.pBBokClick();
        modals.expectAnswered();
    };
    typed = "cancel";
    renumber();
    EXPECT_TRUE(shown.empty());
    // Closing the window leaves the abort value as the start number, and no question is asked.
    EXPECT_EQ(Adressen().AdrStartwert, kAdrStartAbbruch);

    typed = "500";
    // The start number is confirmed but the question that follows is answered no, so the table
    // keeps its old numbers.
    answer = JoxMessage::kNo;
    renumber();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable ORDER BY AD_NR"), (std::vector<std::string>{"000005", "000010"}));

    answer = JoxMessage::kYes;
    renumber();
    // The addresses keep their order and lose their gaps: 000005 becomes 000500 and 000010 becomes
    // 000501. The window then shows the new highest number and an empty number field.
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable ORDER BY AD_NR"), (std::vector<std::string>{"000500", "000501"}));
    EXPECT_EQ(w.pPnlLNr->text(), "000501");
    EXPECT_EQ(w.text("AD_NR"), "");

    typed = "";  // nothing typed: start 0
    renumber();
    EXPECT_EQ(column(10, "SELECT AD_NR FROM JoxTable ORDER BY AD_NR"), (std::vector<std::string>{"000000", "000001"}));
}

}  // namespace
