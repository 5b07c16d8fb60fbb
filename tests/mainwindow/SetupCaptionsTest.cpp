// Captions, hints and first states that the set-up of the toolbar, the document tabs and the menu
// gives the main window, looked up in each language.
#include "foundation/MainGlobals.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"

#include "QuietMainWindow.h"
#include "TestEnv.h"

#include <QScrollBar>
#include <QToolBox>

#include <gtest/gtest.h>

#include <memory>

namespace fs = std::filesystem;

namespace {

// Every key the set-up looks up, with a text that names key and language ("T_182 fr").
const char* const kKeys[] = {
    "T_182", "T_191", "T_188", "T_280", "T_231", "T_257", "T_273", "T_644", "T_817", "T_78", "T_654", "T_653",
    "T_2054", "T_553", "T_2960", "T_2065", "T_2063", "T_1346", "T_289", "T_391", "T_996", "T_1114", "T_995",
    "T_1205", "T_76", "T_994", "T_796",
    "H_153", "H_028", "H_029", "H_1.8", "H_228", "H_046", "H_251",
};

class SetupCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog_ = mwtest::quietProgramFolder();
        for (const char* lang : {"de", "fr", "it"}) writeLanguage(lang, {});
        JoxAppData settings;
        for (const char* s : {"Adressen", "Regie", "Artikelmaske", "Abzug", "Ausmass", "Allgemein", "ZUGFeRD"})
            settings.EraseSection(s);
    }
    void TearDown() override {
        w_.reset();
        JoxAppData().DeleteKey("Orvel Rudud", "Sprache");
        os::setProgramFolder({});
    }
    // Texte.<lang> and Hinweise.<lang> with every key but the left-out ones.
    void writeLanguage(const std::string& lang, std::initializer_list<std::string> leftOut) {
        std::string texte = "[Texte]\r\n", hinweise = "[Texte]\r\n";
        for (const char* k : kKeys) {
            if (std::find(leftOut.begin(), leftOut.end(), k) != leftOut.end()) continue;
            (k[0] == 'T' ? texte : hinweise) += std::string(k) + "=" + k + " " + lang + "\r\n";
        }
        testenv::writeFile(prog_ / "Sprache" / ("Texte." + lang), cp1252::fromUtf8(texte));
        testenv::writeFile(prog_ / "Sprache" / ("Hinweise." + lang), cp1252::fromUtf8(hinweise));
    }
    TpMainfrm& window() {
        w_.reset();  // one window at a time: the single-instance guard
        w_ = std::make_unique<TpMainfrm>();
        return *w_;
    }
    // The whole set-up in the order of the creation sequence.
    TpMainfrm& setUpWindow() {
        TpMainfrm& w = window();
        w.SetupToolbarHints();
        w.SetupToolbarCaptions();
        w.SetupHeaderCaptions();
        w.SetupHeaderHints();
        w.SetupAddressTabCaption();
        w.SetupAddressRoleLists();
        w.SetupAddressRoles();
        w.SetupSenderLabels();
        w.SetupOtherAddressPanels();
        w.SetupAddressHints();
        w.SetupRoleHints();
        w.SetupDocumentTabs();
        w.SetupMainMenu();
        return w;
    }
    QString caption(TpMainfrm& w, const char* name) { return mainsetup::Caption(w, mainsetup::Control(w, name)); }
    QString hint(TpMainfrm& w, const char* name) { return mainsetup::Hint(mainsetup::Control(w, name)); }

    fs::path prog_;
    std::unique_ptr<TpMainfrm> w_;
};

