#pragma once
// The real main window with the editor tenant, for the tests of the tabs' small commands; shots of
// what changed go to $TESSARO_SHOTS when it is set.
#include "EditorHost.h"

#include "conditions/TextbauStore.h"
#include "documents/ScrollHint.h"
#include "documents/Suchadresse.h"
#include "documents/TextTabs.h"
#include "documents/TpFrmProjekt.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Paths.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "positions/Positionen.h"
#include "positions/PosiRaster.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTextFrame>

#include <cstdlib>
#include <fstream>
#include <iterator>


class PageCommands : public EditorTenant {
protected:
    void SetUp() override {
        EditorTenant::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TESSARO_RESOURCES) / "Sprache", root / "prog" / "Sprache",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTenantChoiceHook([](QWidget*) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        RegisterSubsystems();
    }
    void TearDown() override {
        SetDialogShowHook({});
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTenantChoiceHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        EditorTenant::TearDown();
    }
    std::unique_ptr<TpMainfrm> window() {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 760);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        w->pTimerNachActivateTimer(w.get());
        return w;
    }
    static void openFromBrowser(TpMainfrm& w) {
        TpFrmProjekt browser(&w);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
    }
    static void shot(QWidget* w, const char* name) {
        const char* dir = std::getenv("TESSARO_SHOTS");
        if (!dir) return;
        QApplication::processEvents();
        w->grab().save(QString::fromUtf8(dir) + "/" + name);
    }
    static int margin(const widgets::RichEdit* e) {
        return static_cast<int>(e->document()->rootFrame()->frameFormat().rightMargin());
    }
};
