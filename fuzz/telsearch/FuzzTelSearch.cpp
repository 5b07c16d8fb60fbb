// The telephone-directory reply scan: any bytes give a scan, never a crash or a read elsewhere.
#include "masterdata/TelSearch.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const telsearch::Scan s = telsearch::ScanReply(std::string(reinterpret_cast<const char*>(data), size));
    for (const telsearch::Row& row : s.rows)
        if (row.size() != telsearch::kColumns) __builtin_trap();
    if (!s.rows.empty()) (void)telsearch::ClipboardLine(s.rows.front());
    return 0;
}
