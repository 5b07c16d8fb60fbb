// The .xls files we write for peers read back cell by cell by a reader that is not ours (Python's
// xlrd); skipped where it is not installed.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/excel/XlsWriter.h"
#include "platform/os/NumberText.h"

namespace fs = std::filesystem;
using excel::Cell;

namespace {

// Prints a line "S, name" for a sheet and "C, row, column, N or T, value" for a filled cell,
// parted by tabs and counted from 0. Seventeen significant digits identify a double exactly, and
// the escaping keeps a text with line breaks or tabs on one line. Expected must build the same
// form. xlrd's own messages go to stderr, apart from the data.
const char* kDump = R"(
import sys, xlrd
b = xlrd.open_workbook(sys.argv[1], logfile=sys.stderr)
for s in b.sheets():
    print("S\t" + s.name)
    for r in range(s.nrows):
        for c in range(s.ncols):
            cell = s.cell(r, c)
            if cell.ctype == xlrd.XL_CELL_EMPTY:
                continue
            if cell.ctype == xlrd.XL_CELL_NUMBER:
                v = "N\t" + ("%.17g" % float(cell.value))
            else:
                v = "T\t" + cell.value.encode("unicode_escape").decode("ascii")
            print("C\t%d\t%d\t%s" % (r, c, v))
)";

// What xlrd reads, one line per sheet and cell; empty when xlrd is missing.
std::string Dump(const fs::path& file, bool& available) {
    // Stays false until a trial import has succeeded, so a missing Python, a missing module and a
    // trial that takes over 30 seconds all count as "not installed".
    available = false;
    const QString python = "/usr/bin/python3";
    if (!fs::exists(python.toStdString())) return {};
    QProcess probe;
    probe.start(python, {"-c", "import xlrd"});
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) return {};
    // Set before the real run: from here on a failure is a failed test, no longer a reason to
    // skip.
    available = true;
    QProcess p;
    // With -c the script text is an argument itself and sys.argv[0] is "-c", so the file arrives
    // as sys.argv[1].
    p.start(python, {"-c", kDump, QString::fromStdString(file.string())});
    p.waitForFinished(60000);
    const std::string warnings = p.readAllStandardError().toStdString();
    EXPECT_EQ(p.exitCode(), 0) << warnings;
    EXPECT_EQ(warnings, "");   // xlrd tells of every inconsistency it meets
    return p.readAllStandardOutput().toStdString();
}

// Works in two passes, first UTF-8 to code points, then code points to escapes. The text has to be
// well-formed UTF-8, since the length of a character is taken from its first byte alone.
std::string Escaped(const std::string& utf8) {
    // The same escaping as Python's unicode_escape of the decoded text.
    std::u32string cps;
    for (std::size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + std::size_t(k)]) & 0x3F);
        cps += cp;
        i += std::size_t(n);
    }
    std::string out;
    // Room for the longest form, \U with eight digits, and its closing zero: 11 bytes.
    char buf[16];
    for (char32_t cp : cps) {
        // The order of the cases matters. A backslash is also a printable character, and line
        // breaks and tabs also lie below 0x100, so their short forms have to be tried first.
        if (cp == '\\') out += "\\\\";
        else if (cp == '\n') out += "\\n";
        else if (cp == '\r') out += "\\r";
        else if (cp == '\t') out += "\\t";
        else if (cp >= 0x20 && cp < 0x7F) out += char(cp);
        else if (cp < 0x100) std::snprintf(buf, sizeof buf, "\\x%02x", unsigned(cp)), out += buf;
        else if (cp < 0x10000) std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(cp)), out += buf;
        else std::snprintf(buf, sizeof buf, "\\U%08x", unsigned(cp)), out += buf;
    }
    return out;
}

// Walks sheets, rows and columns in the same order as the Python script and leaves out empty cells
// as it does; the two texts can then be compared line by line.
std::string Expected(const excel::Workbook& book) {
    std::ostringstream o;
    for (const auto& s : book.sheets) {
        o << "S\t" << s.name << "\n";
        for (std::size_t r = 0; r < s.rows.size(); ++r)
            for (std::size_t c = 0; c < s.rows[r].size(); ++c) {
                const Cell& cell = s.rows[r][c];
                if (cell.kind == Cell::Kind::Empty) continue;
                o << "C\t" << r << "\t" << c << "\t";
                if (cell.kind == Cell::Kind::Number) {
                    // Matches Python's %.17g, as the numbers are compared as text: 0.1 appears as
                    // 0.10000000000000001 on both sides.
                    const std::string t = os::numberText(cell.number, 'g', 17);
                    o << "N\t" << t << "\n";
                } else {
                    o << "T\t" << Escaped(cell.text) << "\n";
                }
            }
    }
    return o.str();
}

