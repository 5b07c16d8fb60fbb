// The slip options of the print dialog as the user clicks them: each box stores its switch at
// once, advertising ticks the new page, the logo switches go back when the dialog closes.
#include "printing/TpEzOptionen.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>

#include "TenantSetup.h"
#include "foundation/JoxAppData.h"

namespace {

struct SlipOptions : ::testing::Test {
    testenv::TenantFolders t;
    EzOptionenLauf lauf;
    // The widget asks for this through a callback that captures the fixture, so a test chooses the
    // kind of invoice by setting the field before it builds the widget.
    bool regie = false;
    void SetUp() override {
        t = testenv::setUpTenant();
        // The settings file lives in the user's folder, shared by the tests of this run.
        for (const char* section : {"EZ", "Logo1", "Logo2", "RegieRechnung", "Allgemein"}) JoxAppData().EraseSection(section);
    }
    void TearDown() override { testenv::tearDownTenant(); }
    // The marker separates a key that was never written from one stored as "0".
    std::string key(const char* section, const char* k) { return JoxAppData().ReadString(section, k, "<none>"); }
};

// Clicks near the left edge, on the box itself. A check box wider than its label ignores clicks
// beyond the text, so the default centre point could miss.
void click(QCheckBox* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

TEST_F(SlipOptions, AdvertisingTicksTheNewPageAndUntickingLeavesIt) {
    TpEzOptionen w(lauf, [this] { return regie; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Einrichten("30 Tage netto");
    ASSERT_FALSE(w.pCBoxNeueSeite->isChecked());
    click(w.pCBoxWerbung);
    EXPECT_TRUE(w.pCBoxNeueSeite->isChecked());
    EXPECT_EQ(key("EZ", "Werbung"), "1");
    EXPECT_EQ(key("EZ", "NeueSeite"), "1");
    EXPECT_TRUE(lauf.EzWerbung);
    EXPECT_TRUE(lauf.EzNeueSeite);

    click(w.pCBoxWerbung);
    EXPECT_EQ(key("EZ", "Werbung"), "0");
    EXPECT_EQ(key("EZ", "NeueSeite"), "1");
    EXPECT_TRUE(w.pCBoxNeueSeite->isChecked());
    EXPECT_FALSE(lauf.EzWerbung);
}

TEST_F(SlipOptions, EachBoxStoresItsKeyAtOnce) {
    struct Case {
        // A pointer to member lets the table name a box before any widget exists; w.*c.box picks
        // it out of the widget under test.
        QCheckBox* TpEzOptionen::*box;
        const char* section;
        const char* key;
    };
    const Case cases[] = {
        {&TpEzOptionen::pCBoxNeueSeite, "EZ", "NeueSeite"},
        {&TpEzOptionen::pCBoxEsrPlus, "EZ", "ESR+"},
        {&TpEzOptionen::pCBnoQrLinien, "Allgemein", "QRnoLinien"},
        {&TpEzOptionen::pCBBitmap1, "Logo1", "drucken"},
        {&TpEzOptionen::pCBBitmap2, "Logo2", "drucken"},
    };
    TpEzOptionen w(lauf, [this] { return regie; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Einrichten("");
    // The first click must store "1", so each box has to start unticked. The second click leaves
    // it as it was found.
    for (const Case& c : cases) {
        click(w.*c.box);
        EXPECT_EQ(key(c.section, c.key), "1") << c.key;
        click(w.*c.box);
        EXPECT_EQ(key(c.section, c.key), "0") << c.key;
    }
}

TEST_F(SlipOptions, TimeAndMaterialLogoGoesBackAtClose) {
    JoxAppData().WriteBool("RegieRechnung", "LogoFSdrucken", true, true);
    // Must be set before Einrichten, which then loads the logo box from the time-and-material key.
    // Clicks go to that key too, and Logo2 stays unwritten.
    regie = true;
    TpEzOptionen w(lauf, [this] { return regie; });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Einrichten("");
    ASSERT_TRUE(w.pCBBitmap2->isChecked());
    click(w.pCBBitmap2);
    EXPECT_EQ(key("RegieRechnung", "LogoFSdrucken"), "0");
    EXPECT_EQ(key("Logo2", "drucken"), "<none>");
    // Puts back the value found at set-up: stored 1, clicked to 0, and 1 again.
    w.LogosZurueckschreiben();
    EXPECT_EQ(key("RegieRechnung", "LogoFSdrucken"), "1");
}

TEST_F(SlipOptions, SetUpKeepsTheSlipPictureAndTakesEsrPlusFromTheTerms) {
    JoxAppData().WriteFloat("EZ", "LLdrucken", true, 1);
    TpEzOptionen w(lauf, [this] { return regie; });
    // Terms with a discount tick ESR+ and store it without a click, whereas empty terms leave it
    // unticked.
    w.Einrichten("10 Tage 2%, 30 Tage netto");
    EXPECT_TRUE(w.pCBoxEsrPic->isChecked());
    EXPECT_FALSE(w.pCBoxEsrPic->isVisible());
    EXPECT_EQ(key("EZ", "LLdrucken"), "1");
    EXPECT_TRUE(w.pCBoxEsrPlus->isChecked());
    EXPECT_EQ(key("EZ", "ESR+"), "1");
    // The standard reset clears the hidden box and so stores 0.
    w.pCBoxEsrPic->setChecked(false);
    // setChecked emits toggled but not clicked, so storing has to hang on the change of state; a
    // handler for clicks alone would leave the 1 standing.
    EXPECT_EQ(key("EZ", "LLdrucken"), "0");
}

}  // namespace