TEST_F(SetupCaptionsTest, CaptionsAndHintsComeFromTheUsersLanguage) {
    struct Case {
        const char* control;
        bool isHint;
        const char* expected;  // "@" stands for the language
    };
    const Case cases[] = {
        {"pTBOrdner", false, "T_182 @"},
        {"pTBOrdner", true, "H_153 @"},
        {"pTBEnde", false, "T_191 @"},
        {"pLAusVerschieben", false, "T_994 @"},
        {"pTSAdressen", false, "   T_188 @   "},
        {"pLmdLAdressen", false, "T_188 @"},
        {"pTSVortxt", false, " T_280 @ "},
        {"pTSPositionen", false, "   T_231 @   "},
        {"pTSSchlusstxt", false, "   T_289 @   "},
        {"pTSAusmass", false, "   T_796 @   "},
        {"pPDokart", false, "T_257 @"},
        {"pLMDRETiterg", true, "H_1.8 @"},
        {"pLZName", false, "T_273 @"},
        {"pLAName", false, "T_273 @"},
        {"pEDOrt", true, "H_028 @"},
        {"pEAOrt", true, "H_029 @"},
        {"pCBzk", true, "H_228 @"},
        {"pAdvSGPosiB", true, "H_046 @"},
        {"pLMDSBAus90", false, "T_817 @ 90%"},
        {"pBBRapBearbeiten", false, "T_78 @ (F3)"},
        {"pMMenuDatei", false, "T_644 @"},
        {"pMMenuVoreinstAutoUpdate", true, "H_251 @"},
        {"pMMenuSicherungVollsicherung", false, "T_553 @ T_2054 @"},
    };
    for (const char* lang : {"de", "fr", "it"}) {
        SCOPED_TRACE(lang);
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, lang);
        TpMainfrm& w = setUpWindow();
        for (const Case& c : cases) {
            QString expected = QString::fromUtf8(c.expected);
            expected.replace("@", lang);
            EXPECT_EQ((c.isHint ? hint(w, c.control) : caption(w, c.control)).toStdString(), expected.toStdString())
                << c.control;
        }
        // Items without a key keep their designed German caption in every language.
        EXPECT_EQ(caption(w, "pMMenuEinlesenJahrgang").toStdString(), "Jahrgang");
        EXPECT_EQ(caption(w, "pN1280x1024").toStdString(), "1280*1024");
        // The radio group holds exactly the two VAT choices, in this order.
        const auto radios = w.pTSKonditionen->pRGMWSt->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(radios.size(), 2);
        EXPECT_EQ(radios[0]->text().toStdString(), std::string("T_654 ") + lang);
        EXPECT_EQ(radios[1]->text().toStdString(), std::string("T_653 ") + lang);
    }
}

TEST_F(SetupCaptionsTest, MissingTextsShowThePlaceholderWithTheirBlanks) {
    writeLanguage("de", {"T_188", "H_029"});
    TpMainfrm& w = setUpWindow();
    EXPECT_EQ(caption(w, "pTSAdressen").toStdString(), "   xx-xx   ");
    EXPECT_EQ(hint(w, "pEAOrt").toStdString(), "xx-xx");
    EXPECT_EQ(hint(w, "pEGOrt").toStdString(), "H_028 de");
}

TEST_F(SetupCaptionsTest, RoleListsSkipEmptyKeysAndBlankTheEmptyText) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> keys;  // Adressen key, value
        int chosen;                                                // "Debitor"
        std::vector<std::string> items;
        int current;
    };
    const Case cases[] = {
        {{{"DebTxt2", "Rechnung an"}, {"DebTxt5", "Kunde"}}, 0, {"Rechnung an", "Kunde"}, 0},
        {{{"DebTxt1", "T_1346 de"}, {"DebTxt10", "Zehn"}}, 1, {" ", "Zehn"}, 1},
        // The empty text of another language is a text like any other.
        {{{"DebTxt1", "T_1346 fr"}}, 0, {"T_1346 fr"}, 0},
        {{{"DebTxt1", "A"}, {"DebTxt2", "B"}, {"DebTxt3", "C"}}, 5, {"A", "B", "C"}, -1},
        {{{"DebTxt11", "elf"}}, 0, {}, -1},
    };
    for (const Case& c : cases) {
        // The window first: the tenant activation lays down factory values of missing settings.
        TpMainfrm& w = window();
        JoxAppData settings;
        settings.EraseSection("Adressen");
        for (const auto& [k, v] : c.keys) settings.WriteString("Adressen", k, true, v);
        settings.WriteInteger("Adressen", "Debitor", true, c.chosen);
        w.SetupAddressRoleLists();
        w.SetupAddressRoles();
        std::vector<std::string> items;
        for (int i = 0; i < w.pTSAdressen->pCBDebitor->count(); ++i) items.push_back(w.pTSAdressen->pCBDebitor->itemText(i).toStdString());
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(w.pTSAdressen->pCBDebitor->currentIndex(), c.current);
        EXPECT_EQ(w.pTSAdressen->pCBzk->count(), 0);
        EXPECT_EQ(w.pTSAdressen->pCBzk->currentIndex(), -1);
    }
}

