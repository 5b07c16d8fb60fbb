// The .xls reader on files written by a spreadsheet program, on small hand-made workbooks and on
// broken ones: good cells come out right, broken files give an error, never a crash or a huge allocation.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEnv.h"
#include "platform/excel/Workbook.h"

namespace fs = std::filesystem;
using excel::Cell;
using excel::ReadFailure;
using excel::Workbook;

namespace {

// Low byte first, as the file format wants it; bits above the sixteenth are dropped. The 32-bit
// and 64-bit forms build on this one, so the output does not depend on the byte order of the
// machine.
void put16(std::string& s, unsigned v) { s += char(v & 0xFF), s += char((v >> 8) & 0xFF); }
void put32(std::string& s, std::uint32_t v) { put16(s, v & 0xFFFF), put16(s, v >> 16); }
void put64(std::string& s, double d) {
    // memcpy takes over the bit pattern of the double unchanged; a cast would convert the value.
    std::uint64_t b;
    std::memcpy(&b, &d, 8);
    put32(s, std::uint32_t(b)), put32(s, std::uint32_t(b >> 32));
}
// A record is its type, the length of its body and the body, with two bytes for each of the first
// two. The length does not include these four bytes.
std::string rec(unsigned type, const std::string& body) {
    std::string r;
    put16(r, type), put16(r, unsigned(body.size()));
    return r + body;
}
// The body is 16 bytes and the whole record 20; a case further down relies on this size to find
// the sheet offset behind it.
std::string bof(unsigned kind, unsigned version = 0x0600) {
    std::string b;
    put16(b, version), put16(b, kind), put16(b, 0x0DBB), put16(b, 0x07CC), put32(b, 0), put32(b, 6);
    return rec(0x0809, b);
}
std::string cellHead(unsigned row, unsigned col, unsigned xf) {
    std::string b;
    put16(b, row), put16(b, col), put16(b, xf);
    return b;
}
// The length takes two bytes in cells, formats and the string table, but one byte in sheet names.
// The zero byte after it marks characters of one byte each, so the length in characters equals the
// length in bytes.
std::string u8String(const std::string& latin1, bool wideLength) {
    std::string b;
    if (wideLength) put16(b, unsigned(latin1.size()));
    else b += char(latin1.size());
    return b + '\0' + latin1;
}

// A BIFF8 workbook stream: globals with the given extra records, then one sheet with its records.
std::string workbookStream(const std::string& globals, const std::string& sheetRecords, const std::string& name = "Blatt") {
    // The sheet entry must hold the position where the sheet begins, which is the length of the
    // globals that contain the entry. The offset always takes four bytes, so a first pass with 0
    // already has the final length, and the second pass puts that length in.
    auto make = [&](std::uint32_t offset) {
        std::string bs;
        put32(bs, offset);
        bs += '\0', bs += '\0';
        bs += u8String(name, false);
        return bof(0x0005) + globals + rec(0x0085, bs) + rec(0x000A, "");
    };
    const std::string g = make(0);
    return make(std::uint32_t(g.size())) + bof(0x0010) + sheetRecords + rec(0x000A, "");
}

std::string compound(const std::string& stream) { return excel::compoundDocument(stream); }

// The two counts in front are the total uses and the distinct strings; here both are simply the
// number of strings given.
std::string sst(const std::vector<std::string>& strings) {
    std::string b;
    put32(b, std::uint32_t(strings.size())), put32(b, std::uint32_t(strings.size()));
    for (const auto& s : strings) b += u8String(s, true);
    return rec(0x00FC, b);
}

// Every read through this helper also checks that a failure comes with a message, so the tests
// need to look only at the reason.
bool readBytes(const std::string& bytes, Workbook& book, ReadFailure& failure) {
    std::string error;
    const bool ok = excel::readXlsData(bytes, book, error, failure);
    if (!ok) {
        EXPECT_FALSE(error.empty());
    }
    return ok;
}

}  // namespace

