#include "tools/DemoMandant.h"

#include "documents/Beispieldaten.h"
#include "foundation/IniMandant.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "tools/DemoKatalog.h"

#include <filesystem>

namespace tools {

DemoResult DemoMandantAnlegen(std::string& error) {
    namespace fs = std::filesystem;
    const std::string tenant = kDemoTenant;
    const std::string dataFolder = kDemoDataFolder;
    const fs::path target = os::toHostPath(dataFolder);
    IniMandant tenants;
    const int count = tenants.TenantCount();
    const bool onlyDemo = count == 1 && tenants.ReadString(tenant, "RududIniPfad") == dataFolder;
    std::error_code ec;
    // The program folder can be shared by users with their own drive maps: a user whose copy of the
    // demo data is missing gets it laid down again.
    if (count > 0 && !(onlyDemo && !fs::exists(target / "Stammdaten" / "Projekt.3db", ec))) return DemoResult::AlreadyThere;

    const fs::path archive = os::programFolder() / "Mandant" / "MasterCloud.zip";
    const ziparc::Result r = ziparc::extractAll(archive, target);
    if (!r) {
        error = r.error;
        return DemoResult::Failed;
    }
    tenants.WriteString(tenant, "RududIniPfad", dataFolder);
    tenants.WriteString(tenant, "pCloud", "0");
    tenants.WriteString(tenant, "Update", "0");
    fs::create_directories(os::toHostPath(os::getEnv("APPDATA")) / "Rudud", ec);
    tenants.SetActiveTenant(tenant);
    // A project with an offer and an invoice, so the first start shows a real document.
    if (!beispieldaten::BeispielProjektAnlegen()) {
        error = "the sample project was not written";
        return DemoResult::Failed;
    }
    // A catalogue to pick articles from, made the main catalogue.
    if (!DemoKatalogAnlegen()) {
        error = "the demo catalogue was not written";
        return DemoResult::Failed;
    }
    return DemoResult::LaidDown;
}

}  // namespace tools
