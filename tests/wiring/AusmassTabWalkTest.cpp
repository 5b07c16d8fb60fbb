// The measurement tab worked as its user works it in the program's own window on the demo tenant:
// the offer opened from the project browser, a position chosen above, lines typed below with keys,
// the measured quantity carried into the position, the protocol printed through its preview.
#include "AcceptanceWiring.h"
#include "PreviewExport.h"

#include "datastore/TpSQLitefrm.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "positions/PosiRaster.h"
#include "positions/TpFrmPosiDragDrop.h"
#include "positions/TpTSPositionen.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxRegistry.h"
#include "platform/os/Paths.h"
#include "platform/os/Registry.h"
#include "platform/os/Regional.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printer.h"
#include "reports/AusmassDaten.h"
#include "reports/TpFrmAusmass2Fenster.h"
#include "reports/TpFrmAusmassDrucken.h"
#include "reports/TpFrmAusmassSitRechnungErstellen.h"
#include "reports/TpTSAusmass.h"
#include "TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QToolBox>
#include <QToolButton>

#include <cctype>
#include <filesystem>

namespace acceptance {
namespace {

// The demo offer "OF-001": a title (row 1), then 1.1 walls 320 m2 at 28.50, 1.2 ceilings 140 m2 at
// 32.00, 1.3 windows 12 pieces at 185.00, 1.4 a lump sum, each without measurement lines.
class AusmassTabWalk : public WiringWalk {
protected:
    void openTab() {
        TpMainfrm& w = start();
        openFromBrowser("OF-001");
        chooseTab(w.pTSAusmass);
        tab = w.pTSAusmass;
        up = tab->pAdvSGAusPos;
        lo = tab->pAdvSGAus;
        doc = {::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
    }
    // The tab's row-change timer has run.
    void settled() {
        waitUntil([this] { return !tab->pTimerAusmass.isActive(); });
        ASSERT_FALSE(tab->pTimerAusmass.isActive());
        settleInput();
    }
    // A row of the upper grid clicked; its lines come after the tab's timer.
    void choose(int row) {
        clickCell(up, 1, row);
        settled();
    }
    // The cursor of the lower grid moved to a cell, as the arrow keys do.
    void cellAt(int col, int row) {
        lo->setFocus();
        ASSERT_TRUE(lo->moveTo(col, row));
    }
    void keyLo(int k) { key(lo, k); }
    void typeLo(const std::string& s) { type(lo, s); }
    // Lines of the chosen position with dimension A only, each left by Enter.
    void lines(std::initializer_list<const char*> a) {
        int r = 1;
        for (const char* v : a) {
            cellAt(TpTSAusmass::aA, r++);
            typeLo(v);
            keyLo(Qt::Key_Return);
        }
    }
    std::string keyOf(int upperRow) const { return up->cell(TpTSAusmass::uKey, upperRow); }
    std::vector<ausmass::Zeile> storedLines(int upperRow) const { return ausmass::LoadLines(doc, keyOf(upperRow)); }
    // The position numbers the upper grid lists.
    std::string listed() const {
        std::string out;
        for (int r = 1; r < up->rowCount() && !up->cell(TpTSAusmass::uPosNr, r).empty(); ++r)
            out += (out.empty() ? "" : " ") + up->cell(TpTSAusmass::uPosNr, r);
        return out;
    }
    QCheckBox* formulaBox() { return window().pTSPositionen->pCBoxFormel; }
    // An item of the measurement bar: its section opened by its header, then the item clicked.
    void barItem(int section) {
        auto* bar = tab->pLMDBBarAus;
        QAbstractButton* header = nullptr;
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (b->text() == bar->itemText(section)) header = b;
        ASSERT_NE(header, nullptr);
        if (bar->currentIndex() != section) click(header);
        waitUntil([&] { return bar->currentIndex() == section; });
        settleInput();  // the answer for the item's window stays queued
        auto* item = window().findChild<QToolButton*>(QString("pLMDBBarAusItem%1").arg(section));
        ASSERT_NE(item, nullptr);
        click(item);
        settle();
        expectModalsAnswered();
    }
    // The protocol dialog ("Ausmassprotokoll" on the bar), worked by `f` and closed by it or by Back.
    void protocolDialog(const std::function<void(TpFrmAusmassDrucken&)>& f) {
        whenModal([f](QWidget* m) {
            auto* d = qobject_cast<TpFrmAusmassDrucken*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            waitUntil([d] { return !d->pTimer1.isActive(); });
            f(*d);
            if (d->isVisible()) QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        barItem(0);
    }
    // A preview the next click opens, exported to `pdf` and closed; the PDF's text afterwards.
    std::string previewed(QAbstractButton* b, const std::filesystem::path& pdf) {
        bool exported = false;
        whenModal([pdf, &exported](QWidget* m) {
            auto* p = qobject_cast<report::PreviewWindow*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            exported = p->exportTo("PDF", pdf);
            p->accept();
        });
        click(b);
        settleInput();  // inside the protocol dialog
        EXPECT_TRUE(exported) << pdf;
        return exported ? PrintingWalk::text(pdf) : std::string();
    }

    TpTSAusmass* tab = nullptr;
    widgets::StringGrid* up = nullptr;
    widgets::StringGrid* lo = nullptr;
    ausmass::Doc doc;
};

TEST_F(AusmassTabWalk, ListsThePositionsAndTitlesTakeNoMeasurement) {
    openTab();
    EXPECT_EQ(up->cell(TpTSAusmass::uPosNr, 1), "1");
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 1), "");  // a title shows no quantity
    EXPECT_EQ(up->cell(TpTSAusmass::uPosNr, 2), "1.1");
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 2), "320.000");
    EXPECT_FALSE(keyOf(2).empty());
    EXPECT_NE(keyOf(2), keyOf(3));
    choose(1);
    EXPECT_TRUE(tab->pLkeinAusmass->isVisible());
    EXPECT_FALSE(tab->AusmassCanEditCell(TpTSAusmass::aA, 1));
    choose(2);
    EXPECT_FALSE(tab->pLkeinAusmass->isVisible());
}

// Beside the lines: what was measured so far, the rest, and for the whole document the amount
// measured against the positions total; the conditions tab's two boxes show and hide the three.
// The subtotal row is measured through its positions and is not listed unless all are asked for.
TEST_F(AusmassTabWalk, TheDocumentPanelShowsTheMeasuredShareOfThePositionsTotal) {
    openTab();
    auto plain = [](QLabel* l) {
        std::string s = l->text().toStdString();
        std::erase_if(s, [](char c) { return !std::isdigit(static_cast<unsigned char>(c)) && c != '.'; });
        return s;
    };
    auto listed = [this] {
        std::string out;
        for (int r = 1; r < up->rowCount() && !up->cell(TpTSAusmass::uText, r).empty(); ++r)
            out += up->cell(TpTSAusmass::uText, r) + "|";
        return out;
    };
    EXPECT_EQ(listed().find("Total Malerarbeiten"), std::string::npos) << listed();
    EXPECT_TRUE(tab->pBGBrutto->isVisible());
    EXPECT_EQ(plain(tab->pLBruttoSollFr), "18450.00");   // 9'120 + 4'480 + 2'220 + 2'630
    choose(2);
    lines({"32"});   // 32 m2 of walls at 28.50
    EXPECT_EQ(plain(tab->pLIstFr), "912.000");
    EXPECT_EQ(plain(tab->pLIstPro), "4.94");
    // Coming back to the tab sums the document again from what is stored.
    chooseTab(window().pTSPositionen);
    chooseTab(tab);
    EXPECT_EQ(plain(tab->pLIstFr), "912.000");
    EXPECT_EQ(plain(tab->pLIstPro), "4.94");

    QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
    QCheckBox* none = window().pTSKonditionen->pCBoxkeineAnteilsberechnung;
    const struct {
        QCheckBox* box;
        bool soFar, rest, document;
    } clicks[] = {{automatic, true, false, false}, {automatic, true, true, true},
                  {none, false, false, false},     {none, true, true, true}};
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.box->objectName().toStdString() + (c.box->isChecked() ? " off" : " on"));
        click(c.box);
        EXPECT_EQ(tab->pPanel51->isVisible(), c.soFar);
        EXPECT_EQ(tab->pPanel61->isVisible(), c.rest);
        EXPECT_EQ(tab->pBGBrutto->isVisible(), c.document);
    }
    click(window().pTSPositionen->pCBallePos);
    EXPECT_NE(listed().find("Total Malerarbeiten"), std::string::npos) << listed();
    click(window().pTSPositionen->pCBallePos);
}

