// The .xls reader on arbitrary bytes: it must answer true or false, never crash, hang or take
// unbounded memory. Input that is not a compound document is taken as the workbook stream and
// wrapped into one first, so that the fuzzer reaches the BIFF records behind the sector tables.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/excel/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string wrapped;
    if (!(size >= 4 && std::memcmp(data, "\xD0\xCF\x11\xE0", 4) == 0)) {
        wrapped = excel::compoundDocument(std::string(input));
        input = wrapped;
    }
    excel::Workbook book;
    std::string error;
    excel::ReadFailure failure;
    if (excel::readXlsData(input, book, error, failure)) {
        for (const auto& s : book.sheets)
            for (std::size_t r = 0; r < s.rows.size() && r < 64; ++r) (void)s.text(r, 0);
    } else if (error.empty() || failure == excel::ReadFailure::None) {
        __builtin_trap();   // a refusal always says why
    }
    return 0;
}
