// Articles and catalogues on the positions tab worked as the user works them in the program's own
// window on the demo tenant: the quick prices, the article search beside the grid, the catalogue
// label and its picker, the repricing, articles stored from a row. The articles the demo catalogue
// lacks and a second catalogue are laid down as the catalogue manager leaves them.
#include "PosiTabWalk.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/MainGlobals.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/Artikel.h"
#include "masterdata/KatalogIndex.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "positions/TpFrmNachrechFaktor.h"
#include "positions/TpFrmNummerierung.h"
#include "positions/TpFrmPosiKatPreiseAnpassen.h"
#include "reports/RapportDaten.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace acceptance {
namespace {

using namespace posi;

class PosiArticleWalk : public PosiTabWalk {
protected:
    // "Preise anpassen": in its window the catalogue of that number picked and OK, the question
    // answered yes. What the window named as the catalogue before the pick and after it.
    std::pair<std::string, std::string> reprice(const std::string& nr) {
        std::pair<std::string, std::string> shown;
        whenModal([&](QWidget* m) {
            auto* p = qobject_cast<TpFrmPosiKatPreiseAnpassen*>(m);
            ASSERT_NE(p, nullptr) << m->metaObject()->className();
            shown.first = p->pPSoll->text().toStdString();
            click(p->pSBSoll);
            settleInput();
            shown.second = p->pPSoll->text().toStdString();
            click(p->pBBok);
        });
        pickCatalogue(nr);
        answerMessage();  // yes, reprice
        click(pg->tab.pLMDPreiseAnpassen);
        settle();
        expectModalsAnswered();
        return shown;
    }
    // The quick price panels filled: the timer of the row change has run.
    void waitForPrices() { settle(); }
};

TEST_F(PosiArticleWalk, QuickPricesAppearHalfASecondAfterTheRowChangeAndAClickAppliesAColumn) {
    article("Maler", "2000", "Sockel", {{"m", 3}, {"St", 4.2}, {"kg", 0}});
    openOfferLookingUp();
    const int row = kFirstEmpty;
    typeArticle(row, "2000");
    clickCell(g, cPosNr, 1);  // the title: no prices
    waitForPrices();
    ASSERT_EQ(pg->Preis(1)->text().toStdString(), "");
    clickCell(g, cPosNr, row);
    // Until the row change's half-second timer fires, the panels stay empty.
    ASSERT_TRUE(pg->pTimerPreise1_6.isActive());
    EXPECT_EQ(pg->pTimerPreise1_6.interval(), 500);
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "");
    waitForPrices();
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "3.00");
    EXPECT_EQ(pg->Preis(2)->text().toStdString(), "4.20");
    EXPECT_EQ(pg->Preis(3)->text().toStdString(), "");  // a price of 0 stays empty
    EXPECT_EQ(pg->Gruppe(2)->title().toStdString(), "2:Sp2");
    EXPECT_EQ(pg->Einheit(2)->text().toStdString(), "St");
    click(pg->Preis(2));
    settle();
    EXPECT_EQ(g->cell(cSpNr, row), "2");
    EXPECT_EQ(g->cell(cSpTxt, row), "Sp2");
    EXPECT_EQ(g->cell(cMeh, row), "St");
    EXPECT_EQ(g->cell(cPreis, row), "4.20");
    EXPECT_EQ(storedOf("MEH", row), "St");
}

// One quick price panel set in the article mask's settings: after the next start only the first
// column's price shows.
TEST_F(PosiArticleWalk, TheSettingLimitsTheQuickPricePanels) {
    article("Maler", "2000", "Sockel", {{"m", 3}, {"St", 4.2}});
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    typeSetting(7, "Artikelmaske", "Preise", "1");
    // The positions tab lays its panels out when the program starts.
    closeWindow();
    start();
    openOffer();
    const int row = kFirstEmpty;
    typeArticle(row, "2000");
    clickCell(g, cPosNr, 1);
    clickCell(g, cPosNr, row);
    waitForPrices();
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "3.00");
    EXPECT_EQ(pg->Preis(2)->text().toStdString(), "");  // column 2 has a price, but only one panel is shown
    EXPECT_FALSE(pg->Gruppe(2)->isVisibleTo(&window()));
    EXPECT_TRUE(pg->Gruppe(1)->isVisibleTo(&window()));
}

