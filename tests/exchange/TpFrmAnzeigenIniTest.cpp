// The settings viewer as its user opens it: the file read once the window shows, sections spaced.
#include "exchange/TpFrmAnzeigenIni.h"

#include "ImportFormsFixture.h"
#include "platform/os/Paths.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Checks how settings text becomes display lines and how the window presents them. One test hands
// fixed bytes straight to MemoLines; the window tests first write or remove the file at
// SettingsFilePath, then show the window and wait up to three seconds for memo text or a message,
// because the reading happens after show().
TEST(SettingsViewerLines, SectionsLongLinesAndLineEnds) {
    const auto lines = TpFrmAnzeigenIni::MemoLines("[Allgemein]\r\nA=1\r\n[APP]\r\nExportPfad=c:\\x\\\r\n" +
                                                   std::string(600, 'z') + "\r\n");
    // A line holding one space goes above each section header, the first included, and long lines
    // are cut at 511 characters: 600 times z gives 511 and 89.
    const std::vector<std::string> want = {" ", "[Allgemein]", "A=1", " ", "[APP]", "ExportPfad=c:\\x\\",
                                           std::string(511, 'z'), std::string(89, 'z')};
    EXPECT_EQ(lines, want);
    // The byte E4 alone is not valid UTF-8, so it must be converted from a single-byte code page.
    EXPECT_EQ(TpFrmAnzeigenIni::MemoLines("K=\xE4"), std::vector<std::string>{"K=ä"});
}

TEST_F(ImportFormsTest, SettingsViewerShowsTheFileAndRereadsItWhenReopened) {
    const auto file = os::toHostPath(TpFrmAnzeigenIni::SettingsFilePath());
    testenv::writeFile(file, "[Allgemein]\r\nSprache=1\r\n[APP]\r\nExportPfad=c:\\Export\\\r\n");
    {
        TpFrmAnzeigenIni w(nullptr);
        w.show();
        QTRY_VERIFY_WITH_TIMEOUT(!w.pMemo1->toPlainText().isEmpty(), 3000);
        EXPECT_EQ(w.pMemo1->toPlainText().toStdString(), " \n[Allgemein]\nSprache=1\n \n[APP]\nExportPfad=c:\\Export\\");
        EXPECT_EQ(w.windowTitle().toStdString(), TpFrmAnzeigenIni::SettingsFilePath());
        Shot(w, "settings_viewer");
        QTest::mouseClick(w.pBBzurueck, Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
    }
    // Rewritten between two windows, so showing [Neu] proves that the second one reads the file
    // again.
    testenv::writeFile(file, "[Neu]\r\n");
    TpFrmAnzeigenIni again(nullptr);
    again.show();
    QTRY_VERIFY_WITH_TIMEOUT(!again.pMemo1->toPlainText().isEmpty(), 3000);
    EXPECT_EQ(again.pMemo1->toPlainText().toStdString(), " \n[Neu]");
}

TEST_F(ImportFormsTest, SettingsViewerWithoutFileTellsAndStaysEmpty) {
    std::filesystem::remove(os::toHostPath(TpFrmAnzeigenIni::SettingsFilePath()));
    TpFrmAnzeigenIni w(nullptr);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(!shown().empty(), 3000);
    EXPECT_TRUE(Shown("T_58"));
    EXPECT_NE(shown()[0].find("RududAppData_Firma.jox"), std::string::npos);
    EXPECT_TRUE(w.pMemo1->toPlainText().isEmpty());
    EXPECT_TRUE(w.isVisible());
}
