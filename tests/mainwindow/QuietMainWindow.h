#pragma once
// What the main-window tests set up alike: a fresh program folder with the outside world's part of
// the window (ending the process, terminating other processes) turned into no-ops, the tenant
// choice that a folder without tenants opens closed by the user without a choice, and a form's
// saved place.
#include "ModalAnswers.h"
#include "foundationui/DialogPlacement.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpMainfrm.h"

#include <QDialog>
#include <vector>

#include "foundation/JoxForm.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include "TestEnv.h"

#include <filesystem>
#include <string>

namespace mwtest {

// Closes each tenant choice that opens without a choice; a fixture's own answers come first. It
// lives as long as the test program.
inline void closeTenantChoices() {
    static modal::Answers* closer = [] {
        auto* a = new modal::Answers(modal::Answers::Rank::Fallback);
        a->whenEachDialog([](QWidget* d) {
            EXPECT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << "an unexpected window opened: " << modal::shownText(d);
            d->close();
        });
        return a;
    }();
    (void)closer;
}

inline std::filesystem::path quietProgramFolder() {
    closeTenantChoices();
    const std::filesystem::path prog = testenv::freshDir("prog");
    os::setProgramFolder(prog);
    TpMainfrm::SetEndProgramHook([](int) {});
    TpMainfrm::SetTerminateHook([](const std::string&) {});
    return prog;
}

// The form places file with one form's rectangle.
inline void savePlace(const std::string& key, int left, int top, int width, int height) {
    testenv::writeFile(os::toHostPath(JoxForm::FilePath()),
                       cp1252::fromUtf8("[" + key + "]\r\nLeft=" + std::to_string(left) + "\r\nTop=" +
                                        std::to_string(top) + "\r\nRight=" + std::to_string(left + width) +
                                        "\r\nBottom=" + std::to_string(top + height) + "\r\n"));
}

}  // namespace mwtest