// In a trade association's catalogue a price other than the second shows red; taken, the row is
// marked as off the association's price.
TEST_F(PosiArticleWalk, InAnAssociationCatalogueAPriceOtherThanTheSecondShowsRedAndMarksTheRow) {
    catalogue("Verband", "Verbandspreise", 1);
    article("Verband", "2000", "Sockel", {{"m", 3}, {"St", 4.2, 5}});
    openOfferLookingUp();
    pickCatalogue("Verband");
    click(pg->tab.pLPKatalog);
    settle();
    expectModalsAnswered();
    const int row = kFirstEmpty;
    typeArticle(row, "2000");
    clickCell(g, cPosNr, 1);
    clickCell(g, cPosNr, row);
    waitForPrices();
    const QColor blau(82, 106, 168), rot(255, 64, 64);
    EXPECT_EQ(pg->Preis(1)->palette().color(QPalette::Window), blau);
    EXPECT_EQ(pg->Preis(2)->palette().color(QPalette::Window), rot);
    click(pg->Preis(2));
    settle();
    EXPECT_EQ(g->cell(cVerband, row), "0");
    EXPECT_EQ(g->fontColor(cPreis, row), QColor(Qt::red));
    click(pg->Preis(1));
    settle();
    EXPECT_EQ(g->cell(cVerband, row), "1");
}

TEST_F(PosiArticleWalk, F4OpensTheArticleSearchBesideTheGridItsKeysSelectAndEnterTakesTheArticle) {
    openOffer();
    clickCell(g, cPosNr, kFirstEmpty);
    press(Qt::Key_F4);
    QDialog* s = pg->Suchfenster();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->objectName(), "pFrmArtSuchenCloud");
    EXPECT_EQ(pg->SuchTag(), 1);
    EXPECT_EQ(pg->tab.pSBArtikel->property("ImageIndex").toInt(), 19);
    auto* f = qobject_cast<TpFrmArtSuchenCloud*>(s);
    ASSERT_NE(f, nullptr);
    // The window loads its list on a short timer after it shows: wait for that, however busy the machine.
    waitUntil([f] { return !f->ArtSucheLaedt && !f->pTimer1->isActive(); });
    ASSERT_FALSE(f->ArtSucheLaedt);
    // Down in the number column moves the search window's selection, not the grid's cursor.
    press(Qt::Key_Down);
    EXPECT_EQ(at(), std::make_pair(1, kFirstEmpty));
    const std::string gewaehlt = artikel::Fenster().aArtWahlNr;
    ASSERT_FALSE(gewaehlt.empty());
    press(Qt::Key_Return);
    EXPECT_EQ(g->cell(cPosNr, kFirstEmpty), gewaehlt);
    EXPECT_NE(text(kFirstEmpty), "");
    EXPECT_EQ(g->col(), int(cMenge));
    // Back in the number column the search field follows the row.
    f->pESuchen->clear();
    clickCell(g, cPosNr, kFirstEmpty);
    EXPECT_EQ(f->pESuchen->text().toStdString(), gewaehlt);
    // The window's own OK takes the selected article into the grid's current row as well.
    clickCell(g, cPosNr, kFirstEmpty + 1);
    click(f->pBBok);
    settle();
    EXPECT_FALSE(g->cell(cPosNr, kFirstEmpty + 1).empty());
    // F4 again closes it.
    clickCell(g, cPosNr, kFirstEmpty + 2);
    press(Qt::Key_F4);
    EXPECT_EQ(pg->SuchTag(), 0);
    EXPECT_EQ(pg->tab.pSBArtikel->property("ImageIndex").toInt(), 5);
    EXPECT_TRUE(!pg->Suchfenster() || !pg->Suchfenster()->isVisible());
    // Typed and stored as the grid stores.
    openPositions("RE-001");
    openOffer();
    EXPECT_EQ(g->cell(cPosNr, kFirstEmpty), gewaehlt);
}

