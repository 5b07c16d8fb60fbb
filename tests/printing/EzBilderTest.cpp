// Slip pictures and slip advertising: the mm/pixel places, the pictures form and the
// advertising form as the user works them.
#include "printing/EzBilder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "foundation/JoxAppData.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "printing/TpFrmEzBilder.h"
#include "printing/TpFrmEzWerbung.h"
#include "platform/widgets/RichEdit.h"
#include "TestShots.h"

namespace {

namespace fs = std::filesystem;

// Covers the conversion between millimetres and pixels, then works the pictures form and the
// advertising form with simulated keys and clicks. The conversion tests need no surroundings,
// while the form tests run in the SlipPictures fixture, which provides a tenant and answers
// message boxes. What a form did is mostly judged by the "ESR" and "EZ" settings it leaves behind,
// and the file dialog is replaced by a hook.
TEST(EzBilder, StoredPlacesSurviveTheScreenRoundTrip) {
    // This can hold because even at 72 ppi a pixel is only about 0.35 mm, so rounding to a whole
    // pixel moves a place by less than half a millimetre.
    for (double ppi : {72.0, 96.0, 120.0, 144.0, 192.0})
        for (int mm = 0; mm <= 999; ++mm) ASSERT_EQ(EzMillimeter(EzPixel(mm, ppi), ppi), mm) << mm << " mm at " << ppi;
}

TEST(EzBilder, PixelsToMillimetres) {
    EXPECT_EQ(EzMillimeter(38, 96), 10);  // 10.05
    // Picture sizes are cut, not rounded: 200 pixels at 96 ppi are 52.9 mm and give 52.
    EXPECT_EQ(EzBildMass(200, 96), 52);
    EXPECT_EQ(EzBildMass(100, 96), 26);
    EXPECT_TRUE(EzAlsJpeg("c:\\bilder\\logo.jpg"));
    // The letters count anywhere in the path, here in the folder name.
    EXPECT_TRUE(EzAlsJpeg("c:\\jpgs\\logo.bmp"));
    EXPECT_FALSE(EzAlsJpeg("c:\\bilder\\logo.jpeg"));
}

// Gives the form tests a tenant with the language files, empty "EZ" and "ESR" sections and a list
// of the messages shown.
struct SlipPictures : ::testing::Test {
    testenv::TenantFolders t;
    modal::Answers modals;
    std::vector<JoxMessage::Request> messages;
    void SetUp() override {
        t = testenv::setUpTenant();
        fs::copy(fs::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources" / "Sprache", t.root / "prog" / "Sprache",
                 fs::copy_options::recursive);
        // stored() can only report -1 for an unwritten key if nothing is left from before.
        for (const char* section : {"EZ", "ESR"}) JoxAppData().EraseSection(section);
        // Message boxes are recorded and answered with No, so a test can check their text and none
        // of them waits for a user.
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            messages.push_back(m->request());
            return JoxMessage::kNo;
        });
        EsrWerbung_ResetLoadTitle();
    }
    void TearDown() override {
        modals.expectAnswered();
        // The desktop's file dialog stands outside the program.
        TpFrmEsrWerbung2::SetFileDialogHook(nullptr);
        testenv::tearDownTenant();
    }
    // The default of -1 tells a key that was never written from a stored 0.
    int stored(const std::string& key) { return JoxAppData().ReadInteger("ESR", key, -1); }
};

// Enters text as a user would. Typing an empty string sends no keys and would leave the old text
// standing, so the selection is deleted instead. The closing Tab leaves the field, which is when a
// line edit reports that editing is finished.
void retype(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    else QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Tab);
}

