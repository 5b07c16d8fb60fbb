// The work-report tab as its user works it in the program's own window on the demo tenant: a
// time-and-material document made and opened from the project browser, the panel buttons, the
// dialogs typed into, the list clicked, the report text typed and left.
#include "AcceptanceWiring.h"
#include "ReportRows.h"

#include "conditions/KondiDaten.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/GrpSuchen.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "editor/TpTSBasisdaten.h"
#include "documents/Services.h"
#include "positions/TpTSPositionen.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "platform/widgets/SearchReplace.h"
#include "reports/RapportAktiv.h"
#include "reports/RapVerlagern.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSRapport.h"
#include "TestShots.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace acceptance {
namespace {

using reportrows::headers;
using reportrows::position;
using reportrows::report;

// The positions of the document, without the blank rows a new document is made with.
std::string positions(const rapport::Doc& d) { return reportrows::positions(d, false); }

std::string T(const char* key) { return IniTexte::Text(key); }

void Type(QWidget* w, const char* text) {
    w->setFocus();
    QTest::keyClicks(w, text);
}

// A new time-and-material document of the demo project with two reports (5 on 1.3.2024, 7 on
// 9.2.2024) and positions of report 5, of report 7 and of the document itself (report 0), opened
// again from the project browser: the tab shows what the browser's opening loads.
class RapportTab : public WiringWalk {
protected:
    void SetUp() override {
        WiringWalk::SetUp();
        start();
        newRegieDocument("RG-TAB", "Regie Tab");
        doc1 = {::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
        report(doc1, 5, 1, "1.3.2024", "fünf");
        report(doc1, 7, 2, "9.2.2024", "sieben");
        position(doc1, 1, 5, 3);
        position(doc1, 1, 7, 5);
        position(doc1, 1, 0, 1);
        reopen();
    }
    // The document opened again from the project browser, its work-report tab chosen.
    void reopen() {
        openDocument("RG-TAB");
        tab = window().pTSRapport;
        chooseTab(tab);
    }
    void clickRow(int row) { reportrows::clickRow(tab->pAdvSGRapportListeK, row); }
    std::string column(int col) const { return reportrows::column(tab->pAdvSGRapportListeK, col); }
    void shot(const char* name) {
        window().grab().save(testenv::shot("reports", "") + name + ".png");
    }
    // The next message window answered by its left button (yes), or by its only one.
    void answerMessage() {
        whenModal([](QWidget* m) {
            auto* l = child<QPushButton>(m, "pBlinks");
            auto* r = child<QPushButton>(m, "pBrechts");
            QPushButton* b = (l && l->isVisible()) ? l : r;
            ASSERT_NE(b, nullptr) << m->metaObject()->className();
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
    }
    // Whether the last window the walk met shows `text`.
    ::testing::AssertionResult lastShown(const std::string& text) const {
        if (messages().empty()) return ::testing::AssertionFailure() << "no window";
        if (messages().back().find(text) == std::string::npos)
            return ::testing::AssertionFailure() << messages().back() << " does not show " << text;
        return ::testing::AssertionSuccess();
    }
    template <class Dialog, class F>
    void onDialog(F f) {
        whenModal([f](QWidget* m) {
            auto* d = qobject_cast<Dialog*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            f(*d);
        });
    }

    rapport::Doc doc1;
    TpTSRapport* tab = nullptr;
};

TEST_F(RapportTab, OpeningShowsTheListAndFeedsTheTotals) {
    EXPECT_TRUE(::Dokument().RegieModus);
    EXPECT_EQ(tab->pAdvSGRapportListeK->rowCount(), 51);
    EXPECT_EQ(column(1), "000'005 000'007");
    EXPECT_EQ(tab->pLAnzRapporte->text(), "2");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7"}));  // no longer the ordinary document's
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    EXPECT_EQ(rapport::CurrentReportNumber(), 7);
    EXPECT_EQ(tab->pLMDRERaptxt->plainText(), "sieben");
    shot("tab");
}

TEST_F(RapportTab, NewReportByKeysAndTextStoredOnLeaving) {
    onDialog<TpFrmRapNr>([](TpFrmRapNr& d) {
        QTest::keyClick(d.pNumericEdit1, Qt::Key_Return);  // the "intern" proposal
        EXPECT_EQ(d.pNumericEdit1->text(), "000'008");
        Type(d.pERapDat, "5.3.2024");
        QTest::keyClick(d.pERapDat, Qt::Key_Return);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(column(1), "000'005 000'007 000'008");
    EXPECT_EQ(tab->pPRapNr->text(), "8");
    EXPECT_EQ(headers(doc1), "5:1 7:2 8:3");

    Type(tab->pLMDRERaptxt, "Maler\tarbeiten");
    QTest::keyClick(tab->pLMDRERaptxt, Qt::Key_Return);
    QTest::keyClicks(tab->pLMDRERaptxt, "zweite Zeile");
    clickRow(1);  // leaving the editor for the list stores the text under report 8
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    const auto k = rapport::LoadHeaders(doc1);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[2].hinweis, "Malerarbeiten");
    EXPECT_NE(k[2].beschrieb.find("zweite Zeile"), std::string::npos);
    EXPECT_EQ(k[0].hinweis, "fünf");
}

TEST_F(RapportTab, TheFormatBarFormatsTheSelectionAndTheTextIsStored) {
    clickRow(1);
    auto* re = tab->pLMDRERaptxt;
    re->setFocus();
    QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(re, " Malerei");
    QTest::keyClick(re, Qt::Key_Home, Qt::ShiftModifier);  // the whole line selected
    QTest::mouseClick(tab->FormatButton("pTBKursiv"), Qt::LeftButton);
    QTest::mouseClick(tab->pTBRegie, Qt::LeftButton);
    QTest::mouseClick(tab->FormatButton("pTBRechtsbuendig"), Qt::LeftButton);
    EXPECT_TRUE(re->selItalic());
    EXPECT_TRUE(re->selBold());
    EXPECT_TRUE(tab->pTBRegie->isChecked());
    EXPECT_EQ(tab->FormatButton("pTBKursiv")->toolTip().toStdString(), T("T_99712"));
    clickRow(2);  // leaving stores the formatted text of report 5
    const auto k = rapport::LoadHeaders(doc1);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].hinweis, "fünf Malerei");
    for (const char* rtf : {"\\i", "\\b", "\\qr"}) EXPECT_NE(k[0].beschrieb.find(rtf), std::string::npos) << rtf;
    // The next report's plain text does not take the format over; the marks follow the cursor.
    EXPECT_FALSE(tab->pTBRegie->isChecked());
    clickRow(1);
    EXPECT_EQ(rapport::LoadHeaders(doc1)[1].beschrieb, "sieben");
    clickRow(1);
    re->setFocus();
    QTest::keyClick(re, Qt::Key_Home);
    QTest::keyClick(re, Qt::Key_Right);
    EXPECT_TRUE(tab->FormatButton("pTBKursiv")->isChecked());
}

TEST_F(RapportTab, NewReportRefusesATakenNumberAndCopyCarriesThePositions) {
    onDialog<TpFrmRapNr>([this](TpFrmRapNr& d) {
        Type(d.pNumericEdit1, "5");
        Type(d.pERapDat, "1.1.2024");
        answerMessage();
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(lastShown(T("T_1267")));
        QTest::mouseClick(d.pLMDBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(headers(doc1), "5:1 7:2");

    clickRow(1);
    onDialog<TpFrmRapNr>([](TpFrmRapNr& d) {
        EXPECT_TRUE(d.pCBoxMenge0->isVisibleTo(&d));
        Type(d.pNumericEdit1, "12");
        Type(d.pERapDat, "2.1.2024");
        QTest::mouseClick(d.pCBoxMenge0, Qt::LeftButton, {}, QPoint(8, d.pCBoxMenge0->height() / 2));
        EXPECT_TRUE(d.pCBoxMenge0->isChecked());
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[3], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(column(1), "000'005 000'007 000'012");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3 7/1=5 12/1=0");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7", "12"}));
}

// A number typed by hand is taken as typed (six digits at most) and leaves the tenant's counter
// alone; the next report's proposal above six digits is taken whole, not cut to the digits typing takes.
TEST_F(RapportTab, ATypedNumberIsTakenAsTypedAndAProposalAboveSixDigitsWhole) {
    JoxAppData().WriteString("Regie", "lastRapNr", true, "000'042");
    onDialog<TpFrmRapNr>([](TpFrmRapNr& d) {
        Type(d.pNumericEdit1, "9999999");  // a seventh digit is not taken
        EXPECT_EQ(d.pNumericEdit1->text(), "999999");
        Type(d.pERapDat, "1.4.2024");
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(headers(doc1), "5:1 7:2 999999:3");
    EXPECT_EQ(JoxAppData().ReadString("Regie", "lastRapNr", ""), "000'042");
    std::string proposed;
    onDialog<TpFrmRapNr>([&](TpFrmRapNr& d) {
        QTest::keyClick(d.pNumericEdit1, Qt::Key_Return);  // the "intern" proposal
        proposed = d.pNumericEdit1->text().toStdString();
        Type(d.pERapDat, "2.4.2024");
        QTest::mouseClick(d.pLMDBok, Qt::LeftButton);
    });
    QTest::mouseClick(tab->panelButton[0], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(rapport::NumberOf(proposed), 1000000) << proposed;
    EXPECT_EQ(headers(doc1), "5:1 7:2 999999:3 1000000:4");
}

// The report buttons name their keys and carry their hints, and the keys do what the buttons do:
// F5 in the list opens the new report of "Neu", F3 in the list and in the report text the
// report's positions as the open button does.
TEST_F(RapportTab, TheReportButtonsNameTheirKeysAndTheKeysDoWhatTheButtonsDo) {
    const struct {
        QAbstractButton* button;
        std::string caption;
        const char* hint;
    } named[] = {{tab->panelButton[0], T("T_76") + " (F5)", "H_236"}, {tab->pBBRapBearbeiten, T("T_78") + " (F3)", "H_235"}};
    for (const auto& n : named) {
        EXPECT_EQ(n.button->text().toStdString(), n.caption);
        EXPECT_FALSE(T(n.hint).empty()) << n.hint;
        EXPECT_EQ(n.button->toolTip().toStdString(), T(n.hint));
    }
    // Each panel button by its own key and hint: a key the language file lacks shows "xx-xx" and fails.
    const struct {
        const char* key;
        const char* suffix;
        const char* hint;
    } panel[] = {{"T_76", " (F5)", "H_236"}, {"T_9984", "", "H_98100"}, {"T_79", "", "H_238"},
                 {"T_80", "", "H_237"},      {"T_9985", "", "H_98101"}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(panel[i].key);
        EXPECT_NE(T(panel[i].key), "xx-xx");
        EXPECT_NE(T(panel[i].hint), "xx-xx");
        EXPECT_EQ(tab->panelButton[i]->text().toStdString(), T(panel[i].key) + panel[i].suffix);
        EXPECT_EQ(tab->panelButton[i]->toolTip().toStdString(), T(panel[i].hint));
    }
    bool asked = false;
    onDialog<TpFrmRapNr>([&](TpFrmRapNr& d) {
        asked = true;
        QTest::mouseClick(d.pLMDBzurueck, Qt::LeftButton);
    });
    clickRow(1);
    QTest::keyClick(tab->pAdvSGRapportListeK, Qt::Key_F5);
    expectModalsAnswered();
    EXPECT_TRUE(asked);
    for (QWidget* where : {static_cast<QWidget*>(tab->pAdvSGRapportListeK), static_cast<QWidget*>(tab->pLMDRERaptxt)}) {
        SCOPED_TRACE(where->objectName().toStdString());
        chooseTab(tab);
        clickRow(1);
        where->setFocus();
        QTest::keyClick(where, Qt::Key_F3);
        settle();
        EXPECT_EQ(window().pPCDokument->currentWidget(), window().pTSPositionen);
        EXPECT_EQ(rapport::CurrentReportNumber(), 5);
    }
}

TEST_F(RapportTab, ChangeDeleteAndOrder) {
    clickRow(1);
    onDialog<TpFrmRapportAendern>([](TpFrmRapportAendern& d) {
        EXPECT_EQ(d.pEalteNr->text(), "000'005");
        Type(d.pNEneueNr, "15");
        QTest::keyClick(d.pNEneueNr, Qt::Key_Return);
    });
    QTest::mouseClick(tab->panelButton[1], Qt::LeftButton);
    expectModalsAnswered();
    EXPECT_EQ(column(1), "000'015 000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "0");
    EXPECT_EQ(positions(doc1), "0/1=1 7/1=5 15/1=3");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"15", "7"}));

    clickRow(2);
    QTest::mouseClick(tab->pBBRapAuf, Qt::LeftButton);
    EXPECT_EQ(column(1), "000'007 000'015");
    EXPECT_EQ(headers(doc1), "7:1 15:2");

    // By period as dates: 9.2.2024 before 1.3.2024.
    QHeaderView* h = tab->pAdvSGRapportListeK->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(2) + 5, 5));
    EXPECT_EQ(column(2), "9.2.2024 1.3.2024");

    clickRow(2);
    answerMessage();  // the question is answered yes
    QTest::mouseClick(tab->panelButton[2], Qt::LeftButton);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(column(1), "000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    EXPECT_EQ(positions(doc1), "0/1=1 7/1=5");
    answerMessage();
    QTest::mouseClick(tab->panelButton[2], Qt::LeftButton);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(column(1), "");
    EXPECT_EQ(tab->pPRapNr->text(), "0");
    EXPECT_EQ(positions(doc1), "0/1=1");
}

TEST_F(RapportTab, RenumberingFromTheDialog) {
    int barWhenTold = -1, barMaximum = -1;
    onDialog<TpFrmRapNrDurchnummerieren>([&](TpFrmRapNrDurchnummerieren& d) {
        EXPECT_EQ(d.pNumericEdit1->text(), "000'005");
        EXPECT_TRUE(d.pLMDProgressFill1->isVisible());
        EXPECT_EQ(d.pLMDProgressFill1->value(), 0);
        d.pNumericEdit1->clear();
        Type(d.pNumericEdit1, "10");
        // The bar stands at the end of the last pass when the user is told.
        whenModal([&, bar = d.pLMDProgressFill1](QWidget* m) {
            barWhenTold = bar->value();
            barMaximum = bar->maximum();
            auto* l = child<QPushButton>(m, "pBlinks");
            auto* r = child<QPushButton>(m, "pBrechts");
            QPushButton* b = (l && l->isVisible()) ? l : r;
            ASSERT_NE(b, nullptr) << m->metaObject()->className();
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        });
        QTest::mouseClick(d.pBBok, Qt::LeftButton);
    });
    // The list's context menu entry.
    window().pKMNeuNummerieren->trigger();
    settle();
    expectModalsAnswered();
    EXPECT_EQ(column(1), "000'010 000'011");
    EXPECT_TRUE(lastShown(IniTexte::Text("T_9981")));
    EXPECT_EQ(barMaximum, 2);
    EXPECT_EQ(barWhenTold, 2);
    EXPECT_EQ(positions(doc1), "0/1=1 10/1=3 11/1=5");
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"10", "11"}));
}

TEST_F(RapportTab, EmergencyNumberAcceptsOnlyANumberAboveZero) {
    TpFrmNotfallRapNr d(&window(), 1234);
    EXPECT_NE(d.pLErklaerung->text().indexOf("001'234"), -1);
    d.show();
    answerMessage();
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(lastShown(T("T_957")));
    Type(d.pNeRapNr, "12");
    QTest::keyClick(d.pNeRapNr, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.number(), 12);
}

TEST_F(RapportTab, StepThroughTheReports) {
    clickRow(1);
    // The positions tab's arrows step through the reports.
    openPositionsTab();
    TpTSPositionen& p = *window().pTSPositionen;
    click(p.pBBRapDn);  // nothing before the first
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    click(p.pBBRapUp);
    EXPECT_EQ(tab->pPRapNr->text(), "7");
    click(p.pBBRapUp);  // nothing after the last
    EXPECT_EQ(tab->pPRapNr->text(), "7");
}

TEST_F(RapportTab, NumberFormatDialog) {
    struct Case { const char* stored; const char* shown; } cases[] = {{"", "000000"}, {"0", "000001"}, {"42", "000042"}};
    for (const auto& c : cases) {
        if (*c.stored) JoxAppData().WriteString("Regie", "lastRapNr", true, c.stored);
        TpFrmRapportNr d(&window());
        EXPECT_EQ(d.pERapNr->text().toStdString(), c.shown) << c.stored;
        EXPECT_EQ(d.pSEStellen->value(), 6);
    }
    TpFrmRapportNr d(&window());
    d.show();
    d.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(d.pSEStellen, Qt::Key_Down);
    EXPECT_EQ(d.pERapNr->text(), "042");
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadString("Regie", "lastRapNr", ""), "042");

