// The article window as its user works it: typing a number and Enter, editing prices, saving,
// closing and opening it again; moving and copying; bad prices and taken numbers; stepping with
// the page keys; cost types; the association marks; the menu's registered form.
#include "ArtikelTenant.h"

#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "platform/widgets/SpellDialog.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmArtikel.h"
#include "platform/os/Regional.h"
#include "platform/widgets/RichEdit.h"
#include "TestShots.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <tuple>

namespace {

// Each test starts with three articles in a catalogue and works the window with real keys and
// clicks. Results are then read back through a separate catalogue object, so they show what was
// stored and not what the window holds.
class ArtikelFenster : public ArtikelTenant {
protected:
    void SetUp() override {
        ArtikelTenant::SetUp();
        lege({muster("A1", "Anker"), muster("B2", "Bolzen"), muster("C3", "Clip")});
    }
    // The window is made active before it is returned, as the tests depend on focus. The wait is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value; the window
    // comes back even when the wait fails.
    std::unique_ptr<TpFrmArtikel> oeffnen(const std::string& kat = "100") {
        auto w = std::make_unique<TpFrmArtikel>(nullptr, false, kat);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
    // Backspace empties the field before typing. Without it an empty text would press no key at
    // all and leave the old content standing.
    void tippen(QLineEdit* e, const QString& text) {
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // Enter in the number field is what looks the article up.
    void suchen(TpFrmArtikel& w, const QString& nr) {
        tippen(w.pEArtNr1, nr);
        QTest::keyClick(w.pEArtNr1, Qt::Key_Return);
    }
    static QString preis(const char* zahl) {  // "1,234.50" with the regional signs
        QString s = zahl;
        const QString dec = QString::fromStdString(os::processFormat().decimalSign);
        const QString th = QString::fromStdString(os::processFormat().thousandsSeparator);
        // The placeholder keeps the two signs apart when they trade places. With a comma for
        // decimals and a point for thousands, "1,234.50" becomes "1.234,50"; replaced directly,
        // the new point would be turned into a comma as well.
        return s.replace(",", "\x01").replace(".", dec).replace("\x01", th);
    }
};

TEST_F(ArtikelFenster, AnEditedArticleIsFoundAgainWithItsUneditedColumnsIntact) {
    auto w = oeffnen();
    EXPECT_TRUE(w->pLKatalog->text().contains("Elektro"));
    // The space before the 3 keeps a total such as 13 from passing.
    EXPECT_TRUE(w->pLMDSLTotalArt->text().endsWith(" 3"));
    EXPECT_TRUE(w->pEVk[5]->isVisibleTo(w.get()));
    EXPECT_FALSE(w->pEVk[6]->isVisibleTo(w.get()));  // "Preise" 6
    suchen(*w, "B2");
    EXPECT_EQ(w->pEArtSuch->text(), "Bolzen");
    EXPECT_TRUE(w->pRB[2]->isChecked());
    // In the sample article the price of column n is ten times n plus 0.25, so 10.25, 50.25 and
    // 100.25 tell at once which column a value came from.
    EXPECT_EQ(w->pEVk[0]->text(), preis("10.25"));
    EXPECT_EQ(w->pEVk[8]->text(), preis("90.25"));  // hidden columns are filled all the same
    EXPECT_EQ(w->pCBMwst[1]->currentText(), "B");

    tippen(w->pEVk[2], "1234.5");
    QTest::keyClick(w->pEVk[2], Qt::Key_Tab);
    // Leaving the price field adds the thousands sign and the second decimal.
    EXPECT_EQ(w->pEVk[2]->text(), preis("1,234.50"));
    tippen(w->pESpatxt[1], "Montage");
    tippen(w->pEVk[1], "");  // an emptied price is saved as 0
    tippen(w->pEArtSuch, "Bolzen M8");
    answers = {JoxMessage::kNo};  // T_1612: keep the row (same number)
    QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
    // Two messages: the question answered above and the notice that the article was saved.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown.back().rfind("Der Artikel wurde gespeichert", 0), 0u) << shown.back();
    w->close();
    // The window is destroyed, so the next one has to take its values from the catalogue.
    w.reset();

    w = oeffnen();
    EXPECT_EQ(w->pEArtNr1->text(), "");  // mode 0 opens empty
    suchen(*w, "B2");
    EXPECT_EQ(w->pEArtSuch->text(), "Bolzen M8");
    EXPECT_EQ(w->pEVk[2]->text(), preis("1,234.50"));
    // The emptied price was stored as 0, and a price of 0 is shown as an empty field.
    EXPECT_EQ(w->pEVk[1]->text(), "");
    EXPECT_EQ(w->pESpatxt[1]->text(), "Montage");
    // Read past the window to check the fields that this test did not edit. Saving must carry them
    // over from the stored row, or each save would wipe out the tenth column, the second prices,
    // the EAN and the links.
    auto a = artikel::ArtikelKatalog("100").Lesen("B2");
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->spalten[2].vk, 1234.5);
    EXPECT_DOUBLE_EQ(a->spalten[4].vk, 50.25);
    EXPECT_DOUBLE_EQ(a->spalten[9].vk, 100.25);  // beyond the shown columns
    EXPECT_EQ(a->spalten[9].text, "Text10");
    EXPECT_DOUBLE_EQ(a->spalten[2].vkb, 15.0);
    EXPECT_EQ(a->ean, "7612345000011");
    EXPECT_EQ(a->ori[4], 5);
    EXPECT_EQ(a->kartent, "3200");
    EXPECT_EQ(a->prodLink, "https://prod.example/B2");
    EXPECT_EQ(a->waehrung, "Fr.");
    // The save replaced the row of B2; it did not add one.
    EXPECT_EQ(zeilen(), 3);
}

TEST_F(ArtikelFenster, ANewNumberMovesOnYesAndCopiesOnNo) {
    for (int antwort : {JoxMessage::kYes, JoxMessage::kNo}) {
        SCOPED_TRACE(antwort);
        auto w = oeffnen();
        const QString von = antwort == JoxMessage::kYes ? "A1" : "B2";
        suchen(*w, von);
        // The number is changed without Enter, so the article loaded before remains the source of
        // the move or copy.
        tippen(w->pEArtNr1, von + "-neu");
        answers = {antwort};
        QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
        EXPECT_EQ(zeilen("ARTNR1 = '" + (von + "-neu").toStdString() + "'"), 1);
        // On yes the old row is gone, on no it stays beside the new one.
        EXPECT_EQ(zeilen("ARTNR1 = '" + von.toStdString() + "'"), antwort == JoxMessage::kYes ? 0 : 1);
        auto moved = artikel::ArtikelKatalog("100").Lesen((von + "-neu").toStdString());
        ASSERT_TRUE(moved);
        EXPECT_EQ(moved->ean, "7612345000011");  // kept from the row it came from
    }
    // Three rows at the start, none more from the move of A1, one more from the copy of B2.
    EXPECT_EQ(zeilen(), 4);
}

TEST_F(ArtikelFenster, ABadPriceOrATakenNumberWritesNothing) {
    auto w = oeffnen();
    suchen(*w, "A1");
    tippen(w->pEVk[0], "12x");
    QTest::keyClick(w->pEVk[0], Qt::Key_Tab);
    EXPECT_EQ(w->pEVk[0]->text(), "12x");  // left for the user to correct
    QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("keine Zahl"), std::string::npos) << shown[0];
    // The stored price is still the sample's 10.25, so the save was refused as a whole.
    EXPECT_DOUBLE_EQ(artikel::ArtikelKatalog("100").Lesen("A1")->spalten[0].vk, 10.25);

