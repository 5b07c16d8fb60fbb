// The price-list reader on arbitrary bytes: it answers true or false, never crashes or hangs, and a
// list it accepts has lines exactly as wide as its headings. The prices of the first line are read
// as the import reads them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "masterdata/KatalogPreisliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    katalog::Preisliste p;
    katalog::ListenFehler f;
    if (katalog::LeseCsv(std::string_view(reinterpret_cast<const char*>(data), size), p, f)) {
        if (p.zeilen.size() != p.dateizeile.size()) __builtin_trap();
        for (const auto& z : p.zeilen)
            if (z.size() != p.kopf.size()) __builtin_trap();
        if (!p.zeilen.empty())
            for (const auto& cell : p.zeilen.front()) {
                double v = 0;
                (void)katalog::PreisLesen(cell, v);
            }
    } else if (f.textKey.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
