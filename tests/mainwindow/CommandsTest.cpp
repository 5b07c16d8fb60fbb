// The toolbar commands: the updater's command line, the settings they write and the numbering
// button (where the dialogs they open appear: test_wiring DialogPlacesWalk).
#include "ModalAnswers.h"
#include "foundationui/DialogPlacement.h"
#include "foundation/IniTexte.h"
#include "documents/Services.h"
#include "documents/OpenDocument.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/widgets/ResizeKit.h"

#include "QuietMainWindow.h"
#include "TestEnv.h"

#include <QDate>
#include <QDialog>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(UpdaterCommandLine, ChannelAndVersionByTheMenuFlags) {
    const struct {
        bool beta, forced;
        const char* expected;
    } cases[] = {
        {false, false, "/0 /4.23.208"},
        {false, true, "/0 /6101.0.0"},
        {true, false, "/2 /6101.0.0"},
        {true, true, "/2 /6101.0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(mainsetup::UpdaterParameters(c.beta, c.forced, "4.23.208"), c.expected);
    EXPECT_EQ(mainsetup::SplitParameters("/0 /4.23.208"), (std::vector<std::string>{"/0", "/4.23.208"}));
    EXPECT_EQ(mainsetup::UpdateDateText(5, 3, 2026), "5.3.2026");
    EXPECT_EQ(mainsetup::UpdateDateText(31, 12, 2025), "31.12.2025");
}

TEST(DialogPlacementRule, SavedLeftBelowFiveOpensBesideTheMainWindow) {
    const struct {
        int savedLeft, savedTop, ownerLeft, ownerTop;
        int left, top;
    } cases[] = {
        {3, 400, 100, 50, 110, 60},   // saved top is not used then
        {0, 0, 100, 50, 110, 60},     // nothing saved
        {-20, 30, 0, 0, 10, 10},
        {5, 400, 100, 50, 5, 400},
        {800, 12, 100, 50, 800, 12},
    };
    for (const auto& c : cases) {
        const DialogPlace p = PlaceDialog(c.savedLeft, c.savedTop, c.ownerLeft, c.ownerTop);
        EXPECT_EQ(p.left, c.left) << c.savedLeft;
        EXPECT_EQ(p.top, c.top) << c.savedLeft;
    }
}

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        prog_ = mwtest::quietProgramFolder();
        // Each dialog the program shows is recorded as it opens and closed.
        modals_.whenEachDialog([this](QWidget* d) {
            shown_.push_back({d->objectName().toStdString(), d->pos(), d->size()});
            d->close();
        });
        w_ = std::make_unique<TpMainfrm>();
        // As the start leaves it: no document open, no developer switch.
        w_->pPProjekt->hide();
        w_->pTBnep1->hide();
        JoxForm().ResetAll();
        w_->setWindowState(Qt::WindowNoState);
        w_->move(200, 150);
        w_->UpdateBeta = w_->UpdateErzwingen = false;
    }
    void TearDown() override {
        modals_.expectAnswered();
        w_.reset();
        os::clearProcessFormat();
        os::setProgramFolder({});
    }
    void savePlace(const std::string& key, int left, int top, int width, int height) {
        mwtest::savePlace(key, left, top, width, height);
    }
    void tenantUpdate(const char* value) {
        Tenant().aMandant = "Muster";
        testenv::writeFile(prog_ / "Mandanten.ini", std::string("[Muster]\r\nUpdate=") + value + "\r\n");
    }
    struct Shown {
        std::string name;
        QPoint pos;
        QSize size;
    };
    modal::Answers modals_;
    std::filesystem::path prog_;
    std::unique_ptr<TpMainfrm> w_;
    std::vector<Shown> shown_;
};

