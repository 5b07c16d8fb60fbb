#pragma once
// A main window over a fresh program folder with the program's own forms registered, as its start
// registers them. Each dialog the program shows is recorded as it opens, handed to `onShow_` and
// closed; the program's message windows are answered from a queue (then no); the desktop's shell
// opens and the download stand outside the program and are recorded.
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "documents/Services.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/JoxForm.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include "ModalAnswers.h"
#include "QuietMainWindow.h"
#include "TestEnv.h"

#include <QDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CommandFixture : public ::testing::Test {
protected:
    struct Shown {
        std::string name;
        QPoint pos;
        QSize size;
        int maximumHeight = 0;
        std::string text;  // of a message box
    };

    void SetUp() override {
        prog_ = mwtest::quietProgramFolder();
        SetShellOpenHook([this](const std::string& target) {
            opened_.push_back(target);
            return shellResult_;
        });
        modals_.whenEachDialog([this](QWidget* d) {
            Shown s{d->objectName().toStdString(), d->pos(), d->size(), d->maximumHeight(), {}};
            if (auto* box = qobject_cast<QMessageBox*>(d)) s.text = box->text().toStdString();
            shown_.push_back(s);
            if (onShow_) onShow_(qobject_cast<QDialog*>(d));
            if (d->isVisible()) d->close();
        });
        modals_.answerMessagesWith([this](TpMessagefrm* m) {
            messages_.push_back(m->request());
            if (answers_.empty()) return JoxMessage::kNo;
            const int a = answers_.front();
            answers_.pop_front();
            return a;
        });
        services::ResetHooks();
        RegisterSubsystems();
        w_ = std::make_unique<TpMainfrm>();
        // The program folder has no tenant: the window's start offered the tenant choice, which
        // the user closed. The tests count what the commands open.
        shown_.clear();
        w_->SetupMainMenu();
        JoxForm().ResetAll();
        w_->setWindowState(Qt::WindowNoState);
        w_->move(200, 150);
        w_->UpdateBeta = w_->UpdateErzwingen = false;
        DialogOk = 0;
    }
    void TearDown() override {
        SetShellOpenHook(nullptr);
        TpMainfrm::SetDownloadHook(nullptr);
        modals_.expectAnswered();
        w_.reset();
        services::ResetHooks();
        DialogOk = 0;
        os::clearProcessFormat();
        os::setProgramFolder({});
    }

    void savePlace(const std::string& key, int left, int top, int width, int height) {
        mwtest::savePlace(key, left, top, width, height);
    }
    // Language texts of the program folder, "key=text" lines per language ("de", "fr", "it").
    void texts(const std::string& language, const std::string& lines) {
        testenv::writeFile(prog_ / "Sprache" / ("Texte." + language), cp1252::fromUtf8("[Texte]\r\n" + lines));
    }
    // A program of the program folder that writes its arguments and working folder into a file.
    std::filesystem::path fakeProgram(const std::string& name) {
        const std::filesystem::path marker = prog_ / (name + ".ran");
        testenv::writeFile(prog_ / name, "#!/bin/sh\necho \"$PWD|$*\" > '" + marker.string() + "'\n");
        std::filesystem::permissions(prog_ / name, std::filesystem::perms::owner_all);
        return marker;
    }
    std::vector<std::string> messageTexts() const {
        std::vector<std::string> out;
        for (const auto& m : messages_) out.push_back(m.text);
        return out;
    }

    std::filesystem::path prog_;
    std::unique_ptr<TpMainfrm> w_;
    modal::Answers modals_;
    std::vector<Shown> shown_;
    std::function<void(QDialog*)> onShow_;
    std::vector<JoxMessage::Request> messages_;
    std::deque<int> answers_;
    std::vector<std::string> opened_;
    bool shellResult_ = true;
};
