// What a document's searches, dialogs and switches keep, worked as the user works them in the
// program's own window on the demo tenant: each belongs to the document or the dialog that made it
// and ends with it. The article search opened as a picker, the search hidden by a tab change, the
// search opened again after positions became articles, the payment-condition editor, re-pricing,
// the settings the look-up and the row totals read, a pending copy of marked rows. The openings and
// prints of the documents after each dialog sequence are rows of the fresh-equals-after table.
#include "AcceptanceMenu.h"
#include "DocumentStateWalk.h"

#include "conditions/Zahlkond.h"
#include "documents/TpFrmProjekt.h"
#include "editor/Suchadresse.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "positions/TpFrmPosiKatPreiseAnpassen.h"
#include "positions/Zahlformat.h"
#include "printing/TpFrmPrnDoku1folge.h"
#include "foundation/JoxStrings.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace acceptance {
namespace {

using namespace posi;

// Kataloge, "Bearbeiten", the number's search in the article window, "Artikel mutieren" from the
// search's list, the article window closed, OK in the search: the search was made as a picker and
// stays one, so its OK hands the article to the article window and leaves the open document alone.
TEST_F(DocumentStateWalk, ThePickerOfTheArticleWindowStaysAPickerAfterItOpenedAnArticleForEditing) {
    openOffer();
    const std::string rows = gridRows(), stored = storedRows();
    const Picked p = pickThroughTheArticleWindow();
    EXPECT_TRUE(p.wasPicker);
    EXPECT_EQ(p.edited, p.picked);
    EXPECT_EQ(p.handed, p.picked);
    // The open document's positions are as they were, on screen and stored.
    EXPECT_EQ(gridRows(), rows);
    EXPECT_EQ(storedRows(), stored);
    EXPECT_EQ(pg->tab.pLPKatalog->text().toStdString(), "Malerarbeiten Muster");
}

// A search hidden by a tab change belongs to the document it was opened in: "Ordner" and
// "Formular" close it, so the next F4 opens one, and with the setting that opens it on the
// positions tab, the tab opens one.
TEST_F(DocumentStateWalk, ASearchHiddenByATabChangeEndsWithItsDocumentAndTheNextOneOpens) {
    struct Case {
        const char* name;
        bool formular;     // "Formular" and its dialog cancelled instead of another document
        bool defaultOpen;  // the tab opens the search by itself
    };
    const Case cases[] = {{"Ordner, F4", false, false},
                          {"Formular, F4", true, false},
                          {"Ordner, opened by the tab", false, true},
                          {"Formular, opened by the tab", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (started_) {
            closeWindow();
            started_ = false;
        }
        begin();
        setCheck(8, "ArtikelSuche", "DefaultOpen", c.defaultOpen);
        openOffer();
        if (!c.defaultOpen) press(Qt::Key_F4);
        ASSERT_TRUE(searchShown());
        chooseTab(window().pTSBasisdaten);
        ASSERT_NE(search(), nullptr);
        ASSERT_FALSE(search()->isVisible());
        if (c.formular) {
            whenModal([](QWidget* m) {
                ASSERT_NE(qobject_cast<TpFrmPrnDoku1folge*>(m), nullptr) << m->metaObject()->className();
                QMetaObject::invokeMethod(m, "reject", Qt::QueuedConnection);
            });
            click(window().pTBFormular);
            settle();
            expectModalsAnswered();
            showPositions();
        } else {
            openPositions("RE-001");
        }
        if (!c.defaultOpen) {
            clickCell(g, cPosNr, 1);
            press(Qt::Key_F4);
        }
        EXPECT_TRUE(searchShown());
        EXPECT_EQ(pg->SuchTag(), 1);
    }
}

// A tenant switch leaves the open document: its search goes with it, shown or hidden, and the
// next F4 opens a search of its own.
TEST_F(DocumentStateWalk, ASearchEndsWithItsDocumentWhenTheTenantIsSwitched) {
    openOffer();
    press(Qt::Key_F4);
    ASSERT_TRUE(searchShown());
    const QPointer<TpFrmArtSuchenCloud> before = search();
    switchToTheSameTenant();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
    expectModalsAnswered();
    EXPECT_TRUE(QTest::qWaitFor([&before] { return before.isNull(); }));
    EXPECT_EQ(search(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().pTimerNachActivate->isActive(); }));
    openPositions("OF-001");
    press(Qt::Key_F4);
    EXPECT_TRUE(searchShown());
}

// The article a search shows last is that search's: the next document's search starts on no
// article, and the article window opened from the catalogues opens empty.
TEST_F(DocumentStateWalk, TheArticleASearchShowedLastStaysWithThatSearch) {
    openOffer();
    press(Qt::Key_F4);
    ASSERT_TRUE(searchShown());
    TpFrmArtSuchenCloud* first = search();
    const std::string shown = first->pAdvSGArtSuchen->cell(1, 3);
    ASSERT_FALSE(shown.empty());
    clickCell(first->pAdvSGArtSuchen, 1, 3);
    ASSERT_TRUE(QTest::qWaitFor([first] { return !first->pTimer2->isActive(); }));
    openPositions("RE-001");
    if (!searchShown()) press(Qt::Key_F4);
    ASSERT_TRUE(searchShown());
    EXPECT_EQ(search()->pESuchen->text().toStdString(), "");
    editTheDemoCatalogue();
    whenModal([](QWidget* m) {
        auto* article = qobject_cast<TpFrmArtikel*>(m);
        ASSERT_NE(article, nullptr) << m->metaObject()->className();
        EXPECT_EQ(article->pEArtNr1->text().toStdString(), "");
        click(article->pBBArtschliessen);
    });
    click(window().pTBTarif);
    settle();
    expectModalsAnswered();
}

// A document opened right after a tenant switch keeps its header: the lists the activation fills
// again come before it or keep its choices, and mark nothing changed, so that the next way out
// stores what the document holds.
TEST_F(DocumentStateWalk, ADocumentOpenedRightAfterATenantSwitchKeepsItsHeader) {
    begin();
    openFromBrowser("RE-001");
    TpTSBasisdaten* b = window().pTSBasisdaten;
    // A status other than the list's first item, chosen by the arrow keys.
    chooseTab(b);
    b->pCBStatus->setFocus();
    key(b->pCBStatus, Qt::Key_Down);
    if (b->pCBStatus->currentIndex() == 0) key(b->pCBStatus, Qt::Key_Down);
    ASSERT_GT(b->pCBStatus->currentIndex(), 0);
    const auto header = [b] {
        std::vector<std::string> out;
        for (QComboBox* box : {b->pCBZahlKond, b->pCBStatus, b->pCBDokTyp})
            out.push_back(std::to_string(box->currentIndex()) + " " + box->currentText().toStdString());
        return out;
    };
    const std::vector<std::string> chosen = header();
    switchToTheSameTenant();
    expectModalsAnswered();
    // At once, as a quick user does: the activation's timer has not run yet.
    whenModal([](QWidget* m) {
        auto* browser = qobject_cast<TpFrmProjekt*>(m);
        ASSERT_NE(browser, nullptr) << m->metaObject()->className();
        const int row = rowWith(browser->pAdvSGDoku, "RE-001");
        ASSERT_GT(row, 0);
        doubleClickCell(browser->pAdvSGDoku, 1, row);
    });
    click(window().pTBOrdner);
    expectModalsAnswered();
    ASSERT_EQ(::Dokument().aKBezDoku, "RE-001");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().pTimerNachActivate->isActive(); }));
    EXPECT_EQ(header(), chosen);
    EXPECT_EQ(::Dokument().BasisGeaendert, 0);
    openFromBrowser("RE-001");
    EXPECT_EQ(header(), chosen);
}

