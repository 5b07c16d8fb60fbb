// The article search: finding and filtering as the user types, picking for the article window,
// deleting marked articles; the tool offer's choice. Taking articles into an open document's
// positions is walked in the program's own window (tests/wiring/ArtikelWalkTest.cpp).
#include "foundation/IniTexte.h"
#include "ArtikelTenant.h"

#include "documents/OpenDocument.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/ArtikelSuche.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmWerkzeugAngebot.h"
#include "foundation/MainGlobals.h"
#include <QLabel>
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <memory>

namespace {

class ArtikelSuche : public ArtikelTenant {
protected:
    void SetUp() override {
        ArtikelTenant::SetUp();
        // The search windows opened by oeffnen are given a mode but no catalogue, so the catalogue
        // is put into the shared document state before a window opens.
        Dokument().aKatalogNr = "100";
        Dokument().aAktKatName = "Elektro";
        artikel::Artikel titel = muster("0.100", "Kapitel Elektro");
        // A unit of "T*" makes the row a title. It is saved and listed like the seven articles, so
        // the counts in these tests start from eight.
        titel.spalten[0].meh = "T*";
        lege({muster("3.100", "Bohrhammer"), muster("5.100.1", "Bohrer 8 mm"), muster("5.100.2", "Bohrer 10 mm"),
              muster("5.200", "Meissel"), muster("A1", "Anker"), muster("B2", "Bolzen"), muster("C3", "Clip"), titel});
    }
    void TearDown() override {
        // This mode is shared state that outlives the window; resetting it here keeps a test that
        // stops halfway from changing the next one.
        artikel::Fenster().ArtAuswahlModus = false;
        ArtikelTenant::TearDown();
    }
    std::unique_ptr<TpFrmArtSuchenCloud> oeffnen(int modus = 1) {
        auto s = std::make_unique<TpFrmArtSuchenCloud>(nullptr, modus);
        s->show();
        s->activateWindow();
        // EXPECT is used because the ASSERT macros return without a value and so do not compile in
        // a function that returns the window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(s.get()));
        warten(*s);
        return s;
    }
    // The list may still be loading after the window is shown. The wait keeps the event loop
    // running until the flag drops, for two seconds at most; rows read earlier could be missing.
    static void warten(TpFrmArtSuchenCloud& s) { QTRY_VERIFY_WITH_TIMEOUT(!s.ArtSucheLaedt, 2000); }
    static void klick(widgets::StringGrid* g, int row, Qt::KeyboardModifiers mods = {}) {
        // Grid rows count from the title row, model rows from the first article: grid row 3 is
        // model row 2.
        const QRect r = g->visualRect(g->model()->index(row - 1, 1));  // the title row is the header
        QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, r.center());
    }
    // A filter hides rows and does not remove them, so rowCount stays the same and the hidden ones
    // have to be skipped here. The result keeps the order on screen.
    static std::vector<std::string> sichtbar(widgets::StringGrid* g) {
        std::vector<std::string> out;
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->isRowHidden(r)) out.push_back(g->cell(1, r));
        return out;
    }
};

TEST_F(ArtikelSuche, FindingAndPatternsIgnoreCase) {
    // The second argument is the beginning looked for. Case is ignored for umlauts too, and a
    // beginning longer than the text does not match.
    EXPECT_TRUE(artsuche::BeginntMit("Öltank", "öl"));
    EXPECT_FALSE(artsuche::BeginntMit("Öl", "Öltank"));
    EXPECT_TRUE(artsuche::PasstMuster("Bohrer 10 mm", "*10*"));
    EXPECT_FALSE(artsuche::PasstMuster("Bohrer 10 mm", "*12*"));
    EXPECT_TRUE(artsuche::PasstMuster("MÜLLER", "*ü*"));
    // column 1 first, then column 2, then column 3
    const std::vector<std::vector<std::string>> z{{"A1", "Bolzen", "X"}, {"B2", "Anker", "Y"}, {"C3", "Clip", "bz"}};
    // Column 1 is tried in all rows before column 2, so "b" finds "B2" in row 1 although "Bolzen"
    // stands in row 0. The result counts from 0, and -1 means no match.
    EXPECT_EQ(artsuche::Finden(z, "b"), 1);
    EXPECT_EQ(artsuche::Finden(z, "an"), 1);
    EXPECT_EQ(artsuche::Finden(z, "BZ"), 2);
    EXPECT_EQ(artsuche::Finden(z, "q"), -1);
    EXPECT_TRUE(artsuche::IstTitel("T***"));
    EXPECT_TRUE(artsuche::IstTitel("t*"));
    EXPECT_FALSE(artsuche::IstTitel("Stk"));
}