// "keine Anteilsberechnung" hides the three share panels whatever the automatic box says: ticked
// before it, after it, and when the tab is entered again with both ticked.
TEST_F(AusmassTabWalk, WithBothBoxesTickedTheSharePanelsStayHidden) {
    openTab();
    QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
    QCheckBox* none = window().pTSKonditionen->pCBoxkeineAnteilsberechnung;
    ASSERT_FALSE(automatic->isChecked());
    ASSERT_FALSE(none->isChecked());
    auto hidden = [&] { return !tab->pPanel51->isVisible() && !tab->pPanel61->isVisible() && !tab->pBGBrutto->isVisible(); };
    click(none);
    EXPECT_TRUE(hidden());
    click(automatic);
    EXPECT_TRUE(hidden());
    chooseTab(window().pTSPositionen);
    chooseTab(tab);
    EXPECT_TRUE(hidden());
    click(none);  // the automatic box alone: the measured-so-far panel
    EXPECT_TRUE(tab->pPanel51->isVisible());
    EXPECT_FALSE(tab->pPanel61->isVisible());
    EXPECT_FALSE(tab->pBGBrutto->isVisible());
    click(automatic);
}

// After work on the measurement the positions tab shows the position measured last: its row is the
// current one, found by the position's measurement key; without work the tab keeps its own row.
TEST_F(AusmassTabWalk, AfterWorkOnTheMeasurementThePositionsShowThePositionMeasuredLast) {
    openTab();
    widgets::StringGrid* positions = window().pTSPositionen->pAdvSGPosiB;
    choose(3);
    const std::string number = up->cell(TpTSAusmass::uPosNr, 3);
    ASSERT_FALSE(number.empty());
    cellAt(TpTSAusmass::aA, 1);
    typeLo("5");
    keyLo(Qt::Key_Return);
    ASSERT_TRUE(tab->bAusmassBearbeitet);
    choose(4);  // the last chosen is the one shown, not the one the lines were typed for
    const std::string chosen = up->cell(TpTSAusmass::uPosNr, 4);
    const std::string key = up->cell(TpTSAusmass::uKey, 4);
    ASSERT_FALSE(key.empty());
    chooseTab(window().pTSPositionen);
    EXPECT_EQ(positions->cell(posi::cAusmass, positions->row()), key);
    EXPECT_EQ(positions->cell(posi::cPosNr, positions->row()), chosen);
    EXPECT_GT(positions->row(), 1);
    EXPECT_EQ(positions->col(), posi::cPosNr);
}

