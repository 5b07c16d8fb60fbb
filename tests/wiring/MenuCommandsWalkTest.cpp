// The main window's small editor handlers in the program's own window on the demo tenant.
#include "AcceptanceWiring.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/Services.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSVortxt.h"
#include "foundation/IniTexte.h"
#include "platform/widgets/RichEdit.h"
#include "reports/RapportDaten.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

namespace acceptance {
namespace {

// The same handlers in the program's own window on the demo tenant.
class MenuCommandsWalk : public acceptance::RegieWalkBase {
protected:
    static std::string storedReference() { return walkdata::stored("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'"); }
};

// The terms go into the table before start(), and the test needs at least two entries in the box
// so that it can move away from the current one and back.
TEST_F(MenuCommandsWalk, PaymentTermsMarkTheBaseDataButOnlyAUserChoiceMovesTheDueDate) {
    // Two payment terms in the tenant's table, as the payment-terms window stores them.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(1, "", ""));
    TpSQLitefrm::CreateTable(1);
    // Each number is one above the highest in the table; COALESCE turns the NULL that MAX gives on
    // an empty table into 0, so numbering there starts at 1.
    for (const char* term : {"'30 Tage netto', 30", "'10 Tage', 10"})
        ASSERT_TRUE(TpSQLitefrm::connection().exec(std::string("INSERT INTO JoxTable (ZK_NR, ZK_TEXT, ZK_TAGE1) VALUES "
                                                               "((SELECT COALESCE(MAX(ZK_NR), 0) + 1 FROM JoxTable), ") +
                                                   term + ")"));
    TpSQLitefrm::CloseDataBase();
    TpMainfrm& w = start();
    openFromBrowser("RE-001");
    chooseTab(w.pTSBasisdaten);
    QComboBox* terms = w.pTSBasisdaten->pCBZahlKond;
    ASSERT_GT(terms->count(), 1);
    QLabel* due = w.pTSBasisdaten->pLAblaufdat;
    const QDate invoiced = QDate::fromString(w.pTSBasisdaten->pEFakdat->text(), "dd.MM.yyyy");
    ASSERT_TRUE(invoiced.isValid()) << w.pTSBasisdaten->pEFakdat->text().toStdString();
    const int first = terms->currentIndex();
    // A direct neighbour of the current entry, so that one arrow key leads back to it: from 0 to 1
    // and back with Up, or from the last entry to the one before and back with Down.
    const int other = first + 1 < terms->count() ? first + 1 : first - 1;

    // Set by the program (as the loading of a document does): marked, the due date stays.
    due->setText("-");
    // Cleared first, so that the 1 read afterwards can only come from this change.
    Dokument().BasisGeaendert = 0;
    terms->setCurrentIndex(other);
    EXPECT_EQ(Dokument().BasisGeaendert, 1);
    EXPECT_EQ(due->text(), "-");

    // Chosen by the user: the due date follows the chosen term's days.
    Dokument().BasisGeaendert = 0;
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    terms->setFocus();
    settle();
    // Without keyboard focus the key press below would prove nothing, so the user half is skipped;
    // the checks above have run by then.
    if (!terms->hasFocus()) GTEST_SKIP() << "no focus on this platform";
    key(terms, other > first ? Qt::Key_Up : Qt::Key_Down);
    ASSERT_EQ(terms->currentIndex(), first);
    EXPECT_EQ(Dokument().BasisGeaendert, 1);
    EXPECT_EQ(due->text(), invoiced.addDays(ZahlKond_Tage(first)).toString("dd.MM.yyyy"));
}

TEST_F(MenuCommandsWalk, LeavingThePrefaceTabStoresTheBaseData) {
    TpMainfrm& w = start();
    openFromBrowser("OF-001");
    chooseTab(w.pTSVortxt);
    widgets::RichEdit* preface = w.pTSVortxt->pLMDREVortxt;
    preface->setFocus();
    type(preface, "Zwischenhalt17 ");
    // LIKE gives 1 or 0. The marker is plain letters and digits, which RTF stores unescaped, so it
    // can be searched for in the raw text.
    const auto stored = [] { return walkdata::stored("SELECT RTFT LIKE '%Zwischenhalt17%' FROM JoxBasis WHERE PKEY = 'V01'"); };
    // Typing alone writes nothing yet, which ties the 1 below to the change of tab.
    EXPECT_EQ(stored(), "0");
    chooseTab(w.pTSPositionen);
    EXPECT_EQ(stored(), "1");
}

TEST_F(MenuCommandsWalk, ReportTextButtonStoresTheRowsTextBeforeInsertingABlock) {
    TpMainfrm& w = start();
    newRegieDocument("RG-TEXT", "Regie Textbaustein");
    newReportOnTab("1.4.2024");
    widgets::RichEdit* text = w.pTSRapport->pLMDRERaptxt;
    text->setFocus();
    type(text, "Decke gespachtelt");
    const rapport::Doc doc{Dokument().aKBezOrdner, Dokument().aAliasDoku};
    // The two placeholders tell a window that never opened from one that opened with no report
    // stored.
    std::string storedWhenOpened = "<not opened>";
    // Set up before the click, because the stored text has to be read while the window is open,
    // before a block could be inserted.
    whenModal([&](QWidget* m) {
        EXPECT_STREQ(m->metaObject()->className(), "TpFrmTextbauSuch");
        const auto reports = rapport::ReadHeaders(doc);
        storedWhenOpened = reports.empty() ? "<no report>" : reports[0].hinweis;
        // Queued, so the window closes only after this handler has returned to the event loop.
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTSRapport->pBBTxtBauRapKopf);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(storedWhenOpened, "Decke gespachtelt");
}

TEST_F(MenuCommandsWalk, MeasurementScrollByTheUserShowsThePercentOfItsPosition) {
    TpMainfrm& w = start();
    QAbstractSlider* bar = w.pTSAusmass->pLMDSBarAus;
    // With a range of 0 to 100 the bar's value is its percentage.
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    QToolButton* below = w.pTSAusmass->pLMDSBAus10;
    below->setText("-");
    bar->setValue(40);  // set by the program: no scroll
    EXPECT_EQ(below->text(), "-");
    // Unlike setValue, triggerAction emits actionTriggered, as a user's scroll does. One step
    // takes 40 to 41, which leaves 59 for the other button.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(below->text().toStdString(), IniTexte::Text("T_818") + " 41%");
    EXPECT_EQ(w.pTSAusmass->pLMDSBAus90->text().toStdString(), IniTexte::Text("T_817") + " 59%");
}

}  // namespace
}  // namespace acceptance
