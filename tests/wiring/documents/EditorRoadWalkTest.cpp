// The editor's main road in the program's own window on the demo tenant: a document opened from the
// project browser shows its base data and addresses; edits typed into the header and the address
// panels reach the working database when the user leaves the tab, and are there again when the
// program is started anew and the document opened.
#include "AcceptanceDocuments.h"

#include "TestEnv.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/os/NumberText.h"
#include "platform/widgets/RichEdit.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

#include <filesystem>

namespace acceptance {
namespace {

class EditorRoadWalk : public DocumentWalk {
protected:
    static std::string today() { return QDate::currentDate().toString("dd.MM.yyyy").toStdString(); }
    // The payment date the document index holds for the document.
    static std::string paidOn(const std::string& alias) {
        std::string v = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
            db::DataSet d = TpSQLitefrm::connection().select("SELECT DK_BEZDAT FROM JoxTable WHERE DK_ALIASDOKU = ?1",
                                                             {{1, alias}});
            if (d.ok() && !d.isEmpty()) v = d.rows().front()[0].toString();
        }
        TpSQLitefrm::CloseDataBase();
        return v;
    }
    static std::string starts(const std::string& text, std::size_t n) { return text.substr(0, n); }
};

TEST_F(EditorRoadWalk, OpenShowsTheStoredHeaderTextsAndAddresses) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    TpTSBasisdaten& b = *w.pTSBasisdaten;
    EXPECT_EQ(b.pCBDokTyp->currentText(), "Offerte");
    EXPECT_EQ(b.pLmdLBasisdaten->text(), "Offerte");
    EXPECT_EQ(b.pEErfdat->text().toStdString(), today());  // stored year first
    EXPECT_EQ(b.pEFakdat->text().toStdString(), today());
    EXPECT_EQ(b.pCBStatus->currentIndex(), 1);
    EXPECT_EQ(b.pERef->text(), "SW12");
    EXPECT_EQ(b.pMBasisdaten->toPlainText().toStdString(), "Schl\xC3\xBCssel beim Hauswart abholen");
    EXPECT_EQ(b.pLMDRETiterg->plainText(), "Malerarbeiten Wohnhaus Seeweg 12, Z\xC3\xBCrich");
    EXPECT_TRUE(b.pEerhalten->isHidden());
    EXPECT_EQ(starts(w.pTSVortxt->pLMDREVortxt->plainText(), 22), "Sehr geehrte Frau Hube");
    EXPECT_EQ(starts(w.pTSSchlusstxt->pLMDRESchlusstxt->plainText(), 22), "Die Preise verstehen s");
    TpTSAdressen& a = *w.pTSAdressen;
    EXPECT_EQ(a.pEDName->text(), "Huber");
    EXPECT_EQ(a.pEDOrt->text().toStdString(), "Z\xC3\xBCrich");
    EXPECT_EQ(a.pEAName->text(), "Malerei Muster AG");
    EXPECT_EQ(a.pEAOrt->text(), "Bern");
    EXPECT_EQ(::Dokument().BasisGeaendert, 0);
    EXPECT_EQ(::Dokument().VortextGeaendert, 0);
}

// What a document does not hold is shown from its fallbacks: the entry date for the invoice date,
// the firm of the settings for the sender, German for the language, the debtor for the window.
TEST_F(EditorRoadWalk, WhatTheDocumentDoesNotHoldIsShownFromItsFallbacks) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    const std::filesystem::path invoice = walkdata::workingDatabase();
    // Changed while another document is open: leaving the invoice would store its rows again.
    openFromBrowser("OF-001");
    ASSERT_TRUE(change(invoice, "UPDATE JoxBasis SET ERFD = '2024.03.05', FDAT = '' WHERE PKEY = 'B01'"));
    ASSERT_TRUE(change(invoice, "DELETE FROM JoxAdressen WHERE PKEY IN ('A01', 'A02')"));
    openFromBrowser("RE-001");
    TpTSBasisdaten& b = *w.pTSBasisdaten;
    EXPECT_EQ(b.pEErfdat->text(), "05.03.2024");
    EXPECT_EQ(b.pEFakdat->text(), "05.03.2024");
    TpTSAdressen& a = *w.pTSAdressen;
    EXPECT_EQ(a.pEDName->text(), "");
    EXPECT_TRUE(a.pCBDDe->isChecked());
    EXPECT_EQ(a.pEAName->text().toStdString(), JoxAppData().ReadString("Absender", "Name", "(none)"));
    EXPECT_EQ(a.pEAName->text(), "Malerei Muster AG");
    EXPECT_TRUE(b.pRBDzustellen->isChecked());
}