// Positions stored as articles with the search open: the search is closed and opened again, on the
// catalogue that now holds the new article.
TEST_F(DocumentStateWalk, StoringPositionsAsArticlesOpensTheOpenSearchAgainWithTheNewArticle) {
    openOffer();
    typeNewPosition();
    press(Qt::Key_F4);
    ASSERT_TRUE(searchShown());
    const QPointer<TpFrmArtSuchenCloud> before = search();
    whenModal([](QWidget* d) {
        auto* t = qobject_cast<TpFrmArtUebernehmen*>(d);
        ASSERT_NE(t, nullptr) << d->metaObject()->className();
        click(t->pBBok);
    });
    click(pg->tab.pLmdSBArtUeber);
    settle();
    expectModalsAnswered();
    ASSERT_TRUE(searchShown());
    EXPECT_NE(search(), before.data());
    EXPECT_EQ(pg->SuchTag(), 1);
    widgets::StringGrid* list = search()->pAdvSGArtSuchen;
    bool listed = false;
    for (int r = 1; r < list->rowCount(); ++r) listed = listed || list->cell(1, r) == "900";
    EXPECT_TRUE(listed);
}

// The payment-condition editor keeps the open document's condition: OK without an edit leaves it,
// a condition removed above it moves it up with its text, and its own removal leaves none.
TEST_F(DocumentStateWalk, ThePaymentConditionEditorKeepsTheOpenDocumentsCondition) {
    begin();
    openFromBrowser("RE-001");
    chooseTab(window().pTSBasisdaten);
    // Two more conditions, the document's own staying the first.
    inPaymentConditions([](TpFrmZahlKond* z) {
        for (const auto& [row, textOf] : {std::pair{2, "Netto 60 Tage"}, std::pair{3, "Netto 90 Tage"}}) {
            clickCell(z->pAdvSGZK, 1, row);
            type(z->pAdvSGZK->editorWidget(), textOf);
            key(z->pAdvSGZK->editorWidget(), Qt::Key_Return);
        }
        click(z->pBBok);
    });
    ASSERT_EQ(terms()->count(), 3);
    EXPECT_EQ(shownTerms().first, 0);
    // The user chooses the second one; leaving the document stores it.
    terms()->setFocus();
    key(terms(), Qt::Key_Down);
    ASSERT_EQ(shownTerms(), std::make_pair(1, std::string("Netto 60 Tage")));
    openFromBrowser("RE-001");
    ASSERT_EQ(storedTerms(), "1");

    struct Case {
        const char* name;
        std::function<void(TpFrmZahlKond*)> work;
        std::pair<int, std::string> shown;
        std::string stored;
    };
    const Case cases[] = {
        {"OK, nothing edited", [](TpFrmZahlKond* z) { click(z->pBBok); }, {1, "Netto 60 Tage"}, "1"},
        {"the first condition deleted, back",
         [](TpFrmZahlKond* z) {
             clickCell(z->pAdvSGZK, 1, 1);
             click(z->pBBZeiDel);
             click(z->pBBzurueck);
         },
         {0, "Netto 60 Tage"},
         "0"},
        {"its own condition emptied, OK",
         [](TpFrmZahlKond* z) {
             clickCell(z->pAdvSGZK, 1, 1);
             QWidget* e = z->pAdvSGZK->editorWidget();
             ASSERT_NE(e, nullptr);
             typeOver(e, "");
             key(e, Qt::Key_Delete);
             key(e, Qt::Key_Return);
             click(z->pBBok);
         },
         {-1, ""},
         "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chooseTab(window().pTSBasisdaten);
        inPaymentConditions(c.work);
        EXPECT_EQ(shownTerms(), c.shown);
        // The next opening shows and holds what this one showed.
        openFromBrowser("RE-001");
        EXPECT_EQ(storedTerms(), c.stored);
        EXPECT_EQ(shownTerms(), c.shown);
    }
}

// A catalogue chosen for re-pricing one document is no choice for the next: its window shows no
// catalogue, and OK waits until one is picked in it.
TEST_F(DocumentStateWalk, RepricingTakesOnlyACataloguePickedInItsOwnOpening) {
    catalogue("Neu", "Neue Preise", 0);
    openOffer();
    whenModal([](QWidget* m) {
        auto* p = qobject_cast<TpFrmPosiKatPreiseAnpassen*>(m);
        ASSERT_NE(p, nullptr) << m->metaObject()->className();
        EXPECT_FALSE(p->pBBok->isEnabled());
        click(p->pSBSoll);
        EXPECT_TRUE(p->pBBok->isEnabled());
        click(p->pBBok);
    });
    pickCatalogue("Neu");
    refuseMessage();  // the catalogue taken, no prices
    click(pg->tab.pLMDPreiseAnpassen);
    settle();
    expectModalsAnswered();
    ASSERT_EQ(pg->tab.pLPKatalog->text().toStdString(), "Neue Preise");

    openPositions("RE-001");
    ASSERT_EQ(pg->tab.pLPKatalog->text().toStdString(), "Malerarbeiten Muster");
    std::string panel = "?";
    bool okOpen = true;
    whenModal([&](QWidget* m) {
        auto* p = qobject_cast<TpFrmPosiKatPreiseAnpassen*>(m);
        ASSERT_NE(p, nullptr) << m->metaObject()->className();
        panel = p->pPSoll->text().toStdString();
        okOpen = p->pBBok->isEnabled();
        // The user's click on OK, then back.
        QTest::mouseClick(p->pBBok, Qt::LeftButton);
        settleInput();
        if (p->isVisible()) click(p->pBBzurueck);
    });
    click(pg->tab.pLMDPreiseAnpassen);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(panel, "");
    EXPECT_FALSE(okOpen);
    EXPECT_EQ(pg->tab.pLPKatalog->text().toStdString(), "Malerarbeiten Muster");
    EXPECT_EQ(pg->e.w.katalog, "Maler");
}

// The preferred price column of the look-up, changed in the settings window while a document is
// open, decides the next article typed there.
TEST_F(DocumentStateWalk, APreferredPriceColumnChangedInTheSettingsReachesTheOpenDocumentsLookUp) {
    article("Maler", "4711", "Zwei Spalten", {{"m2", 10}, {"m", 20}});
    openOfferLookingUp();
    typeArticle(kFirstEmpty, "4711");  // from the factory: the numbers from 4 on prefer column 2
    ASSERT_EQ(g->cell(cSpNr, kFirstEmpty), "2");
    ASSERT_EQ(g->cell(cPreis, kFirstEmpty), "20.00");
    chooseSetting(2, "Regie", "PrimKE4", 0);  // column 1
    ASSERT_EQ(JoxAppData().ReadInteger("Regie", "PrimKE4", 0), 1);
    typeArticle(kFirstEmpty + 1, "4711");
    EXPECT_EQ(g->cell(cSpNr, kFirstEmpty + 1), "1");
    EXPECT_EQ(g->cell(cPreis, kFirstEmpty + 1), "10.00");
}

// A quantity taken from the row above shows its total in brackets as the setting says when the
// row is typed, also when it was changed in the settings window while the document was open.
TEST_F(DocumentStateWalk, TheQuantityFromTheRowAboveFollowsTheSettingChangedWhileTheDocumentIsOpen) {
    openOffer();
    // A row typed with its quantity from the row above ("P" in the quantity) under one with its own.
    auto rows = [this](int row, const std::string& quantity, const std::string& price) {
        typePosition(row, "Grundanstrich", "m2", quantity, "1");
        typePosition(row + 1, "Deckanstrich", "m2", "", "");
        clickCell(g, cMenge, row + 1);
        press(Qt::Key_P);
        ASSERT_EQ(g->cell(cFall, row + 1), "4711");
        clickCell(g, cPreis, row + 1);
        typeIn(price);
        press(Qt::Key_Return);
    };
    rows(kFirstEmpty, "10", "3");
    EXPECT_EQ(g->cell(cTotal, kFirstEmpty + 1), "");
    setCheck(8, "Voreinst", "PerMenge", true);
    rows(kFirstEmpty + 2, "20", "4");
    EXPECT_EQ(g->cell(cTotal, kFirstEmpty + 3), "(80.00)");
}

// The time-and-material percentages of a surcharge row follow the option chosen in the settings
// window while the document is open.
TEST_F(DocumentStateWalk, ATimeAndMaterialOptionChangedInTheSettingsReachesTheOpenDocumentsRowTotals) {
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    newRegieDocument("RG-SCHALTER", "Regie Schalter");
    newReportOnTab("1.3.2024");
    showPositions();
    struct Case {
        const char* option;  // "" : the factory's
        std::string rate;    // what 50 % is taken as (as typed without a mapping)
        std::string total;   // of 2 x 13.20, to 5 Rappen
    };
    const Case cases[] = {{"", "44.00", "11.60"}, {"TB", "43.00", "11.35"}, {"NT", "50", "13.20"}, {"HB", "44.00", "11.60"}};
    int row = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("option ") + c.option);
        if (*c.option) {
            chooseOption(2, "Regie", c.option, false);
            showPositions();
        }
        typeArticle(row, "1031");
        typeIn("2");
        press(Qt::Key_Return);
        ASSERT_EQ(g->cell(cTotal, row), "26.40");
        clickCell(g, cPosNr, row);
        press(Qt::Key_F8);
        ASSERT_EQ(at(), std::make_pair(int(cRabatt), row + 1));
        typeIn("50");
        press(Qt::Key_Return);
        EXPECT_EQ(g->cell(cRabatt, row + 1), c.rate) << pg->e.grid.cell(cRabatt, row + 1);
        EXPECT_EQ(g->cell(cTotal, row + 1), c.total);
        row += 2;
    }
}

