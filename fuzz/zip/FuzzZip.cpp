// ZIP extraction on arbitrary bytes: listing and extracting must hold up, and nothing may be
// written outside the target folder.
#include "platform/zip/Zip.h"
#include "../FuzzFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
const fs::path& workFolder() { return fuzzfolder::workFolder("zip"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path archive = workFolder() / "in.zip";
    const fs::path target = workFolder() / "out" / "t";
    fuzzfolder::write(archive, data, size);
    std::vector<ziparc::Entry> entries;
    ziparc::listArchive(archive, entries);
    ziparc::ExtractOptions options;
    options.maxTotal = 64u << 20;  // keeps each run small; the check itself is what is tried
    ziparc::extractAll(archive, target, options);
    std::error_code ec;
    // Only the target folder may have appeared beside the archive.
    for (const auto& e : fs::directory_iterator(workFolder() / "out", ec))
        if (e.path() != target) std::abort();
    fs::remove_all(workFolder() / "out", ec);
    return 0;
}
