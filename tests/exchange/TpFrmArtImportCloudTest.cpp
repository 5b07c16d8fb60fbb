// The article import window as its user works it: kind, file, the replace question, the notice.
#include "exchange/TpFrmArtImportCloud.h"

#include "ImportFormsFixture.h"
#include "masterdata/KatalogIndex.h"
#include "platform/db/Connection.h"
#include "platform/excel/XlsWriter.h"
#include "platform/widgets/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Imports a workbook into a catalogue through the window and counts the stored articles
// independently of it. The count opens its own connection for each call, so it sees what was
// really written; it also gives 0 if the catalogue can't be opened or read. The test adds three
// articles, then offers a broken file and expects the same three.
std::size_t Count(const std::string& nr) {
    db::Connection c;
    if (!c.open(katalog::HostPfad(nr))) return 0;
    auto ds = c.select("SELECT COUNT(*) AS N FROM ART_JoxRudud");
    return ds.ok() ? std::size_t(ds.fieldByName("N").asInteger()) : 0;
}
}  // namespace

TEST_F(ImportFormsTest, ArticleImportOfAWorkbookAddsOrReplaces) {
    Dokument().aKatalogNr = "8";
    excel::Workbook book;
    book.sheets.push_back({"S", {}});
    auto& s = book.sheets[0];
    const char* heads[] = {"ARTNR1", "ARTTXT", "STXT1", "MEH1", "VK1"};
    for (int c = 0; c < 5; ++c) s.set(0, std::size_t(c), excel::Cell::ofText(heads[c]));
    // Articles 701 to 703 get the prices 1.5, 3 and 4.5; the STXT1 column stays empty.
    for (int r = 1; r <= 3; ++r) {
        s.set(std::size_t(r), 0, excel::Cell::ofText("70" + std::to_string(r)));
        s.set(std::size_t(r), 1, excel::Cell::ofText("Artikel " + std::to_string(r)));
        s.set(std::size_t(r), 3, excel::Cell::ofText("Stk"));
        s.set(std::size_t(r), 4, excel::Cell::ofNumber(r * 1.5));
    }
    const auto file = testenv::freshDir("imp") / "zehn.xls";
    std::string error;
    ASSERT_TRUE(excel::writeXls(file, book, error)) << error;

    TpFrmArtImportCloud w(nullptr);
    w.show();
    EXPECT_EQ(w.pPKatalog->text(), "8");
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_1243"));
    w.pCBoxKatArt->setFocus();
    QTest::keyClick(w.pCBoxKatArt, Qt::Key_Down);
    QTest::keyClick(w.pCBoxKatArt, Qt::Key_Down);   // the ten-price workbook
    ASSERT_EQ(w.Kind(), artimport::SourceKind::TenPriceWorkbook);
    // Stands in for the file dialog; picking the file starts the import at once, without another
    // OK.
    w.openDialog = [&] { return file.string(); };
    modal::answerQuestions(*modal, {JoxMessage::kNo});
    QTest::mouseClick(w.pBsuchen, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_225"));
    EXPECT_EQ(Count("8"), 3u);
    EXPECT_EQ(w.pAdvSGDummyArtikelA->cell(1, 2), "702");
    Shot(w, "article_import");

    // A broken file with yes to replacing: the reader's message, the catalogue unchanged.
    testenv::writeFile(file, "kaputt");
    modal->clearTexts();
    modal::answerQuestions(*modal, {JoxMessage::kYes});
    QTest::mouseClick(w.pBsuchen, Qt::LeftButton);
    EXPECT_FALSE(Shown("T_225"));
    EXPECT_FALSE(shown().empty());
    EXPECT_EQ(Count("8"), 3u);
}
