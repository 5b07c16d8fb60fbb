// The index file of a document archive on arbitrary bytes: listing its documents, their captions
// and every value the restore reads must hold up (no crash, no endless loop, amounts finite).
#include "exchange/DocumentArchives.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path& workFolder() {
    static const fs::path p = [] {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string tmpl = (base / "fuzz-docindex-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return fs::path(tmpl);
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path file = workFolder() / "Logfile.jxt";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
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
