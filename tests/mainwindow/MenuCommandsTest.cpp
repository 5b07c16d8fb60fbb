// The main menu's dialog commands (placing, restart check, the special sizes), the tenant and
// directory-service commands, and the small editor handlers the main window keeps.
#include "CommandFixture.h"
#include "documents/Services.h"
#include "documents/OpenDocument.h"

#include "mainwindow/MainMenu.h"

#include "foundation/JoxAppData.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {

class MenuCommandsTest : public CommandFixture {
protected:
    // Registers a stand-in for a dialog class for the length of the test.
    void stand_in(const std::string& formClass, std::function<void(QDialog*)> onCreate = {}) {
        RegisterDialog(formClass, [formClass, onCreate](QWidget* owner) {
            auto* d = new QDialog(owner);
            d->setObjectName(QString::fromStdString(formClass));
            if (onCreate) onCreate(d);
            return d;
        });
        registered_.push_back(formClass);
    }
    void TearDown() override {
        for (const auto& c : registered_) RegisterDialog(c, nullptr);
        CommandFixture::TearDown();
    }
    std::vector<std::string> registered_;
};


TEST_F(MenuCommandsTest, DialogsTakeTheirSavedValuesAndTheFallbackOfTheirRow) {
    using Click = void (TpMainfrm::*)(QObject*);
    const struct {
        Click click;
        const char* form;
        const char* key;  // "" none saved
        int left, top;
        QPoint expected;
        QSize size;  // empty: the dialog's own size
    } cases[] = {
        // Left 3 moves next to the main window where the row has the fallback ...
        {&TpMainfrm::pMMenuGrunddatenRabattTxtClick, "TpFrmRabatttexte", "pFrmRabatttexte", 3, 400, {210, 160}, {}},
        // ... and stays where it has none.
        {&TpMainfrm::pMMenuSicherungBasisdatenClick, "TpFrmBasisSichern", "pFrmBasisSichern", 3, 400, {3, 400}, {}},
        {&TpMainfrm::pMMenuGrunddatenRabattTxtClick, "TpFrmRabatttexte", "pFrmRabatttexte", 5, 400, {5, 400}, {}},
        {&TpMainfrm::pMMenuGrunddatenKundenartClick, "TpFrmAdressTyp", "pFrmAdressTyp", 300, 220, {300, 220},
         {640, 480}},
        {&TpMainfrm::pMMenuSicherungAdressenClick, "TpFrmAdrSicherung", "pFrmAdrSicherung", 40, 50, {40, 50},
         {640, 480}},
        {&TpMainfrm::pMMenuEinlesenAdressenClick, "TpFrmAdrEinlesen", "pFrmAdrEinlesen", 0, 0, {0, 0}, {640, 480}},
        // Rows without a saved place: beside the window with the fallback, else where they are.
        {&TpMainfrm::pMMenuGrunddatenMwstClick, "TpFrmMwst", "", 0, 0, {210, 160}, {}},
        {&TpMainfrm::pMMenuSicherungJahrgangClick, "TpFrmSichernJahrgang", "", 0, 0, {0, 0}, {}},
        {&TpMainfrm::pMMenuEinlesenJahrgangClick, "TpFrmEinlesenJahrgang", "", 0, 0, {210, 160}, {}},
        {&TpMainfrm::pMMenuEinlesenKatAlleClick, "TpFrmKatAllEinlesen1", "pFrmKatAllEinlesen1", 700, 10, {700, 10},
         {}},
        {&TpMainfrm::pMMenuVoreinstDokuNrClick, "TpFrmDokuNr", "pFrmDokuNr", 100, 90, {100, 90}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        JoxForm().ResetAll();
        if (*c.key) savePlace(c.key, c.left, c.top, 640, 480);
        stand_in(c.form, [](QDialog* d) { d->resize(300, 200); });
        shown_.clear();
        (w_.get()->*c.click)(nullptr);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].name, c.form);
        EXPECT_EQ(shown_[0].pos, c.expected);
        EXPECT_EQ(shown_[0].size, c.size.isEmpty() ? QSize(300, 200) : c.size);
    }
}