// What is typed into the number cell reaches the open search key by key: its field shows it, its
// selection is the first article that begins with it, the arrows move on from there and Enter takes
// the selected article. A second document's search starts from what is typed there.
TEST_F(PosiArticleWalk, TheNumberTypedIntoTheGridIsTheSearchTextAndEnterTakesTheSelectedArticle) {
    struct Fall {
        std::string dokument;
        int row;
        std::string getippt, zuerst, nachUnten, text;
        double preis;
        bool geladen;  // typed after the list has loaded, else at once
    };
    const Fall faelle[] = {
        {"OF-001", kFirstEmpty, "103", "1030", "1031", "W\xC3\xA4nde mit Dispersion weiss zweimal streichen", 13.20, false},
        {"OF-SUCHE", 1, "105", "1050", "1051", "T\xC3\xBCr mit Zarge schleifen und zweimal lackieren", 145.00, true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.dokument);
        if (fall.dokument == "OF-001") openOffer();
        else newPositions(fall.dokument);
        clickCell(g, cPosNr, fall.row);
        // Only the events the key posted run: the list's loading timer is still to fire.
        key(g, Qt::Key_F4);
        QApplication::processEvents();
        auto* f = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        // Typed at once, the list still loading: the load searches for what the grid gave.
        if (!fall.geladen) ASSERT_TRUE(f->ArtSucheLaedt);
        auto laden = [&] {
            waitUntil([f] { return !f->ArtSucheLaedt && !f->pTimer1->isActive(); });
            ASSERT_FALSE(f->ArtSucheLaedt);
        };
        if (fall.geladen) laden();
        std::string bisher;
        for (char c : fall.getippt) {
            QWidget* ziel = g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g);
            QTest::keyClick(ziel, c);
            bisher += c;
            EXPECT_EQ(f->pESuchen->text().toStdString(), bisher);
        }
        ASSERT_TRUE(g->isEditing());
        laden();
        EXPECT_EQ(f->pESuchen->text().toStdString(), fall.getippt);
        widgets::StringGrid* liste = f->pAdvSGArtSuchen;
        EXPECT_EQ(liste->cell(1, liste->row()), fall.zuerst);
        EXPECT_EQ(artikel::Fenster().aArtWahlNr, fall.zuerst);
        press(Qt::Key_Down);
        EXPECT_EQ(at(), std::make_pair(int(cPosNr), fall.row));
        EXPECT_EQ(liste->cell(1, liste->row()), fall.nachUnten);
        press(Qt::Key_Return);
        EXPECT_EQ(g->cell(cPosNr, fall.row), fall.nachUnten);
        EXPECT_EQ(text(fall.row), fall.text);
        // The grid shows the price as the user's language writes numbers; stored, it has a point.
        auto zahl = [](std::string t) { return QString::fromStdString(t).replace(',', '.').toDouble(); };
        EXPECT_DOUBLE_EQ(zahl(g->cell(cPreis, fall.row)), fall.preis);
        EXPECT_EQ(g->col(), int(cMenge));
        EXPECT_EQ(storedOf("POSNR", fall.row), fall.nachUnten);
        EXPECT_DOUBLE_EQ(zahl(storedOf("PREIS", fall.row)), fall.preis);
        // With the cursor on the quantity the search is hidden: what is typed there stays out of it.
        EXPECT_EQ(pg->SuchTag(), 2);
        EXPECT_FALSE(f->isVisible());
        const QString vorher = f->pESuchen->text();
        typeIn("2");
        EXPECT_EQ(f->pESuchen->text(), vorher);
        // Back on the next row's number it shows again, with that row's (empty) number, and follows
        // the typing once more.
        clickCell(g, cPosNr, fall.row + 1);
        EXPECT_EQ(pg->SuchTag(), 1);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->pESuchen->text().toStdString(), "");
        typeIn("1");
        EXPECT_EQ(f->pESuchen->text().toStdString(), "1");
        QTest::keyClick(g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g), Qt::Key_Backspace);
        EXPECT_EQ(f->pESuchen->text().toStdString(), "");
        press(Qt::Key_F4);
        EXPECT_EQ(pg->SuchTag(), 0);
    }
}

