// The article mask settings window: its grid for the number of price columns in use, storing
// what the user typed, the one-letter cells, the overview and the factory values.
#include "ArtikelTenant.h"

#include "foundation/JoxAppData.h"
#include "masterdata/ArtikelMaske.h"
#include "masterdata/TpFrmArteinstellung.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ArtikelMaske : public ArtikelTenant {
protected:
    // "<fehlt>" comes back for a missing key and also for one stored empty, so the tests ask
    // ValueExists when the difference matters.
    std::string lies(const std::string& key) { return JoxAppData().ReadString("Spaltentext", key, "<fehlt>"); }
    // Clicks the cell and types into its in-place editor, then leaves it with Enter.
    void tippen(widgets::StringGrid* g, int col, int row, const QString& text) {
        // The editor opens on the current cell, so the cell is set first. The editor is then found
        // through the keyboard focus, which is why a test that types waits for its window to
        // become active.
        g->setCurrentCell(col, row);
        ASSERT_TRUE(g->showEditor());
        QWidget* e = QApplication::focusWidget();
        ASSERT_NE(e, nullptr);
        // Selecting the old text lets the typed text replace it instead of being added to it.
        if (auto* le = qobject_cast<QLineEdit*>(e)) le->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(ArtikelMaske, BlocksFollowThePriceColumnsInUse) {
    struct Fall {
        // Each of the ten blocks has one head row and one row for each price column, below a title
        // row. With 3 columns, block 9 starts at 9 * 4 + 1 = 37. The grid keeps at least 71 rows;
        // only 10 columns need more, 10 * 11 + 1 = 111.
        int preise, zeilen, zweiterBlock, letzterBlock;
    } faelle[] = {{0, 71, 2, 10}, {3, 71, 5, 37}, {6, 71, 8, 64}, {10, 111, 12, 100}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.preise);
        EXPECT_EQ(artmaske::Zeilen(f.preise), f.zeilen);
        EXPECT_EQ(artmaske::BlockZeile(0, f.preise), 1);
        EXPECT_EQ(artmaske::BlockZeile(1, f.preise), f.zweiterBlock);
        EXPECT_EQ(artmaske::BlockZeile(9, f.preise), f.letzterBlock);
    }
}

TEST_F(ArtikelMaske, OkStoresWhatWasTypedOnlyForTheColumnsInUse) {
    settings("[Artikelmaske]\r\nPreise=3\r\n[Spaltentext]\r\nMatTyp=M\r\nMat-0=Material\r\nMat-5=bleibt\r\n");
    TpFrmArteinstellung w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    widgets::StringGrid* g = w.pAdvSGArtKostElement;
    ASSERT_EQ(g->rowCount(), 71);
    // Block 2 starts at 2 * 4 + 1 = 9, so rows 10 to 12 belong to columns 1 to 3, and mat + 2
    // shows column number 2.
    const int mat = artmaske::BlockZeile(2, 3);  // row 9
    EXPECT_EQ(g->cell(1, mat), "M");
    EXPECT_EQ(g->cell(2, mat), "Material");
    EXPECT_EQ(g->cell(1, mat + 2), "2");
    EXPECT_EQ(g->cellColor(2, mat), QColor(195, 251, 167));
    EXPECT_EQ(g->cellColor(1, artmaske::BlockZeile(1, 3)), QColor(255, 255, 0));
    EXPECT_EQ(g->cellColor(2, mat + 1), QColor(Qt::white));
    EXPECT_EQ(w.pMSpaltentxt->toPlainText().split('\n').value(2), "2. Material");

    tippen(g, 1, mat, "QR");        // one letter only
    tippen(g, 2, mat + 1, "Lieferung");
    tippen(g, 3, mat + 1, "Stk");
    // With three columns the last block ends at row 40, but the grid goes on to row 70, so this
    // cell can be typed into without belonging to a key.
    tippen(g, 2, 45, "nie");        // below the last block
    // Starting with true proves that the handler itself refuses the cell.
    bool canEdit = true;
    g->onCanEditCell(1, mat + 1, canEdit);
    EXPECT_FALSE(canEdit);  // a column number
    QTest::mouseClick(w.pBBspeichern2, Qt::LeftButton);
    EXPECT_EQ(lies("MatTyp"), "Q");
    EXPECT_EQ(lies("Mat-1"), "Lieferung");
    EXPECT_EQ(lies("MatMEH-1"), "Stk");
    EXPECT_EQ(lies("Mat-5"), "bleibt");   // above the columns in use
    // Nobody typed into this cell, yet its key exists after saving: untouched cells of the columns
    // in use are stored too. Column 4 is the first one beyond them and gets no key.
    EXPECT_TRUE(JoxAppData().ValueExists("Spaltentext", "Fr3-3"));
    EXPECT_FALSE(JoxAppData().ValueExists("Spaltentext", "Fr3-4"));
    EXPECT_EQ(g->cell(2, mat + 1), "Lieferung");  // rebuilt from the settings
    w.grab().save(testenv::shot("articles", "artikelmaske.png"));

    // "zurück" after an edit stores nothing.
    tippen(g, 2, mat + 1, "Weg");
    QTest::mouseClick(w.pBtexit_3, Qt::LeftButton);
    EXPECT_EQ(lies("Mat-1"), "Lieferung");
}

TEST_F(ArtikelMaske, FactoryValuesOverwriteAllTwoHundredTwentyKeysAndLeaveUnitZero) {
    settings("[Spaltentext]\r\nSon-1=Eigen\r\nSonMEH-0=bleibt\r\n");
    TpFrmArteinstellung w;
    w.show();
    // No click on the save button follows; the factory button writes the settings by itself.
    QTest::mouseClick(w.pBStandart2, Qt::LeftButton);
    const JoxAppData ad;
    // Counts keys that exist, whatever their value: each of the ten cost types has a name, a
    // letter and ten pairs of text and unit, so 10 * (2 + 10 * 2) = 220.
    int n = 0;
    for (int k = 0; k < 10; ++k) {
        const std::string s = artikel::KostenartStamm(k);
        for (const std::string& key : {s + "-0", s + "Typ"}) n += ad.ValueExists("Spaltentext", key);
        for (int i = 1; i <= 10; ++i)
            n += ad.ValueExists("Spaltentext", s + "-" + std::to_string(i)) +
                 ad.ValueExists("Spaltentext", s + "MEH-" + std::to_string(i));
    }
    EXPECT_EQ(n, 220);
    EXPECT_EQ(lies("Son-1"), "<fehlt>");  // written empty: reads as its default
    EXPECT_EQ(lies("SonMEH-0"), "bleibt");
    EXPECT_EQ(lies("Fr1Typ"), "X");
    EXPECT_EQ(lies("Fr3Typ"), "Z");
    EXPECT_EQ(lies("Son-0"), "Sonstiges");
    EXPECT_EQ(lies("Mas-1"), "Maschine");
    EXPECT_EQ(lies("FreMEH-4"), "Std.");
    EXPECT_EQ(w.pAdvSGArtKostElement->cell(2, 1), "Sonstiges");  // the grid shows them
}

}  // namespace
