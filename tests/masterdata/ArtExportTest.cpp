// The article export: the 77 columns in the workbook's order, numbers as numbers, only own prices
// when asked, an empty catalogue, and a target that cannot be written.
#include "ArtikelTenant.h"

#include "documents/OpenDocument.h"
#include "masterdata/ArtExport.h"
#include "masterdata/TpFrmArtExport.h"
#include "platform/excel/Workbook.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

class ArtExport : public ArtikelTenant {
protected:
    void SetUp() override {
        ArtikelTenant::SetUp();
        // The catalogue is set as the document's current one as well as being passed to the
        // window.
        Dokument().aKatalogNr = "100";
    }
    // An unreadable workbook is reported and gives an empty sheet, so that the row counts checked
    // by the tests fail instead of an index running past the end.
    excel::Sheet lesen(const std::filesystem::path& f) {
        excel::Workbook b;
        std::string fehler;
        EXPECT_TRUE(excel::readWorkbook(f, b, fehler)) << fehler;
        return b.sheets.empty() ? excel::Sheet{} : b.sheets[0];
    }
};

TEST_F(ArtExport, AllColumnsInTheWorkbookOrderAndOnlyOwnPricesWhenAsked) {
    artikel::Artikel gleich = muster("B2", "Bolzen");
    // With every price equal to its second price this article has nothing of its own and must drop
    // out of the second export. The other one gets a price of 12.5 and stays.
    for (auto& s : gleich.spalten) s.vkb = s.vk;  // the association's prices
    artikel::Artikel eigen = muster("A1", "Anker");
    eigen.verband = 1;
    eigen.spalten[0].vk = 12.5;
    // B2 is stored first, yet the export lists A1 first: the rows come in the order of the
    // numbers.
    lege({gleich, eigen});
    const auto& folge = artexport::Spaltenfolge();
    ASSERT_EQ(folge.size(), 77u);
    EXPECT_EQ(folge[11], "ORI1");
    EXPECT_EQ(folge[15], "VK1B");
    EXPECT_EQ(folge[70], "MWST10");
    // The last six of 77 headings start at index 71, which is why the EAN is looked for in column
    // 71 of the rows below.
    EXPECT_EQ(std::vector<std::string>(folge.end() - 6, folge.end()),
              (std::vector<std::string>{"EAN", "EAN_TXT", "EAN_GRKL", "LIEFADR", "PROD_LINK", "EU_LINK"}));

    TpFrmArtExport w(nullptr, "100");
    const std::filesystem::path ziel = t.root / "export.xls";
    // The file choice is static, shared by all windows of this class, and the lambda refers to the
    // local ziel. It is therefore reset right after the click that uses it.
    TpFrmArtExport::SetDateiwahl([&](const std::string&) { return os::toWindowsPath(ziel); });
    EXPECT_TRUE(w.pETarget->text().endsWith("100.xls"));
    w.show();
    QTest::mouseClick(w.pBsuchen, Qt::LeftButton);
    TpFrmArtExport::SetDateiwahl(nullptr);
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    excel::Sheet s = lesen(ziel);
    ASSERT_EQ(s.rows.size(), 3u);
    EXPECT_EQ(s.text(0, 0), "ARTNR1");
    EXPECT_EQ(s.text(1, 0), "A1");
    EXPECT_EQ(s.text(1, 1), "Anker");
    EXPECT_EQ(s.text(1, 5), "1");       // VERBAND
    EXPECT_EQ(s.text(1, 14), "12.5");   // VK1
    EXPECT_EQ(s.at(1, 14).kind, excel::Cell::Kind::Number);
    EXPECT_EQ(s.text(1, 71), "7612345000011");
    // The 13 digits of the EAN are an identifier and stay text, while the price in column 14 is a
    // real number cell.
    EXPECT_EQ(s.at(1, 71).kind, excel::Cell::Kind::Text);
    EXPECT_EQ(s.text(2, 0), "B2");

    std::string fehler;
    // The same catalogue exported with true for own prices only: the heading and A1 remain.
    ASSERT_TRUE(artexport::Exportieren("100", true, (t.root / "eigen.xlsx").string(), fehler)) << fehler;
    s = lesen(t.root / "eigen.xlsx");
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.text(1, 0), "A1");
}

TEST_F(ArtExport, AnEmptyCatalogueGivesTheHeadingsAndABadTargetIsTold) {
    TpFrmArtExport w(nullptr, "100");
    w.pETarget->setText(QString::fromStdString(os::toWindowsPath(t.root / "leer.xlsx")));
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    excel::Sheet s = lesen(t.root / "leer.xlsx");
    EXPECT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.columnCount(), 77u);

    shown.clear();
    TpFrmArtExport v(nullptr, "100");
    v.show();
    // The folder "fehlt" is not created, so the workbook cannot be written.
    v.pETarget->setText(QString::fromStdString(os::toWindowsPath(t.root / "fehlt" / "x.xlsx")));
    QTest::mouseClick(v.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(v.isVisible());  // the window stays for a corrected path
    // An emptied target in the same window has to bring up a message as well.
    v.pETarget->clear();
    shown.clear();
    QTest::mouseClick(v.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
}

}  // namespace
