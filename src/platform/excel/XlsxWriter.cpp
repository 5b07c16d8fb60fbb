// .xlsx through libxlsxwriter, written beside the target first and then moved over it.
#include <xlsxwriter.h>

#include <set>
#include <unistd.h>

#include "platform/excel/Workbook.h"
#include "platform/ini/Utf8.h"
#include "platform/os/NumberText.h"

namespace excel {

namespace {

// Folds ASCII letters only; bytes of multi-byte UTF-8 characters lie above 'z' and pass unchanged.
// The result serves as the key for spotting duplicate names and is not written out.
std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

// Cuts UTF-8 text to at most n characters.
std::string cutChars(const std::string& s, std::size_t n) { return s.substr(0, utf8::offsetOfChar(s, n)); }

// Replaces forbidden characters one for one, cuts to Excel's 31 characters, then falls back to
// "Sheet" plus the 1-based position if nothing is left.
std::string validName(std::string name, std::size_t index, std::set<std::string>& used) {
    for (char& c : name)
        if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\') c = '_';
    if (!name.empty() && name.front() == '\'') name.front() = '_';
    if (!name.empty() && name.back() == '\'') name.back() = '_';
    name = cutChars(name, 31);
    if (name.empty()) name = "Sheet" + std::to_string(index + 1);
    std::string base = name;
    // Each round starts again from base, so suffixes do not pile up: a second "Data" becomes "Data
    // (2)", and a 31-character base is cut to 27 to make room for the 4 of " (2)".
    for (int n = 2; used.count(upper(name)); ++n) {
        std::string suffix = " (" + std::to_string(n) + ")";
        name = cutChars(base, 31 - suffix.size()) + suffix;
    }
    used.insert(upper(name));
    return name;
}

}  // namespace

bool writeXlsx(const std::filesystem::path& file, const Workbook& book, std::string& error) {
    std::filesystem::path tmp = file;
    // Same directory as the target, so the rename stays within one file system; the process id
    // keeps two processes from sharing a temporary file.
    tmp += ".tmp" + std::to_string(::getpid());
    const os::CNumbersOnThisThread cNumbers;  // the library writes its numbers with printf
    lxw_workbook* wb = workbook_new(tmp.c_str());
    if (!wb) {
        error = "cannot create " + file.string();
        return false;
    }
    std::set<std::string> used;
    std::vector<lxw_worksheet*> sheets;
    Workbook fallback;
    const Workbook* src = &book;
    // An xlsx workbook needs at least one sheet, so an empty book is written as one blank sheet.
    if (book.sheets.empty()) {
        fallback.sheets.push_back(Sheet{"Sheet1", {}});
        src = &fallback;
    }
    for (std::size_t i = 0; i < src->sheets.size(); ++i) {
        const Sheet& s = src->sheets[i];
        std::string name = validName(s.name, i, used);
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.c_str());
        if (!ws) {
            // Closing frees the workbook but also writes the file, so the removal has to come
            // after it.
            workbook_close(wb);
            std::filesystem::remove(tmp);
            error = "cannot add the sheet \"" + name + "\"";
            return false;
        }
        sheets.push_back(ws);
        // Checking the limits before the casts keeps large indexes from wrapping in the narrower
        // library types; cells beyond them are left out.
        for (std::size_t r = 0; r < s.rows.size() && r < LXW_ROW_MAX; ++r) {
            for (std::size_t c = 0; c < s.rows[r].size() && c < LXW_COL_MAX; ++c) {
                const Cell& cell = s.rows[r][c];
                if (cell.kind == Cell::Kind::Number)
                    worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.number, nullptr);
                else if (cell.kind == Cell::Kind::Text && !cell.text.empty())
                    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c),
                                           cutChars(cell.text, 32767).c_str(), nullptr);
            }
        }
    }
    // sheets has the same indexes as src->sheets, because a failed sheet has already returned.
    if (src->activeSheet < sheets.size()) worksheet_activate(sheets[src->activeSheet]);
    // Frees wb and its worksheets even on failure; neither may be used after this.
    lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        error = std::string("cannot write ") + file.string() + ": " + lxw_strerror(rc);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        error = "cannot replace " + file.string();
        return false;
    }
    return true;
}

}  // namespace excel