TEST_F(SlipPictures, PicturesFormProposesSizesAndStoresOnOkOnly) {
    const fs::path bmp = t.root / "logo.bmp";
    QImage img(200, 100, QImage::Format_RGB888);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(QString::fromStdString(bmp.string()), "BMP"));
    const fs::path jpeg = t.root / "foto.jpeg";
    ASSERT_TRUE(img.save(QString::fromStdString(jpeg.string()), "JPG"));
    // This file is never created; only its name and size are stored.
    JoxAppData().WriteString("ESR", "Picture2Name", true, (t.root / "weg.jpg").string());
    JoxAppData().WriteInteger("ESR", "Picture2Breite", true, 33);
    JoxAppData().WriteInteger("ESR", "Picture2Hoehe", true, 22);

    TpFrmEsrBilder f;
    f.show();
    // Focus and Tab work dependably only in the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // A stored picture that is gone still shows its stored size.
    EXPECT_EQ(f.bild[1].breite->text(), "33");
    EXPECT_EQ(f.bild[1].hoehe->text(), "22");

    retype(f.bild[0].datei, QString::fromStdString(bmp.string()));
    // The form uses the real screen resolution, so the expected sizes are calculated instead of
    // written as fixed numbers.
    const double ppi = f.logicalDpiX();
    EXPECT_EQ(f.bild[0].breite->text().toInt(), EzBildMass(200, ppi));
    EXPECT_EQ(f.bild[0].hoehe->text().toInt(), EzBildMass(100, ppi));

    // ".jpeg" holds no "JPG": read as a bitmap, which fails.
    retype(f.bild[0].datei, QString::fromStdString(jpeg.string()));
    // Exactly one message also shows that neither the missing stored picture nor the valid bitmap
    // raised one. The assertion stops the test before messages[0] could be read from an empty
    // list.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].picture, 0);
    EXPECT_NE(messages[0].text.find(IniTexte::Text("T_2314")), std::string::npos);
    EXPECT_EQ(f.bild[0].breite->text(), "0");

    // An emptied file name proposes 10 by 10, unlike the 0 after a failed load.
    retype(f.bild[0].datei, "");
    EXPECT_EQ(f.bild[0].breite->text(), "10");
    EXPECT_EQ(f.bild[0].hoehe->text(), "10");

    // The top is left empty on purpose: OK stores it as 0.
    retype(f.bild[0].ob, "");
    retype(f.bild[0].li, "12");
    // The position aims at the box itself; without one the click would go to the middle of the
    // widget, which may lie outside the clickable part.
    QTest::mouseClick(f.bild[0].drucken, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(stored("Picture1Li"), -1);  // nothing before OK
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_EQ(stored("Picture1Ob"), 0);
    EXPECT_EQ(stored("Picture1Li"), 12);
    EXPECT_EQ(stored("Picture1Breite"), 10);
    EXPECT_EQ(stored("Picture1Drucken"), 1);
    // Picture 2 was not touched, and its size survives OK although its file is missing.
    EXPECT_EQ(stored("Picture2Breite"), 33);
}

TEST_F(SlipPictures, BackStoresNothing) {
    TpFrmEsrBilder f;
    f.show();
    retype(f.bild[0].li, "50");
    QTest::mouseClick(f.pBBzurueck, Qt::LeftButton);
    EXPECT_EQ(stored("Picture1Li"), -1);
}

