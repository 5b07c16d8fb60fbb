// The catalogue manager, the new-catalogue dialog, the picker and the column mapping, worked by
// keys and clicks.
#include "KatalogTenant.h"

#include "foundationui/DialogPlacement.h"
#include "masterdata/TpFrmKatImportSpalten.h"
#include "masterdata/TpFrmKatNeu.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class KatalogForms : public KatalogTenant {
protected:
    void TearDown() override {
        SetDialogShowHook(nullptr);
        KatalogTenant::TearDown();
    }
    void shot(QWidget& w, const char* name) {
        std::filesystem::create_directories("/tmp/shots-catalogues");
        w.grab().save(QString("/tmp/shots-catalogues/") + name);
    }
};

TEST_F(KatalogForms, NewCatalogueFromTheManagerByKeysBecomesTheCurrentRow) {
    katalog("2", "Zwei");
    katalog("10", "Zehn", 1);
    katalog("1", "Eins");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.pAdvSGKat->cell(1, 1), "1");  // automatic sort: 1, 2, 10
    EXPECT_EQ(w.pAdvSGKat->cell(1, 3), "10");
    EXPECT_EQ(aAktKatInt, "1");
    shot(w, "catalogue-manager.png");

    SetDialogShowHook([](QDialog* d) {
        auto* neu = qobject_cast<TpFrmKatNeu*>(d);
        if (!neu) return int(QDialog::Rejected);
        neu->show();
        QApplication::processEvents();
        QTest::keyClicks(neu->pEKatNr, "A-1");
        QTest::keyClick(neu->pEKatNr, Qt::Key_Return);  // Enter moves on, it does not save
        EXPECT_EQ(neu->pEKatNr->text(), "A-1");
        QTest::keyClicks(neu->pEKatName, "Fassaden");
        neu->pRBVerband->click();
        neu->pBBspeichern->click();
        return neu->result();
    });
    w.pBBneu->click();
    EXPECT_EQ(index(), (std::vector<std::string>{"1|Eins|0|0", "10|Zehn|1|0", "2|Zwei|0|0", "A_1|Fassaden|1|0"}));
    EXPECT_EQ(w.pAdvSGKat->cell(1, w.pAdvSGKat->row()), "A_1");
    EXPECT_EQ(aAktKatInt, "A_1");

    // Typing in the filter field finds by the start of the number, case ignored.
    QTest::keyClicks(w.pEKatVerName, "a_");
    EXPECT_EQ(aAktKatInt, "A_1");
    // In name order the filter runs over the names, and the number still comes from its column.
    QTest::keyClick(w.pEKatVerName, Qt::Key_F7);
    EXPECT_TRUE(w.pRBKatVerAlpha->isChecked());
    w.pEKatVerName->clear();
    QTest::keyClicks(w.pEKatVerName, "ze");
    EXPECT_EQ(aAktKatInt, "10");
    EXPECT_EQ(aKatalogTyp, 1);
}

TEST_F(KatalogForms, DeletingAsksAndRefusesTheMainCatalogue) {
    katalog("Eigener", "Eigen");
    katalog("B", "Zweiter");
    settings("[Hauptkatalog]\r\nNr=\"Eigener\"\r\n");
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    QTest::keyClicks(w.pEKatVerName, "Eig");
    answer = JoxMessage::kYes;
    w.pBBloeschen->click();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].rfind("Hauptkatalog", 0), 0u);
    w.pEKatVerName->clear();
    QTest::keyClicks(w.pEKatVerName, "b");
    answer = JoxMessage::kNo;
    w.pBBloeschen->click();
    EXPECT_EQ(index().size(), 2u);
    answer = JoxMessage::kYes;
    w.pBBloeschen->click();
    EXPECT_EQ(index(), std::vector<std::string>{"Eigener|Eigen|0|0"});
    EXPECT_FALSE(std::filesystem::exists(file("B")));
}

TEST_F(KatalogForms, TheMappingNeedsTheArticleNumberAndStoresEveryField) {
    TpFrmKatImportSpalten w(nullptr, {"ArtNr", "Suchtext", "Text", "Preis", "Einheit"});
    w.show();
    QApplication::processEvents();
    w.pBBok->click();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("ArtNr fehlt", 0), 0u);
    // Row 1 of the fields takes heading 1, and so on: each assignment moves one field down.
    for (int h = 1; h <= 3; ++h) {
        w.pAdvSGxls->setCurrentCell(0, h);
        w.pBBli->click();
    }
    EXPECT_EQ(w.pAdvSGSpalten->row(), 4);
    shot(w, "import-mapping.png");
    w.pBBok->click();
    const std::string s = settingsText();
    EXPECT_NE(s.find("ARTNR1=\"ArtNr\""), std::string::npos) << s;
    EXPECT_NE(s.find("ARTTXT=\"Text\""), std::string::npos);
    EXPECT_NE(s.find("VK10=\"\""), std::string::npos);
}

}  // namespace