    TpFrmRapportNr e(&window());
    e.show();
    EXPECT_EQ(e.pSEStellen->value(), 3);
    e.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(e.pSEStellen, Qt::Key_Up);
    EXPECT_EQ(e.pERapNr->text(), "000042");
    e.pERapNr->clear();
    Type(e.pERapNr, "001234");
    e.pSEStellen->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(e.pSEStellen, Qt::Key_Down);
    EXPECT_EQ(e.pERapNr->text(), "1234");  // never cut
    QTest::mouseClick(e.pBBok, Qt::LeftButton);
    EXPECT_EQ(JoxAppData().ReadString("Regie", "lastRapNr", ""), "1234");
    EXPECT_EQ(JoxAppData().ReadInteger("Regie", "RapStellen", 0), 3);
}

TEST_F(RapportTab, ChoosingReportsToPrint) {
    report(doc1, 9, 3, "3.3.2024");
    reopen();
    auto rows = std::vector<std::pair<std::string, std::string>>{{"000'005", "a"}, {"000'007", "b"}, {"000'009", "c"}};
    {
        TpFrmRapportAuswahlPrn d(&window(), rows);
        d.show();
        QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005", "000'007", "000'009"}));
    }
    {
        TpFrmRapportAuswahlPrn d(&window(), rows);
        d.show();
        QTest::mouseClick(d.pBBselect, Qt::LeftButton);  // the first one only
        d.close();
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005"}));
    }
    {
        TpFrmRapportAuswahlPrn d(&window(), rows);
        d.show();
        auto* l = d.pAdvSGRapportListe;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(2)).center());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::ControlModifier, l->visualItemRect(l->topLevelItem(0)).center());
        QTest::mouseClick(d.pBBzurueck, Qt::LeftButton);
        EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"000'005", "000'009"}));  // list order
    }
    BuildReportNumberList();
    EXPECT_EQ(RapportNrListe, (std::vector<std::string>{"5", "7", "9"}));
}