// Writes the book, has xlrd read it and compares. The writing comes before the look for xlrd, so a
// failing writeXls is noticed even where the comparison is skipped.
void CheckWithXlrd(const excel::Workbook& book, const char* name) {
    SCOPED_TRACE(name);
    const fs::path file = testenv::freshDir("xlrd") / name;
    std::string error;
    ASSERT_TRUE(excel::writeXls(file, book, error)) << error;
    bool available = false;
    const std::string got = Dump(file, available);
    // GTEST_SKIP leaves only this function; the calling test goes on to its next workbook.
    if (!available) GTEST_SKIP() << "python3-xlrd is not installed";
    const std::string want = Expected(book);
    // Line by line, so that a difference names its cell.
    std::istringstream gs(got), ws(want);
    std::string g, w;
    int line = 0;
    while (std::getline(ws, w)) {
        ++line;
        // A missing line ends the comparison, as nothing is left to compare with, while a
        // differing one is reported and the rest still checked.
        ASSERT_TRUE(std::getline(gs, g)) << "xlrd ended before line " << line << ": " << w;
        EXPECT_EQ(g, w) << "line " << line;
    }
    EXPECT_FALSE(std::getline(gs, g)) << "xlrd read more: " << g;
}

}  // namespace

TEST(XlsForeignReader, TheWritersWorkbooksReadBackCellByCell) {
    excel::Workbook book;
    // Both sheets are added before references to them are taken, because adding one later could
    // move the sheets in memory.
    book.sheets.push_back({"Rapporte", {}});
    book.sheets.push_back({"Artikel äöü", {}});
    excel::Sheet& s = book.sheets[0];
    const std::vector<std::vector<std::string>> rows = {
        {"B", "4711", "Schulhaus Ä Ö Ü é è à ç €"},
        {"K", "5", "Maler"},
        {"R", "12", "03.03.2025", "Wände\r\nzwei Zeilen"},
        {"P", "10000", "Dispersion \"matt\" ; tab\there", "2", "", "m²", "2.5678", "0.9"},
    };
    // Everything goes in as text, even "4711" and "2.5678", and has to come back as T and not as
    // N. The empty string in the last row is not set and leaves a gap at column 4.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty()) s.set(r, c, Cell::ofText(rows[r][c]));
    // Whole, negative, fractional, very small and very large values, with 65535 and 65536 on
    // either side of the 16-bit limit. They go to row 6, leaving rows 4 and 5 empty.
    const double numbers[] = {0, 1, -3, 1250.5, 0.1, 2.5678, 1e-7, 123456789012.25, -0.0001, 1e15, 65535, 65536};
    for (std::size_t i = 0; i < std::size(numbers); ++i) s.set(6, i, Cell::ofNumber(numbers[i]));
    // Column 255 is the last of the 256 an .xls sheet has, as row 65535 further down is the last
    // of its 65536.
    s.set(7, 255, Cell::ofText("last column"));
    // Strings across the string table's record limits, and enough of them for a big stream.
    excel::Sheet& a = book.sheets[1];
    // The row number makes each text in column 0 different, and r % 113 varies its length. Column
    // 2 has at most fifty different texts for its 358 cells, so equal strings recur. Eighths are
    // exact in binary.
    for (std::size_t r = 0; r < 2500; ++r) {
        a.set(r, 0, Cell::ofText("Artikel " + std::to_string(r) + std::string(r % 113, r % 2 ? 'x' : 'Y')));
        a.set(r, 1, Cell::ofNumber(double(r) / 8));
        if (r % 7 == 0) {
            std::string t = "Größe ";
            for (std::size_t k = 0; k < r % 50; ++k) t += "ü";
            a.set(r, 2, Cell::ofText(t));
        }
    }
    // An .xls record holds at most 8224 bytes of data, so neither of these two strings, 9000 and
    // 12001 characters long, fits into one record.
    a.set(2500, 0, Cell::ofText(std::string(9000, 'L')));
    a.set(2501, 0, Cell::ofText(std::string(4000, 'x') + std::string(3000, 'z') + "ä" + std::string(5000, 'q')));
    a.set(65535, 3, Cell::ofText("last row"));

    CheckWithXlrd(book, "peer.xls");

    // A small workbook lives in the compound file's mini stream.
    excel::Workbook small;
    small.sheets.push_back({"Klein", {}});
    small.sheets[0].set(0, 0, Cell::ofText("ARTNR1"));
    small.sheets[0].set(1, 0, Cell::ofText("100.10"));
    small.sheets[0].set(1, 1, Cell::ofNumber(12.5));
    CheckWithXlrd(small, "small.xls");
}