TEST_F(PosiArticleWalk, TheRowsSearchButtonOpensTheArticleSearchWithItsNumber) {
    openOffer();
    ASSERT_TRUE(g->hasButton(cKnopf, 2));
    clickCell(g, cKnopf, 2);
    QDialog* s = pg->Suchfenster();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(pg->SuchTag(), 1);
    auto* f = qobject_cast<TpFrmArtSuchenCloud*>(s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pESuchen->text().toStdString(), g->cell(cPosNr, 2));
    EXPECT_EQ(at(), std::make_pair(1, 2));
    // A second click on another row keeps the window and takes that row's number.
    clickCell(g, cKnopf, kFirstEmpty);
    EXPECT_EQ(pg->Suchfenster(), s);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(f->pESuchen->text().toStdString(), "");
}

// F4 in a text takes the article the article windows handed over (their number in the settings)
// and shows its prices; with none handed over the cursor goes to the number.
TEST_F(PosiArticleWalk, F4InTheTextTakesTheArticleHandedOverAndShowsItsPrices) {
    openOffer();
    const JoxAppData settings;
    typeText(kFirstEmpty, "Vor");
    settings.WriteString("Artikel", "ArtNr", true, "1060");  // as the article windows hand it over
    pressEd(Qt::Key_F4);
    EXPECT_FALSE(g->isEditing());
    EXPECT_EQ(g->cell(cPosNr, kFirstEmpty), "1060");
    EXPECT_EQ(text(kFirstEmpty), "Sockelleisten lackieren");
    EXPECT_EQ(pg->Preis(1)->text().toStdString(), "6.50");
    EXPECT_EQ(storedOf("POSNR", kFirstEmpty), "1060");
    // Nothing handed over: the cursor goes to the number.
    typeText(kFirstEmpty + 1, "frei");
    pressEd(Qt::Key_F4);
    EXPECT_EQ(at(), std::make_pair(1, kFirstEmpty + 1));
    EXPECT_EQ(g->cell(cPosNr, kFirstEmpty + 1), "");
    EXPECT_EQ(text(kFirstEmpty + 1), "frei");
    // F4 on the text cell without its editor open does the same.
    settings.WriteString("Artikel", "ArtNr", true, "1060");
    clickCell(g, cText, kFirstEmpty + 1);
    ASSERT_FALSE(g->isEditing());
    press(Qt::Key_F4);
    EXPECT_EQ(g->cell(cPosNr, kFirstEmpty + 1), "1060");
    EXPECT_EQ(storedOf("POSNR", kFirstEmpty + 1), "1060");
    // From the text of the last row a new row follows the article.
    const int last = g->rowCount() - 1;
    for (int step = 0; step < 200 && g->row() < last; ++step) press(Qt::Key_Down);
    ASSERT_EQ(g->row(), last);
    typeText(last, "y");
    settings.WriteString("Artikel", "ArtNr", true, "1031");
    pressEd(Qt::Key_F4);
    EXPECT_EQ(g->cell(cPosNr, last), "1031");
    EXPECT_EQ(g->rowCount() - 1, last + 1);
    EXPECT_EQ(at(), std::make_pair(1, last + 1));
}

// The row's position stored as an article of the current catalogue: its search text asked once.
TEST_F(PosiArticleWalk, StoringTheCurrentPositionAsAnArticleAsksForItsSearchTextOnce) {
    openOffer();
    typeNewPosition();
    std::string vorschlag;
    whenModal([&](QWidget* d) {
        auto* le = d->findChild<QLineEdit*>("pESuchtext");
        ASSERT_NE(le, nullptr) << d->metaObject()->className();
        vorschlag = le->text().toStdString();
        typeOver(le, "Anstrich neu");
        click(d->findChild<QPushButton*>("pBBok"));
    });
    click(pg->tab.pLmdSBArtUeber);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(vorschlag, "Neuer Anstrich");
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(80, "Maler", ""));
    db::DataSet d = TpSQLitefrm::connection().select("SELECT SUCHTXT FROM ART_JoxRudud WHERE ARTNR1 = '900'");
    TpSQLitefrm::CloseDataBase();
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.fieldByName("SUCHTXT").asString(), "Anstrich neu");
    EXPECT_FALSE(g->checkBoxState(cMark, kFirstEmpty));
}