TEST_F(EditorRoadWalk, EditsTypedIntoHeaderTextsAndPanelsAreThereWhenTheDocumentIsOpenedAgain) {
    {
        TpMainfrm& w = start();
        openFromBrowser("OF-001");
        TpTSBasisdaten& b = *w.pTSBasisdaten;
        typeOver(b.pERef, "XY-9");
        typeOver(b.pMBasisdaten, "Neue Notiz");
        typeOver(b.pEFakNr, "R-18");
        EXPECT_EQ(::Dokument().BasisGeaendert, 1);
        chooseTab(w.pTSSchlusstxt);  // leaving the header stores it
        EXPECT_EQ(storedReference(), "XY-9");
        EXPECT_EQ(::Dokument().BasisGeaendert, 0);
        typeOver(w.pTSSchlusstxt->pLMDRESchlusstxt, "Freundliche Gruesse");
        chooseTab(w.pTSAdressen);
        TpTSAdressen& a = *w.pTSAdressen;
        typeOver(a.pEDName, "Huber-Meier");
        // A number typed into the delivery panel and Enter: filled up to the demo's six digits,
        // looked up, stored; one the address master does not hold is told as unknown.
        typeOver(a.pEGAdrnr, "471");
        const std::size_t from = messages().size();
        answerMessage();
        key(a.pEGAdrnr, Qt::Key_Return);
        settle();
        expectModalsAnswered();
        EXPECT_EQ(shownSince(from, IniTexte::Text("T_3964", "", 99) + " 000471"), 1);
        EXPECT_EQ(a.pEGName->text(), "");
        typeOver(a.pEGAdrnr, "102");
        key(a.pEGAdrnr, Qt::Key_Return);
        EXPECT_EQ(a.pEGAdrnr->text(), "000102");
        EXPECT_EQ(a.pEGName->text(), "Immo Verwaltungs AG");
        EXPECT_EQ(walkdata::stored("SELECT NAME FROM JoxAdressen WHERE PKEY = 'A03'"), "Immo Verwaltungs AG");
        EXPECT_EQ(walkdata::stored("SELECT NAME FROM JoxAdressen WHERE PKEY = 'A01'"), "Huber-Meier");
        chooseTab(w.pTSBasisdaten);
        // The program ends: what is still flagged is stored by the closing sequence.
        closeWindow();
    }
    TpMainfrm& again = start();
    openFromBrowser("OF-001");
    EXPECT_EQ(again.pTSBasisdaten->pERef->text(), "XY-9");
    EXPECT_EQ(again.pTSBasisdaten->pMBasisdaten->toPlainText(), "Neue Notiz");
    EXPECT_EQ(again.pTSBasisdaten->pEFakNr->text(), "R-18");
    EXPECT_EQ(again.pTSSchlusstxt->pLMDRESchlusstxt->plainText(), "Freundliche Gruesse");
    EXPECT_EQ(again.pTSAdressen->pEDName->text(), "Huber-Meier");
    EXPECT_EQ(again.pTSAdressen->pEGName->text(), "Immo Verwaltungs AG");
    EXPECT_EQ(again.pTSAdressen->pEGOrt->text().toStdString(), "Z\xC3\xBCrich");
    EXPECT_EQ(again.pTSAdressen->pEAName->text(), "Malerei Muster AG");
    // The reference typed is the proposal of the next new document.
    EXPECT_EQ(JoxAppData().ReadString("Basisdaten", "Referenz", ""), "XY-9");
}

TEST_F(EditorRoadWalk, OnlyTheFlaggedRowsAreRewritten) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const std::string preface = walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'V01'");
    const std::string closing = walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'S01'");
    ASSERT_NE(preface, "<none>");
    ASSERT_TRUE(change("UPDATE JoxAdressen SET SPRACHE = NULL WHERE PKEY = 'A01'"));
    typeOver(w.pTSBasisdaten->pERef, "NEU");
    chooseTab(w.pTSAdressen);
    // The header was replaced whole; the texts nobody touched keep their stored RTF byte for byte.
    EXPECT_EQ(storedReference(), "NEU");
    EXPECT_EQ(walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'V01'"), preface);
    EXPECT_EQ(walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'S01'"), closing);
    EXPECT_EQ(walkdata::stored("SELECT RTFT FROM JoxBasis WHERE PKEY = 'D01'"), "<none>");
    // The loaded panels are written once, with the language they show.
    EXPECT_EQ(walkdata::stored("SELECT NAME FROM JoxAdressen WHERE PKEY = 'A01'"), "Huber");
    EXPECT_EQ(walkdata::stored("SELECT NAME FROM JoxAdressen WHERE PKEY = 'A02'"), "Malerei Muster AG");
    EXPECT_EQ(walkdata::stored("SELECT SPRACHE FROM JoxAdressen WHERE PKEY = 'A01'"), "0");
    // With nothing flagged, nothing is opened or written: a text changed behind the editor's back stays.
    ASSERT_TRUE(change("UPDATE JoxBasis SET REFE = 'AUSSEN' WHERE PKEY = 'B01'"));
    chooseTab(w.pTSBasisdaten);
    chooseTab(w.pTSVortxt);
    EXPECT_EQ(storedReference(), "AUSSEN");
}

// The opening flags the panels it filled; leaving the header stores them only where they differ
// from the file, so a look at a document leaves its file untouched.
TEST_F(EditorRoadWalk, LeavingTheHeaderOfAnUnchangedDocumentLeavesItsFileUntouched) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    chooseTab(w.pTSAdressen);  // the first store after the opening, as the panels show the rows
    openFromBrowser("RE-001");
    openFromBrowser("OF-001");
    ASSERT_EQ(::Dokument().AdressenGeaendert, 1);
    const std::filesystem::path file = walkdata::workingDatabase();
    const auto written = std::filesystem::last_write_time(file);
    chooseTab(w.pTSAdressen);
    EXPECT_EQ(::Dokument().AdressenGeaendert, 0);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
    EXPECT_EQ(walkdata::stored("SELECT NAME FROM JoxAdressen WHERE PKEY = 'A01'"), "Huber");
}

