// The EAN label dialog by clicks and keys: the rows of the chosen size selected, the select-all
// toggle, a count typed into the grid, and the labels of the selected rows in the preview,
// exported to PDF and decoded.
#include "ListenTenant.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Paths.h"
#include "platform/report/PreviewWindow.h"
#include "platform/widgets/StringGrid.h"
#include "printing/TpFrmEtikettEan.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxRegistry.h"
#include "foundationui/DialogPlacement.h"
#include "platform/report/LayoutDesigner.h"
#include "platform/report/Printer.h"
#include <QPrintDialog>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class TpFrmEtikettEanTest : public ListenTenant {
protected:
    void SetUp() override {
        ListenTenant::SetUp();
        JoxAppData().WriteInteger("Artikelmaske", "EANTyp", true, 1);
    }
    std::set<int> selected(const TpFrmEANprintDoku& d) {
        std::set<int> s;
        for (int r : d.pAdvSGEtiketten->selectedRows())
            if (d.RowHasArticle(r)) s.insert(r);
        return s;
    }
};

TEST_F(TpFrmEtikettEanTest, SelectionToggleCountAndPrint) {
    TpFrmEANprintDoku d;
    d.Artikel_setzen({{"A1", "Kupferrohr", "m", "12", "1", "4260180590449", false, ""},
                      {"A2", "Pressbogen", "Stk", "4", "0", "7612345678900", false, ""},
                      {"A3", "Heizkoerper", "Stk", "1", "1", "7612345678917", true, ""}});
    d.show();
    EXPECT_EQ(d.pAdvSGEtiketten->rowCount(), 30);
    EXPECT_EQ(d.pAdvSGEtiketten->cell(5, 0), "Anzahl Etiketten");
    EXPECT_EQ(selected(d), (std::set<int>{1, 2}));
    EXPECT_EQ(d.pBBalle->text(), "Markierung aufheben");
    QTest::mouseClick(d.pCBoxEanGrKl, Qt::LeftButton);
    EXPECT_EQ(selected(d), (std::set<int>{3}));
    QTest::mouseClick(d.pCBoxEanGrKl, Qt::LeftButton);
    QTest::mouseClick(d.pBBalle, Qt::LeftButton);
    EXPECT_TRUE(d.pAdvSGEtiketten->selectedRows().empty());
    EXPECT_EQ(d.pBBalle->text(), "Alle markieren");
    QTest::mouseClick(d.pBBalle, Qt::LeftButton);
    EXPECT_EQ(d.pAdvSGEtiketten->selectedRows().size(), 29u);
    QTest::mouseClick(d.pCBoxEanGrKl, Qt::LeftButton);
    QTest::mouseClick(d.pCBoxEanGrKl, Qt::LeftButton);   // back to the small labels: rows 1 and 2

    // Only the count may be edited: two labels for the bend.
    bool can = true;
    d.pAdvSGEtiketten->onCanEditCell(2, 2, can);
    EXPECT_FALSE(can);
    ASSERT_TRUE(d.pAdvSGEtiketten->moveTo(5, 2));
    ASSERT_TRUE(d.pAdvSGEtiketten->isEditing() || d.pAdvSGEtiketten->showEditor());
    QTest::keyClick(d.pAdvSGEtiketten->editorWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.pAdvSGEtiketten->editorWidget(), "2");
    QTest::keyClick(d.pAdvSGEtiketten->editorWidget(), Qt::Key_Return);
    EXPECT_EQ(d.pAdvSGEtiketten->cell(5, 2), "2");
    for (int r : {1, 2}) d.pAdvSGEtiketten->selectRow(r);   // the move put the cursor row alone

    const fs::path pdf = t.root / "Etiketten.pdf";
    exportFromPreview(pdf);
    QTest::mouseClick(d.pBBdrucken, Qt::LeftButton);
    ASSERT_TRUE(exported);
    EXPECT_TRUE(shown.empty());
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "no zbarimg or pdftoppm";
    const fs::path shots = t.root / "shots";
    fs::create_directories(shots);
    run("pdftoppm", {"-png", "-r", "300", QString::fromStdString(pdf.string()), QString::fromStdString((shots / "e").string())});
    std::string decoded;
    for (int page = 1; page <= 3; ++page) decoded += run("zbarimg", {"-q", "--raw", QString::fromStdString((shots / ("e-" + std::to_string(page) + ".png")).string())});
    EXPECT_EQ(decoded, "4260180590449\n7612345678900\n7612345678900\n");
    EXPECT_FALSE(fs::exists(shots / "e-4.png"));
    // Back from the preview the grid is laid out anew with the opener's articles.
    EXPECT_EQ(d.pAdvSGEtiketten->cell(5, 2), "0");
}

// The printer button keeps the printer chosen for the label layout; the designer button shows
// only with the developer switch and opens our designer on that layout.
TEST_F(TpFrmEtikettEanTest, PrinterAndDesignerButtons) {
    {
        TpFrmEANprintDoku d;
        d.show();
        EXPECT_FALSE(d.pBBDesigner->isVisible());
        EXPECT_EQ(d.pBBDrucker->text(), "Drucker");
        acceptPrinterDialog();
        QTest::mouseClick(d.pBBDrucker, Qt::LeftButton);
        EXPECT_TRUE(asked);
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(fs::exists(report::printerFileOf(os::toHostPath(JoxPfade().ListsPath()), EtikettEan_Project())));
    }
    JoxRegistry::WriteBool("JoX", "testen", true, true);
    closeDesigner();
    TpFrmEANprintDoku d;
    d.show();
    ASSERT_TRUE(d.pBBDesigner->isVisible());
    QTest::mouseClick(d.pBBDesigner, Qt::LeftButton);
    modals.expectAnswered();
    JoxRegistry::WriteBool("JoX", "testen", false, true);
    EXPECT_EQ(designerTitle, "EAN-Etiketten");
    EXPECT_TRUE(designerLoaded);
}

}  // namespace