TEST_F(PosiArticleWalk, AnArticleThatBecameATitleHoldsTheCursorWhereItsNumberOrAPriceColumnIsLeft) {
    article("Maler", "3000", "Malerarbeiten", {{"T*", 0}});
    openOfferLookingUp();
    auto titelEingeben = [&](int row) {
        typeArticle(row, "3000");  // the article becomes a title: the cursor goes on to the next row
        ASSERT_EQ(at(), std::make_pair(1, row + 1));
        ASSERT_EQ(g->cell(cMeh, row), "T*");
        press(Qt::Key_Up);
        ASSERT_EQ(at(), std::make_pair(1, row));
    };
    // Its number left for the next column: the article is taken again, a title again, and the
    // cursor goes on to the next row's number as after the lookup.
    const int row = kFirstEmpty;
    titelEingeben(row);
    press(Qt::Key_Right);
    EXPECT_EQ(at(), std::make_pair(1, row + 1));
    EXPECT_EQ(g->cell(cMeh, row), "T*");
    EXPECT_EQ(text(row), "Malerarbeiten");
    // Another number typed over the title and Tab: that article, the cursor on its quantity.
    press(Qt::Key_Up);
    typeIn("1031");
    press(Qt::Key_Tab);
    EXPECT_EQ(at(), std::make_pair(int(cMenge), row));
    EXPECT_EQ(text(row).rfind("W\xC3\xA4nde mit Dispersion weiss", 0), 0u) << text(row);
    EXPECT_EQ(g->cell(cMeh, row), "m2");
    EXPECT_EQ(g->cell(cPreis, row), "13.20");
    // A valid price column typed into the title's column 5 holds the cursor there; other numbers
    // let it go. The keys reach that column as the user does: right to the unit of the row below,
    // left to its column 5, up into the title.
    struct Case {
        const char* spalte;
        int taste;
        int bleibt;
    };
    const Case cases[] = {{"2", Qt::Key_Right, cSpNr}, {"2", Qt::Key_Return, cSpNr}, {"0", Qt::Key_Right, cSpTxt}};
    int titel = row + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spalte) + " " + std::to_string(c.taste));
        titelEingeben(titel);
        press(Qt::Key_Down);
        for (int step = 0; step < 10 && g->col() < cMeh; ++step) press(Qt::Key_Right);
        for (int step = 0; step < 10 && g->col() > cSpNr; ++step) press(Qt::Key_Left);
        press(Qt::Key_Up);
        ASSERT_EQ(at(), std::make_pair(int(cSpNr), titel));
        typeIn(c.spalte);
        press(c.taste);
        EXPECT_EQ(at(), std::make_pair(c.bleibt, titel));
        titel += 3;
    }
}

