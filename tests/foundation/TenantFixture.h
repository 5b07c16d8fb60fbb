#pragma once
// A fresh program folder (where the tenant list lives) as the program folder, and no per-user
// "Rudud" folder yet; the executable's folder comes back at test end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnv.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

class TenantFixture : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = testenv::freshDir("prog");
        os::setProgramFolder(program_);
        rudud_ = os::toHostPath(os::getEnv("APPDATA")) / "Rudud";
        std::filesystem::remove_all(rudud_);
    }
    void TearDown() override { os::setProgramFolder({}); }

    void tenants(const std::string& text, const char* name = "Mandanten.ini") {
        testenv::writeFile(program_ / name, text);
    }
    // The user's active-tenant file naming this tenant.
    void active(const std::string& tenant) {
        testenv::writeFile(rudud_ / "AktMandant.jox", "[Mandant]\r\naktiv=" + tenant + "\r\n");
    }

    std::filesystem::path program_, rudud_;
};
