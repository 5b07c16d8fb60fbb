// The help menu opens the topic's page below the maker's online help pages.
#include "mainwindow/MainCommands.h"

#include "foundation/JoxAppData.h"

#include "CommandFixture.h"

#include <QAction>

namespace {

class HelpAddress : public CommandFixture {};

TEST_F(HelpAddress, TheHelpPagesLieBelowHilfeHtml) {
    testenv::writeFile(prog_ / "MapID.ini", "[ID]\r\n3=start.html\r\n");
    JoxAppData().EraseSection(maincommands::kWebSection);
    w_->pMMenuSupportHilfe->trigger();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_TRUE(opened_[0].starts_with("https://")) << opened_[0];
    EXPECT_TRUE(opened_[0].ends_with("/HILFE/html/start.html")) << opened_[0];
}

}  // namespace
