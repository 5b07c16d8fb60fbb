#pragma once
// A temporary tenant for the executor tests: a program folder with its tenant list, the active
// tenant, a data folder with its subfolders, and the activity log switched on so tests can count
// "SqLiteXE Error" entries.
#include "TenantSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TenantTest : public ::testing::Test {
protected:
    void SetUp() override {
        const testenv::TenantFolders t = testenv::setUpTenant();
        root = t.root;
        data = t.data;
        testenv::writeFile(t.appdata / "RududAppData_Firma.jox", "[Allgemein]\r\nSchreibeLog=1\r\n");
        logFile = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
        std::filesystem::remove(logFile);
    }
    void TearDown() override { testenv::tearDownTenant(); }

    // Log entries written so far that carry the tag and the log name.
    int logCount(const std::string& name) const {
        std::string log = testenv::readFile(logFile);
        int n = 0;
        for (size_t p = 0; (p = log.find("SqLiteXE Error", p)) != std::string::npos; ++p) {
            size_t eol = log.find('\n', p);
            if (log.substr(p, eol - p).find(name) != std::string::npos) ++n;
        }
        return n;
    }
    int logCount() const { return logCount(""); }

    std::filesystem::path root, data, logFile;
};
