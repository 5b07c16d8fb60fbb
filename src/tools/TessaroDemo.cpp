// Lays down the demo tenant "Muster" when the program folder's tenant list names no tenant, so that
// a new user's first start of Tessaro opens the main window. Does nothing otherwise.
#include "foundation/IniMandant.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <filesystem>
#include <iostream>

int main() {
    namespace fs = std::filesystem;
    IniMandant tenants;
    if (tenants.TenantCount() > 0) return 0;
    const std::string tenant = "Muster";
    const std::string dataFolder = "c:\\TessaroData\\Muster";
    const fs::path archive = os::programFolder() / "Mandant" / "MasterCloud.zip";
    const fs::path target = os::toHostPath(dataFolder);
    const ziparc::Result r = ziparc::extractAll(archive, target);
    if (!r) {
        std::cerr << "TessaroDemo: " << r.error << "\n";
        return 1;
    }
    tenants.WriteString(tenant, "RududIniPfad", dataFolder);
    tenants.WriteString(tenant, "pCloud", "0");
    tenants.WriteString(tenant, "Update", "0");
    std::error_code ec;
    fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud", ec);
    tenants.SetActiveTenant(tenant);
    std::cout << "TessaroDemo: demo tenant \"" << tenant << "\" in " << target.string() << "\n";
    return 0;
}
