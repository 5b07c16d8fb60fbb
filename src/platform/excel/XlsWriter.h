#pragma once
// Excel 97-2003 workbooks (BIFF8): what peers that read only .xls get from us.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/excel/Workbook.h"

namespace excel {

// Column widths in characters, per sheet and column; a missing or zero width is taken from the
// longest text of that column (at least 8, at most 60 characters).
using ColumnWidths = std::vector<std::vector<double>>;

// The workbook stream of a BIFF8 file: globals (fonts, formats, one shared string table, the sheet
// list) and one sheet each of text and number cells. "" with `error` set when a sheet exceeds
// 65536 rows or 256 columns, or the strings do not fit the format.
std::string xlsWorkbookStream(const Workbook& book, std::string& error, const ColumnWidths& widths = {});

// Writes an .xls file (whatever the extension) through a temporary name beside it, so a failure
// leaves an existing file as it was.
bool writeXls(const std::filesystem::path& file, const Workbook& book, std::string& error,
              const ColumnWidths& widths = {});

// The writer the file's name asks for: ".xls" (any case) gives BIFF8, every other name .xlsx.
bool writeWorkbook(const std::filesystem::path& file, const Workbook& book, std::string& error);

}  // namespace excel