TEST(XlsReader, ReadsWorkbookOfSpreadsheetProgram) {
    // Saved as "Excel 97-2003" by LibreOffice: dates with a day-month-year format, a formula with a
    // number result, a boolean, UTF-16 texts and a second sheet whose 600 shared
    // strings run over several CONTINUE records.
    Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readWorkbook(testenv::fixture("excel/libreoffice.xls"), book, error)) << error;
    ASSERT_EQ(book.sheets.size(), 2u);
    const auto& s = book.sheets[0];
    EXPECT_EQ(s.name, "Kunden");
    EXPECT_EQ(book.sheets[1].name, "Viele Texte");
    // Excel counts a 29 February 1900 that never existed. 1 March 1900 is the first day after it,
    // so a wrong correction of the day number shows up here as a date one day off.
    const struct { std::size_t r, c; const char* text; } cells[] = {
        {0, 0, "Nr"}, {0, 3, "Datum"}, {1, 0, "101"}, {1, 1, "Müller & Söhne AG"}, {1, 2, "1234.5"},
        {1, 3, "01.03.2024"}, {2, 0, "-7"}, {2, 1, "€ Ελλάδα 日本"}, {2, 2, "0.1"},
        {2, 3, "31.12.1999 13:45:30"}, {3, 0, "3000000000"}, {3, 2, "2469"},
        {4, 0, ""}, {5, 0, "nach Lücke"}, {5, 1, "12.25"}, {5, 2, "1"}, {5, 3, "01.03.1900"},
    };
    for (const auto& c : cells) EXPECT_EQ(s.text(c.r, c.c), c.text) << c.r << "," << c.c;
    EXPECT_EQ(s.at(1, 2).kind, Cell::Kind::Number);
    // A number with a date format is delivered as its finished text, not as a day number.
    EXPECT_EQ(s.at(1, 3).kind, Cell::Kind::Text);

    const auto& many = book.sheets[1];
    ASSERT_EQ(many.rows.size(), 600u);
    // Row 299, for example, holds 299 % 50 = 49 times the letter x and the number 299 * 1.5 =
    // 448.5. The changing lengths make the strings break at different places, and the Ä at the end
    // shows whether the tail is intact.
    for (std::size_t i : {0u, 1u, 299u, 599u}) {
        EXPECT_EQ(many.text(i, 0), "Zeile " + std::to_string(i) + " " + std::string(i % 50, 'x') + " Ä") << i;
        EXPECT_EQ(many.at(i, 1), Cell::ofNumber(double(i) * 1.5)) << i;
    }
}

