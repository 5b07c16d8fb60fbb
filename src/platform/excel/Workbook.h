#pragma once
// Workbooks as the grids exchange them: sheets of rows of cells, each cell a text or a number.
// Values only: no formulas, formats, pictures or cell sizes.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace excel {

struct Cell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    std::string text;     // Kind::Text: UTF-8
    double number = 0;    // Kind::Number

    static Cell ofText(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static Cell ofNumber(double v) { return {Kind::Number, {}, v}; }
    bool operator==(const Cell&) const = default;
};

struct Sheet {
    std::string name;
    std::vector<std::vector<Cell>> rows;   // rows[0] is sheet row 1, rows[r][0] column A

    // The cell at a 0-based row and column; an empty cell beyond the stored rows.
    const Cell& at(std::size_t row, std::size_t col) const;
    // Puts a cell, growing the rows as needed.
    void set(std::size_t row, std::size_t col, Cell cell);
    // The cell as text: numbers as numberText, empty as "".
    std::string text(std::size_t row, std::size_t col) const;
    std::size_t columnCount() const;   // the longest row
};

struct Workbook {
    std::vector<Sheet> sheets;
    std::size_t activeSheet = 0;   // the sheet selected when the file was saved

    const Sheet* find(std::string_view name) const;   // case-insensitive (ASCII), nullptr when none
};

// A number as a cell shows it in the general format: up to 15 significant digits, no trailing
// zeros, no exponent for ordinary magnitudes, "." as decimal point ("12", "0.5", "-3.25").
std::string numberText(double v);

// "A1" -> column 0, row 0; "AB12" -> column 27, row 11. Also accepts "$A$1". False for anything
// that is not a reference inside XFD1048576.
bool parseCellRef(std::string_view ref, std::size_t& col, std::size_t& row);
std::string cellRef(std::size_t col, std::size_t row);
std::string columnName(std::size_t col);   // 0 -> "A", 27 -> "AB"

// Why a workbook could not be read; textKey gives the message for the user in the language files.
enum class ReadFailure { None, Missing, NotWorkbook, Broken, TooLarge, Protected, Unsupported };
const char* textKey(ReadFailure failure);

// Reading. Each returns false with a message in `error` (and leaves `out` empty) for a missing or
// broken file; none throws or crashes on hostile input, and memory stays bounded (.xls: files up to
// 64 MiB, cells up to 128 MiB; .xlsx: files up to 64 MiB, what they unpack to and hold in cells
// by the size of the file, refused as TooLarge beyond).
bool readXlsx(const std::filesystem::path& file, Workbook& out, std::string& error);
bool readXlsx(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure);
bool readXlsxData(std::string_view bytes, Workbook& out, std::string& error);
bool readXlsxData(std::string_view bytes, Workbook& out, std::string& error, ReadFailure& failure);
bool readXls(const std::filesystem::path& file, Workbook& out, std::string& error);
bool readXls(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure);
// BIFF8 and BIFF5 in a compound document; cells with a date or time format become text
// "dd.mm.yyyy", "hh:mm:ss" or "dd.mm.yyyy hh:mm:ss"; formulas give their last computed value.
bool readXlsData(std::string_view bytes, Workbook& out, std::string& error);
bool readXlsData(std::string_view bytes, Workbook& out, std::string& error, ReadFailure& failure);
// A compound document of 512-byte sectors holding `stream` as "Workbook" (in the mini stream when
// shorter than 4096 bytes); "" for a stream beyond 7 MB.
std::string compoundDocument(std::string stream);
// Picks the reader by the file's content (ZIP: .xlsx; compound document: .xls), not by its name.
bool readWorkbook(const std::filesystem::path& file, Workbook& out, std::string& error);
bool readWorkbook(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure);

// Writes an .xlsx file (whatever the extension). Sheet names are made valid for Excel (at most 31
// characters, no []:*?/\, unique); an empty workbook gets one empty sheet. The file is written
// to a temporary name beside it first, so a failure leaves an existing file as it was.
bool writeXlsx(const std::filesystem::path& file, const Workbook& book, std::string& error);

}  // namespace excel