TEST_F(AusmassTabWalk, TypedDimensionsGiveTheLineTotalAndAreStored) {
    openTab();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    typeLo("2.5");
    keyLo(Qt::Key_Tab);
    typeLo("4");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "10.000");  // while typing
    keyLo(Qt::Key_Tab);
    keyLo(Qt::Key_Tab);
    typeLo("2");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "20.000");
    const auto stored = storedLines(2);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_DOUBLE_EQ(stored[0].massA, 2.5);
    EXPECT_DOUBLE_EQ(stored[0].faktor, 2);
    EXPECT_DOUBLE_EQ(stored[0].total, 20);
    EXPECT_EQ(tab->pLMengeA->text().toStdString(), "20.00");
    EXPECT_EQ(tab->pLProzentA->text().toStdString(), "6.25");  // of the 320 m2 offered
}

TEST_F(AusmassTabWalk, AnInvalidFormulaIsMarkedAndGivesNoTotal) {
    openTab();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    click(formulaBox());  // the empty line becomes a formula line
    cellAt(TpTSAusmass::aA, 1);
    ASSERT_TRUE(tab->IsFormula(1));
    typeLo("2*3.5");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "7.000");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(storedLines(2).at(0).freieErf, "2*3.5");
    for (const char* bad : {"1/0", "laenge*2", "(1+2", "Wand"}) {
        cellAt(TpTSAusmass::aA, 1);
        lo->setCell(TpTSAusmass::aA, 1, "");
        typeLo(bad);
        EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "") << bad;
        EXPECT_FALSE(lo->cell(TpTSAusmass::aA, 1).empty()) << bad;  // the formula stays as typed
        keyLo(Qt::Key_Escape);
    }
}

// The automatic box of the conditions tab: stored at once, the list shows the measured sums, the
// quantity typed is carried into the position, and leaving the tab stores its new total.
TEST_F(AusmassTabWalk, TheAutomaticBoxCarriesTheQuantityAndLeavingTheTabStoresTheNewTotal) {
    openTab();
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 2), "320.000");
    // The window puts the conditions' automatic box on the measurement tab.
    QCheckBox* automatic = window().pTSKonditionen->pCBoxAutoNachrechnen;
    click(automatic);
    ASSERT_TRUE(automatic->isChecked());
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 1.0f);
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 2), "A 0.000");  // the measured sum
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    typeLo("6");
    keyLo(Qt::Key_Tab);
    typeLo("2");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 2), "A 12.000");
    EXPECT_EQ(up->cell(TpTSAusmass::uTotal, 2), "342.000");
    // The share compares with the quantity of this edit (12), not with that of the edit before (6).
    EXPECT_EQ(tab->pLProzentA->text().toStdString(), "100.00");
    chooseTab(window().pTSPositionen);
    EXPECT_EQ(walkdata::stored("SELECT MENGE FROM JoxPosi WHERE POSNR = '1.1'"), "12");
    EXPECT_EQ(walkdata::stored("SELECT TOTAL FROM JoxPosi WHERE POSNR = '1.1'"), "342");
    // The cascade: the document's total follows ((342 + 4'480 + 2'220 + 2'630) with 8.1 % VAT).
    chooseTab(window().pTSKonditionen);
    EXPECT_EQ(conditionsTotal(), "10455.45");
    // Off again: stored, and the list shows the positions' quantities.
    chooseTab(tab);
    click(automatic);
    EXPECT_EQ(JoxAppData().ReadFloat("Ausmass", "Nachrechnen"), 0.0f);
    EXPECT_EQ(up->cell(TpTSAusmass::uMenge, 3), "140.000");
}

// The take-over window, opened by its button once at a time: the marked lines go to the position
// chosen meanwhile, with the date of the window; the source keeps its lines.
TEST_F(AusmassTabWalk, LinesTakenOverGoToTheChosenPositionWithTheDateOfTheWindow) {
    openTab();
    choose(2);
    lines({"3", "4"});
    ASSERT_EQ(storedLines(2).size(), 2u);
    click(tab->pLMDSBAusmass2);
    EXPECT_FALSE(tab->pLMDSBAusmass2->isEnabled());
    auto* d = window().findChild<TpFrmAusmass2Fenster*>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->pPPosNr->text().toStdString(), "1.1");
    EXPECT_EQ(d->pAdvSGAus2->cell(8, 2), "4.000");
    EXPECT_TRUE(d->pAdvSGAus2->cell(8, 3).empty());  // no row below the lines
    click(d->pBBmarkieren);
    d->pLMDCalendarEdit1->setDate(QDate(2024, 5, 6));
    choose(3);  // another position is the target of OK
    click(d->pBBok);
    const auto taken = storedLines(3);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_DOUBLE_EQ(taken[0].total, 3);
    EXPECT_DOUBLE_EQ(taken[1].total, 4);
    EXPECT_EQ(taken[0].ausdat, "2024.05.06");
    EXPECT_EQ(storedLines(2).size(), 2u);               // the source keeps its lines
    EXPECT_FALSE(d->pAdvSGAus2->checkBoxState(1, 1));  // unticked after OK
    // Its button for positions of another document opens the position take-over window, modal.
    bool shown = false;
    whenModal([&shown](QWidget* m) {
        shown = qobject_cast<TpFrmPosiDragDrop*>(m) != nullptr;
        EXPECT_TRUE(shown) << m->metaObject()->className();
        QTimer::singleShot(0, m, [m] { click(child<QPushButton>(m, "pBBzurueck")); });
    });
    click(d->pSBanderesDokument);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(shown);
    click(d->pBBzurueck);
    waitUntil([this] { return tab->pLMDSBAusmass2->isEnabled(); });
    EXPECT_TRUE(tab->pLMDSBAusmass2->isEnabled());
}