TEST(XlsReader, ReadsSmallWorkbookFromMiniStream) {
    // RK (integer, hundredths, float), MULRK, LABEL, a formula with its STRING, BOOLERR and a custom
    // time format through FORMAT and XF; the stream lies in the mini stream.
    std::string xfs;
    // Cells refer to these records by position, so 16 of them are needed for index 15 to exist.
    // Only that one points to format 164, the custom time format below.
    for (unsigned i = 0; i < 16; ++i) {
        std::string x;
        put16(x, 0), put16(x, i == 15 ? 164 : 0);
        x.append(16, '\0');
        xfs += rec(0x00E0, x);
    }
    std::string fmt;
    put16(fmt, 164);
    fmt += u8String("hh:mm", true);
    std::string cells;
    // In an RK value the lowest bit means "divide by 100" and the next one "integer"; the number
    // sits in the upper 30 bits. (1234 << 2) | 3 is thus the integer 1234 divided by 100, 12.34.
    // With both bits clear, the value is the upper part of a double: 0x3FE00000 is 0.5, half a
    // day.
    auto rk = [](std::uint32_t v) { std::string s; put32(s, v); return s; };
    cells += rec(0x027E, cellHead(0, 0, 0) + rk((42u << 2) | 2));           // 42
    cells += rec(0x027E, cellHead(0, 1, 0) + rk((1234u << 2) | 3));         // 12.34
    cells += rec(0x027E, cellHead(0, 2, 15) + rk(0x3FE00000u));             // 0.5 as time: 12:00:00
    // Only row and first column are kept from the head, because each value in a MULRK record
    // carries its own format index. The last column, 2, closes the record.
    std::string mul = cellHead(1, 1, 0).substr(0, 4);
    for (unsigned v : {7u, 8u}) put16(mul, 0), mul += rk((v << 2) | 2);
    put16(mul, 2);
    cells += rec(0x00BD, mul);
    cells += rec(0x0204, cellHead(2, 0, 0) + u8String("Text", true));
    std::string formula = cellHead(3, 0, 0);
    // The two 0xFF bytes at the end say that the result is not a number, and the zero in front
    // says it is a text, which follows in the STRING record. The explicit length 8 is needed,
    // since the literal begins with zero bytes.
    formula += std::string("\0\0\0\0\0\0\xFF\xFF", 8);
    formula.append(6, '\0');
    cells += rec(0x0006, formula) + rec(0x0207, u8String("Ergebnis", true));
    std::string boolErr = cellHead(4, 0, 0);
    // The second byte, 1, marks the first as an error code, and 7 is #DIV/0!; with 0 there the
    // cell would be a boolean.
    boolErr += char(0x07), boolErr += char(1);
    cells += rec(0x0205, boolErr);
    std::string number = cellHead(5, 3, 0);
    put64(number, -2.75);
    cells += rec(0x0203, number);

    Workbook book;
    ReadFailure failure;
    ASSERT_TRUE(readBytes(compound(workbookStream(rec(0x041E, fmt) + xfs, cells)), book, failure));
    const auto& s = book.sheets.at(0);
    EXPECT_EQ(s.name, "Blatt");
    EXPECT_EQ(s.at(0, 0), Cell::ofNumber(42));
    EXPECT_EQ(s.at(0, 1), Cell::ofNumber(12.34));
    EXPECT_EQ(s.text(0, 2), "12:00:00");
    EXPECT_EQ(s.text(1, 1), "7");
    EXPECT_EQ(s.text(1, 2), "8");
    EXPECT_EQ(s.text(2, 0), "Text");
    EXPECT_EQ(s.text(3, 0), "Ergebnis");
    EXPECT_EQ(s.text(4, 0), "#DIV/0!");
    EXPECT_EQ(s.at(5, 3), Cell::ofNumber(-2.75));
}

TEST(XlsReader, HostileStructuresGiveAnError) {
    // The four bytes after the cell head are the index into the string table, low byte first: 1
    // selects "b". Reading this file correctly first shows that the cases below fail through their
    // patch and not through the base file.
    const std::string good = compound(workbookStream(sst({"a", "b"}), rec(0x00FD, cellHead(0, 0, 0) + std::string("\1\0\0\0", 4))));
    {
        Workbook book;
        ReadFailure failure;
        ASSERT_TRUE(readBytes(good, book, failure));
        EXPECT_EQ(book.sheets.at(0).text(0, 0), "b");
    }
    // Replaces four bytes in a copy of the good file. In the compound header, offset 44 holds the
    // number of FAT sectors, 60 the first mini FAT sector and 76 the first FAT sector. Offset 512
    // + 4 is the second entry of the sector right behind the header; the value 1 makes that chain
    // point to itself.
    auto patched = [&](std::size_t at, std::uint32_t v) {
        std::string b = good;
        std::string w;
        put32(w, v);
        b.replace(at, 4, w);
        return b;
    };
    // Cells that each copy one long shared string, until the kept text passes the cap.
    std::string bigSheet;
    for (unsigned row = 0; row < 20000; ++row)
        bigSheet += rec(0x00FD, cellHead(row % 65536, 0, 0) + std::string(4, '\0'));
    // 20000 cells with 8000 characters each would keep 160 million characters, while each cell
    // record takes only 14 bytes in the file. The string table fits into a single record: 8 + 3 +
    // 8000 = 8011 bytes.
    const std::string bigBook = compound(workbookStream(sst({std::string(8000, 'x')}), bigSheet));
    const struct {
        const char* name;
        std::string bytes;
        ReadFailure failure;
    } cases[] = {
        {"directory chain loops", patched(512 + 4, 1), ReadFailure::Broken},
        {"FAT sector outside the file", patched(76, 9999), ReadFailure::Broken},
        {"FAT count larger than the file", patched(44, 0x7FFFFFFF), ReadFailure::Broken},
        {"mini FAT chain leaves the file", patched(60, 0x01000000), ReadFailure::Broken},
        {"header only", good.substr(0, 512), ReadFailure::Broken},
        {"not a compound document", std::string(600, 'x'), ReadFailure::NotWorkbook},
        {"no workbook stream", [&] { std::string b = good; b[1024 + 128] = 'X'; return b; }(), ReadFailure::NotWorkbook},
        {"sheet offset past the stream", compound([] {
             std::string s = workbookStream("", "");
             // Behind the 20-byte first record and the 4-byte head of the next one lies the low
             // byte of the sheet offset. It changes from 41 to 127, while the whole stream is only
             // 65 bytes long.
             s[bof(0x0005).size() + 4] = '\x7F';
             return s;
         }()), ReadFailure::Broken},
        {"Excel 4 workbook", compound(rec(0x0409, std::string(6, '\0'))), ReadFailure::Unsupported},
        {"password", compound(workbookStream(rec(0x002F, std::string(6, '\0')), "")), ReadFailure::Protected},
        {"cells beyond the memory cap", bigBook, ReadFailure::TooLarge},
    };
    for (const auto& c : cases) {
        Workbook book;
        // No case expects None, so a reader that fails without giving a reason is caught.
        ReadFailure failure = ReadFailure::None;
        EXPECT_FALSE(readBytes(c.bytes, book, failure)) << c.name;
        EXPECT_EQ(failure, c.failure) << c.name;
        EXPECT_TRUE(book.sheets.empty()) << c.name;
        EXPECT_NE(std::string(excel::textKey(failure)), "") << c.name;
    }
}

