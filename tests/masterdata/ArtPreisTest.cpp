// The bulk price change: the new price per column, the range compared as text, one transaction,
// and the dialog as the user works it.
#include "ArtikelTenant.h"

#include "documents/OpenDocument.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/ArtPreis.h"
#include "masterdata/TpFrmArtPreis.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/os/Regional.h"
#include "TestShots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class ArtPreis : public ArtikelTenant {
protected:
    void SetUp() override {
        ArtikelTenant::SetUp();
        // The dialog reads and writes numbers with the regional signs. Fixing them makes "2.50"
        // the expected text on any machine.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        Dokument().aKatalogNr = "100";
        std::vector<artikel::Artikel> a;
        // As text these numbers sort 1, 1.99, 10, 100, 2, 2.1, 20, which differs from their order
        // as values. The range tests rely on that difference.
        for (const char* nr : {"1", "10", "100", "1.99", "2", "2.1", "20"}) {
            artikel::Artikel x = muster(nr, std::string("Artikel ") + nr);
            // The first prices are emptied in every column and then set in columns 1 and 2. The
            // second prices keep what the sample article brought.
            for (auto& s : x.spalten) s.vk = 0;
            x.spalten[0].vk = 12.34;
            x.spalten[1].vk = 10.0;
            a.push_back(x);
        }
        lege(a);
    }
    // The column n counts from 1 and the array from 0. The article must exist, as the result of
    // the lookup is used unchecked.
    double vk(const std::string& nr, int n) { return artikel::ArtikelKatalog("100").Lesen(nr)->spalten[n - 1].vk; }
};

TEST_F(ArtPreis, NewPricesByAmountAndByPercent) {
    struct Fall {
        double alt, wert;
        bool prozent, runden;
        double neu;
    } faelle[] = {
        {12.34, 2.5, true, true, 12.65},   {10.0, 3.333, true, false, 10.3333}, {10.0, 0.03, false, true, 10.03},
        {0, 5, false, true, 0},            {0, 5, true, true, 0},               {10.02, 0, true, true, 10.02},
        {10.0, -100, true, true, 0},       {-1.02, 0.0001, true, true, -1.00},  {-1.03, 0.0001, true, true, -1.05},
    };
    // With a percentage, rounding goes to the nearest 0.05: 12.34 plus 2.5% is 12.6485 and gives
    // 12.65, and -1.03 gives -1.05. An amount is not rounded that way: 10.0 plus 0.03 stays 10.03.
    // A change of 0 leaves 10.02 alone, and a price of 0 stays 0 whatever the change.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alt << " " << f.wert << (f.prozent ? "%" : ""));
        EXPECT_NEAR(artpreis::NeuerPreis(f.alt, f.wert, f.prozent, f.runden), f.neu, 1e-9);
    }
}

TEST_F(ArtPreis, TheRangeComparesNumbersAsTextAndTheSecondPricesStay) {
    artpreis::Auftrag a;
    a.von = "1";
    a.bis = "2";
    a.werte[1] = 1.5;
    std::string fehler;
    // The result is the count of changed articles. Both bounds belong to the range: 1, 1.99, 10,
    // 100 and 2 lie in it as text, while "2.1" and "20" sort after "2". Column 2 goes from 10 to
    // 11.5.
    EXPECT_EQ(artpreis::Preise_aendern("100", a, fehler), 5) << fehler;
    for (const char* nr : {"1", "10", "100", "1.99", "2"}) EXPECT_DOUBLE_EQ(vk(nr, 2), 11.5) << nr;
    for (const char* nr : {"2.1", "20"}) EXPECT_DOUBLE_EQ(vk(nr, 2), 10.0) << nr;
    EXPECT_DOUBLE_EQ(vk("1", 1), 12.34);  // a change of 0
    EXPECT_DOUBLE_EQ(vk("1", 3), 0);
    EXPECT_DOUBLE_EQ(artikel::ArtikelKatalog("100").Lesen("1")->spalten[1].vkb, 10.0);
}

