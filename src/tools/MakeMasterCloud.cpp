// Builds MasterCloud.zip, the template data set of a new tenant: MakeMasterCloud <archive>.
#include "platform/zip/Zip.h"
#include "tools/TemplateEnv.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::cerr << "usage: MakeMasterCloud <MasterCloud.zip>\n";
        return 2;
    }
    // A bare file name such as "out.zip" has an empty parent path; made absolute, it has a folder
    // that create_directories below can make.
    const fs::path out = fs::absolute(argv[1]);
    // The process id keeps runs at the same time apart. A leftover folder of the same id goes
    // first, so that the factory rows meet empty files.
    const fs::path scratch = fs::temp_directory_path() / ("MakeMasterCloud." + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(scratch, ec);
    const fs::path data = scratch / "Vorlage";
    tools::UseScratchTenant(scratch, "Vorlage", data);
    bool ok = tools::BuildTemplate();
    if (ok) {
        fs::create_directories(out.parent_path(), ec);
        // Packs the data folder alone; the config and program folders beside it in the scratch
        // folder stay out.
        const ziparc::Result r = ziparc::createArchiveFromFolder(out, data);
        if (!r) std::cerr << "MakeMasterCloud: " << r.error << "\n";
        ok = r.ok;
    }
    fs::remove_all(scratch, ec);
    return ok ? 0 : 1;
}
