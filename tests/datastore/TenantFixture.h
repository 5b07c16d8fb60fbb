#pragma once
// A temporary tenant for the executor tests: a program folder with its tenant list, the active
// tenant, a data folder with its subfolders, and the activity log switched on so tests can count
// "SqLiteXE Error" entries.
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TenantTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = testenv::freshDir("tenant");
        data = root / "Daten" / "Firma";
        for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) std::filesystem::create_directories(data / sub);
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=anna\r\n");
        const std::filesystem::path appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        testenv::writeFile(appdata / "RududAppData_Firma.jox", "[Allgemein]\r\nSchreibeLog=1\r\n");
        logFile = os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt");
        std::filesystem::remove(logFile);
        CloudModus = false;
        TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
    }
    void TearDown() override {
        TpSQLitefrm::CloseDataBase();
        CloudModus = false;
        os::setProgramFolder({});
    }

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