// The tools offered for an article taken into a time-and-material document are an offer for that
// document: leaving it closes their window, so no tool goes into the next document's row.
TEST_F(DocumentStateWalk, TheToolOfferEndsWithItsDocument) {
    article("Maler", "3100", "Fassadengerüst", {{"m2", 12}});
    article("Maler", "5100", "Gerüstmiete", {{"Wo", 40}});
    begin();
    newRegieDocument("RG-WERKZEUG", "Regie Werkzeug");
    newReportOnTab("1.3.2024");
    showPositions();
    press(Qt::Key_F4);
    ASSERT_TRUE(searchShown());
    // The article chosen in the search by the grid's cursor keys, taken by Enter.
    press(Qt::Key_Home);
    for (int i = 0; i < search()->pAdvSGArtSuchen->rowCount() && artikel::Fenster().aArtWahlNr != "3100"; ++i)
        press(Qt::Key_Down);
    ASSERT_EQ(artikel::Fenster().aArtWahlNr, "3100");
    press(Qt::Key_Return);
    ASSERT_EQ(g->cell(cPosNr, 1), "3100");
    auto offer = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = qobject_cast<TpFrmWerkzeugAngebot*>(w)) return t;
        return static_cast<TpFrmWerkzeugAngebot*>(nullptr);
    };
    ASSERT_NE(offer(), nullptr);
    ASSERT_TRUE(offer()->isVisible());
    EXPECT_EQ(offer()->pAdvSGWerkzeug->cell(1, 1), "5100");
    openPositions("OF-001");
    // Closed with its document: gone, or at least not shown.
    EXPECT_TRUE(offer() == nullptr || !offer()->isVisible());
}

// "Kopieren" of marked rows waits for its insert in the document it was chosen in: the next
// document's clicks open no insert menu.
TEST_F(DocumentStateWalk, APendingCopyOfMarkedRowsEndsWithItsDocument) {
    openOffer();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(cMark, 2));
    ASSERT_TRUE(g->checkBoxState(cMark, 2));
    auto* copy = tab()->findChild<QAction*>("pKopieren1");
    ASSERT_NE(copy, nullptr);
    contextItem(g, cText, 2, pg->MarkiertMenu(), copy);
    auto* insert = tab()->findChild<QMenu*>("pPMKontexEinfuegen");
    ASSERT_NE(insert, nullptr);
    // In the same document a click offers the insert.
    clickCell(g, cPosNr, 4);
    ASSERT_TRUE(insert->isVisible());
    insert->hide();
    openPositions("RE-001");
    for (int r : {2, 3, 5}) {
        clickCell(g, cPosNr, r);
        EXPECT_FALSE(insert->isVisible()) << r;
        insert->hide();
    }
    EXPECT_EQ(pg->oeffnung.PosiKopierModus, 0);
}

}  // namespace
}  // namespace acceptance