TEST_F(ArtikelSuche, ToolsOfTheFiveGroupAreOfferedForAThreeArticleInTimeAndMaterialOnly) {
    // The leading 3 is exchanged for a 5 and the articles below that number are offered: "3.100"
    // gives "5.100.1" and "5.100.2" but not "5.200". Each entry is the number and the search text,
    // joined by a semicolon.
    EXPECT_EQ(artsuche::Werkzeug_anbieten("100", "3.100", true),
              (std::vector<std::string>{"5.100.1;Bohrer 8 mm", "5.100.2;Bohrer 10 mm"}));
    EXPECT_TRUE(artsuche::Werkzeug_anbieten("100", "3.100", false).empty());
    EXPECT_TRUE(artsuche::Werkzeug_anbieten("100", "A1", true).empty());
}

TEST_F(ArtikelSuche, TheToolOfferTakesTheNumberLiterally) {
    // Next to each number with a special character stands one that a careless LIKE pattern would
    // also take: "5x1.1" fits "5_1.1" as long as "_" stands for any character. These rows are
    // added to those from SetUp.
    lege({muster("5_1.1", "Unterstrich"), muster("5x1.1", "Fremd x"), muster("5%1.1", "Prozent"), muster("5ab.1", "Fremd ab"),
          muster("5\\1.1", "Rueckstrich"), muster("5a\\1.1", "Fremd a")});
    const struct {
        const char* artNr;
        std::vector<std::string> offered;
    } cases[] = {{"3_1", {"5_1.1;Unterstrich"}}, {"3%1", {"5%1.1;Prozent"}}, {"3\\1", {"5\\1.1;Rueckstrich"}}};
    for (const auto& c : cases) EXPECT_EQ(artsuche::Werkzeug_anbieten("100", c.artNr, true), c.offered) << c.artNr;
}

TEST_F(ArtikelSuche, TypingFindsTheFirstMatchAndAStarFiltersTheSearchTexts) {
    auto s = oeffnen(1);
    widgets::StringGrid* g = s->pAdvSGArtSuchen;
    ASSERT_EQ(g->rowCount(), 9);
    // The title row is looked up by its number, so the test does not depend on where sorting puts
    // it.
    const int titel = [&] {
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cell(1, r) == "0.100") return r;
        return -1;
    }();
    EXPECT_EQ(g->cell(2, titel), "Kapitel Elektro");
    QTest::keyClicks(s->pESuchen, "b");
    EXPECT_EQ(g->cell(1, g->row()), "B2");
    QTest::keyClicks(s->pESuchen, "x");  // "bx" is in no column: nothing moves
    EXPECT_EQ(g->cell(1, g->row()), "B2");
    s->pESuchen->clear();
    // No article number begins with "bol", so the search goes on to the search texts and lands on
    // the row of "B2".
    QTest::keyClicks(s->pESuchen, "bol");  // not a number: found in the search texts
    EXPECT_EQ(g->cell(1, g->row()), "B2");

    // From here on column 1 holds the search texts instead of the numbers, which is why the checks
    // below read texts from the same column. The switch also empties the search box.
    QTest::mouseClick(s->pRBSuchTxt, Qt::LeftButton);
    EXPECT_EQ(g->cell(1, g->row()), "Bolzen");  // the article in view stays in view
    EXPECT_EQ(s->pESuchen->text(), "");
    QTest::keyClicks(s->pESuchen, "*bohr");
    // The pattern works without a closing star. "8 mm" is expected before "10 mm", although plain
    // text order would put the 1 first.
    EXPECT_EQ(sichtbar(g), (std::vector<std::string>{"Bohrer 8 mm", "Bohrer 10 mm", "Bohrhammer"}));
    s->pESuchen->clear();
    EXPECT_EQ(sichtbar(g).size(), 8u);
    QTest::keyClick(s->pESuchen, Qt::Key_Down);
    // The preview is filled some time after the row changes, so the cell is polled. "Text1" is the
    // first column text that muster gives an article.
    QTRY_COMPARE_WITH_TIMEOUT(s->pAdvSGPreise->cell(0, 0), std::string("Text1"), 1000);  // the preview follows
}

