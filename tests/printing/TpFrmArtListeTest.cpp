// The article list print dialog by clicks: the range edits follow "all", a range by number is
// printed into the preview and exported to PDF.
#include "RegionalScope.h"
#include "ListenTenant.h"

#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/PreviewWindow.h"
#include "printing/TpFrmArtListe.h"
#include "printing/ArtListe.h"
#include "masterdata/RegisterMasterdata.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "platform/widgets/StringGrid.h"
#include <QComboBox>
#include <QPrintDialog>
#include <QToolButton>
#include "platform/report/Printer.h"
#include "foundation/JoxPfade.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TpFrmArtListeTest : public ListenTenant {
protected:
    void SetUp() override {
        ListenTenant::SetUp();
        katalogIndex();
        artikel::ArtikelKatalog k("100");
        for (const auto& [nr, text] : {std::pair{"10", "Kugelhahn"}, {"20", "Siphon"}, {"30", "Spuelkasten"}}) {
            artikel::Artikel a;
            a.artnr1 = nr;
            a.suchtxt = text;
            a.arttxt = text;
            a.spalten[0] = {"Material", "Stk", 0, 12.5, 0};
            ASSERT_TRUE(k.Speichere(a, {})) << k.Fehler();
        }
        Dokument().aKatalogNr = "100";
    }
    void TearDown() override {
        Dokument().aKatalogNr.clear();
        ListenTenant::TearDown();
    }
    RegionalScope swiss{".", "'"};
};

TEST_F(TpFrmArtListeTest, RangeByNumberIntoThePreviewAndPdf) {
    TpFrmArtDrucken1 d;
    d.show();
    EXPECT_EQ(d.pPKatalog->text(), "100    Sanitaer");
    EXPECT_TRUE(d.pCBAllePos->isChecked());
    EXPECT_FALSE(d.pEvon->isEnabled());
    QTest::mouseClick(d.pCBAllePos, Qt::LeftButton);
    ASSERT_TRUE(d.pEvon->isEnabled());
    QTest::keyClicks(d.pEvon, "20");
    QTest::keyClicks(d.pEbis, "30");
    const fs::path pdf = t.root / "Artikel.pdf";
    exportFromPreview(pdf);
    QTest::mouseClick(d.pBBDrucken, Qt::LeftButton);
    EXPECT_TRUE(exported);
    EXPECT_TRUE(shown.empty());
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Siphon"), std::string::npos) << text;
    EXPECT_NE(text.find("Spuelkasten"), std::string::npos) << text;
    EXPECT_NE(text.find("12.50"), std::string::npos) << text;
    EXPECT_EQ(text.find("Kugelhahn"), std::string::npos) << text;

    // Another order empties the bounds; "all" greys them out again.
    QTest::mouseClick(d.pRBalpha, Qt::LeftButton);
    EXPECT_TRUE(d.pEvon->text().isEmpty());
    QTest::keyClicks(d.pEvon, "S");
    QTest::mouseClick(d.pCBAllePos, Qt::LeftButton);
    EXPECT_TRUE(d.pEvon->text().isEmpty());
    EXPECT_FALSE(d.pEbis->isEnabled());
}

