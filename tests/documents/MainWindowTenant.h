#pragma once
// The real main window on the editor tenant, with the program's registrations and its texts, its
// message windows (answered no unless a test says otherwise) and dialogs answered from their loops
// by the tenant's watch. Only the outside world is kept from the test: ending the process and ending
// other processes.
#include "EditorTenant.h"

#include "documents/DocumentWindow.h"
#include "documents/OpenDocument.h"
#include "editor/DokuOeffnen.h"
#include "editor/TpTSAdressen.h"
#include "editor/TpTSBasisdaten.h"
#include "editor/TpTSDeckblatt.h"
#include "editor/TpTSSchlusstxt.h"
#include "editor/TpTSVortxt.h"
#include "positions/TpTSPositionen.h"

#include "documents/TpFrmProjekt.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>

class MainWindowTenant : public EditorTenant {
protected:
    void SetUp() override {
        EditorTenant::SetUp();
        namespace fs = std::filesystem;
        fs::copy(fs::path(TESSARO_RESOURCES) / "Sprache", root / "prog" / "Sprache",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        TpMainfrm::SetEndProgramHook([](int) {});
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        RegisterSubsystems();
    }
    void TearDown() override {
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        EditorTenant::TearDown();
    }
    // The window as the program start leaves it, 1280 x 760, after its first activation (made the
    // active window first when `active`).
    static std::unique_ptr<TpMainfrm> shownWindow(bool active = false) {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        w->setWindowState(Qt::WindowNoState);
        w->resize(1280, 760);
        w->show();
        if (active) {
            w->activateWindow();
            QApplication::setActiveWindow(w.get());
        }
        w->pTimerNachActivateTimer(w.get());
        return w;
    }
    // The browser's first document, double-clicked.
    static void openFromBrowser(TpMainfrm& w) {
        TpFrmProjekt browser(&w);
        browser.pAdvSGDoku->onDblClickCell(1, 1);
        QApplication::processEvents();
    }
    const std::vector<std::string>& messages() const { return shown(); }
    // A picture of what changed, into $TESSARO_SHOTS when it is set.
    static void shot(QWidget* w, const char* name) {
        const char* dir = std::getenv("TESSARO_SHOTS");
        if (!dir) return;
        QApplication::processEvents();
        w->grab().save(QString::fromUtf8(dir) + "/" + name);
    }
};
