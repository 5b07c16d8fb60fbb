#pragma once
// What the main-window tests set up alike: a fresh program folder with the window's ending, tenant
// choice and termination turned into no-ops, and a form's saved place.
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

// The forms of libraries that this test program does not register stand as blank dialogs of their
// class while it lives, so that the tests see where the window places them.
class BlankForms {
public:
    BlankForms() {
        for (const char* form : {"TpFrmAdressen", "TpFrmKatVerwaltung", "TpFrmProjekt", "TpFrmPrnRapport1",
                                 "TpFrmTextbau", "TpFrmTelSearchAPI", "TpFrmMandEroeffnen", "TpFrmVersionsinfo",
                                 "TpFrmPcInfo"}) {
            if (HasDialog(form)) continue;
            RegisterDialog(form, [form](QWidget* owner) -> QDialog* {
                auto* d = new QDialog(owner);
                d->setObjectName(form);
                return d;
            });
            forms_.push_back(form);
        }
    }
    ~BlankForms() { Release(); }
    // Takes the blank dialogs back at once (a test that needs the program's own registrations).
    void Release() {
        for (const char* form : forms_) RegisterDialog(form, nullptr);
        forms_.clear();
    }
    BlankForms(const BlankForms&) = delete;
    BlankForms& operator=(const BlankForms&) = delete;

private:
    std::vector<const char*> forms_;
};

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
