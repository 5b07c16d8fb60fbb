// The print dialog's special menu opens the EAN labels of the open document's articles: each
// article of a catalogue once with its quantities added, its code (the article number when that is
// the code), its label text and its size.
#include "PrintDialogWalk.h"
#include "WalkData.h"

#include "datastore/Base64.h"
#include "masterdata/Artikel.h"
#include "masterdata/KatalogIndex.h"
#include "platform/db/Connection.h"
#include "platform/ini/Cp1252.h"
#include "printing/TpFrmEtikettEan.h"

#include <QMenu>
#include <QTest>

#include <set>

namespace acceptance {
namespace {

class PrintLabelsWalk : public PrintDialogWalk {
protected:
    // The special menu as the user opens it, then a click on one of its entries.
    void menuEntry(TpFrmPrnDoku1folge& d, QAction* action) {
        QTimer::singleShot(0, [&d, action] {
            QMenu* m = d.pPopupMenu;
            if (!m->isVisible()) return;
            QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action).center());
        });
        QTest::mouseClick(d.pBBsonder, Qt::LeftButton);
    }
    static bool change(const std::filesystem::path& database, const std::string& sql) {
        db::Connection c;
        return c.open(database) && c.exec(sql);
    }
};

TEST_F(PrintLabelsWalk, TheLabelsEntryFillsTheLabelDialogWithTheDocumentsArticles) {
    start();
    openFromBrowser("OF-001");
    const std::filesystem::path offer = walkdata::workingDatabase();
    const std::string current = ::Dokument().aKatalogNr;
    ASSERT_FALSE(current.empty());
    // A second catalogue as the catalogue manager makes it, and the articles as the article window
    // stores them.
    ASSERT_TRUE(katalog::Neu("Heiz", "Heizung", 0).ok());
    const struct { std::string kat; const char* nr; const char* such; const char* ean; int gross; const char* etikett; } articles[] = {
        {current, "R15", "Kupferrohr 15", "4260180590449", 0, "{\\rtf1 Rohr 15\\par}"},
        {current, "7612345678900", "Pressbogen", "", 0, ""},    // the number is the code
        {"Heiz", "HK1", "Heizkoerper", "7612345678917", 1, ""},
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
        wie.eanTextSpeichern = true;
        ASSERT_TRUE(k.Speichere(r, wie)) << k.Fehler();
    }
    // The offer's positions replaced while it is closed, as another user's program could.
    openFromBrowser("RE-001");
    const struct { const char* nr; std::string kat; const char* meh; const char* menge; } positions[] = {
        {"R15", current, "m", "12"},
        {"HK1", "Heiz", "Stk", "1"},
        {"7612345678900", "", "Stk", "4"},   // no catalogue of its own: the document's
        {"R15", current, "m", "3.5"},        // the same article again: its quantity adds up
        {"FREI", current, "", "1"},          // not in the catalogue
        {"HK1", "Fehlt", "Stk", "1"},        // a catalogue that is not there
    };
    ASSERT_TRUE(change(offer, "DELETE FROM JoxPosi"));
    int pkey = 1;
    for (const auto& p : positions) {
        const std::string text = Base64Encode(cp1252::fromUtf8(std::string("Artikel ") + p.nr));
        ASSERT_TRUE(change(offer, "INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, POSTXT, PICHOEHE, MEH, KETYP, MENGE, "
                                                "TOTAL, KATALOG) VALUES (" + std::to_string(pkey++) + ", 0, '" + p.nr + "', '" +
                                                text + "', 1, '" + p.meh + "', 'L', " + p.menge + ", 0, '" + p.kat + "')"));
    }
    openFromBrowser("OF-001");

    std::vector<std::vector<std::string>> grid;
    std::set<int> selected;
    printDialog([&](TpFrmPrnDoku1folge& d) {
        whenModal([&](QWidget* dialog) {
            auto* labels = qobject_cast<TpFrmEANprintDoku*>(dialog);
            ASSERT_NE(labels, nullptr) << dialog->metaObject()->className();
            for (int r = 1; r <= 4; ++r) grid.push_back(labels->pAdvSGEtiketten->rowTexts(r));
            for (int r : labels->pAdvSGEtiketten->selectedRows())
                if (labels->RowHasArticle(r)) selected.insert(r);
            click(labels->pBBzurueck);
        });
        menuEntry(d, d.pBBEtiketten);
        settleInput();
    });
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[0], (std::vector<std::string>{"", "R15", "Kupferrohr 15", "m", "15.5", "1", "4260180590449",
                                                 "{\\rtf1 Rohr 15\\par}", ""}));
    EXPECT_EQ(grid[1], (std::vector<std::string>{"", "HK1", "Heizkoerper", "Stk", "1", "1", "7612345678917", "", "X"}));
    EXPECT_EQ(grid[2], (std::vector<std::string>{"", "7612345678900", "Pressbogen", "Stk", "4", "1", "7612345678900", "", ""}));
    EXPECT_EQ(grid[3][1], "");
    EXPECT_EQ(selected, (std::set<int>{1, 3}));   // the small labels
}

}  // namespace
}  // namespace acceptance
