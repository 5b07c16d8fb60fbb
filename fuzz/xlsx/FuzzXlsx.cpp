// The .xlsx reader on arbitrary bytes: it must answer true or false, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/excel/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    excel::Workbook book;
    std::string error;
    if (excel::readXlsxData(std::string_view(reinterpret_cast<const char*>(data), size), book, error)) {
        for (const auto& s : book.sheets)
            for (std::size_t r = 0; r < s.rows.size() && r < 64; ++r) (void)s.text(r, 0);
    }
    return 0;
}
