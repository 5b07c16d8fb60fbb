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
