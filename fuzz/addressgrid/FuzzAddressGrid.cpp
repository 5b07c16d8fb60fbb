// A document's address grid file lies in the document's folder, where any program may have left
// any bytes: they must read as rows of cells or as no grid, within the reader's bounds, and a grid
// read must name its cells as the file holds them.
#include "documents/DokWerte.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto rows = dokwerte::AdressRasterZeilen(bytes);
    if (!rows) return 0;
    std::size_t cells = 0, text = 0;
    for (const auto& row : *rows) {
        if (row.empty()) std::abort();
        for (const std::string& cell : row) {
            if (cell.find_first_of(std::string("\t\n\0", 3)) != std::string::npos) std::abort();
            text += cell.size();
        }
        cells += row.size();
    }
    if (cells > dokwerte::kAdressRasterZellen || text > bytes.size()) std::abort();
    return 0;
}