TEST(XlsReader, ClaimsLargerThanTheFileAreCut) {
    // A shared-string table claiming a million strings and a string longer than its record, a label
    // running past its record: what is there is read, nothing beyond.
    std::string table;
    put32(table, 1000000), put32(table, 1000000);
    table += u8String("ok", true);
    // The second string claims 60000 characters but only four follow, and nothing comes after it
    // in the table.
    put16(table, 60000), table += '\0', table += "kurz";
    std::string label = cellHead(1, 0, 0);
    put16(label, 5000), label += '\0', label += "abc";
    const std::string bytes =
        compound(workbookStream(rec(0x00FC, table), rec(0x00FD, cellHead(0, 0, 0) + std::string("\0\0\0\0", 4)) + rec(0x0204, label)));
    Workbook book;
    ReadFailure failure;
    ASSERT_TRUE(readBytes(bytes, book, failure));
    EXPECT_EQ(book.sheets.at(0).text(0, 0), "ok");
    // The label claims 5000 characters and has three; the cell reads empty, and the rest of the
    // workbook still counts as read.
    EXPECT_EQ(book.sheets.at(0).text(1, 0), "");
}

TEST(XlsReader, BrokenWorkbooksGiveAClearErrorWithinMemoryLimit) {
    // Each file is read in a child whose address space is capped at 512 MB; it must end normally
    // with an error and the reason's text key.
    const fs::path dir = testenv::fixture("xls-broken");
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        ++files;
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFds[0]);
            rlimit limit{512ul << 20, 512ul << 20};
            setrlimit(RLIMIT_AS, &limit);
            Workbook book;
            std::string error;
            ReadFailure failure = ReadFailure::None;
            const bool ok = excel::readWorkbook(entry.path(), book, error, failure);
            const std::string report = std::string(ok ? "ok" : "failed") + "|" + excel::textKey(failure) + "|" + error;
            (void)!write(pipeFds[1], report.data(), report.size());
            // Ends the child at once, so that it does not go on through the remaining files and
            // tests as a second test run.
            _exit(0);
        }
        close(pipeFds[1]);
        std::string report;
        char buf[512];
        for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) report.append(buf, std::size_t(n));
        close(pipeFds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const std::string name = entry.path().filename().string();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " ended by signal " << WTERMSIG(status);
        // The prefix accepts each of the reasons with such a key; a file that is read without
        // error fails here.
        EXPECT_EQ(report.rfind("failed|T_XLS", 0), 0u) << name << ": " << report;
        EXPECT_NE(report.find(name), std::string::npos) << report;   // the message names the file
    }
    // An empty directory would otherwise pass without a single check.
    EXPECT_GT(files, 0);
}