TEST_F(ArtikelSuche, ThePickerHandsTheChosenArticleToTheArticleWindow) {
    auto w = std::make_unique<TpFrmArtikel>(nullptr, false, "100");
    w->show();
    // Both rounds use the same article window, and cancelling comes first: after a choice the
    // field and ArtGeladen would already be set, and the check for an unchanged window would fail.
    for (bool waehlen : {false, true}) {
        SCOPED_TRACE(waehlen);
        // The answer is registered before the click, because the click opens a modal dialog and
        // returns only when that has been closed.
        modals.when([&](QWidget* d) {
            auto* s = qobject_cast<TpFrmArtSuchenCloud*>(d);
            ASSERT_NE(s, nullptr) << modal::shownText(d);
            warten(*s);
            QTest::keyClicks(s->pESuchen, "c");
            if (waehlen) QTest::keyClick(s->pESuchen, Qt::Key_Return);
            else QTest::mouseClick(s->pBBzurueck, Qt::LeftButton);
        });
        QTest::mouseClick(w->pSBArtNr1, Qt::LeftButton);
        modals.expectAnswered();
        EXPECT_FALSE(artikel::Fenster().ArtAuswahlModus);
        EXPECT_EQ(w->pEArtSuch->text(), waehlen ? "Clip" : "");
        EXPECT_EQ(w->ArtGeladen, waehlen);
    }
}

TEST_F(ArtikelSuche, TheSearchTextDialogRefusesAnEmptyTextAndAnswers999OnOk) {
    TpFrmArtUebernehmen d(nullptr, "Elektro");
    d.show();
    EXPECT_EQ(d.pBBok->text().toStdString(), IniTexte::Text("T_FIN06"));  // takes over, copies nothing
    // With a number filled in, the empty search text is the one thing left to refuse.
    d.pLMDSLArtNr->setText("X1");
    d.pESuchtext->setText("");
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    // Finding the text at position 0 means the message begins with it; the rest of the wording is
    // left open.
    EXPECT_EQ(shown[0].rfind("Bitte einen Suchtext", 0), 0u);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClicks(d.pESuchtext, "Neuer Artikel");
    QTest::mouseClick(d.pBBok, Qt::LeftButton);
    EXPECT_EQ(ArtUebernahmeStatus, 999);
    EXPECT_FALSE(d.isVisible());
    // The status is a global variable, so it is put back for the tests that follow.
    ArtUebernahmeStatus = 0;
}

TEST_F(ArtikelSuche, DeletingMarkedRowsAsksAndRemovesEachArticle) {
    auto s = oeffnen(1);
    widgets::StringGrid* g = s->pAdvSGArtSuchen;
    std::map<std::string, int> zeile;
    // The row numbers hold only until the list is reloaded, which happens after the confirmed
    // deletion.
    for (int r = 1; r < g->rowCount(); ++r) zeile[g->cell(1, r)] = r;
    klick(g, zeile["A1"]);
    klick(g, zeile["B2"], Qt::ControlModifier);
    // The first round answers No and must leave all eight rows in the file; the second marks the
    // same rows again and answers Yes.
    answers = {JoxMessage::kNo};
    s->pMMldelete->trigger();
    EXPECT_EQ(zeilen(), 8);
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // two single clicks, not a double click
    klick(g, zeile["A1"]);
    klick(g, zeile["B2"], Qt::ControlModifier);
    answers = {JoxMessage::kYes};
    s->pMMldelete->trigger();
    EXPECT_EQ(zeilen(), 6);
    EXPECT_EQ(zeilen("ARTNR1 IN ('A1', 'B2')"), 0);
    EXPECT_EQ(g->rowCount(), 7);  // reloaded
}

TEST_F(ArtikelSuche, Screenshot) {
    auto s = oeffnen(1);
    QTest::keyClicks(s->pESuchen, "5.1");
    // Waits for the preview, so that the picture does not show it empty.
    QTRY_VERIFY_WITH_TIMEOUT(!s->pAdvSGPreise->cell(0, 0).empty(), 1000);
    EXPECT_TRUE(s->grab().save(testenv::shot("articles", "artikelsuche.png")));
}

}  // namespace
