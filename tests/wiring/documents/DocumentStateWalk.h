#pragma once
// What a document's searches, dialogs and switches keep, worked as the user works them: the article
// search and the article window opened from it, the payment-condition editor, re-pricing, the
// catalogue picker and the settings the positions read, each step as the user takes it.
#include "AcceptanceMenu.h"
#include "OpeningWalk.h"

#include "conditions/Zahlkond.h"
#include "editor/Suchadresse.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "foundationui/TpMessagefrm.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "positions/TpFrmPosiKatPreiseAnpassen.h"

#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <functional>
#include <string>

namespace acceptance {

class DocumentStateWalk : public OpeningWalk {
protected:
    // The article search of the open document's positions tab, when one is open.
    TpFrmArtSuchenCloud* search() const { return qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster()); }
    // A search shown beside the grid, its list loaded.
    bool searchShown() {
        TpFrmArtSuchenCloud* s = search();
        if (!s || !s->isVisible()) return false;
        loaded(s);
        return true;
    }
    static void loaded(TpFrmArtSuchenCloud* s) {
        waitUntil([s] { return !s->ArtSucheLaedt && !s->pTimer1->isActive(); });
        ASSERT_FALSE(s->ArtSucheLaedt);
    }
    // The first row with a cell that reads `text`; -1 when none does.
    static int rowWith(widgets::StringGrid* grid, const std::string& text) {
        for (int r = 1; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->colCount(); ++c)
                if (grid->cell(c, r) == text) return r;
        return -1;
    }
    // The window the control's click opens, `act` done in it (which closes it).
    template <class Dialog, class Opener>
    void inDialog(Opener* opener, const std::function<void(Dialog*)>& act) {
        whenModal([act](QWidget* m) {
            auto* d = qobject_cast<Dialog*>(m);
            ASSERT_NE(d, nullptr) << m->metaObject()->className();
            act(d);
        });
        click(opener);
        settle();
    }
    // A right click on the grid's cell and a click on the menu's item, as the user picks it.
    static void contextItem(widgets::StringGrid* grid, int col, int row, QMenu* menu, QAction* item) {
        QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->cellRect(col, row).center());
        waitUntil([menu] { return menu->isVisible(); });
        ASSERT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        settleInput();
    }
    // The rows of the open document as stored: number and price of each, in key order.
    static std::string storedRows() {
        return walkdata::stored("SELECT group_concat(POSNR || ':' || PREIS, '|') FROM (SELECT * FROM JoxPosi ORDER BY PKEY)");
    }
    // What every row of the grid shows in its number and text columns.
    std::string gridRows() const {
        std::string s;
        for (int r = 1; r < g->rowCount(); ++r) s += g->cell(posi::cPosNr, r) + ":" + text(r) + "|";
        return s;
    }
    // Kataloge, "Bearbeiten" on the demo catalogue, the search of the article window's number, in
    // it "Artikel mutieren" on its second row and that article window closed, then the search's OK
    // and the article window closed, and the catalogues: what each window showed and picked.
    struct Picked {
        std::string picked, edited, handed;
        bool wasPicker = false;
    };
    // The tenant dialog left without another choice: the active tenant is activated anew, and told.
    void switchToTheSameTenant() {
        whenModal([](QWidget* d) {
            ASSERT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << d->metaObject()->className();
            key(d, Qt::Key_Escape);
        });
        whenModal([](QWidget* n) {
            ASSERT_NE(qobject_cast<TpMessagefrm*>(n), nullptr) << n->metaObject()->className();
            click(qobject_cast<TpMessagefrm*>(n)->pBrechts);
        });
        chooseMenuItem(window().menuBar(), window().pMMenuMandantWaehlen);
    }
    // The catalogue manager (from "Kataloge") answered: the demo catalogue to "Bearbeiten".
    void editTheDemoCatalogue() {
        whenModal([](QWidget* m) {
            auto* catalogues = qobject_cast<TpFrmKatVerwaltung*>(m);
            ASSERT_NE(catalogues, nullptr) << m->metaObject()->className();
            const int row = rowWith(catalogues->pAdvSGKat, "Maler");
            ASSERT_GT(row, 0) << "the demo catalogue is not listed";
            clickCell(catalogues->pAdvSGKat, 1, row);
            click(catalogues->pBBbearbeiten);
            click(catalogues->pBBschliessen);
        });
    }
    Picked pickThroughTheArticleWindow() {
        Picked p;
        editTheDemoCatalogue();
        whenModal([&p](QWidget* m) {
            auto* article = qobject_cast<TpFrmArtikel*>(m);
            ASSERT_NE(article, nullptr) << m->metaObject()->className();
            click(article->pSBArtNr1);
            p.handed = article->pEArtNr1->text().toStdString();
            click(article->pBBArtschliessen);
        });
        whenModal([&p](QWidget* m) {
            auto* s = qobject_cast<TpFrmArtSuchenCloud*>(m);
            ASSERT_NE(s, nullptr) << m->metaObject()->className();
            loaded(s);
            p.wasPicker = s->Waehlt();
            const int row = 2;
            p.picked = s->pAdvSGArtSuchen->cell(1, row);
            ASSERT_FALSE(p.picked.empty());
            clickCell(s->pAdvSGArtSuchen, 1, row);
            contextItem(s->pAdvSGArtSuchen, 1, row, s->pPopupMenu1, s->pMMmutieren);
            ASSERT_TRUE(s->isVisible());
            EXPECT_TRUE(s->Waehlt());
            click(s->pBBok);
            // A picker closes with its choice; a search beside the positions would stay.
            EXPECT_FALSE(s->isVisible());
            if (s->isVisible()) QMetaObject::invokeMethod(s, "reject", Qt::QueuedConnection);
        });
        whenModal([&p](QWidget* m) {
            auto* article = qobject_cast<TpFrmArtikel*>(m);
            ASSERT_NE(article, nullptr) << m->metaObject()->className();
            p.edited = article->pEArtNr1->text().toStdString();
            click(article->pBBArtschliessen);
        });
        click(window().pTBTarif);
        settle();
        expectModalsAnswered();
        return p;
    }
    // The payment-condition editor from the menu, `work` done in it (it closes it).
    void inPaymentConditions(const std::function<void(TpFrmZahlKond*)>& work) {
        whenModal([work](QWidget* m) {
            auto* z = qobject_cast<TpFrmZahlKond*>(m);
            ASSERT_NE(z, nullptr) << m->metaObject()->className();
            work(z);
        });
        window().pMMenuGrunddatenZK->trigger();
        settle();
        expectModalsAnswered();
    }
    QComboBox* terms() { return window().pTSBasisdaten->pCBZahlKond; }
    // The header's payment terms as the user reads them: the entry's position and text.
    std::pair<int, std::string> shownTerms() { return {terms()->currentIndex(), terms()->currentText().toStdString()}; }
    static std::string storedTerms() { return walkdata::stored("SELECT ZKON FROM JoxBasis WHERE PKEY = 'B01'"); }
    // A combo of the settings list chosen by its keys (Home, then Down) and left for another cell.
    void chooseSetting(int settingsTab, const std::string& section, const std::string& name, int downs) {
        inSettings([=](TpFrmVoreinst2* s) {
            const int row = settingsRow(s, false, settingsTab, section, name);
            ASSERT_GT(row, 0);
            widgets::StringGrid* list = s->pAdvSGTypA;
            clickCell(list, 3, row);
            auto* combo = qobject_cast<QComboBox*>(list->editorWidget());
            ASSERT_NE(combo, nullptr) << section << "/" << name;
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < downs; ++i) QTest::keyClick(combo, Qt::Key_Down);
            QTest::keyClick(combo, Qt::Key_Return);
            clickCell(list, 1, row > 1 ? row - 1 : row + 1);
        });
        runSettings();
    }

    // --- the dialog sequences of the document tabs, each cancelled or closed ---------------------

    // The address search of the offer's address tab, a row chosen, cancelled.
    void addressSearchCancelled() {
        openFromBrowser("OF-001");
        chooseTab(window().pTSAdressen);
        inDialog<dokeditor::TpFrmSuchAdresse>(window().pTSAdressen->pSBASuchtxt, [](dokeditor::TpFrmSuchAdresse* s) {
            clickCell(s->pAdvSGAdressen, 1, 2);
            click(s->pBitBtnCancel);
        });
    }
    // The article window opened from the search beside the offer's positions ("Artikel mutieren")
    // and closed, then the search again by F4.
    void articleWindowFromTheSearchClosed() {
        openPositions("OF-001");
        press(Qt::Key_F4);
        ASSERT_TRUE(searchShown());
        TpFrmArtSuchenCloud* s = search();
        whenModal([](QWidget* m) {
            auto* article = qobject_cast<TpFrmArtikel*>(m);
            ASSERT_NE(article, nullptr) << m->metaObject()->className();
            click(article->pBBArtschliessen);
        });
        clickCell(s->pAdvSGArtSuchen, 1, 3);
        contextItem(s->pAdvSGArtSuchen, 1, 3, s->pPopupMenu1, s->pMMmutieren);
        clickCell(g, posi::cPosNr, 1);
        press(Qt::Key_F4);
    }
    // The payment-condition editor of the offer's header left by OK, then by back.
    void paymentConditionsOkAndBack() {
        openFromBrowser("OF-001");
        chooseTab(window().pTSBasisdaten);
        inPaymentConditions([](TpFrmZahlKond* z) { click(z->pBBok); });
        inPaymentConditions([](TpFrmZahlKond* z) { click(z->pBBzurueck); });
    }
    // Re-pricing of the offer with the second catalogue picked, left by back.
    void repricingLeftByBack() {
        openPositions("OF-001");
        inDialog<TpFrmPosiKatPreiseAnpassen>(pg->tab.pLMDPreiseAnpassen, [this](TpFrmPosiKatPreiseAnpassen* p) {
            pickCatalogue(kSecondCatalogue);
            click(p->pSBSoll);
            click(p->pBBzurueck);
        });
    }
    // The catalogue picker of the offer's positions, the second catalogue's row chosen, cancelled.
    void cataloguePickerCancelled() {
        openPositions("OF-001");
        inDialog<TpFrmKatSuchen>(pg->tab.pLPKatalog, [](TpFrmKatSuchen* k) {
            clickCell(k->pAdvSGKatSuch, 1, rowWith(k->pAdvSGKatSuch, kSecondCatalogue));
            click(k->pBBzurueck);
        });
    }
    // The catalogue beside the demo's that re-pricing and the picker offer.
    static constexpr const char* kSecondCatalogue = "Neu";
    static void secondCatalogue() { catalogue(kSecondCatalogue, "Neue Preise", 0); }
};

}  // namespace acceptance