// The protocol from the measurement bar: the measured positions offered and marked, the others
// listed apart with their total; OK prints the marked ones, the panel's button the others, each
// on its own layout through the preview.
TEST_F(AusmassTabWalk, TheProtocolPrintsTheMeasuredPositionsAndThePanelTheOthers) {
    openTab();
    choose(2);
    lines({"3"});
    const std::filesystem::path protocolPdf = dataFolder() / "ausmass-protokoll.pdf";
    const std::filesystem::path ohnePdf = dataFolder() / "ausmass-ohne.pdf";
    std::string protocol, ohne;
    protocolDialog([&](TpFrmAusmassDrucken& d) {
        EXPECT_EQ(d.pAdvSGAusPosPrn->cell(1, 1), "1.1");
        EXPECT_TRUE(d.pAdvSGAusPosPrn->isRowSelected(1));
        EXPECT_EQ(d.pAdvSGAusPosPrn->cell(1, 2), "");  // the others have no lines
        std::string apart;
        for (int r = 1; r < d.pAdvSGLog->rowCount(); ++r) apart += d.pAdvSGLog->cell(1, r) + " ";
        EXPECT_NE(apart.find("1.2 1.3 1.4"), std::string::npos) << apart;  // ... and are listed apart
        EXPECT_EQ(plainAmount(d.pLTotalLogFr->text().toStdString()), "9330.00") << d.pLTotalLogFr->text().toStdString();
        EXPECT_EQ(d.pCBWhrng->currentText().toStdString(), "Fr");
        protocol = previewed(d.pBBok, protocolPdf);
        ASSERT_TRUE(d.pLMDBackPanel1->isVisible());
        ohne = previewed(d.pBBok2, ohnePdf);
        // A period without the line: nothing to choose, the position moves to the second list.
        d.pLMDDatVon->setDate(QDate(2099, 1, 1));
        EXPECT_EQ(d.pAdvSGAusPosPrn->cell(1, 1), "");
    });
    EXPECT_NE(protocol.find("1.1"), std::string::npos) << protocol;
    EXPECT_NE(protocol.find("3.000"), std::string::npos) << protocol;
    EXPECT_EQ(protocol.find("Decken streichen"), std::string::npos) << protocol;
    EXPECT_NE(ohne.find("Decken streichen"), std::string::npos) << ohne;
    EXPECT_NE(ohne.find("OF-001"), std::string::npos) << ohne;
    EXPECT_NE(ohne.find(IniTexte::Text("T_2984")), std::string::npos) << ohne;
    EXPECT_EQ(amounts(ohne).count("9330.00"), 1u) << ohne;
    EXPECT_EQ(ohne.find("nde streichen"), std::string::npos) << ohne;  // 1.1 is measured
}

// The progress invoice from the measurement bar: a period before the line's date is refused, the
// period ends today when the dialog opens, and the new invoice takes the measured quantity.
// (What the window shows afterwards: AusmassWalkTest.)
TEST_F(AusmassTabWalk, AProgressInvoiceCarriesTheMeasuredQuantity) {
    openTab();
    choose(2);
    lines({"7.5"});
    whenModal([this](QWidget* m) {
        auto* d = qobject_cast<TpFrmAusmassSitRechnungErstellen*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        EXPECT_EQ(d->pLMDDatVon->date(), QDate(2010, 1, 1));
        EXPECT_EQ(d->pLMDDatBis->date(), QDate::currentDate());
        whenModal([](QWidget* msg) { QMetaObject::invokeMethod(msg, "accept", Qt::QueuedConnection); });  // nothing measured
        d->pLMDDatBis->setDate(QDate(2019, 1, 1));
        click(d->pBBok);
        EXPECT_FALSE(d->erstellt);
        ASSERT_FALSE(messages().empty());
        EXPECT_NE(messages().back().find(IniTexte::Text("T_1209")), std::string::npos) << messages().back();
        d->pLMDDatBis->setDate(QDate::currentDate());
        click(d->pBBok);
    });
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });  // told
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection); });  // the projects
    barItem(1);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    db::DataSet s = TpSQLitefrm::connection().select("SELECT DK_ALIASDOKU FROM JoxTable WHERE DK_KBEZ = 'OF-001_S001'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(s.rows().size(), 1u);
    const std::string alias = s.rows()[0][0].toString();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, doc.ordner, alias));
    db::DataSet q = TpSQLitefrm::connection().select("SELECT MENGE FROM JoxPosi WHERE POSNR = '1.1'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_EQ(q.rows().size(), 1u);
    EXPECT_DOUBLE_EQ(q.rows()[0][0].toFloat(), 7.5);
}

TEST_F(AusmassTabWalk, FiltersListByMeasuredShareAndF3DeletesTheLine) {
    openTab();
    choose(2);
    lines({"300"});  // 1.1: 300 of 320
    click(tab->pLMDSBAus90);
    settled();
    EXPECT_EQ(listed(), "1.1");
    click(tab->pLMDSBAus10);
    settled();
    EXPECT_EQ(listed(), "1.2 1.3 1.4");
    click(tab->pLMDSBAusfehlt);
    settled();
    EXPECT_EQ(listed(), "1.2 1.3 1.4");
    // The bar sets the share of the filters.
    QAbstractSlider* bar = tab->pLMDSBarAus;
    const int start = bar->sliderPosition();
    key(bar, Qt::Key_Down);
    const int more = bar->sliderPosition() > start ? Qt::Key_Down : Qt::Key_Up;  // the bar's own direction
    for (int i = 0; i < 40 && bar->sliderPosition() < 20; ++i) key(bar, more);
    ASSERT_EQ(bar->sliderPosition(), 20);
    EXPECT_NE(tab->pLMDSBAus90->text().toStdString().find("80%"), std::string::npos) << tab->pLMDSBAus90->text().toStdString();
    click(window().pTSPositionen->pLMDSBallePos);
    settled();
    choose(2);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "300.000");
    cellAt(TpTSAusmass::aBlatt, 1);
    keyLo(Qt::Key_F3);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "");
    EXPECT_FALSE(ausmass::HasLines(doc, keyOf(2)));
}

