// The print dialog's command that opens the EAN labels of the document's articles, as the user
// reaches it.
#include "PrintFixture.h"

#include "foundation/MainGlobals.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmEtikettEan.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Works through real mouse clicks on the dialog's own button and menu, so the wiring from the menu
// entry to the label dialog is tested along with the dialog's contents.
class DialogCommands : public PrintFixture {
protected:
    // The special menu as the user opens it, then a click on one of its entries.
    void menuEntry(TpFrmPrnDoku1folge& d, QAction* action) {
        // Queued before the button is clicked, so that it runs in the next event loop to turn,
        // even if the click does not return until the menu has closed.
        QTimer::singleShot(0, [&] {
            QMenu* m = d.pPopupMenu;
            // Without an open menu nothing is clicked. The test then notices, because no dialog
            // writes its name into `opened`.
            if (!m->isVisible()) return;
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action).center());
        });
        QTest::mouseClick(d.pBBsonder, Qt::LeftButton);
    }
};

TEST_F(DialogCommands, TheLabelsEntryFillsTheLabelDialogWithTheDocumentsArticles) {
    {
        // The block closes this connection before the catalogues are opened below to save the
        // articles.
        db::Connection c;
        ASSERT_TRUE(c.open(t.data / "Kataloge" / "Katalog.3db", db::OpenMode::CreateIfMissing));
        ASSERT_TRUE(c.exec("CREATE TABLE JoxTable (KT_KATNR TEXT, KT_KATNAME TEXT, KT_KATTYP INTEGER, KT_KATARCHIV "
                           "INTEGER, PRIMARY KEY (KT_KATNR))"));
        ASSERT_TRUE(c.exec("INSERT INTO JoxTable VALUES ('100', 'Sanitaer', 0, 0), ('200', 'Heizung', 0, 0)"));
    }
    const struct { const char* kat; const char* nr; const char* such; const char* ean; int gross; const char* etikett; } articles[] = {
        {"100", "R15", "Kupferrohr 15", "4260180590449", 0, "{\\rtf1 Rohr 15\\par}"},
        {"100", "7612345678900", "Pressbogen", "", 0, ""},    // the number is the code
        {"200", "HK1", "Heizkoerper", "7612345678917", 1, ""},
    };
    for (const auto& a : articles) {
        artikel::ArtikelKatalog k(a.kat);
        artikel::Artikel r;
        r.artnr1 = a.nr;
        r.suchtxt = a.such;
        r.ean = a.ean;
        r.eanGrkl = a.gross;
        r.eanTxt = a.etikett;
        artikel::Speichern wie;
        // Asks for the label text to be saved with the article; the row expected for R15 shows it
        // again in column 7.
        wie.eanTextSpeichern = true;
        ASSERT_TRUE(k.Speichere(r, wie)) << k.Fehler();
    }
    Dokument().aKatalogNr = "100";
    widgets::StringGrid* g = host->positions->pAdvSGPosiB;
    g->setColCount(21);
    g->setRowCount(8);
    const struct { const char* nr; const char* kat; const char* meh; const char* menge; } positions[] = {
        {"T**", "", "", ""},              // a title: no article
        {"R15", "100", "m", "12"},
        {"HK1", "200", "Stk", "1"},
        {"7612345678900", "", "Stk", "4"},   // no catalogue of its own: the current one
        {"R15", "100", "m", "3.5"},        // the same article again: its quantity adds up
        {"FREI", "100", "", "1"},          // not in the catalogue
        {"HK1", "999", "Stk", "1"},        // a catalogue that is not there
    };
    // Row 0 is left alone, so the seven positions fill rows 1 to 7 of the eight.
    for (int i = 0; i < 7; ++i) {
        g->setCell(1, i + 1, positions[i].nr);
        g->setCell(12, i + 1, positions[i].kat);
        g->setCell(7, i + 1, positions[i].meh);
        g->setCell(8, i + 1, positions[i].menge);
    }
    auto d = open();
    std::vector<std::vector<std::string>> grid;
    std::set<int> selected;
    std::string opened;
    // Registered before the menu is used, so the answer is waiting when the dialog appears. The
    // values to check are copied into locals, because the last click here leaves the dialog.
    modals.when([&](QWidget* dialog) {
        opened = dialog->objectName().toStdString();
        auto* labels = qobject_cast<TpFrmEANprintDoku*>(dialog);
        // A failed ASSERT leaves just this lambda. `grid` then stays empty, and the check of its
        // size stops the test before a row is indexed.
        ASSERT_NE(labels, nullptr) << modal::shownText(dialog);
        for (int r = 1; r <= 4; ++r) grid.push_back(labels->pAdvSGEtiketten->rowTexts(r));
        // The selection may hold rows without an article, so these are filtered out before
        // comparing.
        for (int r : labels->pAdvSGEtiketten->selectedRows())
            if (labels->RowHasArticle(r)) selected.insert(r);
        labels->grab().save("/tmp/shots-printdlg/etiketten.png");
        QTest::mouseClick(labels->pBBzurueck, Qt::LeftButton);
    });
    menuEntry(*d, d->pBBEtiketten);
    modals.expectAnswered();
    EXPECT_EQ(opened, "pFrmEANprintDoku");
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(grid.size(), 4u);
    // The two R15 positions become one label row with 12 + 3.5 = 15.5 as quantity, in the place of
    // the first.
    EXPECT_EQ(grid[0], (std::vector<std::string>{"", "R15", "Kupferrohr 15", "m", "15.5", "1", "4260180590449",
                                                 "{\\rtf1 Rohr 15\\par}", ""}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"", "HK1", "Heizkoerper", "Stk", "1", "1", "7612345678917", "", "X"}));
    // With an empty EAN the 13-digit article number fills the code column. The article is found in
    // catalogue 100, the one set as current above.
    EXPECT_EQ(grid[2], (std::vector<std::string>{"", "7612345678900", "Pressbogen", "Stk", "4", "1", "7612345678900", "", ""}));
    // The title, the unknown article and the position with catalogue 999 leave no row behind, so
    // the fourth row is empty.
    EXPECT_EQ(grid[3][1], "");
    EXPECT_EQ(selected, (std::set<int>{1, 3}));   // the small labels
    Dokument().aKatalogNr.clear();
}

}  // namespace