TEST_F(MenuCommandsTest, AStoredChangeThatNeedsARestartEndsTheProgram) {
    texts("de", "T_839=Bitte neu starten\r\nT_24=Hinweis\r\n");
    using Click = void (TpMainfrm::*)(QObject*);
    const struct {
        Click click;
        const char* form;
    } cases[] = {
        {&TpMainfrm::pMMenuGrunddatenDokuartClick, "TpFrmDokTyp2"},
        {&TpMainfrm::pMMenuVoreinstDokuClick, "TpFrmVoreinst2"},
        {&TpMainfrm::pMMenuVoreinstIhreFirmaClick, "TpFrmVoreinst2"},
        {&TpMainfrm::pMMeunEinlesenVollsicherungClick, "TpFrmEinlVoll"},
        {&TpMainfrm::pMMenuMandantAendernClick, "TpFrmMandNameAendern"},
    };
    for (const auto& c : cases) {
        for (int stored : {0, 1}) {
            SCOPED_TRACE(std::string(c.form) + " " + std::to_string(stored));
            stand_in(c.form, [stored](QDialog*) { DialogOk = stored; });
            shown_.clear();
            w_->pTimerClose->stop();
            DialogOk = 1;  // left from before: the dialog's own answer counts
            (w_.get()->*c.click)(nullptr);
            if (stored) {
                ASSERT_EQ(shown_.size(), 2u);
                EXPECT_EQ(shown_[1].name, "pLMDMBoxDlg1");
                EXPECT_EQ(shown_[1].text, "Bitte neu starten");
                EXPECT_TRUE(w_->pTimerClose->isActive());
            } else {
                EXPECT_EQ(shown_.size(), 1u);
                EXPECT_FALSE(w_->pTimerClose->isActive());
            }
        }
    }
}

TEST_F(MenuCommandsTest, DocumentTypesOpenAtTheWidthOfTheMultilingualSwitch) {
    stand_in("TpFrmDokTyp2", [](QDialog* d) { d->resize(400, 520); });
    JoxAppData settings;
    for (const auto& [multilingual, width] : {std::pair{false, 570}, {true, 807}}) {
        settings.WriteBool("Allgemein", "KdMehrsprachig", true, multilingual);
        shown_.clear();
        w_->pMMenuGrunddatenDokuartClick(nullptr);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].size, QSize(width, 520));
        EXPECT_EQ(shown_[0].pos, QPoint(0, 0));  // its designed place, no fallback
    }
}

TEST_F(MenuCommandsTest, SettingsEditorIsNoHigherThanTheScreenLessAHundred) {
    stand_in("TpFrmVoreinst2");
    w_->pMMenuVoreinstDokuClick(nullptr);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].maximumHeight, QGuiApplication::primaryScreen()->size().height() - 100);
}

TEST_F(MenuCommandsTest, CompanyNameOpensTheSettingsEditorOnTheCompanyTab) {
    JoxAppData settings;
    settings.WriteInteger("Voreinst2", "TabSet", true, 1);
    settings.WriteInteger("Voreinst2", "Tab", true, 3);
    int tabSet = 0, tab = 0;
    stand_in("TpFrmVoreinst2", [&](QDialog*) {
        tabSet = settings.ReadInteger("Voreinst2", "TabSet", 0);
        tab = settings.ReadInteger("Voreinst2", "Tab", 0);
    });
    w_->pMMenuVoreinstIhreFirmaClick(nullptr);
    EXPECT_EQ(tabSet, 2);
    EXPECT_EQ(tab, 6);
}

TEST_F(MenuCommandsTest, StatusTextsRefillTheStatusListAfterClosing) {
    std::vector<std::string> order;
    stand_in("TpFrmDokustatus", [&](QDialog*) { order.push_back("dialog"); });
    w_->pTSBasisdaten->pCBStatus->clear();
    w_->pMMenuGrunddatenDokustatusClick(nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"dialog"}));
    // The list is filled anew: its empty first entry at least.
    EXPECT_GE(w_->pTSBasisdaten->pCBStatus->count(), 1);
    EXPECT_EQ(w_->pTSBasisdaten->pCBStatus->itemText(0), "");
}