TEST_F(AusmassTabWalk, UpAndDownMoveTheContentsAndKeepTheOrderNumbers) {
    openTab();
    choose(2);
    lines({"1", "2", "3"});
    auto storedA = [this] {
        std::string out;
        for (const auto& z : storedLines(2))
            out += (out.empty() ? "" : " ") + std::to_string(z.ifolge) + ":" +
                   (z.formel() ? z.freieErf : ausmass::NumberCell(z.massA));
        return out;
    };
    QAbstractButton* upButton = window().pTSPositionen->pLMDSBAuf;
    QAbstractButton* downButton = window().pTSPositionen->pLMDSBab;
    cellAt(TpTSAusmass::aB, 3);
    click(upButton);
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    EXPECT_EQ(lo->row(), 2);
    click(upButton);
    EXPECT_EQ(storedA(), "1:3 2:1 3:2");
    click(upButton);  // row 1: nothing
    EXPECT_EQ(storedA(), "1:3 2:1 3:2");
    click(downButton);
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    cellAt(TpTSAusmass::aB, 3);
    click(downButton);  // no line below: nothing
    EXPECT_EQ(storedA(), "1:1 2:3 3:2");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "3.000");
}

TEST_F(AusmassTabWalk, TheFormulaBoxTurnsTheCurrentLineAndRefusesAProduct) {
    openTab();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    typeLo("3");
    keyLo(Qt::Key_Return);
    cellAt(TpTSAusmass::aC, 1);
    typeLo("4");
    keyLo(Qt::Key_Return);
    cellAt(TpTSAusmass::aBlatt, 1);
    QCheckBox* box = formulaBox();
    click(box);
    ASSERT_TRUE(box->isChecked());
    EXPECT_TRUE(tab->IsFormula(1));
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), "3*4");
    EXPECT_TRUE(JoxAppData().ReadBool("Ausmass", "freieErfassung", false));
    const std::size_t before = messages().size();
    whenModal([](QWidget* m) { QMetaObject::invokeMethod(m, "accept", Qt::QueuedConnection); });
    click(box);  // back to dimensions: refused for a product
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(tab->IsFormula(1));
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_NE(messages().back().find(IniTexte::Text("T_2362")), std::string::npos) << messages().back();
    // A new line with the box ticked is a formula line; a difference may turn back.
    ASSERT_FALSE(box->isChecked());
    click(box);
    cellAt(TpTSAusmass::aA, 2);
    EXPECT_TRUE(tab->IsFormula(2));
    typeLo("10-2");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "8.000");
    cellAt(TpTSAusmass::aBlatt, 2);
    click(box);
    settle();
    EXPECT_FALSE(tab->IsFormula(2));
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 2), "10-2");
    EXPECT_EQ(messages().size(), before + 1);
    EXPECT_FALSE(JoxAppData().ReadBool("Ausmass", "freieErfassung", true));
}

// The box "all positions" lists the positions without unit too, and is stored.
TEST_F(AusmassTabWalk, AllPositionsListsThoseWithoutUnitAndIsStored) {
    start();
    openFromBrowser("OF-001");
    // A note without unit typed below the positions.
    openPositionsTab();
    typePosition(7, "Hinweis zum Geruest", "", "", "");
    chooseTab(window().pTSAusmass);
    tab = window().pTSAusmass;
    up = tab->pAdvSGAusPos;
    auto texts = [this] {
        std::string out;
        for (int r = 1; r < up->rowCount() && !up->cell(TpTSAusmass::uText, r).empty(); ++r)
            out += up->cell(TpTSAusmass::uText, r) + "|";
        return out;
    };
    const std::string without = texts();
    EXPECT_EQ(without.find("Hinweis"), std::string::npos) << without;
    QCheckBox* all = window().pTSPositionen->pCBallePos;
    click(all);
    const std::string with = texts();
    EXPECT_NE(with.find("Hinweis zum Geruest"), std::string::npos) << with;
    EXPECT_EQ(with.rfind(without, 0), 0u) << with;
    EXPECT_TRUE(JoxAppData().ReadBool("Ausmass", "allePosi", false));
    click(all);
    EXPECT_EQ(texts(), without);
    EXPECT_FALSE(JoxAppData().ReadBool("Ausmass", "allePosi", true));
}