TEST_F(ArtPreis, ALockedCatalogueChangesNoArticle) {
    db::Connection andere;
    ASSERT_TRUE(andere.open(katalog(), db::OpenMode::Existing));
    // A second connection holds the catalogue exclusively, so the price change cannot write and
    // has to report -1 with an error text.
    ASSERT_TRUE(andere.exec("BEGIN EXCLUSIVE"));
    artpreis::Auftrag a;
    a.werte[0] = 1;
    std::string fehler;
    EXPECT_EQ(artpreis::Preise_aendern("100", a, fehler), -1);
    EXPECT_FALSE(fehler.empty());
    // The lock is given back before the prices are read again, as it could hold off that reading
    // too.
    ASSERT_TRUE(andere.exec("ROLLBACK"));
    for (const char* nr : {"1", "20"}) EXPECT_DOUBLE_EQ(vk(nr, 1), 12.34);
}

TEST_F(ArtPreis, TheDialogChangesByPercentKeepsTheChoiceAndRefusesLetters) {
    TpFrmArtPreis w(nullptr, "100");
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_TRUE(w.pRBKonst->isChecked());
    EXPECT_TRUE(w.pCBRundung->isChecked());
    EXPECT_TRUE(w.pEPreis[5]->isVisible());
    EXPECT_FALSE(w.pEPreis[6]->isVisible());  // "Preise" 6
    QTest::mouseClick(w.pEPreis[0], Qt::LeftButton);
    QTest::keyClicks(w.pEPreis[0], "2.5");
    // Leaving the field formats the entry to two decimals.
    QTest::keyClick(w.pEPreis[0], Qt::Key_Tab);
    EXPECT_EQ(w.pEPreis[0]->text(), "2.50");
    w.pRBProz->click();
    // Picking the upper bound through the search: the percent choice stays.
    w.pCBPositionen->setFocus();
    QTest::keyClick(w.pCBPositionen, Qt::Key_Space);  // all articles: the range is locked
    EXPECT_FALSE(w.pEvonPos->isEnabled());
    // The second press takes the choice of all articles back, because the range and its search
    // buttons are needed next.
    QTest::keyClick(w.pCBPositionen, Qt::Key_Space);
    ASSERT_TRUE(w.pSBbis->isVisible());
    modals.when([](QWidget* d) {
        auto* s = qobject_cast<TpFrmArtSuchenCloud*>(d);
        ASSERT_NE(s, nullptr) << modal::shownText(d);
        // The article list is still loading when the search opens. The wait ends when it is there,
        // or after 200 times 10 ms, about two seconds.
        for (int i = 0; i < 200 && s->ArtSucheLaedt; ++i) QTest::qWait(10);
        QTest::keyClicks(s->pESuchen, "100");
        QTest::keyClick(s->pESuchen, Qt::Key_Return);
    });
    QTest::mouseClick(w.pSBbis, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(w.pEbisPos->text(), "100");
    w.activateWindow();
    EXPECT_TRUE(w.pRBProz->isChecked());

    QTest::mouseClick(w.pEPreis[1], Qt::LeftButton);
    QTest::keyClicks(w.pEPreis[1], "zehn");
    // The first column still holds a valid 2.5, but the letters in the second stop the whole
    // change: no price is touched.
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("keine Zahl"), std::string::npos);
    EXPECT_DOUBLE_EQ(vk("1", 1), 12.34);

    // An empty field means no change for its column, so column 2 keeps its 10.0.
    w.pEPreis[1]->clear();
    shown.clear();
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so this checks how the message
    // begins.
    EXPECT_EQ(shown[0].rfind("Die Preise wurden", 0), 0u) << shown[0];
    // The upper bound "100" lets in 1, 1.99, 10 and 100. Their 12.34 plus 2.5% is 12.6485, rounded
    // to 12.65.
    EXPECT_NEAR(vk("1", 1), 12.65, 1e-9);
    EXPECT_NEAR(vk("100", 1), 12.65, 1e-9);
    EXPECT_NEAR(vk("1.99", 1), 12.65, 1e-9);  // "." sorts before "0"
    EXPECT_NEAR(vk("2", 1), 12.34, 1e-9);     // after "100" as text
    EXPECT_DOUBLE_EQ(vk("1", 2), 10.0);
    EXPECT_TRUE(w.grab().save(testenv::shot("articles", "preisaenderung.png")));
}

}  // namespace
