// The main menu's dialog commands (placing, restart check, the special sizes), the tenant and
// directory-service commands, and the small editor handlers the main window keeps.
#include "CommandFixture.h"
#include "documents/Services.h"
#include "documents/OpenDocument.h"

#include "mainwindow/MainMenu.h"

#include "documents/TpFrmDokTyp2.h"
#include "exchange/DocumentForms.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/TpFrmMandNameAendern.h"
#include "platform/os/Environment.h"
#include "platform/widgets/StringGrid.h"
#include "platform/zip/Zip.h"
#include "settings/TpFrmVoreinst2.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

namespace {

class MenuCommandsTest : public CommandFixture {
protected:
    // The tenant "Muster" with its data folder, active, for the forms that store into it.
    void tenant() {
        testenv::writeFile(prog_ / "Mandanten.ini", "[Muster]\r\nRududIniPfad=c:\\Daten\\Muster\r\n");
        std::filesystem::create_directories(os::toHostPath("c:\\Daten\\Muster\\Stammdaten"));
        std::filesystem::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud");
        IniMandant().SetActiveTenant("Muster");
    }
    // A full backup of the data folder with one file, as the restore reads it.
    std::string fullBackup() {
        const std::filesystem::path from = testenv::freshDir("full-backup");
        testenv::writeFile(from / "Stammdaten" / "Probe.txt", "gesichert");
        const std::filesystem::path archive = testenv::freshDir("full-backup-zip") / "Voll.zip";
        EXPECT_TRUE(ziparc::createArchiveFromFolder(archive, from).ok);
        return os::toWindowsPath(archive);
    }
    // A restart row of the settings window given a new value: the first tab row with that key.
    static void typeSetting(TpFrmVoreinst2& s, const char* key, const char* value) {
        widgets::StringGrid* g = s.pAdvSGTypA;
        int row = -1;
        for (QTabBar* bar : {s.pTSVorein2, s.pTSVorein2b})
            for (int t = 0; t < bar->count() && row < 0; ++t) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
                for (int r = 1; r < g->rowCount(); ++r)
                    if (g->cell(5, r) == key) row = r;
            }
        ASSERT_GT(row, 0) << key;
        const QModelIndex i = g->model()->index(row - 1, 3);
        g->scrollTo(i);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
        QWidget* editor = g->editorWidget();
        ASSERT_NE(editor, nullptr) << key;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// Each menu dialog that can store a change needing a restart, worked as the user does: once
// left without a change, once with one stored; only the stored change ends the program after
// the restart note.
TEST_F(MenuCommandsTest, AStoredChangeThatNeedsARestartEndsTheProgram) {
    texts("de", "T_839=Bitte neu starten\r\nT_24=Hinweis\r\n");
    tenant();
    const std::string archive = fullBackup();
    using Click = void (TpMainfrm::*)(QObject*);
    const struct {
        Click click;
        const char* form;
        std::deque<int> answers;                 // the questions the storing asks
        std::function<void(QDialog*)> store;     // the change stored as the user does
    } cases[] = {
        {&TpMainfrm::pMMenuGrunddatenDokuartClick, "TpFrmDokTyp2", {},
         [](QDialog* d) {  // a document type deleted, OK
             auto* f = static_cast<TpFrmDokTyp2*>(d);
             f->pAdvCGDokTyp->setCurrentCell(1, 2);
             QTest::mouseClick(f->pBBloeschen, Qt::LeftButton);
             QTest::mouseClick(f->pBBok, Qt::LeftButton);
         }},
        {&TpMainfrm::pMMenuVoreinstDokuClick, "TpFrmVoreinst2", {},
         [](QDialog* d) { typeSetting(*static_cast<TpFrmVoreinst2*>(d), "Debug3DBTimeDelta", "7"); }},
        {&TpMainfrm::pMMenuVoreinstIhreFirmaClick, "TpFrmVoreinst2", {},
         [](QDialog* d) { typeSetting(*static_cast<TpFrmVoreinst2*>(d), "Debug3DBTimeDelta", "9"); }},
        {&TpMainfrm::pMMeunEinlesenVollsicherungClick, "TpFrmEinlVoll", {JoxMessage::kYes, JoxMessage::kNo},
         [&archive](QDialog* d) {  // the archive typed, OK, yes to the restore, no to its settings
             auto* f = static_cast<TpFrmEinlVoll*>(d);
             f->pEPath->setText(QString::fromStdString(archive));
             QTest::mouseClick(f->pBBok, Qt::LeftButton);
         }},
        {&TpMainfrm::pMMenuMandantAendernClick, "TpFrmMandNameAendern", {JoxMessage::kYes},
         [](QDialog* d) {  // a new name typed, OK, yes to the question
             auto* f = static_cast<TpFrmMandNameAendern*>(d);
             QTest::keyClicks(f->pENameNeu, "Neu");
             QTest::mouseClick(f->pBBok, Qt::LeftButton);
         }},
    };
    for (const auto& c : cases) {
        for (int stored : {0, 1}) {
            SCOPED_TRACE(std::string(c.form) + " " + std::to_string(stored));
            onShow_ = [&](QDialog* d) {
                ASSERT_NE(d, nullptr);
                if (stored && std::string(d->metaObject()->className()) == c.form) c.store(d);
            };
            answers_ = stored ? c.answers : std::deque<int>{};
            shown_.clear();
            w_->pTimerClose->stop();
            DialogOk = 1;  // left from before: the dialog's own answer counts
            (w_.get()->*c.click)(nullptr);
            onShow_ = nullptr;
            ASSERT_FALSE(shown_.empty());
            EXPECT_EQ(shown_[0].name, std::string("p") + (c.form + 2));
            EXPECT_TRUE(answers_.empty()) << answers_.size() << " questions never asked";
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
    // What the stored changes left: the restored file, the renamed tenant.
    EXPECT_EQ(testenv::readFile(os::toHostPath("c:\\Daten\\Muster\\Stammdaten\\Probe.txt")), "gesichert");
    EXPECT_EQ(IniMandant().ActiveTenant(), "Neu");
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