TEST_F(EditorRoadWalk, TheStatusChoiceStoresAndThePaidStatusShowsAmountAndDate) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    TpTSBasisdaten& b = *w.pTSBasisdaten;
    const int paid = b.pCBStatus->findText("bezahlt");
    ASSERT_GT(paid, 0);
    // The status chosen by its keys, as the user does on the closed box.
    b.pCBStatus->setFocus();
    while (b.pCBStatus->currentIndex() < paid) key(b.pCBStatus, Qt::Key_Down);
    EXPECT_FALSE(b.pEerhalten->isHidden());
    EXPECT_FALSE(b.pEBezDatum->isHidden());
    EXPECT_EQ(walkdata::stored("SELECT STAT FROM JoxBasis WHERE PKEY = 'B01'"), std::to_string(paid));
    EXPECT_EQ(b.pEBezDatum->text().toStdString(), today());  // none stored: today
    typeOver(b.pEerhalten, "1250.40");
    typeOver(b.pEBezDatum, "20.04.2024");
    chooseTab(w.pTSAdressen);
    EXPECT_DOUBLE_EQ(os::parseNumber(walkdata::stored("SELECT NETT FROM JoxBasis WHERE PKEY = 'B01'")), 1250.40);
    EXPECT_EQ(walkdata::indexStatus(::Dokument().aAliasDoku), paid);
    EXPECT_EQ(paidOn(::Dokument().aAliasDoku), "2024.04.20");
    // Back to a status before "bezahlt": the received amount is hidden and emptied.
    chooseTab(w.pTSBasisdaten);
    b.pCBStatus->setFocus();
    key(b.pCBStatus, Qt::Key_Up);
    ASSERT_EQ(b.pCBStatus->currentIndex(), paid - 1);
    EXPECT_TRUE(b.pEerhalten->isHidden());
    EXPECT_TRUE(b.pEerhalten->text().isEmpty());
}

TEST_F(EditorRoadWalk, ADamagedWorkingDatabaseIsToldAndLeftAsItWas) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    const auto file = walkdata::workingDatabase();
    openFromBrowser("RE-001");
    testenv::writeFile(file, std::string(4096, 'x'));
    const std::size_t from = messages().size();
    // Told that its data cannot be read; it is not opened, and the browser stays for another choice.
    whenModal([](QWidget* m) {
        QPointer<TpFrmProjekt> browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        widgets::StringGrid* docs = browser->pAdvSGDoku;
        for (int r = 1; r < docs->rowCount(); ++r)
            if (docs->cell(1, r) == "OF-001" || docs->cell(2, r) == "OF-001") doubleClickCell(docs, 1, r);
        settleInput();
        // An opening would close the browser from its close timer.
        waitUntil([browser] { return !browser || !browser->pTimerClose->isActive(); });
        ASSERT_TRUE(browser && browser->isVisible());
        click(browser->pBBzurueck);
    });
    answerMessage();
    click(w.pTBOrdner);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(shownSince(from, IniTexte::Text("T_3962")), 1);
    EXPECT_TRUE(w.pPProjekt->isHidden());
    EXPECT_EQ(testenv::readFile(file), std::string(4096, 'x'));
    // Nor does the end of the program change it, or tell anything more.
    closeWindow();
    EXPECT_EQ(messages().size(), from + 2);  // the browser and the notice
    EXPECT_EQ(testenv::readFile(file), std::string(4096, 'x'));
}

