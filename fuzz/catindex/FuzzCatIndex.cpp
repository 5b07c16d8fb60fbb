// The index of a catalogue archive (Logfile.txt) comes from the archive a user restores: any bytes
// must read as catalogues, and each one's index line must read back the same catalogue.
#include "exchange/CatalogueArchives.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const catarchive::Catalogue& c : catarchive::ParseIndex(text)) {
        const catarchive::Catalogue again = catarchive::ParseIndexLine(catarchive::IndexLine(c));
        if (again.number != c.number || again.name != c.name || again.type != c.type) std::abort();
    }
    return 0;
}
