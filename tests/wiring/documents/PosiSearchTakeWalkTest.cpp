// Taking an article from the search window beside the positions grid as the user does: what is
// typed into the number cell, Enter or Shift+Enter, the article's first or second number; and the
// catalogue a document works with when that catalogue has no name.
#include "PosiTabWalk.h"

#include "datastore/TpSQLitefrm.h"
#include "masterdata/Artikel.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/widgets/StringGrid.h"

#include <QTest>

namespace acceptance {
namespace {

using namespace posi;

class PosiSearchTakeWalk : public PosiTabWalk {
protected:
    // F4 in the number cell of the row: the search window open beside the grid, its list loaded.
    TpFrmArtSuchenCloud* openSearch(int row) {
        clickCell(g, cPosNr, row);
        press(Qt::Key_F4);
        auto* f = qobject_cast<TpFrmArtSuchenCloud*>(pg->Suchfenster());
        if (!f) {
            ADD_FAILURE() << "no search window";
            return nullptr;
        }
        waitUntil([f] { return !f->ArtSucheLaedt && !f->pTimer1->isActive(); });
        EXPECT_FALSE(f->ArtSucheLaedt);
        return f;
    }
    // Characters go where the user's go: into the cell's editor once it is open.
    QWidget* target() const { return g->isEditing() && g->editorWidget() ? g->editorWidget() : static_cast<QWidget*>(g); }
    void typeHere(const std::string& text) {
        for (char c : text) QTest::keyClick(target(), c);
    }
    // An article of the demo catalogue with a second number, as the article window stores it.
    static void articleWithSecondNumber(const std::string& nr, const std::string& nr2, const std::string& text) {
        artikel::Artikel a;
        a.artnr1 = nr;
        a.artnr2 = nr2;
        a.suchtxt = text;
        a.arttxt = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 " + text + "\\par}";
        a.waehrung = "SFr";
        for (artikel::Preisspalte& s : a.spalten) s.mwst = -1;
        a.spalten[0] = {"Sp1", "m", 0, 7.5, 7.5};
        artikel::ArtikelKatalog kat("Maler");
        ASSERT_TRUE(kat.Speichere(a, {})) << kat.Fehler();
    }
};

// Enter takes the selected article only when the typed number begins its number; Shift+Enter takes
// it whatever was typed. Moved past what was typed (End), the selection is another article.
TEST_F(PosiSearchTakeWalk, ShiftEnterTakesTheSelectedArticleWhateverWasTyped) {
    openOffer();
    const int row = kFirstEmpty;
    TpFrmArtSuchenCloud* f = openSearch(row);
    ASSERT_NE(f, nullptr);
    typeHere("103");
    ASSERT_EQ(artikel::Fenster().aArtWahlNr, "1030");
    press(Qt::Key_End);
    const std::string last = artikel::Fenster().aArtWahlNr;
    ASSERT_FALSE(last.empty());
    ASSERT_NE(last.rfind("103", 0), 0u) << last;

    // Enter: "103" does not begin the selected number, nothing is taken, the cursor goes to the text.
    press(Qt::Key_Return);
    EXPECT_EQ(g->cell(cPosNr, row), "103");
    EXPECT_EQ(text(row), "");
    EXPECT_EQ(g->col(), int(cText));

    // Back in the number cell, the selection moved again, Shift+Enter takes it.
    clickCell(g, cPosNr, row);
    EXPECT_EQ(pg->SuchTag(), 1);
    press(Qt::Key_End);
    ASSERT_EQ(artikel::Fenster().aArtWahlNr, last);
    press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(g->cell(cPosNr, row), last);
    EXPECT_NE(text(row), "");
    EXPECT_EQ(g->col(), int(cMenge));
    EXPECT_EQ(storedOf("POSNR", row), last);
}

// The typed text begins the selected article's second number: Enter takes the article, in the demo
// offer and in a new document opened after it.
TEST_F(PosiSearchTakeWalk, EnterTakesTheArticleWhoseSecondNumberBeginsWithWhatWasTyped) {
    articleWithSecondNumber("2000", "4711-K", "Sockel streichen");
    for (const std::string dokument : {"OF-001", "OF-ZWEI"}) {
        SCOPED_TRACE(dokument);
        if (dokument == "OF-001") openOffer();
        else newPositions(dokument);
        const int row = dokument == "OF-001" ? kFirstEmpty : 1;
        TpFrmArtSuchenCloud* f = openSearch(row);
        ASSERT_NE(f, nullptr);
        typeHere("471");
        ASSERT_EQ(artikel::Fenster().aArtWahlNr, "2000");
        press(Qt::Key_Return);
        EXPECT_EQ(g->cell(cPosNr, row), "2000");
        EXPECT_EQ(text(row), "Sockel streichen");
        EXPECT_EQ(g->col(), int(cMenge));
        EXPECT_EQ(storedOf("POSNR", row), "2000");
        press(Qt::Key_Escape);
        clickCell(g, cPosNr, row + 1);
        press(Qt::Key_F4);
        EXPECT_EQ(pg->SuchTag(), 0);
    }
}

// A catalogue whose name is empty is a catalogue all the same: a new document on it shows "- - -"
// and takes its articles, and so does the demo offer, which falls back on the main catalogue.
TEST_F(PosiSearchTakeWalk, ACatalogueWithoutANameIsTheCatalogueOfItsDocument) {
    catalogue("Leer", "Ohne Namen", 0);
    article("Leer", "2000", "Sockel", {{"m", 3}});
    // Left without a name, as an archive of an older program restores it.
    TpSQLitefrm::JoxSqlConnect_DB(15, "", "");
    ASSERT_TRUE(TpSQLitefrm::connection().exec("UPDATE JoxTable SET KT_KATNAME = '' WHERE KT_KATNR = 'Leer'"));
    TpSQLitefrm::CloseDataBase();
    JoxAppData().WriteString("Hauptkatalog", "Nr", true, "Leer");
    begin();
    setCheck(8, "ArtikelSuche", "NoEnter", false);
    const struct {
        std::string dokument, label, artikel, text;
        int row;
    } faelle[] = {
        {"OF-LEER", "- - -", "2000", "Sockel", 1},
        {"OF-001", "- - -", "2000", "Sockel", kFirstEmpty},  // no catalogue of its own: the main one
        {"OF-LEER", "- - -", "2000", "Sockel", 2},
    };
    bool angelegt = false;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.dokument + " " + std::to_string(fall.row));
        if (fall.dokument == "OF-LEER" && !angelegt) {
            newPositions(fall.dokument);
            angelegt = true;
        } else {
            openPositions(fall.dokument);
        }
        EXPECT_EQ(tab()->pLPKatalog->text().toStdString(), fall.label);
        typeArticle(fall.row, fall.artikel);
        EXPECT_EQ(text(fall.row), fall.text);
        EXPECT_EQ(storedOf("POSNR", fall.row), fall.artikel);
    }
}

}  // namespace
}  // namespace acceptance