TEST_F(AusmassTabWalk, ThePrinterButtonForgetsTheChosenPrinterAndAsksAgain) {
    openTab();
    const auto printer = report::printerFileOf({}, TpFrmAusmassDrucken::LayoutFile());
    testenv::writeFile(printer, "printer=Alt\n");
    bool asked = false;
    protocolDialog([&](TpFrmAusmassDrucken& d) {
        EXPECT_FALSE(d.pLLDesigner->isVisible());  // the designer is for the developer switch only
        // The printer set-up of the system is the outside world: it is cancelled.
        whenModal([&asked](QWidget* m) {
            asked = qobject_cast<QPrintDialog*>(m) != nullptr;
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        click(d.pBBDrucker);
    });
    EXPECT_TRUE(asked);
    EXPECT_FALSE(std::filesystem::exists(printer));
}

TEST_F(AusmassTabWalk, WithTheDeveloperSwitchTheDesignerOpensTheLayout) {
    const std::string key = std::string(JoxRegistry::kRoot) + "JoX";
    os::Registry().writeBool(key, "testen", true);
    openTab();
    bool shown = false;
    const std::size_t before = messages().size();
    protocolDialog([&](TpFrmAusmassDrucken& d) {
        ASSERT_TRUE(d.pLLDesigner->isVisible());
        whenModal([&shown](QWidget* m) {
            auto* designer = qobject_cast<report::LayoutDesigner*>(m);
            shown = designer && designer->loaded() && designer->windowTitle() == "Ausmass";
            QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
        });
        click(d.pLLDesigner);
        // Switched off while the dialog is open: gone at its next activation.
        os::Registry().writeBool(key, "testen", false);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        waitUntil([&d] { return !d.isActiveWindow(); });
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        waitUntil([&d] { return !d.pLLDesigner->isVisible(); });
        EXPECT_FALSE(d.pLLDesigner->isVisible());
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(messages().size(), before + 2);  // the protocol and the designer, no message
}

// Where a cell's text is drawn: the first and last column of dark pixels inside the cell.
struct Ink {
    int left = -1, right = -1;  // -1: nothing drawn
    QRect cell;
};
Ink InkOf(widgets::StringGrid* g, int col, int row) {
    QApplication::processEvents();
    const QImage img = g->viewport()->grab().toImage();
    Ink ink;
    ink.cell = g->visualRect(g->model()->index(row - g->fixedRows(), col));
    const QRect inner = ink.cell.adjusted(1, 2, -2, -2);
    for (int x = inner.left(); x <= inner.right(); ++x)
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 110) {
                if (ink.left < 0) ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}
enum class Side { Left, Right, Centre };
Side SideOf(const Ink& i) {
    const int before = i.left - i.cell.left(), after = i.cell.right() - i.right;
    if (std::abs(before - after) <= 4) return Side::Centre;
    return before < after ? Side::Left : Side::Right;
}
const char* Name(Side s) { return s == Side::Left ? "left" : s == Side::Right ? "right" : "centre"; }

TEST_F(AusmassTabWalk, LinesShowThreeDecimalsAlignedByTheirKindOfLine) {
    openTab();
    choose(2);
    // A dimension line with sheet and location, then two formula lines (the box ticked).
    cellAt(TpTSAusmass::aBlatt, 1);
    typeLo("05");
    keyLo(Qt::Key_Tab);
    typeLo("ab1");
    keyLo(Qt::Key_Tab);
    typeLo("1234.5");
    keyLo(Qt::Key_Tab);
    typeLo("2");
    keyLo(Qt::Key_Tab);
    keyLo(Qt::Key_Tab);
    typeLo("3");
    keyLo(Qt::Key_Return);
    click(formulaBox());
    ASSERT_TRUE(formulaBox()->isChecked());
    cellAt(TpTSAusmass::aA, 2);
    ASSERT_TRUE(tab->IsFormula(2));
    typeLo("1234");
    keyLo(Qt::Key_Return);
    cellAt(TpTSAusmass::aA, 3);
    typeLo("2*3.5");
    keyLo(Qt::Key_Return);
    lo->setCurrentCell(TpTSAusmass::aBlatt, 10);  // the cursor's own colours off the lines

    struct Case {
        int col, row;
        const char* kept;   // the cell's text
        const char* shown;  // what the grid shows
        Side side;
    };
    const std::string heute = QDate::currentDate().toString("dd.MM.yyyy").toStdString();
    const Case cases[] = {
        {TpTSAusmass::aBlatt, 1, "05", "05", Side::Left},
        {TpTSAusmass::aLage, 1, "AB1", "AB1", Side::Left},
        {TpTSAusmass::aA, 1, "1234.5", "1'234.500", Side::Right},
        {TpTSAusmass::aB, 1, "2", "2.000", Side::Right},
        {TpTSAusmass::aF, 1, "3", "3.000", Side::Right},
        {TpTSAusmass::aTotal, 1, "7'407.000", "7'407.000", Side::Right},
        {TpTSAusmass::aDatum, 1, heute.c_str(), heute.c_str(), Side::Left},
        {TpTSAusmass::aA, 2, "1234", "1234.000", Side::Left},  // a formula: no thousands separator
        {TpTSAusmass::aTotal, 2, "1'234.000", "1'234.000", Side::Right},
        {TpTSAusmass::aA, 3, "2*3.5", "2*3.5", Side::Left},
        {TpTSAusmass::aTotal, 3, "7.000", "7.000", Side::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.row));
        EXPECT_EQ(lo->cell(c.col, c.row), c.kept);
        EXPECT_EQ(lo->shownText(c.col, c.row), c.shown);
        EXPECT_EQ(lo->model()->index(c.row - 1, c.col).data().toString().toStdString(), c.shown);
        const Ink ink = InkOf(lo, c.col, c.row);
        ASSERT_GE(ink.left, 0);
        EXPECT_STREQ(Name(SideOf(ink)), Name(c.side));
    }
    // The total on light grey; sheet and location handed down to the new lines.
    {
        QApplication::processEvents();
        const QImage img = lo->viewport()->grab().toImage();
        const QRect total = lo->visualRect(lo->model()->index(4 - 1, TpTSAusmass::aTotal));
        EXPECT_EQ(QColor(img.pixel(total.center())), QColor(238, 238, 238));
    }
    EXPECT_EQ(lo->cell(TpTSAusmass::aBlatt, 3), "05");
    EXPECT_EQ(lo->cell(TpTSAusmass::aLage, 3), "AB1");
    // The line keeps the number typed, not the one shown.
    const auto stored = storedLines(2);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_DOUBLE_EQ(stored[0].massA, 1234.5);
    EXPECT_EQ(stored[0].lage, "AB1");
    EXPECT_EQ(stored[1].freieErf, "1234");
}

TEST_F(AusmassTabWalk, EachColumnGetsItsEditor) {
    openTab();
    choose(2);
    lines({"2"});
    // The system's regional date format (the outside world), which the grid does not follow.
    os::setProcessShortDateFormat("yyyy-MM-dd");
    os::setProcessDateSeparator("-");
    struct Case {
        int col;
        std::string typed, kept;
    };
    // Longer than allowed: the editor stops at its length; letters do not go into a number.
    const Case cases[] = {
        {TpTSAusmass::aBlatt, "1234567", "12345"},
        {TpTSAusmass::aLage, "haus ost 3", "HAUS OS"},
        {TpTSAusmass::aB, "12345678", "1234567"},
        {TpTSAusmass::aC, "4x", "4"},
        {TpTSAusmass::aF, "1234567", "12345"},
        {TpTSAusmass::aBem, std::string(35, 'x'), std::string(30, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        cellAt(c.col, 1);
        typeLo(c.typed);
        ASSERT_TRUE(lo->isEditing());
        auto* e = qobject_cast<QLineEdit*>(lo->editorWidget());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text().toStdString(), c.kept);
        keyLo(Qt::Key_Escape);
    }
    // The date: a date editor, and the program's dates are day.month.year again.
    cellAt(TpTSAusmass::aDatum, 1);
    typeLo("1");
    ASSERT_TRUE(lo->isEditing());
    auto* d = qobject_cast<QDateEdit*>(lo->editorWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->displayFormat().toStdString(), "dd.MM.yyyy");
    EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(os::processFormat().dateSeparator, ".");
    d->setDate(QDate(2024, 6, 5));
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aDatum, 1), "05.06.2024");
    EXPECT_EQ(storedLines(2).at(0).ausdat, "2024.06.05");
    EXPECT_TRUE(tab->bAusmassBearbeitet);
}

TEST_F(AusmassTabWalk, ZeroOrTextInADimensionLeavesItEmptyAndTheFormulaBoxMakesAnEmptyLineAFormula) {
    openTab();
    choose(2);
    for (const char* typed : {"0", "abc", "0.000"}) {
        SCOPED_TRACE(typed);
        cellAt(TpTSAusmass::aA, 1);
        typeLo(typed);
        keyLo(Qt::Key_Return);
        EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), "");
        EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "");
    }
    // The box ticked: the empty line becomes a formula line of 40 characters.
    click(formulaBox());
    ASSERT_TRUE(formulaBox()->isChecked());
    cellAt(TpTSAusmass::aA, 1);
    std::string formula;
    for (int i = 0; i < 19; ++i) formula += "1+";
    typeLo(formula + "10" + "000");  // 43 characters typed
    EXPECT_TRUE(tab->IsFormula(1));
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aA, 1), formula + "10");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "29.000");
    // A line with B given stays a dimension line: its B would vanish under a formula.
    cellAt(TpTSAusmass::aBlatt, 2);
    click(formulaBox());
    ASSERT_FALSE(formulaBox()->isChecked());
    cellAt(TpTSAusmass::aB, 2);
    typeLo("4");
    keyLo(Qt::Key_Return);
    click(formulaBox());
    ASSERT_TRUE(formulaBox()->isChecked());
    cellAt(TpTSAusmass::aA, 2);
    typeLo("3");
    keyLo(Qt::Key_Return);
    EXPECT_FALSE(tab->IsFormula(2));
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "12.000");
}