    // A new article under the number of another one: replaced only on yes.
    shown.clear();
    // Starting a new article cuts the tie to A1. Without it the same entries would count as
    // renumbering A1.
    QTest::mouseClick(w->pBBArtneu, Qt::LeftButton);
    tippen(w->pEArtNr1, "C3");
    tippen(w->pEArtSuch, "Fremder Artikel");
    answers = {JoxMessage::kNo};
    QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("C3 gibt es schon", 0), 0u) << shown[0];
    // Answered with no, the article that owns the number keeps its search text.
    EXPECT_EQ(artikel::ArtikelKatalog("100").Lesen("C3")->suchtxt, "Clip");

    // Without a search text nothing is asked and nothing written.
    shown.clear();
    tippen(w->pEArtSuch, "");
    // The number C3 is still typed and still taken. The missing search text has to be noticed
    // first, before the question about replacing.
    QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Bitte einen Suchtext", 0), 0u) << shown[0];
    EXPECT_EQ(zeilen(), 3);
}

TEST_F(ArtikelFenster, PageKeysStepThroughTheNumbersAndAMissingNumberChangesNothing) {
    auto w = oeffnen();
    QTest::mouseClick(w->pEArtNr1, Qt::LeftButton);
    // From an empty number field, page down goes to the first article.
    QTest::keyClick(w->pEArtNr1, Qt::Key_PageDown);
    EXPECT_EQ(w->pEArtNr1->text(), "A1");
    QTest::keyClick(w->pEArtNr1, Qt::Key_PageDown);
    EXPECT_EQ(w->pEArtNr1->text(), "B2");
    QTest::keyClick(w->pEArtNr1, Qt::Key_PageUp);
    EXPECT_EQ(w->pEArtNr1->text(), "A1");
    suchen(*w, "ZZ");
    EXPECT_EQ(w->pEArtSuch->text(), "Anker");  // the shown article stays, ready to be saved as new
    // With this flag off, the fields still on show no longer count as a loaded article.
    EXPECT_FALSE(w->ArtGeladen);
    EXPECT_TRUE(w->pEArtNr2->hasFocus());  // Enter moved on
}