// A stored invoice date that is no date is told at the opening, and the due date shown is today's
// with the first payment term, not the one the document before left.
TEST_F(EditorRoadWalk, AStoredInvoiceDateThatIsNoDateOpensWithTheDueDateOfToday) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    ASSERT_TRUE(change("UPDATE JoxBasis SET FDAT = '01.02.2020', FNUM = '' WHERE PKEY = 'B01'"));
    openFromBrowser("OF-001");
    ASSERT_TRUE(change("UPDATE JoxBasis SET FDAT = 'kein Datum', ZKON = 1 WHERE PKEY = 'B01'"));
    openFromBrowser("RE-001");
    const QString before = w.pTSBasisdaten->pLAblaufdat->text();
    const std::size_t from = messages().size();
    openAnswering("OF-001", 2);
    EXPECT_GE(shownSince(from, IniTexte::Text("T_3961", "", 99)), 1);
    int days = -1;
    {
        db::Connection c;
        ASSERT_TRUE(c.open(dataFolder() / "Stammdaten" / "Zahlkond.3db"));
        days = static_cast<int>(c.select("SELECT ZK_TAGE1 FROM JoxTable WHERE ZK_NR = '1'").field(0).asInteger());
    }
    const QString due = QDate::currentDate().addDays(days).toString("dd.MM.yyyy");
    EXPECT_NE(before, due);
    EXPECT_EQ(w.pTSBasisdaten->pLAblaufdat->text(), due);
}

TEST_F(EditorRoadWalk, AnInvoiceDateThatIsNoDateIsToldAndKeepsTheDueDate) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    TpTSBasisdaten& b = *w.pTSBasisdaten;
    const QString due = b.pLAblaufdat->text();
    ASSERT_FALSE(due.isEmpty());
    const std::size_t from = messages().size();
    typeOver(b.pEFakdat, "32.13.x");
    settle();
    EXPECT_EQ(messages().size(), from);  // nothing while typing
    answerMessage();
    reactivate();
    b.pERef->setFocus();  // leaving the field
    settle();
    expectModalsAnswered();
    EXPECT_EQ(messages().size(), from + 1);
    EXPECT_EQ(b.pLAblaufdat->text(), due);
}

// The invoice date's calendar drops down from its arrow on the typed date, Monday first; the day
// picked is the invoice date and moves the due date. The payment date has its calendar too (Alt+Down).
TEST_F(EditorRoadWalk, TheDateFieldsDropTheirCalendarsDown) {
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    TpTSBasisdaten& b = *w.pTSBasisdaten;
    chooseTab(&b);
    b.pEFakdat->setText("01.02.2025");
    QToolButton* arrow = nullptr;
    for (QToolButton* t : b.pEFakdat->findChildren<QToolButton*>())
        if (t->defaultAction() && t->defaultAction()->objectName() == "pEFakdatKalenderKnopf") arrow = t;
    ASSERT_NE(arrow, nullptr);
    auto* cal = b.pEFakdat->findChild<QCalendarWidget*>("pEFakdatKalender");
    ASSERT_NE(cal, nullptr);
    // The day moved by `right` days from the one shown, picked with Enter; the due date then.
    const auto pick = [&](int right) {
        click(arrow);
        waitUntil([cal] { return cal->isVisible(); });
        EXPECT_TRUE(cal->isVisible());
        QWidget* days = cal->findChild<QTableView*>();
        for (int i = 0; i < right; ++i) key(days, Qt::Key_Right);
        key(days, Qt::Key_Return);
        waitUntil([cal] { return !cal->isVisible(); });
        EXPECT_FALSE(cal->isVisible());
        return QDate::fromString(b.pLAblaufdat->text(), "dd.MM.yyyy");
    };
    const QDate due = pick(0);
    EXPECT_EQ(cal->firstDayOfWeek(), Qt::Monday);
    EXPECT_TRUE(b.pEFakdat->toolTip().isEmpty());
    EXPECT_EQ(b.pEFakdat->text().toStdString(), "01.02.2025");
    ASSERT_TRUE(due.isValid());
    EXPECT_GE(due, QDate(2025, 2, 1));
    ::Dokument().BasisGeaendert = 0;
    EXPECT_EQ(pick(1), due.addDays(1));
    EXPECT_EQ(b.pEFakdat->text().toStdString(), "02.02.2025");
    EXPECT_EQ(::Dokument().BasisGeaendert, 1);
    auto* paid = b.pEBezDatum->findChild<QCalendarWidget*>("pEBezDatumKalender");
    ASSERT_NE(paid, nullptr);
    b.pEBezDatum->setText("15.03.2025");
    key(b.pEBezDatum, Qt::Key_Down, Qt::AltModifier);
    waitUntil([paid] { return paid->isVisible(); });
    EXPECT_TRUE(paid->isVisible());
    EXPECT_EQ(paid->selectedDate(), QDate(2025, 3, 15));
    paid->hide();
}

}  // namespace
}  // namespace acceptance
