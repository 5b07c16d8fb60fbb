#include "foundation/JoxForm.h"
#include "foundation/JoxHelp.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(JoxForm, ReadsThePlacesTheFormSizeWriterKeeps) {
    const fs::path file = os::toHostPath(JoxForm::FilePath());
    EXPECT_EQ(file.filename(), "RududForm.jox");
    EXPECT_EQ(file.parent_path().filename(), "Rudud");
    testenv::writeFile(file,
                       "[pFrmSuchAdresse]\r\nLeft=100\r\nTop=50\r\nRight=900\r\nBottom=650\r\nMaximized=0\r\n"
                       "[pUpsideDown]\r\nLeft=10\r\nTop=400\r\nRight=5\r\nBottom=300\r\n"
                       "[pBroken]\r\nLeft=abc\r\nTop=0x20\r\nRight=\r\nBottom=12abc\r\n");
    JoxForm f;
    EXPECT_TRUE(f.HasForm("pFrmSuchAdresse"));
    EXPECT_TRUE(f.HasForm("pfrmsuchadresse"));  // section names without regard to case
    EXPECT_EQ(f.Left("pFrmSuchAdresse"), 100);
    EXPECT_EQ(f.Top("pFrmSuchAdresse"), 50);
    EXPECT_EQ(f.Height("pFrmSuchAdresse", 80), 600);
    EXPECT_EQ(f.Width("pFrmSuchAdresse", 100), 800);
    EXPECT_EQ(f.Height("pUpsideDown", 80), 80);
    EXPECT_EQ(f.Width("pUpsideDown", 100), 100);
    EXPECT_EQ(f.Left("pBroken"), 0);
    EXPECT_EQ(f.Top("pBroken"), 32);
    EXPECT_EQ(f.ReadValue("pBroken", "Bottom"), 0);
    EXPECT_FALSE(f.HasForm("pMainfrmRudud"));
    EXPECT_EQ(f.Left("pMainfrmRudud"), 0);
    EXPECT_EQ(f.Height("pMainfrmRudud", 80), 80);

    f.ResetAll();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(f.HasForm("pFrmSuchAdresse"));
    f.ResetAll();  // a missing file is no error
}

TEST(JoxHelp, TopicPagesFromTheHelpMap) {
    const fs::path prog = testenv::freshDir("prog");
    os::setProgramFolder(prog);
    JoxHelp h;
    EXPECT_EQ(h.TopicPage(1170), "0.html");  // no map
    testenv::writeFile(prog / "MapID.ini", "[ID]\r\n1170=p1170.html\r\n-3=neg.html\r\n");
    EXPECT_EQ(h.TopicPage(1170), "p1170.html");
    EXPECT_EQ(h.TopicPage(1171), "0.html");
    EXPECT_EQ(h.TopicPage(-3), "neg.html");
    EXPECT_EQ(h.NormalizePath("c:/a//b/"), "c:\\a\\b\\");
    os::setProgramFolder({});
}

}  // namespace
