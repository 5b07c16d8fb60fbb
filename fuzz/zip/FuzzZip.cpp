// ZIP extraction on arbitrary bytes: listing and extracting must hold up, and nothing may be
// written outside the target folder.
#include "platform/zip/Zip.h"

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
        std::string tmpl = (base / "fuzz-zip-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) std::abort();
        return fs::path(tmpl);
    }();
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path archive = workFolder() / "in.zip";
    const fs::path target = workFolder() / "out" / "t";
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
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
