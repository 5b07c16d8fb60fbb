// What the article and catalogue windows share beyond their work, as the user meets it: the "?"
// help button opens the window's help page, Shift+F12 shows the unit name; the manager's scroll
// hint; the article window's catalogue button and the catalogue file checked while typing.
#include "KatalogTenant.h"

#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/TpFrmArtExport.h"
#include "masterdata/TpFrmArtPreis.h"
#include "masterdata/TpFrmArtSuchenCloud.h"
#include "masterdata/TpFrmArteinstellung.h"
#include "masterdata/TpFrmArtikel.h"
#include "masterdata/TpFrmArtikelSumme.h"
#include "masterdata/TpFrmKatAendern.h"
#include "masterdata/TpFrmKatAktualisieren.h"
#include "masterdata/TpFrmKatHaupt.h"
#include "masterdata/TpFrmKatImportSpalten.h"
#include "masterdata/TpFrmKatKopieren.h"
#include "masterdata/TpFrmKatNeu.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/TpFrmImportFremdKat.h"
#include "platform/widgets/StringGrid.h"
#include "TestShots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <functional>
#include <memory>

namespace {

// Opens article and catalogue windows on a tenant that holds catalogue "100" and checks what their
// shared controls do. The help pages are observed through a shell hook: a click makes the program
// ask for a target, the hook stores it in opened, and page() cuts the last one down to its file
// name. SetUp has to write the help map and set the hook before a test builds a window, and
// TearDown takes the hook away again. The later tests use the same tenant for the scroll hint, the
// catalogue picker and the message about a missing catalogue folder.
class Fensterknoepfe : public KatalogTenant {
protected:
    void SetUp() override {
        KatalogTenant::SetUp();
        katalog("100", "Maler");
        // The help map names one page per topic, so the page opened tells the topic.
        std::string map = "[ID]\r\n";
        // Each non-negative topic in the case table below needs its entry here, and 1129 belongs
        // to the article window. Topic 70 becomes the line "70=seite70.html", so a window that
        // asks for a wrong topic opens a page with a different name.
        for (int topic : {0, 69, 70, 469, 470, 472, 474, 475, 480, 514, 842, 1129})
            map += std::to_string(topic) + "=seite" + std::to_string(topic) + ".html\r\n";
        testenv::writeFile(root / "prog" / "MapID.ini", map);
        // Returning true reports the target as opened, so nothing reaches the desktop. The lambda
        // keeps a pointer to this fixture, so the hook must not outlive the test.
        SetShellOpenHook([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }
    void TearDown() override {
        // The desktop's browser stands outside the program.
        SetShellOpenHook(nullptr);
        KatalogTenant::TearDown();
    }
    std::string page() const {
        if (opened.empty()) return "<none>";
        const std::string& t = opened.back();
        return t.substr(t.rfind('/') + 1);
    }
    std::vector<std::string> opened;
};

TEST_F(Fensterknoepfe, TheHelpButtonOpensTheWindowsPageAndShiftF12ShowsItsUnit) {
    struct Case {
        // The constructors take different arguments, so each case carries a factory. The window is
        // built only when its turn in the loop comes, and the loop's unique_ptr owns it.
        std::function<QDialog*()> make;
        int topic;           // -1: no help button
        const char* unit;    // nullptr: no unit caption
    };
    const std::vector<Case> cases = {
        {[] { return new TpFrmArtExport(nullptr, "100"); }, 842, "ArtExport"},
        {[] { return new TpFrmArtPreis(nullptr, "100"); }, 475, "ArtPreis"},
        {[] { return new TpFrmArtSuchenCloud(nullptr, 1); }, 0, "ArtSuchenCloud"},
        {[] { return new TpFrmArteinstellung(nullptr); }, 69, "Arteinstellung"},
        {[] { return new TpFrmArtikelSumme(nullptr); }, 0, "ArtikelSumme"},
        {[] { return new TpFrmKatAendern(nullptr, false, "100"); }, 472, "KatAendern"},
        {[] { return new TpFrmKatAktualisieren(nullptr, "100"); }, 514, "KatAktualisieren"},
        {[] { return new TpFrmKatHaupt(nullptr); }, 70, "KatHaupt"},
        {[] { return new TpFrmKatImportSpalten(nullptr, {"Nr", "Text"}); }, 480, "KatImportSpalten"},
        {[] { return new TpFrmKatKopieren(nullptr, "100"); }, 474, "KatKopieren"},
        {[] { return new TpFrmKatKopierenDiff(nullptr, "100"); }, 474, "KatKopieren"},
        {[] { return new TpFrmKatNeu(nullptr, false); }, 470, "KatNeu"},
        {[] { return new TpFrmKatVerwaltung(nullptr); }, 469, "KatVerwaltung"},
        {[] { return new TpFrmKatSuchen(nullptr); }, -1, "KatSuchen"},
        {[] { return new TpFrmImportFremdKat(nullptr); }, -1, "ImportFremdKat"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QDialog> d(c.make());
        SCOPED_TRACE(d->objectName().toStdString());
        d->show();
        QApplication::processEvents();
        d->grab().save(testenv::shot("masterdata", "hilfe-%1.png").arg(d->objectName()));
        // The lookup goes by object name and yields null when the window has no such button, which
        // is what topic -1 expects.
        auto* help = d->findChild<QToolButton*>("pLMDCaptionButtons1");
        if (c.topic < 0) {
            EXPECT_EQ(help, nullptr);
        } else {
            ASSERT_NE(help, nullptr);
            EXPECT_TRUE(help->isVisible());
            EXPECT_GE(help->x() + help->width(), d->width() - 4);  // in the top right corner
            EXPECT_LE(help->y(), 4);
            // Without this a dead button could pass on the page of the window before it: the two
            // copy dialogs stand next to each other in the table and share topic 474.
            opened.clear();
            QTest::mouseClick(help, Qt::LeftButton);
            EXPECT_EQ(page(), "seite" + std::to_string(c.topic) + ".html");
        }
        // Shift+F12 wherever the focus is.
        QWidget* target = d->focusWidget() ? d->focusWidget() : d.get();
        // focusWidget() is null when no child has taken the focus, and then the dialog itself gets
        // the key.
        QTest::keyClick(target, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(d->windowTitle().toStdString(), c.unit);
        d->close();
    }
}

// Unlike the dialogs in the table above, this window must stay quiet on a single click, so the
// empty list is checked before the double click is sent.
TEST_F(Fensterknoepfe, TheArticleWindowsHelpOpensOnADoubleClickOnly) {
    TpFrmArtikel w(nullptr, false, "100");
    w.show();
    auto* help = w.findChild<QToolButton*>("pLMDCaptionButtons1");
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(opened.empty());
    QTest::mouseDClick(help, Qt::LeftButton);
    EXPECT_EQ(page(), "seite1129.html");
}

TEST_F(Fensterknoepfe, DraggingTheManagersScrollBarShowsTheRowReached) {
    // The hint's word comes from text T_777, so the language file is written before the window is
    // built.
    testenv::writeFile(root / "prog" / "Sprache" / "Texte.de", "[Texte]\r\nT_777=Zeile\r\n");
    // Numbers 201 to 280 join catalogue "100", which makes 81 rows, enough for the scroll bar to
    // pass position 20.
    for (int i = 1; i <= 80; ++i) katalog(std::to_string(200 + i), "Katalog " + std::to_string(i));
    TpFrmKatVerwaltung w(nullptr);
    w.show();
    QApplication::processEvents();
    QScrollBar* bar = w.pAdvSGKat->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    // Qt emits sliderMoved only while the slider counts as held down, so a plain change of
    // position would not look like a drag.
    bar->setSliderDown(true);  // the user holds the handle and drags it
    bar->setSliderPosition(20);
    QApplication::processEvents();
    // Compared with the grid's own top row, not with 20, so the hint must name the row really
    // reached.
    EXPECT_EQ(QToolTip::text().toStdString(), "Zeile: " + std::to_string(w.pAdvSGKat->topRow()));
    EXPECT_GT(w.pAdvSGKat->topRow(), 15);
    bar->setSliderDown(false);
}

TEST_F(Fensterknoepfe, TheArticleWindowsCatalogueButtonOpensThePickerAndTheChosenCatalogueIsShown) {
    katalog("300", "Gipser");
    TpFrmArtikel w(nullptr, false, "100");
    w.show();
    std::vector<std::string> dialogs;
    // Registered before the click, because the picker is modal and is worked while the click is
    // still being handled.
    modals.when([&](QWidget* d) {
        auto* picker = qobject_cast<TpFrmKatSuchen*>(d);
        dialogs.push_back(picker ? "TpFrmKatSuchen" : d->objectName().toStdString());
        // A failed ASSERT leaves only this handler, not the test. The name is stored beforehand,
        // so the list checked after the click still tells which dialog came.
        ASSERT_NE(picker, nullptr) << modal::shownText(d);
        QApplication::processEvents();
        QTest::keyClicks(picker->pEKatVerName, "300");
        QTest::mouseClick(picker->pBBok, Qt::LeftButton);
    });
    QTest::mouseClick(w.pSBKatalog, Qt::LeftButton);
    modals.expectAnswered();
    ASSERT_EQ(dialogs, std::vector<std::string>{"TpFrmKatSuchen"});
    EXPECT_EQ(Dokument().aKatalogNr, "300");
    EXPECT_NE(w.pLKatalog->text().toStdString().find("Gipser"), std::string::npos) << w.pLKatalog->text().toStdString();
}

TEST_F(Fensterknoepfe, TypingANumberTellsAMissingCatalogueFolderAndKeepsWhatWasTyped) {
    TpFrmArtikel w(nullptr, false, "100");
    w.show();
    // Drops whatever was reported while the window opened, so the counts below belong to the
    // typing alone.
    shown.clear();
    QTest::keyClicks(w.pEArtNr1, "A");
    EXPECT_TRUE(shown.empty());
    // The folder disappears between two keystrokes. "A" was typed while it existed and stayed
    // silent, so the single message after "B" comes from a check made during typing.
    std::filesystem::remove_all(data / "Kataloge");
    QTest::keyClicks(w.pEArtNr1, "B");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(w.pEArtNr1->text(), "AB");
}

}  // namespace