// The catalogue label opens the picker: cancelled, the catalogue stays; chosen, the new one with
// its name, red only for a trade association's, the Sopro levels for a Sopro catalogue; the pick is
// the main window's current catalogue.
TEST_F(PosiArticleWalk, TheCatalogueLabelOpensThePickerAndACancelKeepsTheCatalogue) {
    catalogue("Sopro", "Sopro Farben", 0);
    catalogue("Verband", "Verbandspreise", 1);
    openOffer();
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Malerarbeiten Muster");
    bool picker = false;
    whenModal([&](QWidget* m) {
        auto* k = qobject_cast<TpFrmKatSuchen*>(m);
        ASSERT_NE(k, nullptr) << m->metaObject()->className();
        picker = true;
        click(k->pBBzurueck);
    });
    click(pg->tab.pLPKatalog);
    settle();
    expectModalsAnswered();
    EXPECT_TRUE(picker);
    EXPECT_EQ(pg->e.w.katalog, "Maler");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Malerarbeiten Muster");
    EXPECT_TRUE(pg->tab.pCBoxSopro->isHidden());
    pickCatalogue("Sopro");
    click(pg->tab.pLPKatalog);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(pg->e.w.katalog, "Sopro");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Sopro Farben");
    EXPECT_EQ(::Dokument().aKatalogNr, "Sopro");
    EXPECT_EQ(::Dokument().aKatalogName, "Sopro Farben");
    EXPECT_FALSE(pg->tab.pLPKatalog->styleSheet().contains("red"));
    ASSERT_FALSE(pg->tab.pCBoxSopro->isHidden());
    QComboBox* sopro = pg->tab.pCBoxSopro;
    click(sopro);
    waitUntil([sopro] { return sopro->view()->isVisible(); });
    for (int step = 0; step < 5 && sopro->view()->currentIndex().row() < 2; ++step) key(sopro->view(), Qt::Key_Down);
    key(sopro->view(), Qt::Key_Return);
    waitUntil([sopro] { return !sopro->view()->isVisible(); });
    settle();
    ASSERT_EQ(sopro->currentIndex(), 2);
    EXPECT_EQ(JoxAppData().ReadInteger("Regie", "PrimKE7", 0), 4);
    pickCatalogue("Verband");
    click(pg->tab.pLPKatalog);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Verbandspreise");
    EXPECT_TRUE(pg->tab.pLPKatalog->styleSheet().contains("red"));
    EXPECT_TRUE(pg->tab.pCBoxSopro->isHidden());
}

// The repricing window, in it the catalogue picker, then the question whether to reprice: the
// prices of the chosen catalogue in the grid and stored, and that catalogue the current one.
TEST_F(PosiArticleWalk, RepricingTakesThePricesOfTheChosenCatalogueIntoTheGrid) {
    catalogue("Neu", "Neue Preise", 0);
    article("Neu", "1031", "Wand", {{"m2", 15}});
    openOfferLookingUp();
    const int row = kFirstEmpty;
    typeArticle(row, "1031");
    ASSERT_EQ(g->cell(cPreis, row), "13.20");
    const auto [before, after] = reprice("Neu");
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "Neue Preise");
    EXPECT_EQ(g->cell(cPreis, row), "15.00");
    EXPECT_EQ(g->cell(cKatalog, row), "Neu");
    EXPECT_EQ(storedOf("PREIS", row), "15");
    EXPECT_EQ(pg->tab.pLPKatalog->text(), "Neue Preise");
    EXPECT_EQ(JoxAppData().ReadString("Artikel", "AktKatInt", ""), "Neu");
    // The demo's own rows come from no catalogue: their prices stay.
    EXPECT_EQ(g->cell(cPreis, 2), "28.50");
}

