// The shared address file of the tenants below one folder, switched on in the settings window as
// its user does.
#include "Acceptance.h"

#include "ModalAnswers.h"
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/widgets/StringGrid.h"
#include "settings/TpFrmVoreinst2.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace acceptance {
namespace {

class SharedAddressFileWalk : public Walk {
protected:
    std::function<void()> leave_;
};

// A copy of the address file torn by a kill lies in the folder above the tenants. Ticking "one
// address file for all tenants" tells that it is damaged and where; the box stays off, nothing is
// stored, and the tenant keeps working on its own address file.
TEST_F(SharedAddressFileWalk, ATornSharedFileIsToldWhenTheSettingIsSwitchedOnAndNotUsed) {
    TpMainfrm& w = start();
    const std::string own = testenv::readFile(dataFolder() / "Stammdaten" / "Adressen.3db");
    ASSERT_GT(own.size(), 8192u);
    const std::string sharedName = JoxPfade().TenantRoot() + "\\Adressen.3db";
    const fs::path shared = os::toHostPath(sharedName);
    const std::string torn = own.substr(0, own.size() / 2);
    testenv::writeFile(shared, torn);

    std::string said;
    bool ticked = true;
    whenModal([&](QWidget* m) {
        auto* s = qobject_cast<TpFrmVoreinst2*>(m);
        ASSERT_NE(s, nullptr) << m->metaObject()->className();
        widgets::StringGrid* g = s->pAdvSGTypA;
        int row = -1;
        for (int tab = 0; tab < s->pTSVorein2->count() && row < 0; ++tab) {
            QTest::mouseClick(s->pTSVorein2, Qt::LeftButton, {}, s->pTSVorein2->tabRect(tab).center());
            for (int r = 1; r < g->rowCount(); ++r)
                if (g->cell(4, r) == "Allgemein" && g->cell(5, r) == "EinAdrStamm") row = r;
        }
        if (row < 0) QTimer::singleShot(0, s, [s] { click(s->pBBok); });
        ASSERT_GT(row, 0) << "no tab shows the shared address file";
        ASSERT_TRUE(g->hasCheckBox(3, row));
        ASSERT_FALSE(g->checkBoxState(3, row));
        // The refusal, told by the settings window.
        whenModal([&](QWidget* box) {
            said = modal::shownText(box);
            QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
        });
        clickCell(g, 1, 1);
        key(g, Qt::Key_Right);
        key(g, Qt::Key_Right);
        for (int step = 0; step < 80 && g->row() < row; ++step) key(g, Qt::Key_Down);
        ASSERT_EQ(g->row(), row);
        key(g, Qt::Key_Space);
        // Once the settings window is the one in front again, what it shows, and OK.
        leave_ = [&, s, g, row] {
            if (QApplication::activeModalWidget() != s) return QTimer::singleShot(20, s, leave_);
            ticked = g->checkBoxState(3, row);
            click(s->pBBok);
        };
        QTimer::singleShot(0, s, leave_);
    });
    w.pMMenuVoreinstDoku->trigger();
    settle();
    expectModalsAnswered();
    EXPECT_NE(said.find(IniTexte::Text("T_98608")), std::string::npos) << said;
    EXPECT_NE(said.find(sharedName), std::string::npos) << said;
    EXPECT_FALSE(ticked);
    EXPECT_EQ(JoxAppData().ReadInteger("Allgemein", "EinAdrStamm", 0), 0);
    EXPECT_EQ(testenv::readFile(shared), torn);
    const auto addresses = TpSQLitefrm::DatabasePath(10, "", "");
    ASSERT_TRUE(addresses);
    EXPECT_EQ(os::toHostPath(*addresses), dataFolder() / "Stammdaten" / "Adressen.3db");
}

}  // namespace
}  // namespace acceptance