TEST_F(TpFrmArtListeTest, DesignerOpensOurLayout) {
    closeDesigner();
    TpFrmArtDrucken1 d;
    d.show();
    QTest::mouseClick(d.pBBDesigner, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(designerTitle, "Artikelliste");
    EXPECT_TRUE(designerLoaded);
    EXPECT_TRUE(shown.empty());
}

// The bounds picked in the article search keep the range ascending; a pick without a choice
// gives an empty bound; with "all" ticked the buttons do nothing.
TEST_F(TpFrmArtListeTest, PickButtonsTakeTheArticleChosenInTheSearch) {
    RegisterArticleForms();
    std::string pick;   // the article number the user double-clicks; empty: closes without a choice
    int opened = 0;
    // The next click opens the article search: the row of `pick` taken with OK,
    // or, without a pick, the search closed.
    auto answerSearch = [&] {
        modals.when([&](QWidget* dlg) {
            auto* search = qobject_cast<TpFrmArtSuchenCloud*>(dlg);
            ASSERT_NE(search, nullptr) << modal::shownText(dlg);
            ++opened;
            EXPECT_TRUE(artikel::Fenster().ArtAuswahlModus);
            QTest::qWait(50);
            widgets::StringGrid* g = search->pAdvSGArtSuchen;
            // The search fills its list from a timer once shown; a loaded machine takes longer.
            for (int i = 0; i < 100 && !pick.empty() && g->rowCount() <= 2; ++i) QTest::qWait(20);
            for (int r = 1; r < g->rowCount() && !pick.empty(); ++r)
                if (g->cell(1, r) == pick) {
                    g->moveTo(1, r);
                    QTest::mouseClick(search->pBBok, Qt::LeftButton);
                    return;
                }
            EXPECT_TRUE(pick.empty()) << "no row " << pick << " of " << g->rowCount() << " " << g->cell(1, 1) << "|" << g->cell(2, 1);
            dlg->close();
        });
    };
    TpFrmArtDrucken1 d;
    d.show();
    QTest::mouseClick(d.pSBvon, Qt::LeftButton);   // "all" is ticked: nothing opens
    EXPECT_EQ(opened, 0);
    QTest::mouseClick(d.pCBAllePos, Qt::LeftButton);
    const struct { QToolButton* button; const char* pick; const char* von; const char* bis; } steps[] = {
        {d.pSBvon, "30", "30", ""}, {d.pSBbis, "10", "10", "30"},   // smaller than the lower bound: swapped
        {d.pSBbis, "20", "10", "20"}, {d.pSBvon, "", "", "20"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.pick);
        pick = s.pick;
        answerSearch();
        QTest::mouseClick(s.button, Qt::LeftButton);
        modals.expectAnswered();
        EXPECT_EQ(d.pEvon->text().toStdString(), s.von);
        EXPECT_EQ(d.pEbis->text().toStdString(), s.bis);
    }
    EXPECT_EQ(opened, 4);
    d.grab().save(testenv::shot("printdlg", "artliste.png"));
    // By search text the search text of the chosen article is taken.
    QTest::mouseClick(d.pRBalpha, Qt::LeftButton);
    pick = "20";
    answerSearch();
    QTest::mouseClick(d.pSBvon, Qt::LeftButton);
    modals.expectAnswered();
    EXPECT_EQ(d.pEvon->text().toStdString(), "Siphon");
}

// The text-lines choice cuts the printed article text to its first lines.
TEST_F(TpFrmArtListeTest, TextLinesChoiceAndPrinterButton) {
    EXPECT_EQ(ArtListe_Textzeilen("eins\nzwei\ndrei", 0), "eins\nzwei\ndrei");
    EXPECT_EQ(ArtListe_Textzeilen("eins\r\nzwei\ndrei", 1), "eins");
    EXPECT_EQ(ArtListe_Textzeilen("eins\nzwei\ndrei", 2), "eins\nzwei");
    EXPECT_EQ(ArtListe_Textzeilen("eins", 3), "eins");
    TpFrmArtDrucken1 d;
    d.show();
    ASSERT_EQ(d.pCBTextzeilen->count(), 4);
    EXPECT_EQ(d.pCBTextzeilen->itemText(1).toStdString(), "1 Zeile");
    d.pCBTextzeilen->setFocus();
    QTest::keyClick(d.pCBTextzeilen, Qt::Key_Down);
    EXPECT_EQ(ArtDruckTextzeilen, 1);
    acceptPrinterDialog();
    QTest::mouseClick(d.pBBDrucker, Qt::LeftButton);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(fs::exists(report::printerFileOf(os::toHostPath(JoxPfade().ListsPath()), t.root / "prog" / "Listen" / "ArtikelListe.lst")));
    ArtDruckTextzeilen = 0;
}

}  // namespace