TEST_F(RapportTab, TheReportChoiceOpenedByItsNameListsTheOpenDocumentsReports) {
    std::vector<std::string> listed;
    QString title;
    onDialog<TpFrmRapportAuswahlPrn>([&](TpFrmRapportAuswahlPrn& f) {
        title = f.windowTitle();
        for (int i = 0; i < f.pAdvSGRapportListe->topLevelItemCount(); ++i)
            listed.push_back(f.pAdvSGRapportListe->topLevelItem(i)->text(1).toStdString());
        QTest::mouseClick(f.pBBzurueck, Qt::LeftButton);
    });
    OpenPlacedDialog(&window(), "TpFrmRapportAuswahlPrn", "pFrmRapportAuswahlPrn", false);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(listed, (std::vector<std::string>{tab->pAdvSGRapportListeK->cell(1, 1), tab->pAdvSGRapportListeK->cell(1, 2)}));
    EXPECT_EQ(listed.size(), 2u);
    EXPECT_EQ(title.toStdString(), T("T_1") + T("T_432"));
    EXPECT_FALSE(T("T_432").empty());
}

TEST_F(RapportTab, TotalsSumTheReportsAfterAnOrdinaryDocument) {
    // The ordinary document opened before leaves its own positions (report 0) in the list.
    openFromBrowser("OF-001");
    reopen();
    kondi::Kaskade k;
    const std::array<std::string, 10> letters{"S", "L", "M", "G", "B", "W", "F", "X", "Y", "Z"};
    kondi::Kondi_Positionssummen({doc1.ordner, doc1.alias}, k, RapportNrListe, false, letters);
    EXPECT_DOUBLE_EQ(k.dKeSumme[0][0][0], 30 + 50);  // reports 5 and 7, not the document's own 1
}

