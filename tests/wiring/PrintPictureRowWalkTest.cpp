// A picture row of the demo offer (a picture dropped on the text of its first free row, its width
// chosen in the size dialog) prints its picture, and no second copy of the text of the row above.
#include "PrintDialogWalk.h"

#include "positions/PosiRaster.h"

#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>

namespace acceptance {
namespace {

class PrintPictureRowWalk : public PrintDialogWalk {};

TEST_F(PrintPictureRowWalk, APicturePositionPrintsItsPictureAndNotTheTextAbove) {
    for (const char* tool : {"pdftotext", "pdfimages"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) GTEST_SKIP() << tool << " missing";
    SetDruckEngine(nullptr);  // the report engine and its preview
    start();
    openFromBrowser("OF-001");
    openPositionsTab();
    widgets::StringGrid* g = window().pTSPositionen->pAdvSGPosiB;
    int row = 1;
    while (row < g->rowCount() - 1 && !g->cell(posi::cText, row).empty()) ++row;
    ASSERT_GT(row, 1);
    std::string above = positionText(row - 1);
    above = above.substr(0, std::min<std::size_t>(above.find_first_of("\r\n,"), 20));
    ASSERT_GE(above.size(), 5u);
    const std::filesystem::path file = dataFolder() / "Fassade.png";
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    whenModal([](QWidget* d) {
        auto* breite = d->findChild<QSpinBox*>("pEBreite");
        ASSERT_NE(breite, nullptr) << d->metaObject()->className();
        breite->setFocus();
        breite->selectAll();
        type(breite, "60");
        click(d->findChild<QPushButton*>("pBBok"));
    });
    g->scrollTo(g->model()->index(row - 1, posi::cText));
    dropFile(g, posi::cText, row, file);
    expectModalsAnswered();
    ASSERT_TRUE(g->hasPicture(posi::cText, row));

    const std::filesystem::path pdf = dataFolder() / "picture-row.pdf";
    const std::string text = printToPdf(pdf);
    const std::string images = run("pdfimages -list " + quoted(pdf));
    EXPECT_NE(images.find(" 120 "), std::string::npos) << images;   // the picture, at its pixel size
    std::size_t n = 0;
    for (std::size_t at = text.find(above); at != std::string::npos; at = text.find(above, at + 1)) ++n;
    EXPECT_EQ(n, 1u) << above << "\n" << text;
}

}  // namespace
}  // namespace acceptance
