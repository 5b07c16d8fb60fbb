// The e-invoice master data window as the user works it: enter a box, type, save or delete the
// entry, store the document's values; the code lists and the document row in the data store.
#include "accounting/TpFrmZugferdStamm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "TenantSetup.h"
#include "accounting/ZugferdStammDb.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "TestShots.h"

namespace {

struct ZugferdStamm : ::testing::Test {
    testenv::TenantFolders t;
    void SetUp() override {
        t = testenv::setUpTenant();
        std::filesystem::copy(std::filesystem::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources" / "Sprache",
                              t.root / "prog" / "Sprache", std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(t.data / "Dokumente" / "Bau" / "RE1");
        Dokument().aKBezOrdner = "Bau";
        Dokument().aAliasDoku = "RE1";
    }
    void TearDown() override {
        Dokument().ClearSelection();
        testenv::tearDownTenant();
    }
};

void typeInto(QComboBox* box, const QString& text) {
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
}

// Shown and active, as the main window shows it: the boxes take the focus and activation loads.
void open(TpFrmZUGFeRDStamm& f) {
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

QStringList items(QComboBox* b) {
    QStringList l;
    for (int i = 0; i < b->count(); ++i) l << b->itemText(i);
    return l;
}

TEST_F(ZugferdStamm, DefaultsWithoutListsOrRow) {
    TpFrmZUGFeRDStamm f;
    open(f);
    EXPECT_EQ(f.box(8)->currentText(), "VA");
    for (int nr : {5, 6, 7, 10}) EXPECT_EQ(f.box(nr)->currentText().toStdString(), IniTexte::Text("T_1051")) << nr;
    for (int nr : {1, 2, 4, 9, 17}) EXPECT_TRUE(f.box(nr)->currentText().isEmpty()) << nr;
}

TEST_F(ZugferdStamm, SaveEntersTheCurrentListAndSameKeyReplacesTheText) {
    TpFrmZUGFeRDStamm f;
    open(f);
    f.pPageSheet_A->setCurrentWidget(f.pPage1);
    typeInto(f.box(12), "  Bau Abteilung  ");
    EXPECT_EQ(aZugListe, 12);
    QTest::mouseClick(f.pBBsav, Qt::LeftButton);
    EXPECT_EQ(aZugListe, 12);  // the speed button takes no focus
    EXPECT_EQ(ZugferdEintraegeLaden('M').value(), std::vector<std::string>{"Bau Abteilung"});
    EXPECT_EQ(items(f.box(12)), QStringList{"Bau Abteilung"});

    typeInto(f.box(12), "Bau-Abteilung");
    QTest::mouseClick(f.pBBsav, Qt::LeftButton);
    EXPECT_EQ(ZugferdEintraegeLaden('M').value(), std::vector<std::string>{"Bau-Abteilung"});

    // Case counts: "VA" and "va" are two entries of list H.
    f.pPageSheet_A->setCurrentWidget(f.pPage2);
    typeInto(f.box(8), "va");
    QTest::mouseClick(f.pBBsav, Qt::LeftButton);
    typeInto(f.box(8), "VA");
    QTest::mouseClick(f.pBBsav, Qt::LeftButton);
    EXPECT_EQ(ZugferdEintraegeLaden('H').value().size(), 2u);

    // Blank: nothing saved.
    typeInto(f.box(8), "   ");
    QTest::mouseClick(f.pBBsav, Qt::LeftButton);
    EXPECT_EQ(ZugferdEintraegeLaden('H').value().size(), 2u);
}

TEST_F(ZugferdStamm, DeleteEmptiesTheBoxAndTheEntryGoesAtTheNextLoad) {
    ASSERT_TRUE(ZugferdEintragSpeichern('N', "anna@bau.ch"));
    TpFrmZUGFeRDStamm f;
    open(f);
    f.pPageSheet_A->setCurrentWidget(f.pPage1);
    EXPECT_EQ(f.box(13)->currentText(), "anna@bau.ch");
    QTest::mouseClick(f.box(13)->lineEdit(), Qt::LeftButton);
    QTest::mouseClick(f.pBBdel, Qt::LeftButton);
    EXPECT_TRUE(f.box(13)->currentText().isEmpty());
    EXPECT_EQ(items(f.box(13)), QStringList{"anna@bau.ch"});
    EXPECT_TRUE(ZugferdEintraegeLaden('N').value().empty());
    TpFrmZUGFeRDStamm g;  // the next opening
    open(g);
    EXPECT_EQ(g.box(13)->count(), 0);
}

// A message box closes over the window: the window becomes active again and every box keeps
// what the user typed.
TEST_F(ZugferdStamm, TypedValuesOutliveAMessageBoxOverTheWindow) {
    TpFrmZUGFeRDStamm f;
    open(f);
    f.pPageSheet_A->setCurrentWidget(f.pPage1);
    typeInto(f.box(16), "B-4711");
    typeInto(f.box(11), "Hans Muster");
    QDialog box(&f);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.close();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_EQ(f.box(16)->currentText(), "B-4711");
    EXPECT_EQ(f.box(11)->currentText(), "Hans Muster");
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    const auto fall = ZugferdFallLaden("Bau", "RE1");
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->ZUG_KWF_BESTNR, "B-4711");
    EXPECT_EQ(fall->ZUG_KWF_NAME, "Hans Muster");
}

TEST_F(ZugferdStamm, OkStoresTheBoxesAsShownAndTheNextOpeningShowsThem) {
    {
        TpFrmZUGFeRDStamm f;
        open(f);
        f.pPageSheet_A->setCurrentWidget(f.pPage1);
        typeInto(f.box(16), " B-4711 ");
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    const auto fall = ZugferdFallLaden("Bau", "RE1");
    ASSERT_TRUE(fall);
    EXPECT_EQ(fall->ZUG_KWF_BESTNR, " B-4711 ");  // not trimmed
    EXPECT_EQ(fall->ZUG_MWST_RETYP, "VA");        // the default as shown
    EXPECT_EQ(fall->ZUG_KWF_NAME, "");

    ASSERT_TRUE(ZugferdEintragSpeichern('L', "Hans Muster"));
    TpFrmZUGFeRDStamm g;
    open(g);
    EXPECT_EQ(g.box(16)->currentText(), " B-4711 ");
    EXPECT_EQ(g.box(11)->currentText(), "");  // the stored empty value wins over the list
    EXPECT_EQ(items(g.box(11)), QStringList{"Hans Muster"});
    g.grab().save(testenv::shot("slips", "zugferd-stamm.png"));
}

TEST_F(ZugferdStamm, BackStoresNothingAndWithoutDocumentOkIsOff) {
    {
        TpFrmZUGFeRDStamm f;
        open(f);
        typeInto(f.box(16), "B-1");
        QTest::mouseClick(f.pBBzurueck, Qt::LeftButton);
        EXPECT_EQ(f.result(), QDialog::Rejected);
    }
    EXPECT_FALSE(ZugferdFallLaden("Bau", "RE1"));
    Dokument().ClearSelection();
    TpFrmZUGFeRDStamm g;
    EXPECT_FALSE(g.pBBok->isEnabled());
}

}  // namespace
