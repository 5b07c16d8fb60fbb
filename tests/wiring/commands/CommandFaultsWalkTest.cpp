// What the commands do with a value typed into the open document and left open, in the cases a
// user met: a window over the tenant's data opened and closed again, the menu's backups, a switch
// to another tenant.
#include "CommandsWalk.h"

#include "conditions/TpTSKonditionen.h"
#include "editor/TpTSBasisdaten.h"
#include "exchange/DocumentForms.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpFrmPcWechselSich.h"
#include "masterdata/TpFrmAdressen.h"
#include "platform/widgets/InspectorBar.h"

#include <QTreeWidget>

namespace acceptance::commandswalk {
namespace {

class CommandFaults : public CommandsWalk {};

// "10" typed into A1's percent, "Adressen" opened and closed, "Ordner", the offer opened again.
TEST_F(CommandFaults, AConditionLeftOpenSurvivesTheAddressWindowAndTheBrowser) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSKonditionen);
    widgets::StringGrid* k = w.pTSKonditionen->pAdvSGKond;
    const int a1 = keyRow(k, "A1");
    ASSERT_GT(a1, 0);
    typeOpen(k, 3, a1, "10");
    deactivate();
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        EXPECT_NE(qobject_cast<TpFrmAdressen*>(m), nullptr) << m->metaObject()->className();
        whenShown = storedValue(KONDI_VALUE("PRO01", "TA"));
        QTimer::singleShot(0, m, [m] { m->close(); });  // its close box
    });
    click(w.pTBAdressen);
    settle();
    expectModalsAnswered();
    EXPECT_NEAR(JoxStrings::ToNumber(whenShown, false), 10, 0.001) << whenShown;
    EXPECT_NEAR(JoxStrings::ToNumber(k->cell(3, a1), false), 10, 0.001) << k->cell(3, a1);
    open("OF-001");
    tab(w.pTSKonditionen);
    EXPECT_NEAR(JoxStrings::ToNumber(k->cell(3, keyRow(k, "A1")), false), 10, 0.001) << k->cell(3, keyRow(k, "A1"));
    EXPECT_NEAR(JoxStrings::ToNumber(storedValue(KONDI_VALUE("PRO01", "TA")), false), 10, 0.001);
}

// "Best 4711" typed into the header's reference and left open, then "Sicherung > Vollsicherung
// Mandant" run to its end: the archive holds it, read back from the file.
TEST_F(CommandFaults, TheMenuFullBackupArchivesTheReferenceLeftOpen) {
    TpMainfrm& w = begin();
    open("OF-001");
    tab(w.pTSBasisdaten);
    typeOpen(w.pTSBasisdaten->pERef, "Best 4711");
    deactivate();
    const std::string target = "d:\\CmdSich\\Voll.zip";
    std::filesystem::create_directories(os::toHostPath("d:\\CmdSich"));
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        auto* backup = qobject_cast<TpFrmSichVoll*>(m);
        ASSERT_NE(backup, nullptr) << m->metaObject()->className();
        whenShown = storedValue("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        QTimer::singleShot(0, backup, [backup, target] {
            backup->pEPath->setText(QString::fromStdString(target));
            click(backup->pBBok);
        });
    });
    whenModal(answer);  // the backup's end is told
    chooseMenuItem(w.menuBar(), w.pMMenuSicherungVollsicherung);
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    settle();
    expectModalsAnswered();
    EXPECT_EQ(whenShown, "Best 4711");
    EXPECT_EQ(archived(os::toHostPath(target), "SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'"), "Best 4711");
    EXPECT_EQ(w.pTSBasisdaten->pERef->text().toStdString(), "Best 4711");
}

// The PC move's backup: the working database holds the reference when its window opens.
TEST_F(CommandFaults, ThePcMoveBackupFindsTheReferenceStored) {
    TpMainfrm& w = begin();
    open("RE-001");
    tab(w.pTSBasisdaten);
    typeOpen(w.pTSBasisdaten->pERef, "Best 4711");
    deactivate();
    std::string whenShown = "<not shown>";
    whenModal([&](QWidget* m) {
        EXPECT_NE(qobject_cast<TpFrmPcWechselSich*>(m), nullptr) << m->metaObject()->className();
        whenShown = storedValue("SELECT REFE FROM JoxBasis WHERE PKEY = 'B01'");
        key(m, Qt::Key_Escape);
    });
    chooseMenuItem(w.menuBar(), w.pMMenuPCWechselAlter);
    settle();
    expectModalsAnswered();
    EXPECT_EQ(whenShown, "Best 4711");
    EXPECT_TRUE(owned());
}

// A switch to a second tenant, then the program closed: the second tenant's settings name none of
// the first tenant's documents.
TEST_F(CommandFaults, ATenantSwitchLeavesNoDocumentNamesOfTheFirstTenant) {
    TpMainfrm& w = begin();
    // A second tenant: a copy of the demo's data folder, with settings of its own.
    const std::string firstData = JoxPfade().DataPath();
    const std::filesystem::path second = os::toHostPath("d:\\Zweitdaten");
    std::filesystem::remove_all(second);
    std::filesystem::create_directories(second.parent_path());
    std::filesystem::copy(os::toHostPath(firstData), second, std::filesystem::copy_options::recursive);
    IniMandant().WriteString("Zweit", "RududIniPfad", "d:\\Zweitdaten");
    IniMandant().WriteString("Zweit", "UserAPName", IniMandant().ActiveUserName());
    open("OF-001");
    ASSERT_EQ(::Dokument().aKBezDoku, "OF-001");
    const std::string first = ::Tenant().aMandant;
    whenModal([](QWidget* d) {
        auto* choice = qobject_cast<TpFrmMandWaehlen*>(d);
        ASSERT_NE(choice, nullptr) << d->metaObject()->className();
        QTimer::singleShot(0, choice, [choice] {
            QTreeWidget* tree = choice->pInspectorBar1->view();
            const auto items = tree->findItems("Zweit", Qt::MatchExactly | Qt::MatchRecursive);
            if (!items.isEmpty()) {
                tree->scrollToItem(items.front());
                const QRect r = tree->visualItemRect(items.front());
                // A real double click: press and release, then the second press.
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
                return;
            }
            ADD_FAILURE() << "no tenant Zweit in the list";
            choice->reject();
        });
    });
    whenModal(answer);  // the switch is told
    chooseMenuItem(w.menuBar(), w.pMMenuMandantWaehlen);
    settle();
    until([&w] { return !w.pTimerNachActivate->isActive(); });
    expectModalsAnswered();
    ASSERT_EQ(::Tenant().aMandant, "Zweit");
    ASSERT_NE(::Tenant().aMandant, first);
    EXPECT_TRUE(owned());
    closeWindow();
    // Read as the next start reads them: the second tenant is the active one.
    const JoxAppData a;
    EXPECT_NE(a.ReadString("Aktiv", "KBezOrdner", ""), "Seeweg 12");
    EXPECT_NE(a.ReadString("Aktiv", "KBezDoku", ""), "OF-001");
}

}  // namespace
}  // namespace acceptance::commandswalk
