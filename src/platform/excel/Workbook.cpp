/*
 * Keeps sheets as ragged rows of cells that grow on demand, turns numbers and 0-based positions
 * into the text a grid shows, and sends a file to the .xlsx or .xls reader by its first bytes.
 * Reads outside the stored rows yield one shared empty cell, so callers need no bounds checks,
 * while a write first grows the row list and then that one row. Opening a file clears the result,
 * looks at four bytes and then either hands over to a reader or refuses the file with a failure
 * kind, which textKey turns into a message key.
 */
#include "platform/excel/Workbook.h"

#include "platform/os/NumberText.h"

#include <cmath>
#include <cstdio>
#include <fstream>

namespace excel {

namespace {
constexpr std::size_t kMaxCols = 16384;     // XFD
constexpr std::size_t kMaxRows = 1048576;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
}  // namespace

// A reference to a stored cell ends when set grows the rows, so don't hold one across a write.
const Cell& Sheet::at(std::size_t row, std::size_t col) const {
    static const Cell empty;
    if (row >= rows.size() || col >= rows[row].size()) return empty;
    return rows[row][col];
}

// On an empty sheet set(4, 2, ...) leaves rows 0 to 3 without cells and gives row 4 three.
void Sheet::set(std::size_t row, std::size_t col, Cell cell) {
    if (row >= rows.size()) rows.resize(row + 1);
    if (col >= rows[row].size()) rows[row].resize(col + 1);
    rows[row][col] = std::move(cell);
}

std::string Sheet::text(std::size_t row, std::size_t col) const {
    const Cell& c = at(row, col);
    switch (c.kind) {
        case Cell::Kind::Text: return c.text;
        case Cell::Kind::Number: return numberText(c.number);
        case Cell::Kind::Empty: break;
    }
    return {};
}

std::size_t Sheet::columnCount() const {
    std::size_t n = 0;
    for (const auto& r : rows) n = std::max(n, r.size());
    return n;
}

const Sheet* Workbook::find(std::string_view name) const {
    for (const auto& s : sheets) {
        if (s.name.size() != name.size()) continue;
        bool same = true;
        // Only A to Z are folded, so the bytes of accented UTF-8 letters must match exactly.
        for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(s.name[i]) == lower(name[i]);
        if (same) return &s;
    }
    return nullptr;
}

std::string numberText(double v) {
    if (std::isnan(v)) return "#NUM!";
    if (std::isinf(v)) return v > 0 ? "#NUM!" : "-#NUM!";
    // Minus zero compares equal to 0, so it ends here and shows no sign.
    if (v == 0) return "0";
    return os::numberText(v, 'g', 15);
}

std::string columnName(std::size_t col) {
    std::string s;
    // There is no zero digit: column 27 becomes 28, gives 'B' with 1 left over, then 'A', so "AB".
    ++col;
    while (col > 0) {
        std::size_t rem = (col - 1) % 26;
        s.insert(s.begin(), char('A' + rem));
        col = (col - 1) / 26;
    }
    return s;
}

std::string cellRef(std::size_t col, std::size_t row) { return columnName(col) + std::to_string(row + 1); }

bool parseCellRef(std::string_view ref, std::size_t& col, std::size_t& row) {
    std::size_t i = 0, c = 0, r = 0, letters = 0, digits = 0;
    if (i < ref.size() && ref[i] == '$') ++i;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        char ch = ref[i] >= 'a' ? char(ref[i] - 'a' + 'A') : ref[i];
        c = c * 26 + std::size_t(ch - 'A' + 1);
        // Checked after each letter, so c stays small: "XFE" gives 16385 and is refused.
        if (++letters > 3 || c > kMaxCols) return false;
        ++i;
    }
    if (i < ref.size() && ref[i] == '$') ++i;
    while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') {
        r = r * 10 + std::size_t(ref[i] - '0');
        if (++digits > 7 || r > kMaxRows) return false;
        ++i;
    }
    // Row 0 is refused because r - 1 would wrap. col and row are written only on success.
    if (i != ref.size() || letters == 0 || digits == 0 || r == 0) return false;
    col = c - 1;
    row = r - 1;
    return true;
}

bool readWorkbook(const std::filesystem::path& file, Workbook& out, std::string& error, ReadFailure& failure) {
    out = {};
    std::ifstream f(file, std::ios::binary);
    if (!f) {
        failure = ReadFailure::Missing;
        error = "cannot open " + file.string();
        return false;
    }
    char magic[4] = {};
    f.read(magic, 4);
    if (f.gcount() == 4 && magic[0] == 'P' && magic[1] == 'K') {
        return readXlsx(file, out, error, failure);
    }
    if (f.gcount() == 4 && (unsigned char)magic[0] == 0xD0 && (unsigned char)magic[1] == 0xCF &&
        (unsigned char)magic[2] == 0x11 && (unsigned char)magic[3] == 0xE0)
        return readXls(file, out, error, failure);
    failure = ReadFailure::NotWorkbook;
    error = "not an Excel workbook: " + file.string();
    return false;
}

bool readWorkbook(const std::filesystem::path& file, Workbook& out, std::string& error) {
    ReadFailure ignored;
    return readWorkbook(file, out, error, ignored);
}

const char* textKey(ReadFailure failure) {
    switch (failure) {
        case ReadFailure::None: return "";
        case ReadFailure::Missing: return "T_XLS01";
        case ReadFailure::NotWorkbook: return "T_XLS02";
        case ReadFailure::Broken: return "T_XLS03";
        case ReadFailure::TooLarge: return "T_XLS04";
        case ReadFailure::Protected: return "T_XLS05";
        case ReadFailure::Unsupported: return "T_XLS06";
    }
    return "T_XLS03";
}

}  // namespace excel
