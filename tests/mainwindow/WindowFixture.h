#pragma once
// A temporary program folder, user folders and drive map with one tenant whose project table
// exists, and the main window's outside world (ending the process, ending other processes, the
// screen, the day) pointed at the fixture. The program's message window is answered yes and its
// text kept; a tenant choice that opens is closed by the user without a choice, and counted.
#include "ModalAnswers.h"
#include "mainwindow/TpFrmMandWaehlen.h"
#include "mainwindow/TpMainfrm.h"
#include "documents/Services.h"

#include "foundation/JoxMessage.h"
#include "platform/os/Environment.h"
#include "platform/os/Regional.h"
#include "TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir_ = testenv::freshDir("win");
        for (const char* d : {"config/Rudud", "data", "run", "drives", "tmp", "program/Sprache"})
            fs::create_directories(dir_ / d);
        for (const auto& [name, sub] : {std::pair{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
                                        {"XDG_RUNTIME_DIR", "run"}, {"RUDUD_DRIVES", "drives"}, {"TMPDIR", "tmp"}})
            env_.emplace_back(std::make_unique<testenv::ScopedEnv>(name, (dir_ / sub).string()));
        os::setProgramFolder(dir_ / "program");
        testenv::writeFile(dir_ / "program" / "Sprache" / "Texte.de",
                           "[Texte]\r\nT_839=Bitte neu starten\r\nT_2910=Zahlenformat angepasst\r\n");
        testenv::writeFile(dir_ / "program" / "Mandanten.ini", "[Alpha]\r\nRududIniPfad=c:\\Daten\\Alpha\r\n");
        data_ = dir_ / "drives" / "c" / "Daten" / "Alpha";
        testenv::writeFile(data_ / "Stammdaten" / "Projekt.3db", "");
        os::setDefaultLanguageId(2055);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");

        TpMainfrm::SetEndProgramHook([this](int code) { endCodes_.push_back(code); });
        TpMainfrm::SetTerminateHook([](const std::string&) {});
        TpMainfrm::SetScreenSizeOverride(1366, 768);
        modals_.answerMessagesWith([this](TpMessagefrm* m) {
            messages_.push_back(m->request().text);
            return JoxMessage::kYes;
        });
        modals_.whenEachDialog([this](QWidget* d) {
            EXPECT_NE(qobject_cast<TpFrmMandWaehlen*>(d), nullptr) << modal::shownText(d);
            ++tenantChoices_;
            d->close();
        });
        services::ResetHooks();
    }
    void TearDown() override {
        services::ResetHooks();
        TpMainfrm::SetEndProgramHook({});
        TpMainfrm::SetTerminateHook({});
        TpMainfrm::SetScreenSizeOverride(0, 0);
        TpMainfrm::SetDayOfMonthOverride(0);
        modals_.expectAnswered();
        os::clearProcessFormat();
        os::setProgramFolder({});
    }

    static void runEventsFor(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Runs events until the condition holds or the time is up.
    template <class F>
    static bool waitFor(F&& done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    std::filesystem::path dir_, data_;
    std::vector<std::unique_ptr<testenv::ScopedEnv>> env_;
    std::vector<int> endCodes_;
    modal::Answers modals_;
    std::vector<std::string> messages_;
    int tenantChoices_ = 0;
};