TEST_F(AusmassTabWalk, AClickMakesAnEmptyLineAFormulaAndAFormulaLineTicksTheBox) {
    openTab();
    choose(2);
    QCheckBox* box = formulaBox();
    cellAt(TpTSAusmass::aA, 1);
    typeLo("2");
    keyLo(Qt::Key_Tab);
    // Down from B into the new row, which the box makes a formula line: the cursor is on the formula.
    box->setChecked(true);
    keyLo(Qt::Key_Down);
    EXPECT_TRUE(tab->IsFormula(2));
    EXPECT_EQ(std::pair(lo->col(), lo->row()), std::pair(int(TpTSAusmass::aA), 2));
    typeLo("3*4");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 2), "12.000");
    // On the next row, still a dimension line, a click into B with the box ticked makes the formula.
    box->setChecked(false);
    cellAt(TpTSAusmass::aBlatt, 3);
    ASSERT_FALSE(tab->IsFormula(3));
    box->setChecked(true);
    clickCell(lo, TpTSAusmass::aB, 3);
    EXPECT_TRUE(tab->IsFormula(3));
    EXPECT_EQ(lo->col(), TpTSAusmass::aA);
    typeLo("5+1");
    keyLo(Qt::Key_Return);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 3), "6.000");
    box->setChecked(false);
    clickCell(lo, TpTSAusmass::aF, 2);
    EXPECT_TRUE(box->isChecked());  // the line clicked is a formula line
    clickCell(lo, TpTSAusmass::aF, 1);
    EXPECT_FALSE(tab->IsFormula(1));  // a line with A given stays a dimension line
}

