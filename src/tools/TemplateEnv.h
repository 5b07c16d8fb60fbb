#pragma once
// A private tenant for the build tools: the program folder, the per-user folders and the tenant
// list point into a scratch folder, so the tools never touch the user's own settings.
#include <filesystem>
#include <string>

namespace tools {

// Points HOME's roaming and local folders, the program folder and the tenant list at `scratch`
// and makes `tenant` active with the data folder `dataFolder` (host path). Call before any
// foundation object is created.
void UseScratchTenant(const std::filesystem::path& scratch, const std::string& tenant,
                      const std::filesystem::path& dataFolder);

// Creates Dokumente, Kataloge and Stammdaten below the active tenant's data folder and every
// master-data file with its factory rows. False with a message on stderr when a file fails.
bool BuildTemplate();

}  // namespace tools