TEST_F(RapportTab, EmptyRowsCannotBeChosenAndF5OnlyInRegieMode) {
    clickRow(1);
    clickRow(5);
    EXPECT_EQ(tab->pAdvSGRapportListeK->row(), 1);
    EXPECT_EQ(tab->pPRapNr->text(), "5");
    ::Dokument().RegieModus = false;
    QTest::keyClick(tab->pAdvSGRapportListeK, Qt::Key_F5);  // nothing opens
    settle();
    ::Dokument().RegieModus = true;
    onDialog<TpFrmRapNr>([](TpFrmRapNr& d) { QTest::mouseClick(d.pLMDBzurueck, Qt::LeftButton); });
    QTest::keyClick(tab->pAdvSGRapportListeK, Qt::Key_F5);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(headers(doc1), "5:1 7:2");
}

TEST_F(RapportTab, TextStoredAsUtf8AndReadAsAnsiIsShownDecoded) {
    // "Gerüst" written as UTF-8 bytes and taken for Windows-1252 reads "GerÃ¼st".
    reportrows::exec(doc1, "UPDATE JoxRapKopf SET BESCHRIEB = ?1 WHERE PKEY = 5", {{1, std::string("Ger\xC3\x83\xC2\xBCst")}});
    reopen();
    clickRow(1);
    EXPECT_EQ(tab->pLMDRERaptxt->plainText(), "Ger\xC3\xBCst");
    EXPECT_EQ(rapport::LoadHeaders(doc1)[0].beschrieb, "Ger\xC3\x83\xC2\xBCst");  // not stored until edited
}