TEST_F(ArtikelFenster, ACostTypeFillsItsColumnTextsAndAsksBeforeReplacingTypedOnes) {
    // The settings are written before the window is opened. The entry numbers count from 1 and the
    // fields from 0: Mat-1 fills the first column text and MatMEH-1 the first unit, while Mat-0 is
    // the caption beside the button. Preise=3 hides the fourth price.
    settings("[Artikelmaske]\r\nPreise=3\r\nSpTxtAbfrage=1\r\n[Spaltentext]\r\nMatTyp=M\r\nMat-0=Material\r\n"
             "Mat-1=Lieferung\r\nMatMEH-1=Stk\r\nLoh-1=Arbeit\r\nLohMEH-1=h\r\n");
    auto w = oeffnen();
    EXPECT_EQ(w->pRB[2]->text(), "M");
    EXPECT_EQ(w->pLRB[2]->text(), "(Material)");
    EXPECT_FALSE(w->pEVk[3]->isVisibleTo(w.get()));
    QTest::mouseClick(w->pRB[2], Qt::LeftButton);  // no number typed: no question
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(w->pESpatxt[0]->text(), "Lieferung");
    EXPECT_EQ(w->pEMeh[0]->text(), "Stk");
    tippen(w->pEArtNr1, "N1");
    tippen(w->pESpatxt[0], "Eigener Text");
    // Yes comes first because it keeps the typed text, which the second round needs in order to be
    // asked about it again. The messages are not cleared between the rounds, so their count goes
    // from 1 to 2.
    for (int antwort : {JoxMessage::kYes, JoxMessage::kNo}) {
        answers = {antwort};
        // Qt takes a click on a radio button only on its circle and caption. The middle of a wide
        // button can lie beyond both.
        QTest::mouseClick(w->pRB[1], Qt::LeftButton, {}, QPoint(6, w->pRB[1]->height() / 2));  // on the circle
        EXPECT_EQ(shown.size(), antwort == JoxMessage::kYes ? 1u : 2u);
        EXPECT_EQ(w->pESpatxt[0]->text(), antwort == JoxMessage::kYes ? "Eigener Text" : "Arbeit");
        EXPECT_EQ(w->pEMeh[0]->text(), antwort == JoxMessage::kYes ? "Stk" : "h");
        // The cost type has no text for the second column, so that one is empty after either
        // answer.
        EXPECT_EQ(w->pESpatxt[1]->text(), "");
    }
}

