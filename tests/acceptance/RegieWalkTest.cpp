// A time-and-material document as a user makes it: "Neue Regie" in the project browser, work
// reports on the work-report tab, their positions typed on the positions tab, stepping between the
// reports, and the work-report and invoice prints.
#include "AcceptancePrint.h"
#include "AcceptanceRegie.h"

#include "conditions/TpTSKonditionen.h"

#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "masterdata/KatalogIndex.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "positions/PosiRaster.h"
#include "positions/TpTSPositionen.h"
#include "reports/TpTSRapport.h"
#include "reports/RapportDialoge.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>

#include <algorithm>
#include <regex>
#include <sstream>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableView>
#include <QTextEdit>
#include <QTest>

namespace acceptance {
namespace {

class RegieWalk : public RegieWalkBase {};

// The buttons of the positions tab that only an ordinary document offers, and the one only a
// time-and-material document does.
const char* const kOrdinaryOnly[] = {"pLmdSBUmbruch", "pLMDSBTitelH", "pLMDSBTitelU", "pLmdSBSummeH",
                                     "pBNachrechnen", "pBBNummer",    "pLMDSBMWStex", "pLmdSBPosiIGH"};

// A date that follows a lone comma: the place before it is missing.
bool dateWithoutPlace(const std::string& text) {
    static const std::regex lone(R"((^|\s), \d{1,2}\.\d{1,2}\.\d{4})");
    return std::regex_search(text, lone);
}

TEST_F(RegieWalk, NewRegieTwoReportsTypedSteppedAndPrinted) {
    TpMainfrm& w = start();
    // An ordinary document first: its rows must not show up in the work reports.
    openDocument("OF-001");
    openPositionsTab();
    ASSERT_FALSE(positionText(1).empty());
    for (const char* b : kOrdinaryOnly) EXPECT_TRUE(child<QWidget>(w.pTSPositionen, b)->isVisible()) << b;
    EXPECT_FALSE(w.pTSPositionen->pPanReg->isVisible());

    newRegieDocument("RG-100", "Malerarbeiten Regie");
    ASSERT_TRUE(Dokument().RegieModus);
    ASSERT_TRUE(w.pPCDokument->isTabVisible(w.pPCDokument->indexOf(w.pTSRapport)));
    // Invoiced to a debtor of the demo addresses, on a type that carries a payment slip.
    invoiceTo("Rechnung", "000101");

    newReportOnTab("1.12.2026");
    EXPECT_EQ(w.pTSRapport->pPRapNr->text(), "1");
    // A new report is made with the title row and 29 empty rows.
    const auto rows = storedPositionsAll();
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const ReportPosition& p) { return p.report == 1 && p.text.empty(); }), 29);
    openPositionsTab();
    // None of the offer's rows.
    EXPECT_GE(w.pTSPositionen->pAdvSGPosiB->rowCount(), 30);
    for (int r = 1; r < w.pTSPositionen->pAdvSGPosiB->rowCount(); ++r) EXPECT_EQ(positionText(r), "") << r;
    for (const char* b : kOrdinaryOnly) EXPECT_FALSE(child<QWidget>(w.pTSPositionen, b)->isVisible()) << b;
    EXPECT_TRUE(w.pTSPositionen->pLMDSBZuschlag->isVisible());
    EXPECT_TRUE(w.pTSPositionen->pPanReg->isVisible());
    EXPECT_EQ(w.pTSPositionen->pLRapNrGross->text(), "1");
    typePosition(1, "Abdecken", "h", "2", "50");
    EXPECT_EQ(positionText(1), "Abdecken");

    // The second report from the positions grid itself.
    answerNewReport("2.12.2026");
    key(w.pTSPositionen->pAdvSGPosiB, Qt::Key_F5);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(w.pTSRapport->pPRapNr->text(), "2");
    openPositionsTab();
    EXPECT_EQ(positionText(1), "");
    typePosition(1, "Streichen", "h", "3", "70");

    click(w.pTSPositionen->pBBRapDn);
    settle();
    EXPECT_EQ(w.pTSPositionen->pLRapNrGross->text(), "1");
    EXPECT_EQ(positionText(1), "Abdecken");
    click(w.pTSPositionen->pBBRapUp);
    settle();
    EXPECT_EQ(w.pTSPositionen->pLRapNrGross->text(), "2");
    EXPECT_EQ(positionText(1), "Streichen");

    const auto stored = storedPositions();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], (ReportPosition{1, "Abdecken", 2, 100}));
    EXPECT_EQ(stored[1], (ReportPosition{2, "Streichen", 3, 210}));

    ASSERT_TRUE(printWorkReport(samplePdf("workreport")));
    const std::string report = pdfText(samplePdf("workreport"));
    EXPECT_NE(report.find("Streichen"), std::string::npos) << report;
    EXPECT_FALSE(dateWithoutPlace(report)) << report;
    ASSERT_TRUE(printRegieInvoice(samplePdf("regie-invoice")));
    const std::string invoice = pdfText(samplePdf("regie-invoice"));
    // Both reports under their heads with their totals, the total of both before the VAT on it,
    // and the end total that the conditions tab shows.
    const std::string allReports = IniTexte::Text("T_2080");
    for (const std::string& t : {std::string("Abdecken"), std::string("Streichen"), std::string("100.00"),
                                 std::string("210.00"), std::string("310.00"), allReports})
        EXPECT_NE(invoice.find(t), std::string::npos) << t << "\n" << invoice;
    EXPECT_NE(invoice.find(IniTexte::Text("T_649") + " 310.00"), std::string::npos) << invoice;
    const std::string endTotal = conditionsTotal();
    ASSERT_FALSE(endTotal.empty());
    EXPECT_EQ(endTotal, "335.10");
    EXPECT_TRUE(amounts(invoice).count(endTotal)) << endTotal << "\n" << invoice;
    EXPECT_FALSE(dateWithoutPlace(invoice)) << invoice;
    EXPECT_NE(invoice.find("Seeweg 12"), std::string::npos) << "the debtor's address\n" << invoice;
    // No address block without its address: the copy recipient's title stays away.
    EXPECT_EQ(invoice.find(IniTexte::Text("T_271")), std::string::npos) << invoice;
    // The QR-bill pays the demo firm the end total, from the debtor.
    run("pdftoppm -png -r 80 " + quoted(samplePdf("regie-invoice")) + " " + quoted(samplePdf("regie-invoice").replace_extension("")));
    const std::vector<std::string> qr = qrPayloads(samplePdf("regie-invoice"));
    ASSERT_EQ(qr.size(), 1u) << invoice;
    std::vector<std::string> e;
    std::stringstream lines(qr.front());
    for (std::string l; std::getline(lines, l, '\n');) e.push_back(l);
    ASSERT_EQ(e.size(), 31u) << qr.front();
    EXPECT_EQ(e[3], "CH4431999123000889012");
    EXPECT_EQ(e[5], "Malerei Muster AG");
    EXPECT_EQ(e[18], endTotal);
    EXPECT_EQ(std::vector<std::string>(e.begin() + 20, e.begin() + 27),
              (std::vector<std::string>{"S", "Anna und Beat Huber", "Seeweg 12", "", "8000", "Zuerich", "CH"}));
    for (const char* slip : {"Zahlteil", "Empfangsschein"}) EXPECT_NE(invoice.find(slip), std::string::npos) << slip;
    expectModalsAnswered();
    // A work report printed after the invoice carries no e-invoice, nor the invoice's.
    const std::filesystem::path again = samplePdf("workreport-after-invoice");
    ASSERT_TRUE(printWorkReport(again));
    EXPECT_NE(run("pdfdetach -list '" + again.string() + "'").find("0 embedded files"), std::string::npos);
}

