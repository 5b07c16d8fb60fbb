// The tender import dialog as the project window's user works it.
#include "exchange/TpFrmSIAImport.h"

#include "ImportFormsFixture.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxPfade.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
std::string Tender() {
    std::string t = "LV\r\nPos.   Text                                 Menge    ME     Preis    Betrag\r\n\r\n";
    t += " 211 W\xE4nde\r\n  .110 Dispersion\r\n" + std::string(40, ' ') + "120.000  m2    12.50  A   1500.00\r\nSeite\r\n";
    return t;
}
}  // namespace

TEST_F(ImportFormsTest, TenderImportChecksTheNameAndFillsTheDocument) {
    Dokument().aKBezOrdner = "P1";
    Dokument().aAliasDoku = "D1";
    Dokument().aKBezDoku = "Off 1";
    Dokument().aBezDoku = "Offerte Meier";
    const auto dir = testenv::freshDir("sia");
    testenv::writeFile(dir / "lv.TXT", Tender());
    testenv::writeFile(dir / "lv.txt", Tender());
    std::vector<std::string> boxes;
    TpFrmSIAImport w(nullptr);
    w.messageBox = [&](int, const std::string& text, const std::string&) { boxes.push_back(text); };
    w.show();
    EXPECT_EQ(w.pLDoku->text(), "Offerte Meier");
    Shot(w, "tender_import");
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    QTest::keyClicks(w.pBBSuchenSIA, QString::fromStdString((dir / "lv.TXT").string()));
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], IniTexte::Text("T_23"));
    EXPECT_EQ(boxes[1], IniTexte::Text("T_2324"));
    EXPECT_TRUE(w.isVisible());
    w.pBBSuchenSIA->setText(QString::fromStdString((dir / "lv.txt").string()));
    QTest::mouseClick(w.pBB_Offerte_nach_Rudud, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_366"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    db::Connection c;
    ASSERT_TRUE(c.open(os::toHostPath(JoxPfade().DocumentDbPath("P1", "D1"))));
    auto ds = c.select("SELECT POSNR FROM JoxPosi ORDER BY PKEY");
    ASSERT_EQ(ds.recordCount(), 22u);   // title, position and twenty empty rows
    ds.next();
    EXPECT_EQ(ds.fieldByName("POSNR").asString(), "211.110");
}

TEST_F(ImportFormsTest, TenderImportWithoutDocumentTellsAndCloses) {
    Dokument().aKBezDoku.clear();
    std::vector<std::string> boxes;
    TpFrmSIAImport w(nullptr);
    w.messageBox = [&](int, const std::string& text, const std::string&) { boxes.push_back(text); };
    w.show();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], IniTexte::Text("T_433"));
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), 2000);
}