TEST_F(ArtikelFenster, AssociationPricesTurnRedWhenTheyDifferFromTheSecondPrice) {
    artikel::Artikel v = muster("V1", "Verbandsartikel");
    v.verband = 1;
    // The association's article goes into a catalogue of its own and leaves the three articles of
    // the other one alone.
    lege({v}, "200");
    auto w = oeffnen("200");
    suchen(*w, "V1");
    EXPECT_EQ(w->pLKatalog->styleSheet(), "color: red;");
    // The second price of column 2 is 10 in the sample article: 12 differs from it and turns red,
    // 10 equals it and turns black again.
    tippen(w->pEVk[1], "12");
    QTest::keyClick(w->pEVk[1], Qt::Key_Tab);
    EXPECT_EQ(w->pEVk[1]->styleSheet(), "color: red;");
    tippen(w->pEVk[1], "10");
    QTest::keyClick(w->pEVk[1], Qt::Key_Tab);
    EXPECT_EQ(w->pEVk[1]->styleSheet(), "color: black;");
    // The article text of an association catalogue cannot be changed.
    shown.clear();
    // Mouse events of a scrolling text field arrive at its viewport, so the click has to go there
    // to be noticed.
    QTest::mouseClick(w->pLMDREArtikel->viewport(), Qt::LeftButton);
    EXPECT_TRUE(w->pLMDREArtikel->isReadOnly());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("gesperrt", 0), 0u);
}

// In an association catalogue the right mouse button in the label text offers "Ändern", which
// makes the label text editable; in the firm's own catalogue it offers nothing.
TEST_F(ArtikelFenster, TheChangeMenuOfAnAssociationCatalogueMakesTheLabelTextEditable) {
    artikel::Artikel v = muster("V1", "Verbandsartikel");
    v.verband = 1;
    lege({v}, "200");
    for (const auto& [kat, nr, offered] : {std::tuple{"100", "A1", false}, std::tuple{"200", "V1", true}}) {
        SCOPED_TRACE(kat);
        auto w = oeffnen(kat);
        suchen(*w, nr);
        // Makes the starting state the same for both catalogues, so that an editable text at the
        // end can come only from the menu's action.
        w->pLMDREean->setReadOnly(true);
        // The press alone is enough to bring up the menu, and it does not block: the next line can
        // already look at it.
        QTest::mousePress(w->pLMDREean->viewport(), Qt::RightButton);
        EXPECT_EQ(w->pPMenuAendern->isVisible(), offered);
        if (!offered) continue;
        QAction* aendern = w->pPMenuAendern->findChild<QAction*>("pAendern");
        ASSERT_NE(aendern, nullptr);
        EXPECT_EQ(aendern->text().toStdString(), IniTexte::Text("T_2354"));
        // The menu is closed first and its action then triggered directly, so no position inside
        // the menu has to be hit.
        w->pPMenuAendern->close();
        aendern->trigger();
        EXPECT_FALSE(w->pLMDREean->isReadOnly());
        EXPECT_EQ(w->pLMDREean->styleSheet(), "background: white;");
    }
}