// In a time-and-material document the repricing works on the rows of every report, stored; an
// article the chosen catalogue lacks is listed once, with its report, in the notice window.
TEST_F(PosiArticleWalk, RepricingATimeAndMaterialDocumentWorksOnEveryReportAndListsTheMissingArticles) {
    catalogue("Neu", "Neue Preise", 0);
    article("Neu", "1031", "Wand", {{"m2", 15}});
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    newRegieDocument("RG-PREIS", "Regie Preise");
    newReportOnTab("1.3.2024");
    showPositions();
    typeArticle(1, "1031");
    typeIn("2");
    press(Qt::Key_Return);
    ASSERT_EQ(g->cell(cTotal, 1), "26.40");
    // F8: the surcharge row below the article, its 20 % typed (which the surcharge rows count as 18).
    clickCell(g, cPosNr, 1);
    press(Qt::Key_F8);
    ASSERT_EQ(at(), std::make_pair(int(cRabatt), 2));
    typeIn("20");
    press(Qt::Key_Return);
    newReportOnTab("2.3.2024");
    showPositions();
    typeArticle(1, "1060");  // not in the new catalogue
    typeIn("3");
    press(Qt::Key_Return);
    typeArticle(2, "1031");
    typeIn("4");
    press(Qt::Key_Return);
    const auto reports = rapport::ReadHeaders({::Dokument().aKBezOrdner, ::Dokument().aAliasDoku});
    ASSERT_EQ(reports.size(), 2u);
    reprice("Neu");
    // A column of the report's row of that article (the article row, not its surcharge row,
    // unless `surcharge`).
    auto stored = [](std::int64_t report, const std::string& nr, const std::string& column, bool surcharge = false) {
        return walkdata::stored("SELECT " + column + " FROM JoxPosi WHERE RAPNR = " + std::to_string(report) +
                                " AND POSNR = '" + nr + "' AND SPTXT " + (surcharge ? "= '% ZUS'" : "<> '% ZUS'"));
    };
    EXPECT_EQ(stored(reports[0].pkey, "1031", "PREIS"), "15");
    EXPECT_EQ(stored(reports[0].pkey, "1031", "TOTAL"), "30");
    EXPECT_EQ(stored(reports[0].pkey, "1031", "KATALOG"), "Neu");
    EXPECT_EQ(stored(reports[1].pkey, "1031", "TOTAL"), "60");
    // The surcharge row: its percentage of quantity times the new price.
    EXPECT_EQ(stored(reports[0].pkey, "1031", "PREIS", true), "15");
    EXPECT_EQ(stored(reports[0].pkey, "1031", "TOTAL", true), "5.4");
    const QString total2 = QString::fromStdString(stored(reports[0].pkey, "1031", "TOTAL2", true));
    EXPECT_NEAR(total2.toDouble(), 5.4, 1e-9);  // unrounded
    EXPECT_EQ(stored(reports[1].pkey, "1060", "PREIS"), "6.5");
    TpFrmNoFound* n = window().findChild<TpFrmNoFound*>();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TpFrmNoFound*>(top); f && f->isVisible()) n = f;
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->isVisible());
    const QStringList fehlt = n->pMemo->toPlainText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(fehlt.size(), 1);
    EXPECT_NE(fehlt[0].indexOf("1060"), -1) << fehlt[0].toStdString();
    EXPECT_NE(fehlt[0].indexOf("\t" + QString::number(reports[1].pkey)), -1) << fehlt[0].toStdString();
    n->close();
}

// The numbering window previews the formats and numbers the rows from the current one; its
// choices are kept.
TEST_F(PosiArticleWalk, TheNumberingDialogPreviewsAndNumbersTheRowsFromTheCurrentOne) {
    openOffer();
    whenModal([&](QWidget* m) {
        auto* n = qobject_cast<TpFrmNummerierung*>(m);
        ASSERT_NE(n, nullptr) << m->metaObject()->className();
        // The first run writes the designed formats.
        EXPECT_EQ(n->pSEHaupt->value(), 3);
        EXPECT_TRUE(n->pCBoxHaupt->isChecked());
        typeOver(n->pEStart, "1");
        EXPECT_TRUE(n->pMemoNr->toPlainText().startsWith("001\n002\n003"));
        click(n->pLMDCheckGroupTitel[0]);
        EXPECT_EQ(n->pMemoNr->toPlainText().toStdString(),
                  "001\n002\n003\n004\n005\n005.001\n005.002\n005.003\n005.003.01\n005.003.02");
        // Items 0 and 2 exclude each other, with a notice.
        const std::size_t before = messages().size();
        answerMessage();
        click(n->pLMDCheckGroupTitel[2]);
        settleInput();
        EXPECT_FALSE(n->pLMDCheckGroupTitel[0]->isChecked());
        EXPECT_TRUE(n->pLMDCheckGroupTitel[2]->isChecked());
        EXPECT_EQ(shownSince(before, IniTexte::Text("T_1069")), 1);
        click(n->pLMDCheckGroupTitel[2]);
        // Enter in the start field does not run the numbering.
        key(n->pEStart, Qt::Key_Return);
        EXPECT_EQ(g->cell(cPosNr, 2), "1.1");
        const std::size_t done = messages().size();
        answerMessage();
        click(n->pBBok);
        settleInput();
        EXPECT_EQ(shownSince(done, IniTexte::Text("T_3045")), 1);
        EXPECT_TRUE(n->isVisible());  // stays open for another run
        click(n->pBBzurueck);
    });
    click(pg->tab.pBBNummer);
    settle();
    expectModalsAnswered();
    // The title's own level switched off: the title and its positions numbered in one run.
    EXPECT_EQ(g->cell(cPosNr, 1), "001");
    EXPECT_EQ(g->cell(cPosNr, 2), "002");
    EXPECT_EQ(g->cell(cPosNr, 5), "005");
    EXPECT_EQ(g->cell(cPosNr, 6), "");  // the total keeps no number
    EXPECT_EQ(storedOf("POSNR", 5), "005");
    EXPECT_FALSE(JoxAppData().ReadBool("Nummerierung", "TitelMeccano0", true));
    EXPECT_EQ(JoxAppData().ReadInteger("Nummerierung", "HauptNr", 0), 3);
}

