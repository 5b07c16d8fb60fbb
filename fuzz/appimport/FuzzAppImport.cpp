// The mobile app's workbook comes from outside: whatever sheet the readers hand over must become a
// list whose marks and log values can be worked without a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/AppImport.h"
#include "exchange/AppRapLog.h"
#include "platform/excel/Workbook.h"

namespace {
void Work(const excel::Sheet& sheet) {
    for (bool nk3 : {false, true}) {
        appimport::List list = appimport::BuildList(sheet, nk3);
        for (int r = 1; r < int(list.size()) && r < 400; ++r) {
            if (list[std::size_t(r)].kind == "R") applog::LogDate(list[std::size_t(r)].cell[4]);
            appimport::ChangeMark(list, r, r % 3 != 0);
        }
        appimport::HasRows(list);
        appimport::ClearMarks(list);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    excel::Workbook book;
    std::string error;
    if ((excel::readXlsData(bytes, book, error) || excel::readXlsxData(bytes, book, error)) && !book.sheets.empty())
        Work(book.sheets.front());
    // The same rows as lines of cells separated by ";".
    excel::Sheet sheet;
    std::size_t row = 0, col = 0, start = 0;
    for (std::size_t i = 0; i <= bytes.size() && row < appimport::kMaxSheetRows; ++i) {
        if (i == bytes.size() || bytes[i] == ';' || bytes[i] == '\n') {
            if (i > start) sheet.set(row, col, excel::Cell::ofText(bytes.substr(start, i - start)));
            start = i + 1;
            if (i < bytes.size() && bytes[i] == '\n') ++row, col = 0;
            else if (++col > 16) col = 16;
        }
    }
    Work(sheet);
    return 0;
}