TEST_F(AusmassTabWalk, TabStepsOverBAndCOfAFormulaLine) {
    openTab();
    choose(2);
    cellAt(TpTSAusmass::aA, 1);
    click(formulaBox());
    cellAt(TpTSAusmass::aA, 1);
    ASSERT_TRUE(tab->IsFormula(1));
    typeLo("2*3");
    keyLo(Qt::Key_Tab);
    EXPECT_EQ(lo->col(), TpTSAusmass::aF);
    typeLo("2");
    keyLo(Qt::Key_Backtab);
    EXPECT_EQ(lo->col(), TpTSAusmass::aA);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "12.000");
    EXPECT_EQ(lo->cell(TpTSAusmass::aB, 1), "");
}

TEST_F(AusmassTabWalk, RowChangesWithinTheIntervalGiveOneRefreshForTheLastRow) {
    openTab();
    choose(2);
    lines({"5"});
    choose(3);
    lines({"7"});
    settled();
    QSignalSpy fired(&tab->pTimerAusmass, &QTimer::timeout);
    up->setFocus();
    ASSERT_TRUE(up->moveTo(1, 2));
    ASSERT_TRUE(tab->pTimerAusmass.isActive());
    // Time passes on the armed timer while the event loop does not run: it cannot fire before the
    // second move, however slow the machine.
    while (tab->pTimerAusmass.remainingTime() > 200) QThread::msleep(5);
    ASSERT_TRUE(up->moveTo(1, 3));
    EXPECT_LE(tab->pTimerAusmass.remainingTime(), 200);  // not started again
    settled();
    EXPECT_EQ(fired.count(), 1);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "7.000");
    EXPECT_EQ(tab->CurrentKey(), keyOf(3));
    ASSERT_TRUE(up->moveTo(1, 2));  // armed again
    settled();
    EXPECT_EQ(fired.count(), 2);
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "5.000");
    EXPECT_EQ(tab->CurrentKey(), keyOf(2));
}

TEST_F(AusmassTabWalk, OnlyTheLowFiltersLoadTheFirstRowsLinesBeforeTheTimer) {
    openTab();
    choose(2);
    lines({"300"});  // 1.1: 300 of 320
    choose(3);
    lines({"0.2"});  // 1.2: 0.2 of 140
    ASSERT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");
    lo->setCurrentCell(TpTSAusmass::aBem, 1);
    click(tab->pLMDSBAus90);
    EXPECT_TRUE(tab->pLMDSBAus90->isChecked());
    EXPECT_FALSE(tab->pLMDSBAus10->isChecked());
    EXPECT_FALSE(tab->pLMDSBAusfehlt->isChecked());
    EXPECT_EQ(up->cell(TpTSAusmass::uPosNr, 1), "1.1");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");  // not yet reloaded
    EXPECT_EQ(std::pair(lo->col(), lo->row()), std::pair(1, 1));
    settled();
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "300.000");
    click(tab->pLMDSBAus10);
    EXPECT_FALSE(tab->pLMDSBAus90->isChecked());
    EXPECT_TRUE(tab->pLMDSBAus10->isChecked());
    EXPECT_EQ(up->cell(TpTSAusmass::uPosNr, 1), "1.2");
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");  // at once
    EXPECT_TRUE(tab->pTimerAusmass.isActive());
    settled();
    EXPECT_EQ(tab->CurrentKey(), keyOf(1));
    EXPECT_EQ(lo->cell(TpTSAusmass::aTotal, 1), "0.200");
}

TEST_F(AusmassTabWalk, TheMeasurementWindowsOpenAtTheirSavedPlaces) {
    openTab();
    testenv::writeFile(os::toHostPath(JoxForm::FilePath()),
                       "[pFrmAusmass2Fenster]\r\nLeft=300\r\nTop=200\r\nRight=1000\r\nBottom=700\r\n"
                       "[pFrmAusmassDrucken]\r\nLeft=2\r\nTop=50\r\nRight=902\r\nBottom=950\r\n");
    window().move(40, 30);
    choose(2);
    click(tab->pLMDSBAusmass2);
    auto* d = window().findChild<TpFrmAusmass2Fenster*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pos(), QPoint(300, 200));
    EXPECT_EQ(d->height(), 500);
    d->close();
    // The protocol: its saved height, its own width, beside the window's corner (saved left below 5).
    QRect placed;
    int ownWidth = 0;
    protocolDialog([&](TpFrmAusmassDrucken& p) {
        placed = QRect(p.pos(), p.size());  // the place moved to is the frame's
        ownWidth = p.sizeHint().width();
    });
    EXPECT_EQ(placed.topLeft(), window().pos() + QPoint(10, 10));
    EXPECT_EQ(placed.height(), 900);
    EXPECT_NE(placed.width(), 900);
    EXPECT_GT(ownWidth, 0);
}

// Back on the positions after work on a position's measurement, the row of that position is the
// current one, with the grid's focus.
TEST_F(AusmassTabWalk, ThePositionsShowThePositionMeasuredLast) {
    openTab();
    choose(3);
    const std::string key = keyOf(3);
    ASSERT_FALSE(key.empty());
    lines({"2"});
    TpMainfrm& w = window();
    chooseTab(w.pTSPositionen);
    settle();
    widgets::StringGrid* g = w.pTSPositionen->pAdvSGPosiB;
    ASSERT_GT(g->row(), 0);
    EXPECT_EQ(g->cell(posi::cAusmass, g->row()), key);
    EXPECT_EQ(g->col(), 1);
    EXPECT_EQ(w.focusWidget(), g);
}

}  // namespace
}  // namespace acceptance
