#pragma once
// A tenant with its folders and a message box that records what it was told.
#include "TenantSetup.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <vector>

class ImportFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        // The real language files, so that messages and captions are the user's.
        std::filesystem::copy(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache",
                              t.root / "prog" / "Sprache", std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            shown.push_back(r);
            return r.picture == 1 ? answers.empty() ? JoxMessage::kNo : next() : 1;
        });
    }
    void TearDown() override {
        JoxMessage::SetPresenter({});
        testenv::tearDownTenant();
    }
    int next() {
        const int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    bool Shown(const char* key) const {
        const std::string text = IniTexte::Text(key);
        EXPECT_FALSE(text.empty()) << key;
        for (const auto& r : shown)
            if (r.text.rfind(text, 0) == 0) return true;
        return false;
    }
    static void Shot(QWidget& w, const char* name) {
        std::filesystem::create_directories("/tmp/shots-imports");
        w.grab().save(QString("/tmp/shots-imports/") + name + ".png");
    }

    testenv::TenantFolders t;
    std::vector<JoxMessage::Request> shown;
    std::vector<int> answers;
};
