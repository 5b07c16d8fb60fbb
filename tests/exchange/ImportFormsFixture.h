#pragma once
// A tenant with its folders, and the program's message windows answered from their loops (questions
// no unless a test says otherwise), their texts kept.
#include "QuestionAnswers.h"
#include "TenantSetup.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

class ImportFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        // The real language files, so that messages and captions are the user's.
        std::filesystem::copy(std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache",
                              t.root / "prog" / "Sprache", std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kNo);
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        testenv::tearDownTenant();
    }
    const std::vector<std::string>& shown() const { return modal->texts(); }
    bool Shown(const char* key) const {
        const std::string text = IniTexte::Text(key);
        EXPECT_FALSE(text.empty()) << key;
        for (const auto& r : shown())
            if (r.rfind(text, 0) == 0) return true;
        return false;
    }
    // Into the test's own temporary folder.
    static void Shot(QWidget& w, const char* name) {
        w.grab().save(testenv::shot("imports", "") + name + ".png");
    }

    testenv::TenantFolders t;
    std::unique_ptr<modal::Answers> modal;
};
