// Article sources come from outside: the app catalogue file and workbooks of any layout. Every
// source kind's arranging must take whatever the readers hand it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exchange/ArtImportCloud.h"

using namespace artimport;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1 << 20)) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Grid grid;
    ReadCsvText(bytes, grid);
    ArrangeColumns(grid, SourceKind::AppCatalogueCsv);
    WrapTexts(grid, {});
    excel::Workbook book;
    std::string error;
    if (excel::readXlsData(bytes, book, error) || excel::readXlsxData(bytes, book, error)) {
        for (int kind = 0; kind <= int(SourceKind::MultiLineWorkbook); ++kind) {
            GridFromSheet(book.sheets.empty() ? excel::Sheet{} : book.sheets.front(), grid);
            ArrangeColumns(grid, SourceKind(kind), [](const std::string& t) { return t; });
            CompleteCatalogueRows(grid, SourceKind(kind));
        }
    }
    // Lines that look like a spreadsheet's own rows, as a mapped source.
    Grid lines(1);
    for (std::size_t a = 0, n = 0; a < bytes.size() && n < 200; ++n) {
        std::size_t b = bytes.find('\n', a);
        if (b == std::string::npos) b = bytes.size();
        lines.push_back({"", bytes.substr(a, b - a)});
        a = b + 1;
    }
    lines[0] = {"", "ARTNR1"};
    ArrangeColumns(lines, SourceKind::MultiLineWorkbook);
    ArrangeColumns(lines, SourceKind::VatPriceWorkbook);
    return 0;
}