TEST_F(SetupCaptionsTest, SettingsGiveTheTabsTheirFirstState) {
    struct Case {
        const char* section;
        const char* key;
        const char* value;  // "" leaves the key missing
        const char* control;
        bool shownOrChecked;
    };
    const Case cases[] = {
        {"Regie", "aktiv", "", "pPanReg", false},
        {"Regie", "aktiv", "1", "pPanReg", true},
        {"ZUGFeRD", "aktiv", "", "pBBZUGFeRD", false},
        {"ZUGFeRD", "aktiv", "1", "pBBZUGFeRD", true},
        {"Abzug", "runden", "0.05", "pCBrunden", true},
        {"Abzug", "runden", "1", "pCBrunden", true},
        {"Abzug", "runden", "0", "pCBrunden", false},
        {"Ausmass", "Stückliste", "1", "pCBoxkeineAnteilsberechnung", true},
        {"Ausmass", "Nachrechnen", "", "pCBoxAutoNachrechnen", false},
        {"Ausmass", "allePosi", "0.5", "pCBallePos", true},
        {"Ausmass", "freieErfassung", "1", "pCBoxFormel", true},
        {"Artikelmaske", "Preise", "4", "pGBSp1", true},
        {"Artikelmaske", "Preise", "4", "pGBSp10", false},
        {"Artikelmaske", "Preise", "12", "pGBSp10", true},
        {"Artikelmaske", "Preise", "-1", "pGBSp1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + "=" + c.value);
        TpMainfrm& w = window();
        JoxAppData settings;
        settings.EraseSection(c.section);
        if (*c.value) settings.WriteString(c.section, c.key, true, c.value);
        for (int i = 1; i <= 10; ++i) {  // the quick-price groups are designed hidden
            if (auto* g = w.findChild<QGroupBox*>("pGBSp" + QString::number(i))) g->hide();
        }
        w.SetupAddressTabCaption();
        w.SetupDocumentTabs();
        QObject* o = mainsetup::Control(w, c.control);
        ASSERT_NE(o, nullptr) << c.control;
        if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->isCheckable())
            EXPECT_EQ(b->isChecked(), c.shownOrChecked);
        else
            EXPECT_EQ(!qobject_cast<QWidget*>(o)->isHidden(), c.shownOrChecked);
    }
}

TEST_F(SetupCaptionsTest, WorkReportTabHiddenAndBlindGridByItsSwitch) {
    for (bool blind : {false, true}) {
        TpMainfrm& w = window();
        JoxAppData().WriteBool("Allgemein", "DebugBlindGrid", true, blind);
        w.SetupDocumentTabs();
        EXPECT_FALSE(w.pPCDokument->isTabVisible(w.pPCDokument->indexOf(w.pTSRapport)));
        EXPECT_EQ(w.pPCDokument->isTabVisible(w.pPCDokument->indexOf(w.pTSBlindKond)), blind);
        EXPECT_TRUE(w.pTSPositionen->pLMDSBallePos->isChecked());
        EXPECT_FALSE(w.pTSAusmass->pLMDSBAusfehlt->isChecked());
    }
}

TEST_F(SetupCaptionsTest, PositionsFontFromTheSettingsAndSia451) {
    TpMainfrm& w = window();
    JoxAppData settings;
    settings.WriteString("Posi Font", "Schriftart", true, "Liberation Sans");
    settings.WriteInteger("Posi Font", "Grad", true, 11);
    w.SetupDocumentTabs();
    EXPECT_EQ(Hauptlayout().PosiSchriftart, "Liberation Sans");
    EXPECT_EQ(Hauptlayout().PosiGrad, 11);
    EXPECT_EQ(w.pTSPositionen->pAdvSGPosiB->font().pointSize(), 11);
    EXPECT_EQ(w.pTSPositionen->pAdvSGPosiB->font().family().toStdString(), "Liberation Sans");

    TpMainfrm& w2 = window();
    settings.WriteInteger("Posi Font", "Grad", true, 11);
    w2.pTSBasisdaten->pMBasisdaten->setPlainText("Ausmass nach NormSIA451x");
    w2.SetupDocumentTabs();
    EXPECT_EQ(w2.pTSPositionen->pAdvSGPosiB->font().pointSize(), 8);
    settings.EraseSection("Posi Font");
}

TEST_F(SetupCaptionsTest, MeasurementButtonBarHasOneItemPerSection) {
    TpMainfrm& w = setUpWindow();
    auto* bar = qobject_cast<QToolBox*>(static_cast<QObject*>(w.pTSAusmass->pLMDBBarAus));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 2);
    EXPECT_EQ(bar->itemText(0).toStdString(), "T_996 de");
    EXPECT_EQ(bar->itemText(1).toStdString(), "T_995 de");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(bar->widget(i)->findChildren<QToolButton*>().size(), 1);
}

}  // namespace