TEST_F(ArtikelFenster, TheTitleButtonFormatsTheTextAndTheLabelTakesTheArticleText) {
    // EanCode=1 is there for the label button used further down, and the title font is set to bold
    // so that a title can be told from ordinary text.
    settings("[Artikelmaske]\r\nPreise=2\r\nEanCode=1\r\n[PosTitel Font]\r\nSchriftgrad Fett=1\r\n");
    auto w = oeffnen();
    tippen(w->pEArtNr1, "T1");
    tippen(w->pEArtSuch, "Kapitel 1");
    tippen(w->pEVk[0], "5");
    // The title button puts the search text into the article text in the title font, writes
    // "Untertitel" into the first unit and empties the price.
    QTest::mouseClick(w->pSpeedButton1, Qt::LeftButton);
    EXPECT_EQ(w->pLMDREArtikel->plainText(), "Kapitel 1");
    // selBold tells about the selection, so the whole text is selected before asking.
    w->pLMDREArtikel->selectAllText();
    EXPECT_TRUE(w->pLMDREArtikel->selBold());
    EXPECT_EQ(w->pEMeh[0]->text(), "Untertitel");
    EXPECT_EQ(w->pEVk[0]->text(), "");
    // The second press undoes the title: the bold type and the unit's "Untertitel" disappear.
    QTest::mouseClick(w->pSpeedButton1, Qt::LeftButton);
    w->pLMDREArtikel->selectAllText();
    EXPECT_FALSE(w->pLMDREArtikel->selBold());
    EXPECT_EQ(w->pEMeh[0]->text(), "");
    ASSERT_TRUE(w->pBBEAN->isVisibleTo(w.get()));
    QTest::mouseClick(w->pBBEAN, Qt::LeftButton);
    EXPECT_TRUE(w->pPEANText->isVisible());
    // Takes the article text over into the label text, without any typing there.
    QTest::mouseClick(w->pBBmove, Qt::LeftButton);
    EXPECT_EQ(w->pLMDREean->plainText(), "Kapitel 1");
    QTest::mouseClick(w->pBBArtspeichern, Qt::LeftButton);
    auto a = artikel::ArtikelKatalog("100").Lesen("T1");
    ASSERT_TRUE(a);
    EXPECT_NE(a->eanTxt.find("Kapitel 1"), std::string::npos);
    // The article text is stored as RTF with its formatting, not as plain text.
    EXPECT_EQ(a->arttxt.rfind("{\\rtf", 0), 0u);
}

// A title has no prices: the title button empties the column texts and units with them, unless
// the user chose to keep the typed texts when the kind changed; unit 1 then reads the subtitle.
TEST_F(ArtikelFenster, TheTitleButtonKeepsTheColumnTextsOnlyWhenTheUserChoseTo) {
    settings("[Artikelmaske]\r\nPreise=2\r\nSpTxtAbfrage=1\r\n");
    for (const auto& [antwort, behalten] : {std::pair{JoxMessage::kNo, false}, {JoxMessage::kYes, true}}) {
        SCOPED_TRACE(antwort);
        auto w = oeffnen();
        tippen(w->pEArtNr1, "T2");
        tippen(w->pEArtSuch, "Kapitel 2");
        tippen(w->pESpatxt[1], "Breite");
        tippen(w->pEMeh[1], "cm");
        answers = {antwort};   // another kind: keep the typed column texts?
        // Clicks whichever of the two kinds is not chosen yet, because only a change of kind
        // brings the question.
        QTest::mouseClick(w->pRB[w->pRB[1]->isChecked() ? 2 : 1], Qt::LeftButton);
        // The text and unit are typed again because the answer no may have replaced them. Both
        // rounds then press the title button with the same entries, and only the remembered answer
        // differs.
        tippen(w->pESpatxt[1], "Breite");
        tippen(w->pEMeh[1], "cm");
        tippen(w->pEVk[1], "5");
        QTest::mouseClick(w->pSpeedButton1, Qt::LeftButton);
        EXPECT_EQ(w->pEMeh[0]->text(), "Untertitel");
        EXPECT_EQ(w->pEVk[1]->text(), "");
        // The price goes in both rounds; the column text and unit go only after a no.
        EXPECT_EQ(w->pESpatxt[1]->text(), behalten ? "Breite" : "");
        EXPECT_EQ(w->pEMeh[1]->text(), behalten ? "cm" : "");
        w->close();
    }
}