TEST_F(SlipPictures, AdvertisingKeepsUntouchedPlacesAndSavesOnlyWhenConfirmed) {
    const JoxAppData s;
    // These places must come back exactly, even 999, the largest one the round trip test covers.
    s.WriteInteger("ESR", "Picture1Li", true, 999);
    s.WriteInteger("ESR", "Picture1Ob", true, 7);
    s.WriteInteger("ESR", "Picture1Breite", true, 41);
    s.WriteInteger("ESR", "Picture1Hoehe", true, 13);
    s.WriteInteger("ESR", "Picture2Ob", true, 20);
    s.WriteInteger("ESR", "Picture2Breite", true, 30);
    s.WriteInteger("ESR", "Picture2Hoehe", true, 15);
    const fs::path file = t.root / "werbung.rtf";
    // The name is stored before the file exists, so the first form has nothing to load.
    s.WriteString("EZ", "letzteDatei", true, file.string());
    std::vector<std::string> proposed;
    std::string answer;
    // The hook belongs to the class and refers to local variables of this test, so it must not
    // outlive them; TearDown removes it. Because answer is read at the moment of the call, it can
    // be changed between clicks.
    TpFrmEsrWerbung2::SetFileDialogHook([&](bool save, const std::string& p) {
        EXPECT_TRUE(save);
        proposed.push_back(p);
        return answer;
    });
    {
        // No file yet: told so, the form starts empty.
        TpFrmEsrWerbung2 f;
        // A fixed resolution makes the places independent of the screen.
        f.setPpi(96);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.find(file.string()), std::string::npos);
        // A child of a hidden window never counts as visible, so the check on the panel means
        // something only once the form is shown.
        f.show();
        f.FormActivate();
        EXPECT_FALSE(f.pLMDSimplePanel1->isVisible());  // print flag off
        QTest::keyClicks(f.pLMDRichEdit1, "Malen mit Freude");
        answer = file.string();
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
    }
    // After the failed load the form proposes no name, although the settings still held one.
    EXPECT_EQ(proposed.back(), "");
    EXPECT_EQ(stored("Picture1Li"), 999);  // hidden panels are written back unchanged
    EXPECT_EQ(stored("Picture1Ob"), 7);
    EXPECT_EQ(stored("Picture1Breite"), 41);
    EXPECT_EQ(stored("Picture2Hoehe"), 15);
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(JoxAppData().ReadString("EZ", "letzteDatei", ""), file.string());

    {
        // The stored file loads; New forgets it; a cancelled save writes nothing.
        TpFrmEsrWerbung2 f;
        f.setPpi(96);
        // Still the one message from the first form: this time the file loaded quietly.
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_NE(f.pLMDRichEdit1->plainText().find("Malen mit Freude"), std::string::npos);
        f.neu->trigger();
        // An empty answer stands for a cancelled dialog. The file and the remembered name must
        // both stay as they were.
        answer.clear();
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
    }
    EXPECT_EQ(proposed.back(), "");
    EXPECT_NE(testenv::readFile(file).find("Malen mit Freude"), std::string::npos);
    EXPECT_EQ(JoxAppData().ReadString("EZ", "letzteDatei", ""), file.string());
}

TEST_F(SlipPictures, PicturesChosenFromTheMenuShowAtOnce) {
    // The place is stored but not the print flag, so the panel starts hidden.
    JoxAppData().WriteInteger("ESR", "Picture2Li", true, 10);
    JoxAppData().WriteInteger("ESR", "Picture2Ob", true, 20);
    JoxAppData().WriteInteger("ESR", "Picture2Breite", true, 30);
    JoxAppData().WriteInteger("ESR", "Picture2Hoehe", true, 15);
    TpFrmEsrWerbung2 f;
    f.setPpi(96);
    f.show();
    f.FormActivate();
    EXPECT_FALSE(f.pLMDSimplePanel2->isVisible());
    // Must be set up before the menu is triggered, because the modal form holds up trigger() until
    // it is closed.
    modals.when([](QWidget* d) {
        auto* p = qobject_cast<TpFrmEsrBilder*>(d);
        ASSERT_NE(p, nullptr) << modal::shownText(d);
        QTest::mouseClick(p->bild[1].drucken, Qt::LeftButton, {}, QPoint(6, 10));
        QTest::mouseClick(p->pBBok, Qt::LeftButton);
    });
    f.pMainMenuBild->trigger();
    // Makes sure the pictures form really opened before its effect is checked.
    modals.expectAnswered();
    EXPECT_TRUE(f.pLMDSimplePanel2->isVisible());
    EXPECT_EQ(f.pLMDSimplePanel2->geometry(), QRect(EzPixel(10, 96), EzPixel(20, 96), EzPixel(30, 96), EzPixel(15, 96)));
    QTest::keyClicks(f.pLMDRichEdit1, "Malen mit Freude - Ihr Maler im Quartier");
    f.grab().save(testenv::shot("slips", "werbung.png"));
    // Moved 38 pixels to the right at 96 ppi: 10 mm further.
    f.pLMDSimplePanel2->move(f.pLMDSimplePanel2->pos() + QPoint(38, 0));
    // The save is cancelled, yet the new place is stored: 10 mm plus 38 pixels, or 10.05 mm, gives
    // 20. Places do not depend on the text being saved.
    TpFrmEsrWerbung2::SetFileDialogHook([](bool, const std::string&) { return std::string(); });
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_EQ(stored("Picture2Li"), 20);
}

}  // namespace