TEST_F(CommandsTest, UpdateWritesTheDateAndStartsTheUpdaterWithItsChannel) {
    tenantUpdate("1");
    JoxAppData settings;
    settings.DeleteKey("Rudud", "Update");
    w_->pTBUpdateClick(w_->pTBUpdate);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(settings.ReadString("Rudud", "Update", ""),
              mainsetup::UpdateDateText(today.day(), today.month(), today.year()));
    EXPECT_EQ(os::processFormat().shortDateFormat, "d.M.yyyy");
    EXPECT_EQ(w_->pLMDStarter1.parameters, (std::vector<std::string>{"/0", "/" + JoxCode::VersionText(1)}));
    EXPECT_NE(w_->pLMDStarter1.program.find("RududUpdate.exe"), std::string::npos);
    EXPECT_TRUE(w_->pLMDStarter1.defaultDir.empty());

    w_->UpdateErzwingen = true;
    w_->pTBUpdateClick(w_->pTBUpdate);
    EXPECT_EQ(w_->pLMDStarter1.parameters, (std::vector<std::string>{"/0", "/6101.0.0"}));
    w_->UpdateBeta = true;
    w_->pTBUpdateClick(w_->pTBUpdate);
    EXPECT_EQ(w_->pLMDStarter1.parameters, (std::vector<std::string>{"/2", "/6101.0.0"}));
}

TEST_F(CommandsTest, UpdateRefusedForTheTenantWritesAndStartsNothing) {
    tenantUpdate("0");
    JoxAppData settings;
    settings.DeleteKey("Rudud", "Update");
    std::string told;
    modals_.whenMessage(JoxMessage::kNo, &told);
    w_->pTBUpdateClick(w_->pTBUpdate);
    modals_.expectAnswered();
    EXPECT_EQ(told, IniTexte::Text("T_2934", "", 99) + ".");
    EXPECT_FALSE(settings.ValueExists("Rudud", "Update"));
    EXPECT_TRUE(w_->pLMDStarter1.program.empty());
}

TEST_F(CommandsTest, EndArmsTheCloseTimerAndStopsTheResizing) {
    EXPECT_FALSE(w_->pTimerClose->isActive());
    w_->pTBEndeClick(w_->pTBEnde);
    EXPECT_TRUE(w_->pTimerClose->isActive());
    EXPECT_EQ(w_->pTimerClose->interval(), 500);
    EXPECT_FALSE(w_->pResizeKit1->isEnabled());
}

TEST_F(CommandsTest, PrintWithoutADocumentIsToldAndOpensNothing) {
    std::vector<std::string> told;
    modals_.answerMessagesWith([&](TpMessagefrm* m) {
        told.push_back(std::to_string(m->request().picture) + " " + m->request().text);
        return JoxMessage::kNo;
    });
    w_->pTBFormularClick(w_->pTBFormular);
    modals_.answerMessagesWith({});
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].substr(0, 2), "3 ");
    EXPECT_TRUE(shown_.empty());
}

TEST_F(CommandsTest, NumberingButtonSwitchesArabicNumbersOfTheTextEditorOnAndOff) {
    widgets::RichEdit* editor = w_->pTSPositionen->pAdvSGPosiB->richEditor();
    editor->setPlainTextUtf8("eins\nzwei");
    editor->selectAllText();
    w_->pTBNummerClick(w_->pTSPositionen->pTBNummer);
    EXPECT_EQ(maincommands::Tag(w_->pTSPositionen->pTBNummer), 1);
    EXPECT_TRUE(w_->pTSPositionen->pTBNummer->isChecked());
    QTextList* list = editor->document()->firstBlock().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(editor->document()->lastBlock().textList(), list);

    w_->pTBNummerClick(w_->pTSPositionen->pTBNummer);
    EXPECT_EQ(maincommands::Tag(w_->pTSPositionen->pTBNummer), 0);
    EXPECT_FALSE(w_->pTSPositionen->pTBNummer->isChecked());
    EXPECT_EQ(editor->document()->firstBlock().textList(), nullptr);
    EXPECT_EQ(editor->document()->lastBlock().textList(), nullptr);
}

}  // namespace