TEST_F(ArtikelFenster, AfterASpellCheckNewOnlyClearsTheMark) {
    auto w = oeffnen();
    suchen(*w, "A1");
    int gelaufen = 0;
    w->pLMDREArtikel->setPlainTextUtf8("Ankerr");  // a wrong word, so that the check shows its window
    // The handler is set up before the click, since the spelling window is answered while that
    // click is still running.
    modals.when([&](QWidget* d) {
        ASSERT_NE(qobject_cast<widgets::SpellDialog*>(d), nullptr) << modal::shownText(d);
        ++gelaufen;
        d->close();
    });
    QTest::mouseClick(w->pToolButton26, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(gelaufen, 1);
    // The first press after a spelling check is used up by taking back its mark. Only the second
    // one empties the window.
    QTest::mouseClick(w->pBBArtneu, Qt::LeftButton);
    EXPECT_EQ(w->pEArtNr1->text(), "A1");  // not emptied
    QTest::mouseClick(w->pBBArtneu, Qt::LeftButton);
    EXPECT_EQ(w->pEArtNr1->text(), "");
}

TEST_F(ArtikelFenster, TheFontRunFormatsEveryArticleByItsUnitAndAsksNothingPerArticle) {
    settings("[Artikelmaske]\r\nPreise=2\r\n[Posi Font]\r\nSchriftart=Arial\r\nGrad=11\r\n"
             "[PosTitel Font]\r\nSchriftart=Arial\r\nGrad=14\r\nSchriftgrad Fett=1\r\n");
    artikel::Artikel titel = muster("0", "Kapitel");
    // "T*" in the first unit marks the article as a title. It must get the title font at 14 and
    // bold, the others the position font at 11.
    titel.spalten[0].meh = "T*";
    // RTF gives font sizes in half points, so fs20 is 10 points. The 14 found afterwards therefore
    // cannot be the old size.
    titel.arttxt = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Kapitel\\par}";
    lege({titel});
    auto w = oeffnen();
    answers = {JoxMessage::kYes};
    w->pSchriftgroesse->trigger();
    ASSERT_EQ(shown.size(), 2u);  // the question and the closing notice, nothing per article
    EXPECT_EQ(shown[1].rfind("Die Artikeltexte wurden", 0), 0u) << shown[1];
    EXPECT_FALSE(w->SchriftLauf);
    // Three articles from the setup and the title added here: the run rewrites rows and adds none.
    EXPECT_EQ(zeilen(), 4);
    // The stored texts are RTF, so they are loaded into an editor that can tell the font of its
    // selection.
    widgets::RichEdit probe;
    probe.loadRtf(artikel::ArtikelKatalog("100").Lesen("0")->arttxt);
    probe.selectAllText();
    EXPECT_TRUE(probe.selBold());
    EXPECT_DOUBLE_EQ(probe.selFontSize(), 14);
    probe.loadRtf(artikel::ArtikelKatalog("100").Lesen("B2")->arttxt);
    probe.selectAllText();
    EXPECT_FALSE(probe.selBold());
    EXPECT_DOUBLE_EQ(probe.selFontSize(), 11);
    EXPECT_EQ(artikel::ArtikelKatalog("100").Lesen("B2")->ean, "7612345000011");  // kept columns survive
}

TEST_F(ArtikelFenster, TabStopsAndTheTextWidthFollowThePositionsSettings) {
    settings("[Positionen]\r\nTabAktiv=1\r\nTab3=200\r\nBreiteTab=40\r\n");
    auto w = oeffnen();
    // The 40 from BreiteTab is not taken over as a width; the field has 325 instead.
    EXPECT_EQ(w->pLMDREArtikel->width(), 325);  // below 50
    w->pLMDREArtikel->selectAllText();
    // Tab3=200 appears as 200 times 20, which is 4000 twips. The tabs after it have no setting and
    // read 4000 too, so none lies before the third.
    EXPECT_EQ(w->pLMDREArtikel->paraTabs(), (std::vector<int>{120, 2880, 4000, 4000, 4000, 4000}));  // twips
}