// Each of the tab's dialogs has a help button that opens its page, and Shift+F12 names its unit in
// the caption. The opener stands in for the desktop's browser.
TEST_F(PosiArticleWalk, TheDialogsHaveAHelpButtonAndShiftF12NamesTheirUnit) {
    openOffer();
    std::vector<std::string> geoeffnet;
    SetShellOpenHook([&](const std::string& ziel) {
        geoeffnet.push_back(ziel);
        return true;
    });
    std::vector<std::string> captions;
    auto helpAndName = [&](QWidget* d) {
        auto* hilfe = d->findChild<QToolButton*>("pBBHilfe");
        EXPECT_NE(hilfe, nullptr) << d->objectName().toStdString();
        if (hilfe) click(hilfe);
        const QString vorher = d->windowTitle();
        key(d, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_NE(d->windowTitle(), vorher) << d->objectName().toStdString();
        captions.push_back(d->windowTitle().toStdString());
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    };
    clickCell(g, cPosNr, 3);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
             tab()->pBNachrechnen, pg->tab.pLMDPreiseAnpassen, pg->tab.pBBNummer, pg->tab.pLmdSBSummeH,
             pg->tab.pLMDSBTitelU}) {
        SCOPED_TRACE(b->objectName().toStdString());
        whenModal(helpAndName);
        click(b);
        settle();
        expectModalsAnswered();
    }
    SetShellOpenHook(nullptr);
    EXPECT_EQ(geoeffnet.size(), 5u);
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0], "NachrechFaktor");
}

// A catalogue whose articles cannot be read is told as such: the number typed is no unknown article.
TEST_F(PosiArticleWalk, ACatalogueThatCannotBeReadIsToldWithTheNumber) {
    article("Maler", "2000", "Sockel", {{"m", 3}});
    openOfferLookingUp();
    ASSERT_TRUE(change(dataFolder() / "Kataloge" / "ART_Maler.3db", "ALTER TABLE ART_JoxRudud RENAME TO Weg"));
    const std::size_t before = messages().size();
    answerMessage();
    typeArticle(kFirstEmpty, "2000");
    settle();
    expectModalsAnswered();
    EXPECT_EQ(shownSince(before, "Posi_B: Select lief falsch bei:\n2000"), 1);
    EXPECT_EQ(text(kFirstEmpty), "");
    ASSERT_TRUE(change(dataFolder() / "Kataloge" / "ART_Maler.3db", "ALTER TABLE Weg RENAME TO ART_JoxRudud"));
}

// A catalogue chosen while the article search is open: the search is opened again, on it.
TEST_F(PosiArticleWalk, ChoosingACatalogueOpensTheOpenSearchAgainOnIt) {
    catalogue("Sopro", "Sopro Farben", 0);
    openOffer();
    clickCell(g, cPosNr, kFirstEmpty);
    press(Qt::Key_F4);
    const QPointer<QDialog> first = pg->Suchfenster();
    ASSERT_FALSE(first.isNull());
    pickCatalogue("Sopro");
    click(pg->tab.pLPKatalog);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(pg->e.w.katalog, "Sopro");
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    ASSERT_NE(pg->Suchfenster(), nullptr);
    EXPECT_NE(pg->Suchfenster(), first.data());
    EXPECT_TRUE(pg->Suchfenster()->isVisible());
    EXPECT_EQ(pg->SuchTag(), 1);
    // Closed by its button as ever.
    press(Qt::Key_F4);
    settle();
    EXPECT_EQ(pg->SuchTag(), 0);
}

}  // namespace
}  // namespace acceptance
