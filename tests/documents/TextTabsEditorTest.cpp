// The preface, closing text and cover sheet as their user works them: entering a tab, emptying a
// text, the title supplement's line count, and a file that is no picture. The picture-size dialog
// of the picture buttons is worked in the real main window (editor/TextPicturesTest.cpp).
#include "EditorHost.h"

#include "documents/TextBilder.h"
#include "editor/TextTabs.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/MainGlobals.h"

#include <QApplication>
#include <cstdlib>
#include <QImage>
#include <QTest>

namespace {

TEST(TextPictures, MillimetresAndPixelsOfTheThreeTexts) {
    using namespace textbilder;
    // Both conversions cut off the fraction, so a round trip can lose pixels. For the closing text
    // 1181 pixels at 300 per inch are 99.99 mm, giving 99, and 99 mm give 1169 pixels back. On the
    // cover sheet 500 pixels at 96 per inch count as 5 whole inches, so 127 mm and 480 pixels.
    struct Case {
        int pixels, target, screen, mm, back;
    } cases[] = {
        {1772, 2, 96, 150, 1771}, {1181, 2, 96, 99, 1169},   // closing text, 300 per inch
        {1772, 1, 96, 300, 1771}, {1181, 1, 96, 199, 1175},  // preface, 150
        {500, 3, 96, 127, 480},                              // cover sheet: whole inches first
        {600, 2, 96, 50, 590},    {480, 2, 96, 40, 472},
    };
    for (const Case& c : cases) {
        const int r = Aufloesung(c.target, c.screen);
        EXPECT_EQ(Millimeter(c.pixels, r, c.target == 3), c.mm) << c.pixels << " " << c.target;
        EXPECT_EQ(Pixel(c.mm, r), c.back) << c.pixels << " " << c.target;
    }
    // The second argument selects the text: 1 preface, 2 closing text, 3 cover sheet.
    EXPECT_TRUE(IstJpeg("c:\\Bilder\\Haus.JPG", 1));
    EXPECT_TRUE(IstJpeg("haus.jpg", 2));
    EXPECT_FALSE(IstJpeg("Haus.JPG", 3));  // the cover sheet tests the lower-case name only
    EXPECT_TRUE(IstJpeg("haus.jpg", 3));
    EXPECT_FALSE(IstJpeg("haus.jpeg", 1));
    EXPECT_FALSE(IstJpeg("haus.jpeg", 3));
}

class TextTabsEditor : public EditorTenant {
protected:
    // Brings a document into the host the way a user does, by a double click on the browser's
    // first row. The three lists are loaded before the browser is built, and processEvents lets
    // queued work finish before a test touches the tabs.
    void open(EditorHost& host) {
        DokTypen_laden();
        Status_Liste_laden();
        Zahlkond_Liste_laden();
        TpFrmProjekt browser(&host);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
    }
    void TearDown() override {
        // The chooser set by a test captures that test's locals by reference, and these are gone
        // by now. The font globals would likewise carry over into the next test.
        texttabs::SetDateiwahl(nullptr);
        PosiSchriftart.clear();
        PosiGrad = 0;
        EditorTenant::TearDown();
    }
};

TEST_F(TextTabsEditor, AFileThatIsNoPictureChangesNothingAndTellsTheUser) {
    const std::filesystem::path bad = root / "kaputt.JPG";
    // The name has a picture's extension but the content is plain text, so the name alone cannot
    // reveal the problem.
    testenv::writeFile(bad, "no picture");
    texttabs::SetDateiwahl([&](const std::string&) { return bad.string(); });
    std::vector<std::string> told;
    JoxMessage::SetPresenter([&](const JoxMessage::Request& r) {
        told.push_back(r.text);
        return 1;
    });
    EditorHost host(Dokument());
    host.show();
    open(host);
    host.pages->setCurrentWidget(host.preface);
    // Cleared after loading and entering the tab, so a 1 at the end could only come from the
    // click.
    Dokument().VortextGeaendert = 0;
    host.preface->pToolButton9->click();
    JoxMessage::SetPresenter(nullptr);
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(host.preface->pLMDREVortxt->plainText(), "Vortext-ORIGINAL");
    EXPECT_EQ(Dokument().VortextGeaendert, 0);
}

TEST_F(TextTabsEditor, EmptyingThePrefaceStoresAnEmptyTextAndANewTextStartsInThePositionFont) {
    PosiSchriftart = "Liberation Serif";
    PosiGrad = 14;
    EditorHost host(Dokument());
    host.show();
    open(host);
    host.pages->setCurrentWidget(host.basis);
    host.basis->pBBVorDel->click();
    EXPECT_TRUE(host.preface->pLMDREVortxt->toPlainText().isEmpty());
    EXPECT_EQ(host.preface->pLMDREVortxt->currentFont().pointSize(), 14);
    EXPECT_EQ(host.preface->pLMDREVortxt->currentFont().family(), "Liberation Serif");
    EXPECT_EQ(Dokument().VortextGeaendert, 1);
    Basisdaten_speichern();
    const std::string stored = cell("JoxBasis", "V01", "RTFT");
    EXPECT_EQ(stored.find("Vortext-ORIGINAL"), std::string::npos);
    // Emptied does not mean a blank column: the stored value must still begin with an RTF header.
    EXPECT_EQ(stored.rfind("{\\rtf", 0), 0u);
    // The closing text with blanks keeps its font; an empty cover sheet gets the position font.
    host.closing->pLMDRESchlusstxt->setPlainText("   ");
    // Read before the tab is entered, because entering is the step that may change the font.
    QFont before = host.closing->pLMDRESchlusstxt->currentFont();
    host.pages->setCurrentWidget(host.closing);
    EXPECT_EQ(host.closing->pLMDRESchlusstxt->currentFont().pointSize(), before.pointSize());
    host.pages->setCurrentWidget(host.cover);
    EXPECT_EQ(host.cover->pLMDREDecktxt->currentFont().pointSize(), 14);
}

TEST_F(TextTabsEditor, TheTitleSupplementCountsItsLines) {
    EditorHost host(Dokument());
    host.show();
    open(host);
    host.basis->pLMDRETiterg->setPlainText("Zeile 1\nZeile 2\nZeile 3");
    // Only the end of the label is compared, which leaves its wording before the colon free.
    EXPECT_TRUE(host.basis->pLTitErgAnzZeilen->text().endsWith(": 3")) << host.basis->pLTitErgAnzZeilen->text().toStdString();
    EXPECT_EQ(Dokument().BasisGeaendert, 1);
}

}  // namespace