TEST_F(ArtikelFenster, AHandedOverNumberNotInTheCatalogueOpensEmptyWithTheNumberAndAnUnknownCatalogueIsTold) {
    // The number is handed over in state shared by all article windows, not as an argument. It is
    // cleared before the second window is made so that it does not carry over.
    artikel::Fenster().aArtWahlNr = "ZZ";
    TpFrmArtikel w(nullptr, true, "100");
    w.show();
    EXPECT_EQ(w.pEArtNr1->text(), "ZZ");
    EXPECT_EQ(w.pEArtSuch->text(), "");
    EXPECT_FALSE(w.ArtGeladen);
    EXPECT_EQ(artikel::Fenster().aArtWahlNr, "ZZ");  // mode 1 keeps it
    artikel::Fenster().aArtWahlNr.clear();
    TpFrmArtikel u(nullptr, false, "999");
    u.show();
    EXPECT_EQ(u.pLKatalog->text(), "- - -");
    // Counted over both windows: the missing article number was passed over in silence, and the
    // unknown catalogue gave the one message.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Dieser Katalog ist", 0), 0u) << shown[0];
}

// The registered form is the catalogue manager's: it opens empty on the current catalogue, whatever
// article an earlier pick left; only the search's "Artikel mutieren" hands it one.
TEST_F(ArtikelFenster, TheRegisteredFormOpensEmptyOnTheCurrentCatalogue) {
    RegisterArticleForms();
    ASSERT_TRUE(HasDialog("TpFrmArtikel"));
    Dokument().aKatalogNr = "100";
    // Left over on purpose, as if an earlier pick had put it there.
    artikel::Fenster().aArtWahlNr = "C3";
    // The dashes are values that the form should not give, so the empty texts expected below prove
    // that the handler really read the fields.
    std::string gesehen = "-", nummer = "-", katalog;
    // Set up before the form is opened, because opening does not return until it is closed. The
    // fields are copied out here while the form still exists.
    modals.when([&](QWidget* d) {
        auto* w = qobject_cast<TpFrmArtikel*>(d);
        ASSERT_NE(w, nullptr) << modal::shownText(d);
        gesehen = w->pEArtSuch->text().toStdString();
        nummer = w->pEArtNr1->text().toStdString();
        katalog = w->pLKatalog->text().toStdString();
        w->close();
    });
    OpenPlacedDialog(nullptr, "TpFrmArtikel", "pFrmArtikel", false);
    modals.expectAnswered();
    EXPECT_EQ(gesehen, "");
    EXPECT_EQ(nummer, "");
    EXPECT_NE(katalog, "- - -");
    // Opening the form this way also clears the number left over.
    EXPECT_EQ(artikel::Fenster().aArtWahlNr, "");
    EXPECT_FALSE(artikel::Fenster().ArtAuswahlModus);
}

TEST_F(ArtikelFenster, Screenshot) {
    auto w = oeffnen();
    suchen(*w, "B2");
    // Set directly into the editor for the picture and not saved.
    w->pLMDREArtikel->setPlainTextUtf8("Bolzen verzinkt M8 x 40\nDIN 933, Packung zu 100 Stück");
    EXPECT_TRUE(w->grab().save(testenv::shot("articles", "artikel.png")));
    QTest::mouseClick(w->pBBEAN, Qt::LeftButton);
    QTest::mouseClick(w->pBBmove, Qt::LeftButton);
    EXPECT_TRUE(w->grab().save(testenv::shot("articles", "artikel-ean.png")));
}

}  // namespace
