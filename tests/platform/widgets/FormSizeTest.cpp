/*
 * Checks that a form's place outlasts its closing, by way of a text file with one section per
 * object name. Each test gets its own application data folder; it then either closes a form and
 * reads what was saved, or writes the file first and lets a form take its place from it. A
 * FormSize attached to a shown form saves and restores by itself, while other cases call restore
 * directly on a widget that is not shown.
 */
#include "platform/widgets/FormSize.h"

#include "TestEnv.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace fs = std::filesystem;

namespace {

class FormSizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Rudud is only named here and not created, so the first save has to make it.
        folder_ = testenv::freshDir("appdata") / "Rudud";
        widgets::setAppDataFolder(folder_);
    }
    // The setting outlives the fixture object; clearing it keeps later tests out of this folder.
    void TearDown() override { widgets::setAppDataFolder(std::nullopt); }

    static std::unique_ptr<QWidget> form(const char* name) {
        auto w = std::make_unique<QWidget>();
        // The name selects the section, so it has to be set before the form is shown and restored.
        w->setObjectName(name);
        w->setGeometry(0, 0, 200, 150);
        new widgets::FormSize(w.get());
        return w;
    }
    static void showAndWait(QWidget& w) {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    void writePlaces(const std::string& text) { testenv::writeFile(folder_ / "RududForm.jox", text); }

    fs::path folder_;
};

TEST_F(FormSizeTest, PlaceIsSavedUnderTheFormNameOnClose) {
    ASSERT_FALSE(fs::exists(folder_));
    auto w = form("pFrmSuchAdresse");
    showAndWait(*w);
    w->setGeometry(100, 50, 300, 200);
    // The window system may apply the new geometry late, and closing before that could save the
    // old place.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() == QRect(100, 50, 300, 200); }));
    w->close();
    // Edges are stored, not sizes: Right is 100 + 300 = 400 and Bottom 50 + 200 = 250.
    // QRect::right() would give 399, one less.
    EXPECT_EQ(testenv::readFile(widgets::formPlacesFile()),
              "[pFrmSuchAdresse]\r\nLeft=100\r\nTop=50\r\nRight=400\r\nBottom=250\r\nMaximized=0\r\n");
    EXPECT_EQ(widgets::formPlacesFile(), folder_ / "RududForm.jox");
}

TEST_F(FormSizeTest, DialogEndedByAcceptSavesToo) {
    QDialog d;
    d.setObjectName("pFrmMandWaehlen");
    new widgets::FormSize(&d);
    d.setGeometry(30, 40, 250, 180);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The dialog is ended without a call of close from here and has to be saved all the same.
    d.accept();
    const std::string text = testenv::readFile(widgets::formPlacesFile());
    EXPECT_NE(text.find("[pFrmMandWaehlen]\r\nLeft="), std::string::npos) << text;
}

TEST_F(FormSizeTest, PlaceIsRestoredWhenTheFormOpens) {
    writePlaces("[pMainfrmRudud]\r\nLeft=100\r\nTop=50\r\nRight=500\r\nBottom=350\r\nMaximized=0\r\n");
    auto w = form("pMainfrmRudud");
    showAndWait(*w);
    EXPECT_EQ(w->geometry(), QRect(100, 50, 400, 300));
    EXPECT_FALSE(w->isMaximized());
}

TEST_F(FormSizeTest, SavedPlaceOffEveryScreenComesBackOnThePrimaryScreen) {
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case { const char* what; int left, top; QPoint expected; };
    // Only a place wholly off the screen is moved, and only as far as needed. QRect::right() is
    // the last column inside, so right() + 1 - 300 sets a window 300 wide flush with the edge: on
    // an area from 0 to 999 that is 700.
    const Case cases[] = {
        {"left far off", -5000, 20, {a.left(), 20}},
        {"right far off", a.right() + 1000, 20, {a.right() + 1 - 300, 20}},
        {"above the screen", 50, -900, {50, a.top()}},
        {"partly visible stays", a.right() - 100, 20, {a.right() - 100, 20}},
    };
    for (const auto& c : cases) {
        // Maximized is left out, so restore must manage without it.
        writePlaces("[pFrmX]\r\nLeft=" + std::to_string(c.left) + "\r\nTop=" + std::to_string(c.top) +
                    "\r\nRight=" + std::to_string(c.left + 300) + "\r\nBottom=" + std::to_string(c.top + 200) + "\r\n");
        QWidget w;
        w.setObjectName("pFrmX");
        // From here to the end of the block fs is this object and hides the namespace alias.
        widgets::FormSize fs(&w);
        EXPECT_TRUE(fs.restore()) << c.what;
        EXPECT_EQ(w.geometry().topLeft(), c.expected) << c.what;
        EXPECT_EQ(w.geometry().size(), QSize(300, 200)) << c.what;
    }
}

TEST_F(FormSizeTest, NothingSavedLeavesTheFormAlone) {
    // pFrmNeu has no section at all, while broken has all four edges but a Left that is no number.
    // One bad value voids the whole place; the good edges are not applied on their own.
    writePlaces("[other]\r\nLeft=1\r\n[broken]\r\nLeft=x\r\nTop=1\r\nRight=2\r\nBottom=3\r\n");
    for (const char* key : {"pFrmNeu", "broken"}) {
        QWidget w;
        w.setObjectName(key);
        w.setGeometry(10, 20, 200, 150);
        widgets::FormSize fs(&w);
        EXPECT_FALSE(fs.restore()) << key;
        EXPECT_EQ(w.geometry(), QRect(10, 20, 200, 150)) << key;
    }
}

TEST_F(FormSizeTest, MaximizedRoundTripKeepsTheNormalPlace) {
    writePlaces("[pMainfrmRudud]\r\nLeft=10\r\nTop=20\r\nRight=410\r\nBottom=320\r\nMaximized=1\r\n");
    auto w = form("pMainfrmRudud");
    showAndWait(*w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isMaximized(); }));
    w->close();
    const std::string text = testenv::readFile(widgets::formPlacesFile());
    EXPECT_NE(text.find("Maximized=1"), std::string::npos) << text;
    // The saved edges must be the normal ones, not those of the maximized window, so that leaving
    // the maximized state later leads back to 400 x 300.
    EXPECT_NE(text.find("Left=10\r\nTop=20\r\nRight=410\r\nBottom=320"), std::string::npos) << text;
}

TEST_F(FormSizeTest, FixedSizeFormKeepsOnlyItsPlace) {
    writePlaces("[pFrmMandWaehlen]\r\nLeft=60\r\nTop=70\r\nRight=900\r\nBottom=900\r\n");
    QWidget w;
    w.setObjectName("pFrmMandWaehlen");
    w.setGeometry(0, 0, 292, 586);
    widgets::FormSize fs(&w);
    // Has to come before restore. The saved edges would make the form 840 x 830; now only Left and
    // Top count.
    fs.setRestoreSize(false);
    EXPECT_TRUE(fs.restore());
    EXPECT_EQ(w.geometry(), QRect(60, 70, 292, 586));
}

}  // namespace
