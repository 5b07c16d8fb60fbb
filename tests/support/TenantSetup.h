#pragma once
// The temporary tenant "Firma" (user "anna") that the database tests work in: a program folder
// with the tenant list, a data folder with its subfolders and the active-tenant file. Header only:
// the tests that use it link the datastore themselves.
#include "TestEnv.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

#include <chrono>
#include <filesystem>

namespace testenv {

struct TenantFolders {
    std::filesystem::path root, data, appdata;
};

inline TenantFolders setUpTenant() {
    TenantFolders t;
    t.root = freshDir("tenant");
    t.data = t.root / "Daten" / "Firma";
    for (const char* sub : {"Stammdaten", "Kataloge", "Dokumente"}) std::filesystem::create_directories(t.data / sub);
    os::setProgramFolder(t.root / "prog");
    writeFile(t.root / "prog" / "Mandanten.ini",
              "[Firma]\r\nRududIniPfad=" + os::toWindowsPath(t.data) + "\r\nUserAPName=anna\r\n");
    t.appdata = os::toHostPath(JoxPfade().AppDataPath(true));
    writeFile(t.appdata / "AktMandant.jox", "[Mandant]\r\naktiv=Firma\r\n");
    Tenant().CloudModus = false;
    TpSQLitefrm::SetBusyTimeout(std::chrono::milliseconds(300));
    return t;
}

inline void tearDownTenant() {
    TpSQLitefrm::CloseDataBase();
    Tenant().CloudModus = false;
    os::setProgramFolder({});
}

}  // namespace testenv
