// The index file of a document archive on arbitrary bytes: listing its documents, their captions
// and every value the restore reads must hold up (no crash, no endless loop, amounts finite).
#include "exchange/DocumentArchives.h"
#include "../FuzzFolder.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
const fs::path& workFolder() { return fuzzfolder::workFolder("docindex"); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = workFolder() / "Logfile.jxt";
    fuzzfolder::write(file, data, size);
    const std::string index = file.string();
    for (const std::string& section : docarchive::IndexSections(index)) {
        (void)docarchive::ListCaption(index, section);
        dokuindex::IndexRow row;
        std::string error;
        if (docarchive::ReadIndexSection(index, section, row, error) &&
            !(std::isfinite(row.brutto) && std::isfinite(row.netto) && std::isfinite(row.brutto2) &&
              std::isfinite(row.netto2)))
            std::abort();
    }
    return 0;
}
