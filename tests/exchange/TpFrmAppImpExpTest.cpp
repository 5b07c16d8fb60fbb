// The app catalogue export as the catalogue manager's user works it.
#include "exchange/TpFrmAppImpExp.h"

#include "ImportFormsFixture.h"
#include "exchange/ArtImportCloud.h"
#include "foundation/JoxAppData.h"
#include "masterdata/KatalogIndex.h"
#include "platform/os/Paths.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Stores one article in catalogue 5, exports it through the dialog and reads the written file
// back. The open document supplies the catalogue number, which also forms the suggested name
// 5.csv, so it must be set before the window is built. An empty target is refused first and leaves
// the window open for the second try.
TEST_F(ImportFormsTest, AppExportWritesTheFileAndKeepsItsFolder) {
    Dokument().aKatalogNr = "5";
    Dokument().aAktKatName = "Maler";
    artimport::Grid g(2, std::vector<std::string>(artimport::kArrangeColumns));
    g[1][1] = "10000", g[1][4] = "Wand", g[1][18] = "m2", g[1][38] = "12.5";
    ASSERT_TRUE(artimport::WriteArticles(katalog::HostPfad("5"), g, false, false).ok);
    const auto out = testenv::freshDir("appout");
    TpFrmAppImpExp w(nullptr);
    w.show();
    EXPECT_TRUE(w.pETarget->text().endsWith("\\5.csv"));
    w.pETarget->clear();
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_2764"));
    EXPECT_TRUE(w.isVisible());
    // Typed with forward slashes and a doubled separator: the field must end up without any slash,
    // and the stored folder with a single closing backslash.
    const std::string target = os::toWindowsPath(out) + "//app.csv";
    QTest::keyClicks(w.pETarget, QString::fromStdString(target).replace('\\', '/'));
    Shot(w, "app_export");
    QTest::mouseClick(w.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_365"));
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const std::string text = testenv::readFile(out / "app.csv");
    EXPECT_NE(text.find("\r\nP;10000;Wand;1;;m2;12.50;"), std::string::npos) << text;
    EXPECT_EQ(w.pETarget->text().indexOf('/'), -1);
    EXPECT_EQ(JoxAppData().ReadString("APP", "ExportPfad", ""), os::toWindowsPath(out) + "\\");
}
