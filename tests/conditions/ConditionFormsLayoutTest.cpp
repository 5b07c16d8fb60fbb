// The condition editors as a user sees them in German, French and Italian: no caption cut, no
// label lying over another, the list with room for its rows.
#include "ModalAnswers.h"
#include "TestEnv.h"
#include "TestShots.h"
#include "conditions/Mwst.h"
#include "conditions/Textbau.h"
#include "conditions/Textbauueber.h"
#include "conditions/Waehrung.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Opens the VAT, currency and text block editors once per language and measures their widgets
// against the space their texts need. SetUp builds a fresh program folder with one tenant, the
// language files from the resources and the chosen language, so all of it is in place before a
// test creates a form. Each test shows its form, processes the pending events so that the layout
// has settled, takes a picture and only then compares sizes and positions.
class ConditionFormsLayout : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const fs::path root = testenv::freshDir("conditionlayout");
        const fs::path data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) fs::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini", "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\n");
        fs::create_directories(root / "prog" / "Sprache");
        for (const auto& f : fs::directory_iterator(fs::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache"))
            fs::copy_file(f.path(), root / "prog" / "Sprache" / f.path().filename());
        // The active tenant named here must match the section in Mandanten.ini, and the name of
        // the settings file below ends in it too.
        const fs::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "");
        Tenant().CloudModus = false;
        // Comes after the settings files are laid down, so that writing them cannot overwrite the
        // language.
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, GetParam());
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
    }
    void TearDown() override {
        modal.reset();
        TpSQLitefrm::CloseDataBase();
        os::setProgramFolder({});
    }
    void shot(QWidget* w, const char* name) {
        // The name and the language make up the file name, such as TpFrmMwst-fr.png, so the
        // languages do not overwrite each other's pictures.
        w->grab().save(testenv::shot("polish", "%1-%2.png").arg(name, GetParam()));
    }
    // The caption's text fits the widget that shows it.
    static void fits(const QLabel* l) {
        EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text()))
            << l->objectName().toStdString() << " cuts \"" << l->text().toStdString() << "\"";
    }
    static void fits(const QPushButton* b) {
        // A button needs 8 pixels more than its text: 60 pixels of text ask for a width of 68. An
        // ampersand in the caption is measured like any other character.
        EXPECT_GE(b->width(), QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8)
            << b->objectName().toStdString() << " cuts \"" << b->text().toStdString() << "\"";
    }
    std::unique_ptr<modal::Answers> modal;  // the program's message windows, answered no
};

TEST_P(ConditionFormsLayout, VatNoteLiesBelowTheRatesAndIsReadWhole) {
    TpFrmMwst w;
    w.show();
    QApplication::processEvents();
    shot(&w, "TpFrmMwst");
    // An empty note would fit any height and make the next check meaningless.
    ASSERT_FALSE(w.pLErkl->text().isEmpty());
    EXPECT_GE(w.pLErkl->height(), w.pLErkl->heightForWidth(w.pLErkl->width()));
    // These positions are relative to the parent, so the comparisons hold only while the note, the
    // field and the check box share one.
    EXPECT_GE(w.pLErkl->y(), w.pEAliasC->geometry().bottom());
    EXPECT_LE(w.pLErkl->geometry().bottom(), w.pCBoxMwstExkl->y());
}

TEST_P(ConditionFormsLayout, CurrencyListHasTheRoomAndTheButtonsTheirCaptions) {
    TpFrmWaehrung w;
    w.show();
    QApplication::processEvents();
    shot(&w, "TpFrmWaehrung");
    // The title takes a line, the grid shows the ten stored rows below its header.
    EXPECT_LE(w.pLTitel->height(), 2 * QFontMetrics(w.pLTitel->font()).height());
    // A header and ten rows of 18 pixels each make 198 pixels.
    EXPECT_GE(w.pAdvCGWaehrung->height(), 11 * 18);
    EXPECT_GT(w.pAdvCGWaehrung->height(), w.height() / 2);
    for (const QPushButton* b : {w.pBBloeschen, w.pBBok, w.pBBzurueck}) fits(b);
}

TEST_P(ConditionFormsLayout, TextBlockSearchCaptionsAreWhole) {
    {
        // Each form lives in its own block, so the first is destroyed before the second is built.
        TpFrmTextbau w;
        w.show();
        QApplication::processEvents();
        shot(&w, "TpFrmTextbau");
        fits(w.pLBez);
        EXPECT_LE(w.pLBez->geometry().right(), w.pESuchtxt->x());
    }
    {
        TpFrmTextbauUeber w;
        w.show();
        QApplication::processEvents();
        shot(&w, "TpFrmTextbauUeber");
        fits(w.pLBez);
        EXPECT_LE(w.pLBez->geometry().right(), w.pEBez->x());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ConditionFormsLayout, ::testing::Values("de", "fr", "it"));

}  // namespace