// The report panel of the positions tab: the pick list on the large number, the number label of
// the work-report tab that says where the number is changed, and the calendar of the period.
TEST_F(RegieWalk, PickListNumberNoticeAndPeriodCalendar) {
    TpMainfrm& w = start();
    newRegieDocument("RG-200", "Fassade Regie");
    newReportOnTab("3.12.2026");
    // The second report's period comes from the calendar.
    whenModal([](QWidget* m) {
        auto* d = qobject_cast<TpFrmRapNr*>(m);
        ASSERT_NE(d, nullptr);
        click(d->pLMDBneueNr);
        click(d->pBBRapKalClick);
        ASSERT_TRUE(d->pCalendarBezDat->isVisible());
        d->pCalendarBezDat->setSelectedDate(QDate(2026, 12, 4));
        // A double click on the day, as the user picks it.
        auto* days = d->pCalendarBezDat->findChild<QTableView*>();
        ASSERT_NE(days, nullptr);
        const QModelIndex day = [&] {
            for (int r = 0; r < days->model()->rowCount(); ++r)
                for (int c = 0; c < days->model()->columnCount(); ++c) {
                    const QModelIndex i = days->model()->index(r, c);
                    if (days->model()->data(i).toString() == "4" && r < 3) return i;
                }
            return QModelIndex();
        }();
        ASSERT_TRUE(day.isValid());
        const QPoint at = days->visualRect(day).center();
        QTest::mouseClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(days->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(d->pCalendarBezDat->isVisible());
        EXPECT_EQ(d->pERapDat->text(), "04.12.2026");
        click(d->pLMDBok);
    });
    click(w.pTSRapport->panelButton[0]);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(w.pTSRapport->pPRapPeriode->text(), "04.12.2026");

    std::string notice;
    whenModal([&](QWidget* m) {
        for (QTextEdit* e : m->findChildren<QTextEdit*>()) notice += e->toPlainText().toStdString();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    click(w.pTSRapport->pPRapNr);
    settle();
    expectModalsAnswered();
    EXPECT_NE(notice.find(IniTexte::Text("T_1336")), std::string::npos) << notice;
    EXPECT_FALSE(IniTexte::Text("T_1336").empty());

    openPositionsTab();
    EXPECT_EQ(w.pTSPositionen->pLRapNrGross->text(), "2");
    QTest::mouseClick(w.pTSPositionen->pLRapNrGross, Qt::RightButton);
    QListWidget* list = w.pTSPositionen->pRapListBox;
    waitUntil([list] { return list->isVisible(); });
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text().toStdString(), w.pTSRapport->pAdvSGRapportListeK->cell(1, 1) + ";  3.12.2026");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
    settle();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.pTSPositionen->pLRapNrGross->text(), "1");
    EXPECT_EQ(w.pPCDokument->currentWidget(), w.pTSPositionen);
}

// Small and large rows: the button is on the positions tab, and small rows are at most 60 high.
TEST_F(RegieWalk, SmallRowsButtonSwitchesTheRowHeights) {
    TpMainfrm& w = start();
    openDocument("OF-001");
    openPositionsTab();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    ASSERT_TRUE(w.pTSPositionen->pLmdSBGrossKlein->isVisible());
    click(w.pTSPositionen->pLmdSBGrossKlein);
    settle();
    EXPECT_TRUE(JoxAppData().ReadBool("RowHeight", "klein", false));
    for (int r = 1; r < g->rowCount(); ++r) EXPECT_LE(g->rowHeight(r), 60) << r;
    click(w.pTSPositionen->pLmdSBGrossKlein);
    settle();
    EXPECT_FALSE(JoxAppData().ReadBool("RowHeight", "klein", true));
}

// The discount levels of a supplier's catalogue: opening a document whose catalogue is named after
// that supplier shows its level box and sets every cost type's level; any other catalogue hides it.
struct CatalogueCase {
    const char* name;  // the main catalogue's name; empty: the demo's own
    bool levels;
};
std::ostream& operator<<(std::ostream& o, const CatalogueCase& c) {
    return o << '"' << c.name << (c.levels ? "\" with levels" : "\" without levels");
}
class CatalogueLevels : public RegieWalkBase, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueLevels, FollowTheMainCatalogueWhenADocumentOpens) {
    TpMainfrm& w = start();
    if (*GetParam().name) {
        // A small catalogue of the tenant, made its main catalogue.
        const katalog::Ergebnis made = katalog::Neu("SOP", GetParam().name, 0);
        ASSERT_TRUE(made.ok()) << made.textKey << " " << made.detail;
        JoxAppData().WriteString("Hauptkatalog", "Nr", true, "SOP");
    }
    JoxAppData().WriteInteger("Regie", "PrimKE3", true, 0);
    openDocument("OF-001");
    openPositionsTab();
    EXPECT_EQ(w.pTSPositionen->pCBoxSopro->isVisible(), GetParam().levels);
    for (int i = 0; i < 10; ++i)
        if (GetParam().levels || i == 3)
            EXPECT_EQ(JoxAppData().ReadInteger("Regie", "PrimKE" + std::to_string(i), -1), GetParam().levels ? 2 : 0) << i;
}