TEST_F(MenuCommandsTest, TenantManagementOpensOnlyAfterYes) {
    texts("de", "T_2068=Wollen Sie die Mandanten bearbeiten\r\n");
    answers_ = {JoxMessage::kNo};
    w_->pMMenuMandantBewirtschaftenClick(nullptr);
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "Wollen Sie die Mandanten bearbeiten?");
    EXPECT_EQ(JoxMessage::ButtonsFor(messages_[0].set, {"Ja", "Nein", "OK"}).focusRight, true);  // No preselected

    savePlace("pFrmMandEroeffnen", 2, 30, 500, 400);
    answers_ = {JoxMessage::kYes};
    w_->pMMenuMandantBewirtschaftenClick(nullptr);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].name, "TpFrmMandEroeffnen");
    EXPECT_EQ(shown_[0].pos, QPoint(2, 30));  // no fallback
}

TEST_F(MenuCommandsTest, DirectoryServiceItemSwitchesTheServiceOnAndOpensItsKeyDialog) {
    JoxAppData settings;
    settings.WriteFloat(kDirectoryServiceName, "aktiv", true, 0.0f);
    w_->pMMenuVoreinstAdrWebAPI->setChecked(false);
    w_->pTSAdressen->pBBTwixtel->setText("x");
    w_->pMMenuVoreinstAdrWebAPIClick(nullptr);
    EXPECT_TRUE(w_->pMMenuVoreinstAdrWebAPI->isChecked());
    EXPECT_FLOAT_EQ(settings.ReadFloat(kDirectoryServiceName, "aktiv"), 1.0f);
    EXPECT_EQ(w_->pTSAdressen->pBBTwixtel->text(), QString::fromUtf8(kDirectoryServiceName).toLower());
    EXPECT_EQ(MenuImage(w_->pMMenuVoreinstAdrWebAPI), 21);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].name, "TpFrmTelSearchAPI");
    EXPECT_EQ(shown_[0].pos, QPoint(210, 160));
}

TEST_F(MenuCommandsTest, EditsOfTheThreeAddressPanelsMarkTheAddressesChanged) {
    const struct {
        QLineEdit* TpTSAdressen::*edit;
        bool marks;
    } cases[] = {
        {&TpTSAdressen::pEGAdrnr, true}, {&TpTSAdressen::pEGAnrede, true}, {&TpTSAdressen::pEGOrt, true},
        {&TpTSAdressen::pEAName, true},  {&TpTSAdressen::pEAPlz, true},    {&TpTSAdressen::pEZAdr2, true},
        {&TpTSAdressen::pEZAnrede, true}, {&TpTSAdressen::pEZOrt, true},
        // The debtor panel's edits mark them too (through the address tab's own handlers).
        {&TpTSAdressen::pEDAnrede, true},
    };
    for (const auto& c : cases) {
        Dokument().AdressenGeaendert = 0;
        (w_->pTSAdressen->*c.edit)->setText("neu");
        EXPECT_EQ(Dokument().AdressenGeaendert, c.marks ? 1 : 0) << (w_->pTSAdressen->*c.edit)->objectName().toStdString();
    }
}


TEST_F(MenuCommandsTest, CoverSheetTextMarksTheCoverSheetChanged) {
    Dokument().DeckblattGeaendert = 0;
    w_->pTSDeckblatt->pLMDREDecktxt->setPlainTextUtf8("Deckblatt");
    EXPECT_TRUE(Dokument().DeckblattGeaendert);
}


TEST_F(MenuCommandsTest, ConditionsGridAlignsColumnsFromThreeToTheRight) {
    ASSERT_TRUE(w_->pTSKonditionen->pAdvSGKond->onGetAlignment);
    for (const auto& [col, right] : {std::pair{0, false}, {2, false}, {3, true}, {9, true}}) {
        Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter;
        w_->pTSKonditionen->pAdvSGKond->onGetAlignment(col, 1, a);
        EXPECT_EQ((a & Qt::AlignHorizontal_Mask) == Qt::AlignRight, right) << col;
        EXPECT_TRUE(a & Qt::AlignVCenter) << col;
    }
}



}  // namespace
