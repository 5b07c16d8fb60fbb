// Sarnet: the scheduled (any argument) or immediate (none) ZIP backup of every tenant. It has no
// window of its own; the message box needs an application object, made only when a message is
// shown, so a run without a display still backs up.
#include <QApplication>

#include <cstdlib>
#include <exception>
#include <memory>

#include "foundation/JoxLogfile.h"
#include "foundation/JoxMessage.h"
#include "foundationui/TpMessagefrm.h"
#include "platform/os/Regional.h"
#include "platform/widgets/EditEnding.h"
#include "programs/backup/Sarnet.h"

namespace {

int gArgc = 0;
char** gArgv = nullptr;
std::unique_ptr<QApplication> gApp;

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

void InstallLazyPresenter() {
    if (!HasDisplay()) return;  // without a presenter the message goes to the log
    JoxMessage::SetPresenter([](const JoxMessage::Request& r) {
        if (!QApplication::instance()) {
            gApp = std::make_unique<QApplication>(gArgc, gArgv);
            widgets::InstallEditGuard();
        }
        TpMessagefrm form(r, os::regional().defaultLanguageId);
        form.exec();
        return form.answer();
    });
}

}  // namespace

int main(int argc, char** argv) {
    gArgc = argc;
    gArgv = argv;
    InstallLazyPresenter();
    sarnet::TpMainfrm frm(argc - 1);
    try {
        frm.FormCreate();
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("Sarnet", "Fehler", e.what());
        JoxMessage::Show(1, 2, e.what(), 0, 0, 0, 0);
        try {
            frm.pTimer1Timer();
        } catch (const std::exception& again) {
            JoxLogfile::WriteLog("Sarnet", "Fehler", again.what());
        }
    }
    return 0;
}
