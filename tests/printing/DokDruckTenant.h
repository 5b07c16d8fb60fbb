/*
 * Builds a throwaway program folder, data folder and settings file for each test and points the
 * application's global paths at them. The code under test then finds its tenant by the usual
 * route, through Mandanten.ini and AktMandant.jox, and set and get use the same JoxAppData access
 * as the tests' own writes. TearDown closes the database and puts the globals back.
 */
#pragma once
// A temporary tenant "Firma" with an empty settings file, for the print data and layout values.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

class DokDruckTenant : public ::testing::Test {
protected:
    // A derived fixture with its own SetUp has to call this one first, since the settings depend
    // on the folders made here.
    void SetUp() override {
        root = testenv::freshDir("tenant");
        data = root / "Daten" / "Firma";
        std::filesystem::create_directories(data / "Stammdaten");
        // This is a process-wide value, which TearDown resets to an empty path.
        os::setProgramFolder(root / "prog");
        testenv::writeFile(root / "prog" / "Mandanten.ini",
                           "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(data) + "\r\nUserAPName=anna\r\n");
        // The ini file above takes the Windows form of a path, while the file calls here need the
        // host's form.
        appdata = os::toHostPath(JoxPfade().AppDataPath(true));
        testenv::writeFile(appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
        settingsFile = appdata / "RududAppData_Firma.jox";
        testenv::writeFile(settingsFile, "");
        // The language files, so that captions come from the real texts.
        const auto sprache = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
        std::filesystem::create_directories(root / "prog" / "Sprache");
        // copy_file throws when a copy fails, which fails the test before its body runs.
        for (const auto& f : std::filesystem::directory_iterator(sprache))
            std::filesystem::copy_file(f.path(), root / "prog" / "Sprache" / f.path().filename());
        Tenant().CloudModus = false;
        Dokument().RegieModus = false;
    }
    void TearDown() override {
        TpSQLitefrm::CloseDataBase();
        Dokument().RegieModus = false;
        os::setProgramFolder({});
    }
    std::string settingsText() const { return testenv::readFile(settingsFile); }
    static void set(const std::string& section, const std::string& key, const std::string& value) {
        JoxAppData().WriteString(section, key, true, value);
    }
    static std::string get(const std::string& section, const std::string& key) {
        return JoxAppData().ReadString(section, key, "<none>");
    }

    std::filesystem::path root, data, appdata, settingsFile;
};
