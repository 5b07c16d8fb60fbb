// What the backup and restore dialogs share, per dialog: the help page of its caption button and
// the window-place record it leaves when it closes, and whether it is placed from that record.
#include "exchange/BackupForms.h"
#include "exchange/CatalogueForms.h"
#include "exchange/DocumentForms.h"

#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundationui/WebAddresses.h"
#include "platform/ini/IniFile.h"
#include "platform/widgets/FormSize.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

class BackupDialogFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
        // The help's map of topics to pages, and the browser that would show the page.
        std::string map = "[ID]\r\n";
        for (int topic : {0, 25, 30, 31, 478, 479, 813, 814, 824, 1010, 1030, 1110, 1120, 1140})
            map += std::to_string(topic) + "=page" + std::to_string(topic) + ".html\r\n";
        testenv::writeFile(t.root / "prog" / "MapID.ini", map);
        SetShellOpenHook([this](const std::string& target) {
            opened = target;
            return true;
        });
    }
    void TearDown() override {
        SetShellOpenHook(nullptr);  // the desktop's web browser
        modal->expectAnswered();
        modal.reset();
        testenv::tearDownTenant();
    }
    // The topic of the help page asked for last.
    std::string lastHelpTopic() const {
        const std::size_t at = opened.rfind("page");
        if (at == std::string::npos || opened.size() < at + 9) return "<none>";
        return opened.substr(at + 4, opened.size() - at - 9);
    }
    std::string opened;
    std::unique_ptr<modal::Answers> modal;  // the program's message windows, answered no
    testenv::TenantFolders t;
};

TEST_F(BackupDialogFrameTest, HelpTopicAndWindowPlaceRecordPerDialog) {
    enum Place { None, Position, PositionAndSize, WrittenNotUsed };
    struct Case {
        std::function<TpFrmBackupFrame*()> make;
        const char* help;
        Place place;
    };
    const Case cases[] = {
        {[] { return new TpFrmAdrSicherung; }, "1010", PositionAndSize},
        {[] { return new TpFrmAdrEinlesen; }, "1110", PositionAndSize},
        {[] { return new TpFrmBasisSichern; }, "1030", PositionAndSize},
        {[] { return new TpFrmBasisEinlesen; }, "1120", Position},
        {[] { return new TpFrmDokuSichern; }, "30", Position},
        {[] { return new TpFrmDokuAllSichern; }, "25", PositionAndSize},
        {[] { return new TpFrmDokuAllEinlesen; }, "31", PositionAndSize},
        {[] { return new TpFrmSichernJahrgang; }, "814", WrittenNotUsed},
        {[] { return new TpFrmEinlesenJahrgang; }, "824", WrittenNotUsed},
        {[] { return new TpFrmSichVoll; }, "813", PositionAndSize},
        {[] { return new TpFrmEinlVoll; }, "1140", PositionAndSize},
        {[] { return new TpFrmIniSichern; }, "0", None},
        {[] { return new TpFrmIniEinlesen; }, "0", PositionAndSize},
        {[] { return new TpFrmKatSicherung1; }, "478", Position},
        {[] { return new TpFrmKatAllSichern1; }, "0", PositionAndSize},
        {[] { return new TpFrmKatAllEinlesen1; }, "479", Position},
    };
    const QPoint movedTo(217, 133);
    const QSize resizedTo(731, 402);
    for (const Case& c : cases) {
        fs::remove(widgets::formPlacesFile());
        std::unique_ptr<TpFrmBackupFrame> d(c.make());
        const std::string section = d->objectName().toStdString();
        SCOPED_TRACE(section);
        d->show();
        QTest::mouseClick(d->findChild<QToolButton*>("pLMDCaptionButtons1"), Qt::LeftButton);
        EXPECT_EQ(lastHelpTopic(), c.help);

        d->move(movedTo);
        d->resize(resizedTo);
        const QRect placed = d->geometry();  // the window without its frame
        QTest::mouseClick(d->pBBzurueck, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
        const ini::IniFile places(widgets::formPlacesFile());
        std::vector<std::string> keys;
        if (places.sectionExists(section)) keys = places.readSection(section);
        std::sort(keys.begin(), keys.end());
        using Keys = std::vector<std::string>;
        switch (c.place) {
            case None: EXPECT_TRUE(keys.empty()); break;
            case Position:
            case WrittenNotUsed: EXPECT_EQ(keys, (Keys{"Left", "Top"})); break;
            case PositionAndSize: EXPECT_EQ(keys, (Keys{"Bottom", "Left", "Maximized", "Right", "Top"})); break;
        }
        if (c.place != None) {
            EXPECT_EQ(places.readString(section, "Left", ""), std::to_string(placed.left()));
            EXPECT_EQ(places.readString(section, "Top", ""), std::to_string(placed.top()));
        }
        if (c.place == PositionAndSize) {
            EXPECT_EQ(places.readString(section, "Right", ""), std::to_string(placed.left() + placed.width()));
            EXPECT_EQ(places.readString(section, "Bottom", ""), std::to_string(placed.top() + placed.height()));
            EXPECT_EQ(places.readString(section, "Maximized", ""), "0");
        }

        // The next opening: a dialog that keeps its place is shown where it was; the yearly
        // archive's dialogs are not placed from their record.
        std::unique_ptr<TpFrmBackupFrame> again(c.make());
        again->show();
        if (c.place == Position || c.place == PositionAndSize) EXPECT_EQ(again->geometry().topLeft(), placed.topLeft());
        else EXPECT_NE(again->geometry().topLeft(), placed.topLeft());
        if (c.place == PositionAndSize) EXPECT_EQ(again->size(), placed.size());  // a fixed-size dialog kept its own
        // Shown and closed without a move, it stays where it was: the place does not creep by the frame.
        again->reject();
        if (c.place == Position || c.place == PositionAndSize)
            EXPECT_EQ(ini::IniFile(widgets::formPlacesFile()).readString(section, "Left", ""), std::to_string(placed.left()));
    }
}

}  // namespace
