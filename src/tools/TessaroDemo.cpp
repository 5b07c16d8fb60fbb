// Lays down the demo tenant "Muster" when the program folder's tenant list names no tenant, so that
// a new user's first start of Tessaro opens the main window. The program folder can be shared by
// several users with their own drive maps: when the list names only the demo tenant and this user's
// copy of its data folder has no project file, the demo data is laid down again. Does nothing otherwise.
#include "documents/Beispieldaten.h"
#include "foundation/IniMandant.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "tools/DemoKatalog.h"

#include <filesystem>
#include <iostream>

int main() {
    namespace fs = std::filesystem;
    const std::string tenant = "Muster";
    const std::string dataFolder = "c:\\TessaroData\\Muster";
    const fs::path target = os::toHostPath(dataFolder);
    IniMandant tenants;
    const int count = tenants.TenantCount();
    const bool onlyDemo = count == 1 && tenants.ReadString(tenant, "RududIniPfad") == dataFolder;
    std::error_code ec;
    if (count > 0 && !(onlyDemo && !fs::exists(target / "Stammdaten" / "Projekt.3db", ec))) return 0;

    const fs::path archive = os::programFolder() / "Mandant" / "MasterCloud.zip";
    const ziparc::Result r = ziparc::extractAll(archive, target);
    if (!r) {
        std::cerr << "TessaroDemo: " << r.error << "\n";
        return 1;
    }
    tenants.WriteString(tenant, "RududIniPfad", dataFolder);
    tenants.WriteString(tenant, "pCloud", "0");
    tenants.WriteString(tenant, "Update", "0");
    fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud", ec);
    tenants.SetActiveTenant(tenant);
    // A project with an offer and an invoice, so the first start shows a real document.
    if (!beispieldaten::BeispielProjektAnlegen()) std::cerr << "TessaroDemo: the sample project was not written\n";
    // A catalogue to pick articles from, made the main catalogue.
    tools::DemoKatalogAnlegen();
    std::cout << "TessaroDemo: demo tenant \"" << tenant << "\" in " << target.string() << "\n";
    return 0;
}
