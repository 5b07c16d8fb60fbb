// The .xls writer: what it writes our reader reads back cell by cell, across sheets, the shared
// string table's record splits and the big-stream layout of the compound file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestEnv.h"
#include "platform/excel/XlsWriter.h"

namespace fs = std::filesystem;
using excel::Cell;
using excel::Workbook;

namespace {

// ASSERT macros need a function that returns void, so a failed read is only recorded here and the
// caller still gets back as readXls left it. Check the sheet count before indexing into the
// result.
Workbook readBack(const fs::path& file) {
    Workbook back;
    std::string error;
    EXPECT_TRUE(excel::readXls(file, back, error)) << error;
    return back;
}

// Walks the cells of want, so row widths are not compared; the row counts at the end catch rows
// that got has too many or too few.
void expectSameCells(const excel::Sheet& want, const excel::Sheet& got) {
    for (std::size_t r = 0; r < want.rows.size(); ++r)
        for (std::size_t c = 0; c < want.rows[r].size(); ++c)
            EXPECT_EQ(want.at(r, c), got.at(r, c)) << want.name << " " << excel::cellRef(c, r);
    EXPECT_EQ(want.rows.size(), got.rows.size());
}

}  // namespace

TEST(XlsWriter, TextAndNumberCellsOnTwoSheetsReadBack) {
    Workbook book;
    book.sheets.push_back({"Artikel", {}});
    book.sheets.push_back({"Zweite", {}});
    // Taken after both push_backs: adding a sheet later may move the sheets in memory and leave s
    // dangling.
    excel::Sheet& s = book.sheets[0];
    s.set(0, 0, Cell::ofText("ARTNR1"));
    s.set(0, 1, Cell::ofText("Grösse äöü €"));
    s.set(1, 0, Cell::ofText("100.10"));
    s.set(1, 1, Cell::ofNumber(1250.5));
    s.set(2, 1, Cell::ofNumber(-3));
    s.set(3, 3, Cell::ofText("ARTNR1"));   // a string used twice
    // This character takes two UTF-16 units, so a length counted in characters would come out one
    // short.
    s.set(4, 0, Cell::ofText("😀 outside the BMP"));
    // Column 255 is the last of the 256 a BIFF8 sheet has, and row 65535 below is the last of its
    // 65536.
    s.set(4, 255, Cell::ofNumber(0.1));
    book.sheets[1].set(65535, 2, Cell::ofText("last row"));
    book.activeSheet = 1;
    const fs::path file = testenv::freshDir("xlsw") / "out.xls";
    std::string error;
    ASSERT_TRUE(excel::writeXls(file, book, error)) << error;
    const Workbook back = readBack(file);
    ASSERT_EQ(back.sheets.size(), 2u);
    EXPECT_EQ(back.sheets[0].name, "Artikel");
    EXPECT_EQ(back.sheets[1].name, "Zweite");
    EXPECT_EQ(back.activeSheet, 1u);
    expectSameCells(book.sheets[0], back.sheets[0]);
    expectSameCells(book.sheets[1], back.sheets[1]);
}

TEST(XlsWriter, LongAndManyStringsCrossRecordLimits) {
    // Strings that straddle the 8224-byte record ends of the string table, and a stream far past the
    // mini-stream size.
    Workbook book;
    book.sheets.push_back({"S", {}});
    for (std::size_t r = 0; r < 3000; ++r) {
        // The tail grows from 0 to 96 letters and starts over, so record ends fall at varying
        // places within the strings.
        book.sheets[0].set(r, 0, Cell::ofText("Artikel " + std::to_string(r) + std::string(r % 97, 'x')));
        // Quarters are exact in binary (3 / 4 is 0.75), so the comparison needs no tolerance.
        book.sheets[0].set(r, 1, Cell::ofNumber(double(r) / 4));
    }
    // At 20000 characters this string needs at least three records of 8224 bytes, so it has to be
    // continued more than once.
    book.sheets[0].set(3000, 0, Cell::ofText(std::string(20000, 'L')));
    const fs::path file = testenv::freshDir("xlsw") / "gross.xls";
    std::string error;
    ASSERT_TRUE(excel::writeXls(file, book, error)) << error;
    const Workbook back = readBack(file);
    ASSERT_EQ(back.sheets.size(), 1u);
    expectSameCells(book.sheets[0], back.sheets[0]);
}

TEST(XlsWriter, RefusesWhatBiff8CannotHoldAndKeepsTheOldFile) {
    const fs::path file = testenv::freshDir("xlsw") / "alt.xls";
    testenv::writeFile(file, "old");
    struct Case { std::size_t row, col; };
    // Each case is one past the last valid index, in one direction only.
    for (Case c : {Case{65536, 0}, Case{0, 256}}) {
        Workbook book;
        book.sheets.push_back({"S", {}});
        book.sheets[0].set(c.row, c.col, Cell::ofText("x"));
        std::string error;
        EXPECT_FALSE(excel::writeXls(file, book, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(testenv::readFile(file), "old");
    }
}

TEST(XlsWriter, WriteWorkbookPicksTheFormatByTheName) {
    Workbook book;
    book.sheets.push_back({"S", {}});
    book.sheets[0].set(0, 0, Cell::ofText("a"));
    const fs::path dir = testenv::freshDir("xlsw");
    std::string error;
    ASSERT_TRUE(excel::writeWorkbook(dir / "a.XLS", book, error)) << error;
    ASSERT_TRUE(excel::writeWorkbook(dir / "a.xlsx", book, error)) << error;
    // A compound file starts with these four bytes, while an .xlsx is a ZIP archive and starts
    // with PK. The upper-case extension shows that the name is matched without regard to case.
    EXPECT_EQ(testenv::readFile(dir / "a.XLS").substr(0, 4), "\xD0\xCF\x11\xE0");
    EXPECT_EQ(testenv::readFile(dir / "a.xlsx").substr(0, 2), "PK");
    EXPECT_EQ(readBack(dir / "a.XLS").sheets[0].at(0, 0), Cell::ofText("a"));
}
