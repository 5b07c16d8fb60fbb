#pragma once
// A program folder with a tenant list, the per-user folder, and the program's message windows
// answered as the user does: every text recorded, the answers from a queue (yes, no ...; an
// empty queue answers no).
#include "ModalAnswers.h"
#include "foundation/IniMandant.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "TestEnv.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class TenantTest : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = testenv::freshDir("prog");
        os::setProgramFolder(program_);
        rudud_ = os::toHostPath(os::getEnv("APPDATA")) / "Rudud";
        std::filesystem::remove_all(rudud_);
        std::filesystem::create_directories(rudud_);
        // Drives d: and e: start empty in every test.
        for (char drive : {'d', 'e'}) std::filesystem::remove_all(os::driveFolder(drive));
        // Every text reads as its key, so a test sees which message came.
        std::string texts = "[Texte]\r\n";
        for (int k : {7, 108, 141, 202, 204, 205, 209, 225, 254, 367, 839, 1091, 1092, 1093, 1210, 1472, 2061, 2195,
                      2407, 2900, 2971, 3011, 3123, 3124, 3125, 3126, 3901, 3902, 3903, 3904, 3905})
            texts += "T_" + std::to_string(k) + "=T_" + std::to_string(k) + "\r\n";
        testenv::writeFile(program_ / "Sprache" / "Texte.de", texts);
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            seen_.push_back(r.text);
            sets_.push_back(r.set);
            if (answers_.empty()) return JoxMessage::kNo;
            const int a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        os::setProgramFolder({});
    }

    void tenants(const std::string& text) { testenv::writeFile(program_ / "Mandanten.ini", text); }
    void active(const std::string& tenant) {
        testenv::writeFile(rudud_ / "AktMandant.jox", "[Mandant]\r\naktiv=" + tenant + "\r\n");
    }
    static std::filesystem::path host(const std::string& windowsPath) { return os::toHostPath(windowsPath); }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        IniMandant().ReadTenants(list);
        return list;
    }
    std::filesystem::path settingsFile(const std::string& tenant) const {
        return rudud_ / ("RududAppData_" + tenant + ".jox");
    }
    void answer(std::initializer_list<int> a) { answers_.assign(a); }

    modal::Answers modals;
    std::filesystem::path program_, rudud_;
    std::deque<int> answers_;
    std::vector<std::string> seen_;
    std::vector<int> sets_;
};

inline constexpr int Y = JoxMessage::kYes;
inline constexpr int N = JoxMessage::kNo;