INSTANTIATE_TEST_SUITE_P(RegieWalk, CatalogueLevels,
                         ::testing::Values(CatalogueCase{"Sopro Fliesentechnik", true}, CatalogueCase{"", false},
                                           CatalogueCase{"sopro klein", false}));

// A copy of a report left by the dialog's back button changes nothing: the positions the grid
// showed are still shown and stored, and leaving the document stores them as they are. (Emptying
// the grid before the dialog would leave a report with rows behind an empty grid, which the next
// store would write back as no rows.)
TEST_F(RegieWalk, ACancelledReportCopyKeepsThePositionsOnScreenAndStored) {
    TpMainfrm& w = start();
    newRegieDocument("RG-120", "Kopie abgebrochen");
    newReportWith("3.12.2026", "Abdecken", "h", "2", "50");
    ASSERT_EQ(positionText(1), "Abdecken");
    chooseTab(w.pTSRapport);
    whenModal([](QWidget* m) {
        auto* d = qobject_cast<TpFrmRapNr*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        QTimer::singleShot(0, d, [d] { click(d->pLMDBzurueck); });
    });
    click(w.pTSRapport->panelButton[3]);
    settle();
    expectModalsAnswered();
    openPositionsTab();
    EXPECT_EQ(positionText(1), "Abdecken");
    listedAmounts({"RG-120"});   // "Ordner": the document is stored and left
    openDocument("RG-120");
    EXPECT_EQ(storedPositions(), (std::vector<ReportPosition>{{1, "Abdecken", 2, 100}}));
}