TEST_F(RapportTab, NumberingRaisedTextAndSearchReplaceOfTheFormatBarAreStored) {
    clickRow(1);
    auto* re = tab->pLMDRERaptxt;
    re->setFocus();
    QTest::keyClick(re, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(re, " 3 m2");
    QTest::keyClick(re, Qt::Key_Left, Qt::ShiftModifier);
    QTest::mouseClick(tab->FormatButton("pTBHochgestellt"), Qt::LeftButton);
    QTest::keyClick(re, Qt::Key_End);
    QTest::keyClick(re, Qt::Key_Return);
    QTest::keyClicks(re, "Decke");
    QTest::keyClick(re, Qt::Key_A, Qt::ControlModifier);
    QTest::mouseClick(tab->FormatButton("pTBNummerierung"), Qt::LeftButton);
    QTest::mouseClick(tab->FormatButton("pTBEinruecken"), Qt::LeftButton);
    // Search and replace through its window; the replacement marks the text as changed.
    QTest::mouseClick(tab->FormatButton("pTBErsetzen"), Qt::LeftButton);
    auto* d = re->findChild<widgets::SearchReplace*>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    QTest::keyClicks(d->findField(), "Decke");
    QTest::keyClicks(d->replaceField(), "Wand");
    QTest::mouseClick(d->findChild<QPushButton*>("pBBAlleErsetzen"), Qt::LeftButton);
    d->close();
    for (const char* name : {"pTBNummerierung", "pTBHochgestellt", "pTBTiefgestellt", "pTBErsetzen"})
        EXPECT_NE(tab->FormatButton(name)->toolTip().toStdString(), "xx-xx") << name;
    shot("format-bar");
    clickRow(2);  // leaving stores report 5
    const std::string rtf = rapport::LoadHeaders(doc1)[0].beschrieb;
    for (const char* part : {"\\super 2", "{\\pntext 1.\\tab}", "{\\pntext 2.\\tab}", "\\li283", "Wand"})
        EXPECT_NE(rtf.find(part), std::string::npos) << part << "\n" << rtf;
    EXPECT_EQ(rtf.find("Decke"), std::string::npos);
}


// Clicks a data row of a grid of the move dialogs (Ctrl held: added to the selection).
void clickGridRow(widgets::StringGrid* g, int row, Qt::KeyboardModifiers m = {}) {
    const QRect r = g->visualRect(g->model()->index(row - 1, 2));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, m, r.center());
}

