// Picture rows of the positions tab in the real main window: a stored picture row opens as high as
// its picture at the chosen width, its picture in its own proportions; a lost file shows the
// program's "missing" picture without a word; a file that is no picture is told once. Moving a row
// lays the pictures out again and tells when one cannot be loaded.
#include "MainWindowTenant.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Paths.h"
#include "positions/PosiRaster.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include <fstream>

namespace {

using posi::cFall;
using posi::cKeTyp;
using posi::cText;

class PictureRows : public MainWindowTenant {
protected:
    void SetUp() override {
        MainWindowTenant::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TESSARO_RESOURCES) / "Bilder", root / "prog" / "Bilder",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // Row 1 a text, row 2 a picture row 40 mm wide of the given file, row 3 a text.
    void storeRows(const std::filesystem::path& picture) {
        const std::string path = os::toWindowsPath(picture);
        run(30, 32,
            {"INSERT INTO JoxPosi (PKEY, RAPNR, POSNR, KETYP, POSTXT, MEH, MENGE, PREIS, FALL, PICTURE, PICWEITE) VALUES "
             "(1, 0, '1', 'S', 'Decke streichen', 'm2', 10, 20, 0, '', 0), "
             "(2, 0, '', '', '', '', 0, 0, 666, '" + path + "', 40), "
             "(3, 0, '2', 'S', 'Wand streichen', 'm2', 5, 20, 0, '', 0)"},
            "P-1", kAlias);
    }
    static void picture(const std::filesystem::path& file, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        ASSERT_TRUE(img.save(QString::fromStdString(file.string()), "PNG"));
    }
    std::unique_ptr<TpMainfrm> opened() {
        auto w = shownWindow(true);
        openFromBrowser(*w);
        w->pPCDokument->setCurrentWidget(w->pTSPositionen);
        QApplication::processEvents();
        return w;
    }
    // The document with the picture row of a 200 x 100 picture, open on its positions tab.
    std::unique_ptr<TpMainfrm> openedWithPicture(const std::filesystem::path& file) {
        picture(file, 200, 100);
        storeRows(file);
        return opened();
    }
    // The stored file of the picture row.
    std::string storedPicture() {
        std::string v = "<none>";
        if (!TpSQLitefrm::JoxSqlConnect_DB(30, "P-1", kAlias)) return v;
        db::DataSet d = TpSQLitefrm::connection().select("SELECT PICTURE FROM JoxPosi WHERE FALL = 666");
        if (d.ok() && !d.isEmpty()) v = d.fieldByName("PICTURE").asString();
        TpSQLitefrm::CloseDataBase();
        return v;
    }
};

// 40 mm are 151 pixels at 96 per inch: a picture of 200 x 100 pixels is 75 high there; the
// "missing" picture (160 x 120) 113.
TEST_F(PictureRows, APictureRowOpensAsHighAsItsPictureAndTellsOnlyWhatCannotBeShown) {
    struct Case {
        const char* name;
        int file;  // 0 a picture, 1 no file, 2 a file that is no picture
        int height;
        std::size_t told;
    } cases[] = {
        {"picture", 0, 75, 0},
        {"lost file", 1, 113, 0},
        {"no picture", 2, 113, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modal->clearTexts();
        const std::filesystem::path file = root / (std::string(c.name) + ".png");
        if (c.file == 0) picture(file, 200, 100);
        if (c.file == 2) std::ofstream(file) << "no picture";
        run(30, 32, {"DELETE FROM JoxPosi"}, "P-1", kAlias);
        storeRows(file);
        auto w = opened();
        widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
        ASSERT_EQ(g->cell(cFall, 2), "666");
        EXPECT_EQ(g->rowHeight(2), c.height);
        ASSERT_TRUE(g->hasPicture(cText, 2));
        EXPECT_EQ(g->picture(cText, 2).size(), QSize(151, c.height));  // its own proportions
        EXPECT_EQ(g->comment(cKeTyp, 2), os::toWindowsPath(file));   // the row keeps its file
        ASSERT_EQ(messages().size(), c.told);
        if (c.told) {
            EXPECT_EQ(modal->pictures()[0], 2);
            EXPECT_EQ(messages()[0].rfind(IniTexte::Text("T_2315") + "  ", 0), 0u) << messages()[0];
        }
        shot(w->pTSPositionen, (std::string("picture-row-") + std::to_string(c.file) + ".png").c_str());
        bool canClose = false;
        w->FormCloseQuery(w.get(), canClose);
        ASSERT_TRUE(canClose);
        EXPECT_EQ(storedPicture(), os::toWindowsPath(file));
    }
}

// Moving the picture row keeps its height; when its file is gone by then, the user is told.
TEST_F(PictureRows, MovingAPictureRowLaysThePicturesOutAgain) {
    const std::filesystem::path file = root / "Foto.png";
    auto w = openedWithPicture(file);
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    g->setFocus();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(posi::cMenge, 2).center());
    ASSERT_EQ(g->row(), 2);
    QTest::mouseClick(w->pTSPositionen->pLmdSBZeileAb, Qt::LeftButton);
    ASSERT_EQ(g->cell(cFall, 3), "666");
    EXPECT_EQ(g->rowHeight(3), 75);
    EXPECT_TRUE(messages().empty());
    std::filesystem::remove(file);
    QTest::mouseClick(w->pTSPositionen->pLmdSBZeileAuf, Qt::LeftButton);
    ASSERT_EQ(g->cell(cFall, 2), "666");
    EXPECT_EQ(g->rowHeight(2), 75);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].rfind(IniTexte::Text("T_2981") + "\n" + os::toWindowsPath(file), 0), 0u) << messages()[0];
}

// Small rows make the picture row 60 high; large rows give it its picture's height again.
TEST_F(PictureRows, SmallAndLargeRowsKeepThePicturesProportions) {
    auto w = openedWithPicture(root / "Foto.png");
    widgets::StringGrid* g = w->pTSPositionen->pAdvSGPosiB;
    const bool small = JoxAppData().ReadBool("RowHeight", "klein", false);
    QToolButton* toggle = w->pTSPositionen->pLmdSBGrossKlein;
    ASSERT_TRUE(toggle->isVisible());
    if (small) QTest::mouseClick(toggle, Qt::LeftButton);  // start from large rows
    ASSERT_EQ(g->rowHeight(2), 75);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(g->rowHeight(2), 60);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_EQ(g->rowHeight(2), 75);
    EXPECT_TRUE(messages().empty());
}

}  // namespace