// The report list's context menu reaches the renumbering of the reports.
TEST_F(RegieWalk, TheReportListsContextMenuOpensTheRenumbering) {
    TpMainfrm& w = start();
    newRegieDocument("RG-150", "Nummern");
    newReportOnTab("7.12.2026");
    widgets::StringGrid* list = w.pTSRapport->pAdvSGRapportListeK;
    const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &menu);
    ASSERT_TRUE(waitUntil([&] { return w.pPMKontekRapNumerieren->isVisible(); })) << "no context menu";
    std::string opened;
    whenModal([&](QWidget* m) {
        opened = m->metaObject()->className();
        QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
    });
    QTest::mouseClick(w.pPMKontekRapNumerieren, Qt::LeftButton, {},
                      w.pPMKontekRapNumerieren->actionGeometry(w.pKMNeuNummerieren).center());
    settle();
    expectModalsAnswered();
    EXPECT_EQ(opened, "TpFrmRapNrDurchnummerieren");
}

// A new report shows in the conditions at once, as the document's next opening shows them.
TEST_F(RegieWalk, TheConditionsShowANewReportAsTheNextOpeningDoes) {
    TpMainfrm& w = start();
    const auto conditions = [&] {
        chooseTab(w.pTSKonditionen);
        widgets::StringGrid* g = w.pTSKonditionen->pAdvSGKond;
        std::vector<std::string> cells;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c) cells.push_back(g->cell(c, r));
        return cells;
    };
    const struct {
        const char* kbez;
        std::function<void()> make;
    } ways[] = {
        {"RG-140", [&] { newReportOnTab("5.12.2026"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.kbez);
        newRegieDocument(way.kbez, "Neuer Rapport");
        const std::vector<std::string> none = conditions();
        way.make();
        const std::vector<std::string> made = conditions();
        openDocument("OF-001");
        openDocument(way.kbez);
        const std::vector<std::string> reopened = conditions();
        EXPECT_NE(reopened, none) << "the report changes nothing in the conditions";
        EXPECT_EQ(made, reopened);
    }
}

}  // namespace
}  // namespace acceptance

namespace acceptance {
namespace {

// A time-and-material document opened after another document's positions were shown: its grid
// never shows the rows of the document before.
TEST_F(RegieWalk, ATimeAndMaterialDocumentNeverShowsThePreviousDocumentsRows) {
    TpMainfrm& w = start();
    newRegieDocument("RG-130", "Eigene Zeilen");
    newReportWith("4.12.2026", "Abdecken", "h", "2", "50");
    openDocument("OF-001");
    openPositionsTab();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    const std::string offerRow = positionText(1);
    ASSERT_FALSE(offerRow.empty());
    openDocument("RG-130");
    const auto shownRows = [&] {
        std::vector<std::string> rows;
        for (int r = 1; r < g->rowCount(); ++r)
            if (const std::string t = positionText(r); !t.empty()) rows.push_back(t);
        return rows;
    };
    // It opens on its header, its rows shown once its positions tab is entered: none before, as
    // after a start.
    EXPECT_EQ(shownRows(), std::vector<std::string>{});
    openPositionsTab();
    EXPECT_EQ(shownRows(), std::vector<std::string>{"Abdecken"});
}

}  // namespace
}  // namespace acceptance