std::string gridColumn(const widgets::StringGrid* g, int col) {
    std::string out;
    for (int r = 1; r < g->rowCount() && !g->cell(1, r).empty(); ++r) out += (out.empty() ? "" : " ") + g->cell(col, r);
    return out;
}

int rowNamed(const widgets::StringGrid* g, int col, const std::string& text) {
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cell(col, r) == text) return r;
    return -1;
}

// Moving reports: a second time-and-material document "Zwei" of the demo project with report 7
// (3.3.2024), made in the browser, and the tab's document opened again.
class RapportMoveTab : public RapportTab {
protected:
    void SetUp() override {
        RapportTab::SetUp();
        newRegieDocument("RG-ZWEI", "Zwei");
        doc2 = {::Dokument().aKBezOrdner, ::Dokument().aAliasDoku};
        report(doc2, 7, 1, "3.3.2024", "sieben unten");
        reopen();
        const OpenDocument& d = ::Dokument();
        open = {d.aKBezOrdner, d.aBezOrdner, d.aAliasOrdner, d.aAliasDoku};
    }
    // The lower document's picker: the document named `name` chosen and OK; `next` queues the
    // answer to the window the choice opens (the move dialog, or the message of a refusal).
    void pickDocument(TpFrmRapVerlagern& c, const std::string& name, const std::function<void()>& next) {
        onDialog<TpFrmDokuAuflisten2>([name](TpFrmDokuAuflisten2& p) {
            // Time-and-material documents only: the demo project's offer and invoice are not offered.
            EXPECT_EQ(gridColumn(p.pAdvSGDokus, 2), "Regie Tab Zwei");
            const int row = rowNamed(p.pAdvSGDokus, 2, name);
            ASSERT_GT(row, 0) << name;
            clickGridRow(p.pAdvSGDokus, row);
            QMetaObject::invokeMethod(p.pBBok, "click", Qt::QueuedConnection);
        });
        next();
        click(c.pSBUntenRechnung);
    }
    template <class F>
    void pickDocumentMoving(TpFrmRapVerlagern& c, const std::string& name, F moving) {
        pickDocument(c, name, [this, moving] { onDialog<TpFrmRapVerlagern2>(moving); });
    }
    // The chooser opened by the tab's move button and answered by `f`.
    void moveWith(std::function<void(TpFrmRapVerlagern&)> f) {
        onDialog<TpFrmRapVerlagern>(std::move(f));
        click(tab->panelButton[4]);
        settle();
        expectModalsAnswered();
    }
    // The project and name part the chooser shows of the open document.
    std::string project() const { return open.aKBezOrdner + " / " + open.aBezOrdner; }

    rapport::Doc doc2;
    struct Names {
        std::string aKBezOrdner, aBezOrdner, aAliasOrdner, aAliasDoku;
    } open;
};

