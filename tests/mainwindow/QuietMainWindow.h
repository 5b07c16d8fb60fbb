#pragma once
// What the main-window tests set up alike: a fresh program folder with the outside world's part of
// the window (ending the process, terminating other processes) and the tenant choice turned into
// no-ops, and a form's saved place.
#include "foundationui/DialogPlacement.h"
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

inline std::filesystem::path quietProgramFolder() {
    const std::filesystem::path prog = testenv::freshDir("prog");
    os::setProgramFolder(prog);
    TpMainfrm::SetEndProgramHook([](int) {});
    TpMainfrm::SetTenantChoiceHook([](QWidget*) {});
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