TEST_F(RapportMoveTab, ChooserAsksForADocumentAndRefusesTheOpenOne) {
    moveWith([this](TpFrmRapVerlagern& c) {
        // The way down, the document and the way up between the halves, each a picture.
        for (QLabel* l : {c.Image1, c.pImage1, c.Image2}) {
            ASSERT_FALSE(l->pixmap().isNull()) << l->objectName().toStdString();
            EXPECT_TRUE(l->isVisible());
        }
        EXPECT_NE(c.Image1->pixmap().toImage(), c.Image2->pixmap().toImage());
        EXPECT_EQ(c.pLObenGruppenBezSKL->text().toStdString(), project());
        EXPECT_EQ(c.pLObenRechBez->text().toStdString(), "Regie Tab");
        EXPECT_EQ(c.pLGruppenBezSKL->text().toStdString(), project());
        EXPECT_EQ(c.pLRechBez->text().toStdString(), T("T_2333"));
        c.grab().save(testenv::shot("reports", "chooser.png"));
        answerMessage();
        click(c.pBBok);  // no lower document yet
        EXPECT_TRUE(lastShown(T("T_1428") + "."));
        pickDocument(c, "Regie Tab", [this] { answerMessage(); });  // the open document itself: OK refuses
        EXPECT_TRUE(lastShown(T("T_1426") + "."));
        EXPECT_TRUE(c.isVisible());
        // Leaving the picker without a choice keeps the lower document and the open document's names.
        onDialog<TpFrmDokuAuflisten2>([](TpFrmDokuAuflisten2& p) { QMetaObject::invokeMethod(p.pBBzurueck, "click", Qt::QueuedConnection); });
        click(c.pSBUntenRechnung);
        EXPECT_EQ(c.pLRechBez->text().toStdString(), "Regie Tab");
        EXPECT_EQ(::Dokument().aAliasDoku, open.aAliasDoku);
        QTest::keyClick(&c, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(c.windowTitle(), "Rapverlagern");
        QMetaObject::invokeMethod(c.pBBzurueck, "click", Qt::QueuedConnection);
    });
    EXPECT_EQ(::Dokument().aAliasDoku, open.aAliasDoku);
    EXPECT_EQ(::Dokument().aBezDoku, "Regie Tab");
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(headers(doc2), "7:1");
}

TEST_F(RapportMoveTab, AnotherProjectEmptiesTheDocumentAndItsDocumentsAreOffered) {
    // A second project with a time-and-material document of its own, in the tenant's indexes as
    // another user's program leaves them.
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (PR_KBEZ, PR_BEZ, PR_STATUS, PR_ALIASINT, PR_ORDNER) VALUES ('ZW-PROJ', 'Projekt Zwei', 0, 'P_ZW', '')"));
    TpSQLitefrm::CloseDataBase();
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    ASSERT_TRUE(TpSQLitefrm::connection().exec(
        "INSERT INTO JoxTable (DK_KBEZ, DK_GRUPPE, DK_ALIASDOKU, DK_BEZ, DK_REGIE) VALUES ('B1', 'ZW-PROJ', 'D_VIER', 'Vier', 1)"));
    TpSQLitefrm::CloseDataBase();
    bool moving = false;
    moveWith([this, &moving](TpFrmRapVerlagern& c) {
        onDialog<TpFrmGrpSuchen>([](TpFrmGrpSuchen& p) {
            const int row = rowNamed(p.pAdvSGOrdner1, 1, "ZW-PROJ");
            ASSERT_GT(row, 0);
            clickGridRow(p.pAdvSGOrdner1, row);
            QMetaObject::invokeMethod(p.pBBok, "click", Qt::QueuedConnection);
        });
        click(c.pSBUntenGruppe);
        EXPECT_EQ(c.pLGruppenBezSKL->text().toStdString(), "ZW-PROJ / Projekt Zwei");
        EXPECT_TRUE(c.pLRechBez->text().isEmpty());
        answerMessage();
        click(c.pBBok);
        EXPECT_TRUE(lastShown(T("T_1428") + "."));
        onDialog<TpFrmDokuAuflisten2>([&moving, this](TpFrmDokuAuflisten2& p) {
            EXPECT_EQ(gridColumn(p.pAdvSGDokus, 2), "Vier");
            onDialog<TpFrmRapVerlagern2>([&moving, this](TpFrmRapVerlagern2& d) {
                moving = true;
                // While reports go over, the open document is still named as the open one.
                EXPECT_EQ(::Dokument().aKBezOrdner, open.aKBezOrdner);
                EXPECT_EQ(::Dokument().aAliasDoku, open.aAliasDoku);
                EXPECT_EQ(d.pLGruppe2->text().toStdString(), "Projekt Zwei");
                EXPECT_EQ(d.pLRechnung2->text().toStdString(), "Vier");
                EXPECT_EQ(gridColumn(d.pAdvSGOben, 1), "000'005 000'007");
                EXPECT_EQ(gridColumn(d.pAdvSGUnten, 1), "");
                QMetaObject::invokeMethod(d.pBBzurueck, "click", Qt::QueuedConnection);
            });
            clickGridRow(p.pAdvSGDokus, 1);
            QMetaObject::invokeMethod(p.pBBok, "click", Qt::QueuedConnection);
        });
        click(c.pSBUntenRechnung);
    });
    EXPECT_TRUE(moving);
    // The open document's names are back, whatever the pickers chose.
    EXPECT_EQ(::Dokument().aKBezOrdner, open.aKBezOrdner);
    EXPECT_EQ(::Dokument().aBezOrdner, open.aBezOrdner);
    EXPECT_EQ(::Dokument().aAliasOrdner, open.aAliasOrdner);
    EXPECT_EQ(::Dokument().aAliasDoku, open.aAliasDoku);
    EXPECT_EQ(column(1), "000'005 000'007");
}

TEST_F(RapportMoveTab, MoveDownAsksForAFreeNumberAndCopyUpComesBack) {
    // The status the window shows; the flow's index write must keep it.
    const int shown = std::max(0, window().pTSBasisdaten->pCBStatus->currentIndex());
    ASSERT_TRUE(walkdata::setIndexStatus(open.aAliasDoku, shown + 1));
    moveWith([this](TpFrmRapVerlagern& c) {
        pickDocumentMoving(c, "Zwei", [this](TpFrmRapVerlagern2& d) {
            EXPECT_EQ(gridColumn(d.pAdvSGOben, 1), "000'005 000'007");
            EXPECT_EQ(gridColumn(d.pAdvSGUnten, 1), "000'007");
            EXPECT_EQ(gridColumn(d.pAdvSGUnten, 3), "sieben unten");
            EXPECT_EQ(d.pLRechnung2->text(), "Zwei");
            EXPECT_TRUE(d.pAdvProgress1->isHidden());
            // Nothing selected below: the up arrow says so and nothing moves.
            answerMessage();
            click(d.pSBAuf);
            EXPECT_TRUE(lastShown(T("T_3026") + "."));
            click(d.pCBoxKopie);  // move
            clickGridRow(d.pAdvSGOben, 2);
            onDialog<TpFrmNotfallRapNr>([&d](TpFrmNotfallRapNr& n) {
                EXPECT_TRUE(d.pAdvProgress1->isVisible());  // the run has begun, one step per report
                EXPECT_EQ(d.pAdvProgress1->maximum(), 1);
                EXPECT_EQ(d.pAdvProgress1->value(), 0);
                EXPECT_NE(n.pLErklaerung->text().indexOf("000'007"), -1);
                Type(n.pNeRapNr, "21");
                QTest::keyClick(n.pNeRapNr, Qt::Key_Return);
            });
            click(d.pSBAb);
            EXPECT_EQ(gridColumn(d.pAdvSGOben, 1), "000'005");
            EXPECT_EQ(gridColumn(d.pAdvSGUnten, 1), "000'007 000'021");
            EXPECT_TRUE(d.pAdvSGOben->selectedRows().empty());
            EXPECT_TRUE(d.pAdvProgress1->isHidden());
            d.grab().save(testenv::shot("reports", "move-dialog.png"));
            // Copy the lower report 7 up: clicking into the lower grid drops the upper selection.
            click(d.pCBoxKopie);  // copy
            clickGridRow(d.pAdvSGOben, 1);
            clickGridRow(d.pAdvSGUnten, 1);
            EXPECT_TRUE(d.pAdvSGOben->selectedRows().empty());
            click(d.pSBAuf);
            EXPECT_EQ(gridColumn(d.pAdvSGOben, 1), "000'005 000'007");
            EXPECT_EQ(gridColumn(d.pAdvSGUnten, 1), "000'007 000'021");
            answerMessage();  // the lower document was changed: it is named
            QMetaObject::invokeMethod(d.pBBzurueck, "click", Qt::QueuedConnection);
        });
    });
    EXPECT_TRUE(lastShown("Zwei"));
    EXPECT_EQ(headers(doc2), "7:1 21:2");
    EXPECT_EQ(positions(doc2), "21/1=5");
    EXPECT_EQ(headers(doc1), "5:1 7:2");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3");  // the copy up brings report 7 without positions of its own
    EXPECT_EQ(column(1), "000'005 000'007");
    EXPECT_EQ(tab->pPRapNr->text(), "7");  // the report that went over last
    EXPECT_EQ(walkdata::indexStatus(open.aAliasDoku), shown);
    EXPECT_EQ(::Dokument().aAliasDoku, open.aAliasDoku);
}

TEST_F(RapportMoveTab, CopyingUpGoesInGridOrderWithQuantitiesZeroAndGivesNoNotice) {
    report(doc2, 8, 2);
    position(doc2, 4, 8, 6);
    moveWith([this](TpFrmRapVerlagern& c) {
        pickDocumentMoving(c, "Zwei", [this](TpFrmRapVerlagern2& d) {
            clickGridRow(d.pAdvSGUnten, 2);
            clickGridRow(d.pAdvSGUnten, 3, Qt::ControlModifier);  // empty: not transferred
            clickGridRow(d.pAdvSGUnten, 1, Qt::ControlModifier);
            EXPECT_EQ(d.pAdvSGUnten->selectedRows(), (std::set<int>{1, 2, 3}));
            onDialog<TpFrmNotfallRapNr>([](TpFrmNotfallRapNr& n) {  // 7 is taken above
                Type(n.pNeRapNr, "30");
                QTest::keyClick(n.pNeRapNr, Qt::Key_Return);
            });
            click(d.pCBoxMenge);
            click(d.pSBAuf);
            EXPECT_EQ(gridColumn(d.pAdvSGOben, 1), "000'005 000'007 000'030 000'008");
            // Only copied up: the lower document is unchanged and closing names nothing (an
            // unexpected message window fails the walk).
            QMetaObject::invokeMethod(d.pBBzurueck, "click", Qt::QueuedConnection);
        });
    });
    EXPECT_EQ(headers(doc1), "5:1 7:2 30:3 8:4");
    EXPECT_EQ(positions(doc1), "0/1=1 5/1=3 7/1=5 8/4=0");
    EXPECT_EQ(headers(doc2), "7:1 8:2");
    EXPECT_EQ(positions(doc2), "8/4=6");
    EXPECT_EQ(tab->pPRapNr->text(), "8");
}

}  // namespace
}  // namespace acceptance
