/*
 * Exercises the workbook reader and writer from outside, through files on disk. Workbooks are
 * either written by the writer and read back, or put together as XML parts in a ZIP, which allows
 * input the writer would not produce. Broken input must yield an error text and a workbook without
 * sheets. Files that claim far more than they hold are read in a forked child with a capped
 * address space; it reports through a pipe, and the parent checks both the reason and the peak
 * memory. A large ordinary sheet is the counterweight, so that the limits do not turn away real
 * data.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "TestEnv.h"
#include "platform/excel/Workbook.h"

namespace fs = std::filesystem;
using excel::Cell;
using excel::Sheet;
using excel::Workbook;

namespace {

// Writes a ZIP with the given entries (name -> content).
void makeZip(const fs::path& file, const std::map<std::string, std::string>& entries) {
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // The ASSERT macros return from this helper only, which is why it has to be void; the calling
    // test is marked as failed but runs on.
    ASSERT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        // The last argument 0 leaves the buffer with the caller. libzip does not copy it and reads
        // it only in zip_close, so the strings in entries must stay alive and unchanged until
        // then; the reference to the map ensures that for the length of this call.
        zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    // Nothing is written to disk before this call, so its result is the one that tells whether the
    // file exists in full.
    ASSERT_EQ(zip_close(z), 0);
}

// These three parts form the path a reader follows: the package relationships name
// xl/workbook.xml, the workbook lists the sheet "Daten" with r:id rId1, and the workbook's own
// relationships resolve rId1 to worksheets/sheet1.xml. The rId1 in the package relationships is a
// different one, since ids count only within their own part.
const char* kRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const char* kBookRels =
    R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
const char* kBook =
    R"(<?xml version="1.0"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Daten" sheetId="1" r:id="rId1"/></sheets></workbook>)";

// The rows go in as they are, without escaping or checking, so a test can hand over malformed XML
// or impossible references.
std::string sheetXml(const std::string& rows) {
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

// Builds a one-sheet package around the given rows. The default shared string table is empty, so
// cells of type "s" need their own table in the second argument.
fs::path handMade(const std::string& rows, const std::string& shared = "<sst/>") {
    fs::path p = testenv::freshDir("xlsx") / "hand.xlsx";
    makeZip(p, {{"_rels/.rels", kRels},
                {"xl/workbook.xml", kBook},
                {"xl/_rels/workbook.xml.rels", kBookRels},
                {"xl/sharedStrings.xml", shared},
                {"xl/worksheets/sheet1.xml", sheetXml(rows)}});
    return p;
}

}  // namespace

TEST(Excel, RoundTripThroughWriterAndReader) {
    Workbook book;
    Sheet a{"RUDUD", {}};
    a.set(0, 0, Cell::ofText("Pos"));
    a.set(0, 1, Cell::ofText("Text mit Ümläut & <Zeichen>"));
    a.set(1, 0, Cell::ofNumber(1));
    a.set(1, 1, Cell::ofNumber(-1234.56));
    a.set(1, 3, Cell::ofNumber(0.1));          // a gap at column C
    // Column 27 counted from 0 is AB (26 is AA), and row 4 is row 5 in the sheet, hence the text
    // AB5.
    a.set(4, 27, Cell::ofText("AB5"));         // a gap of rows, a column beyond Z
    Sheet b{"Zweite Seite", {}};
    b.set(0, 0, Cell::ofNumber(1e15));
    b.set(2, 2, Cell::ofText("  Leerzeichen bleiben  "));
    book.sheets = {a, b};
    // The second sheet is made active, so that a reader that simply picks the first one is
    // noticed.
    book.activeSheet = 1;

    fs::path file = testenv::freshDir() / "out.xlsx";
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(file, book, error)) << error;
    Workbook back;
    ASSERT_TRUE(excel::readXlsx(file, back, error)) << error;
    ASSERT_EQ(back.sheets.size(), 2u);
    EXPECT_EQ(back.activeSheet, 1u);
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(back.sheets[s].name, book.sheets[s].name);
        const Sheet& want = book.sheets[s];
        // The loops run over the cells that were set or padded in the original; additional cells
        // in the file read back would not be noticed here.
        for (std::size_t r = 0; r < want.rows.size(); ++r)
            for (std::size_t c = 0; c < want.rows[r].size(); ++c)
                EXPECT_EQ(back.sheets[s].at(r, c), want.at(r, c)) << "sheet " << s << " " << excel::cellRef(c, r);
    }
    EXPECT_EQ(back.sheets[0].text(4, 27), "AB5");
    EXPECT_EQ(back.sheets[0].at(2, 0).kind, Cell::Kind::Empty);
    ASSERT_TRUE(excel::readWorkbook(file, back, error)) << error;   // by content
}

TEST(Excel, SheetNamesAreMadeValid) {
    Workbook book;
    // Each name breaks a different rule for sheet names: forbidden characters, an empty name, two
    // names that differ only in case, and 40 characters where Excel allows 31.
    for (const char* n : {"a/b:c", "", "Rudud", "RUDUD", "1234567890123456789012345678901234567890"})
        book.sheets.push_back(Sheet{n, {}});
    fs::path file = testenv::freshDir() / "names.xlsx";
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(file, book, error)) << error;
    Workbook back;
    ASSERT_TRUE(excel::readXlsx(file, back, error)) << error;
    ASSERT_EQ(back.sheets.size(), 5u);
    EXPECT_EQ(back.sheets[0].name, "a_b_c");
    // The replacement name counts sheets from 1, so the nameless second sheet becomes Sheet2.
    EXPECT_EQ(back.sheets[1].name, "Sheet2");
    EXPECT_EQ(back.sheets[2].name, "Rudud");
    // Names are compared without regard to case: RUDUD collides with the earlier Rudud and gets a
    // number, while the first one keeps its name.
    EXPECT_EQ(back.sheets[3].name, "RUDUD (2)");
    EXPECT_EQ(back.sheets[4].name, "1234567890123456789012345678901");
    EXPECT_NE(back.find("rudud"), nullptr);
}

TEST(Excel, WriteFailureLeavesNoFile) {
    Workbook book;
    std::string error;
    // Neither "missing" nor "dir" exists. The writer has to fail and must not create the
    // directories on the way.
    fs::path file = testenv::freshDir() / "missing" / "dir" / "x.xlsx";
    EXPECT_FALSE(excel::writeXlsx(file, book, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST(Excel, CellReferences) {
    struct Case { const char* ref; bool ok; std::size_t col, row; const char* canonical; };
    // Columns count in base 26 with A as 1: AB is 1 * 26 + 2 = 28, so index 27. XFD1048576 is the
    // last cell of an .xlsx sheet; XFE and row 1048577 are each one step past it and must be
    // refused. Dollar signs and lower case are accepted but do not come back in the canonical
    // form.
    const Case cases[] = {
        {"A1", true, 0, 0, "A1"},        {"AB12", true, 27, 11, "AB12"}, {"$C$3", true, 2, 2, "C3"},
        {"z9", true, 25, 8, "Z9"},       {"XFD1048576", true, 16383, 1048575, "XFD1048576"},
        {"XFE1", false, 0, 0, ""},       {"A0", false, 0, 0, ""},        {"A1048577", false, 0, 0, ""},
        {"1A", false, 0, 0, ""},         {"", false, 0, 0, ""},          {"A", false, 0, 0, ""},
        {"AAAA1", false, 0, 0, ""},      {"A1 ", false, 0, 0, ""},       {"A-1", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        // No case expects 99, so a parser that reports success without setting the outputs fails
        // the comparisons.
        std::size_t col = 99, row = 99;
        EXPECT_EQ(excel::parseCellRef(c.ref, col, row), c.ok) << c.ref;
        if (!c.ok) continue;
        EXPECT_EQ(col, c.col) << c.ref;
        EXPECT_EQ(row, c.row) << c.ref;
        EXPECT_EQ(excel::cellRef(col, row), c.canonical) << c.ref;
    }
    EXPECT_EQ(excel::columnName(26), "AA");
    EXPECT_EQ(excel::columnName(16383), "XFD");
}

TEST(Excel, NumberText) {
    // The double for 0.1 + 0.2 is 0.30000000000000004 when written out exactly; the expected 0.3
    // demands rounding to fewer digits. Negative zero must lose its sign.
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {0.5, "0.5"}, {-3.25, "-3.25"}, {0, "0"}, {-0.0, "0"}, {1234567.891, "1234567.891"},
        {0.1 + 0.2, "0.3"}, {1e15, "1e+15"},
    };
    for (auto [v, want] : cases) EXPECT_EQ(excel::numberText(v), want) << v;
}

TEST(Excel, ReadsSharedInlineBooleanAndUnnumberedCells) {
    // Cells without a reference continue from the left, so the four in row 3 land in A3 to D3. The
    // last row has no number and follows row 3 as row 4, matching its B4.
    fs::path p = handMade(
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c><c r="C1" t="inlineStr"><is><t>inline</t></is></c></row>)"
        R"(<row r="3"><c t="b"><v>1</v></c><c><v>2.5</v></c><c t="str"><v>formel</v></c><c t="e"><v>#DIV/0!</v></c></row>)"
        R"(<row><c r="B4" t="s"><v>99</v></c><c r="C4"/></row>)",
        R"(<sst><si><t>Zürich</t></si><si><r><t>fett</t></r><r><t xml:space="preserve"> und normal</t></r><rPh><t>x</t></rPh></si></sst>)");
    Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readXlsx(p, book, error)) << error;
    ASSERT_EQ(book.sheets.size(), 1u);
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, "Daten");
    EXPECT_EQ(s.text(0, 0), "Zürich");
    // The text runs of an entry are joined, and the space at the start of the second one survives.
    // The phonetic text in rPh is left out, otherwise an x would follow.
    EXPECT_EQ(s.text(0, 1), "fett und normal");
    EXPECT_EQ(s.text(0, 2), "inline");
    EXPECT_EQ(s.text(2, 0), "TRUE");
    EXPECT_EQ(s.at(2, 1), Cell::ofNumber(2.5));
    EXPECT_EQ(s.text(2, 2), "formel");
    EXPECT_EQ(s.text(2, 3), "#DIV/0!");
    EXPECT_EQ(s.text(3, 1), "");   // a shared string index out of range reads empty
    // Row 4 brings only empty cells, B4 through its bad index and C4 without a value, so it is not
    // stored. The lookup of (3, 1) above therefore lies past the last row and still has to give an
    // empty text.
    EXPECT_EQ(s.rows.size(), 3u);
}

TEST(Excel, EntitiesAreNeverExpandedOrLoaded) {
    fs::path secret = testenv::freshDir() / "secret.txt";
    testenv::writeFile(secret, "GEHEIM");
    // Two kinds of entity are tried: x points to an existing local file, so loading it would
    // really show up, and y is defined in the document itself.
    const std::string sst = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY x SYSTEM \"file://" + secret.string() +
                            "\"><!ENTITY y \"yyyyyyyy\">]><sst><si><t>a&x;&y;b</t></si></sst>";
    fs::path p = handMade(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", sst);
    Workbook book;
    std::string error;
    // Refusing the file and reading it without the entity texts are both accepted; only text that
    // was expanded or loaded counts as a failure.
    if (excel::readXlsx(p, book, error)) {
        std::string t = book.sheets[0].text(0, 0);
        EXPECT_EQ(t.find("GEHEIM"), std::string::npos) << t;
        EXPECT_EQ(t.find("yyyy"), std::string::npos) << t;
    }
}

TEST(Excel, BrokenFilesGiveAnError) {
    const fs::path dir = testenv::freshDir("broken");
    Workbook good;
    good.sheets.push_back(Sheet{"S", {}});
    good.sheets[0].set(0, 0, Cell::ofText("x"));
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(dir / "good.xlsx", good, error));
    const std::string goodBytes = testenv::readFile(dir / "good.xlsx");

    struct Case { const char* name; std::function<void(const fs::path&)> make; };
    // The truncated case keeps the first half of a valid file. A ZIP has its central directory at
    // the end, so the list of entries is lost although the start still looks right.
    const Case cases[] = {
        {"empty file", [](const fs::path& p) { testenv::writeFile(p, ""); }},
        {"not a zip", [](const fs::path& p) { testenv::writeFile(p, "PK\x03\x04 garbage that is not a zip"); }},
        {"truncated", [&](const fs::path& p) { testenv::writeFile(p, goodBytes.substr(0, goodBytes.size() / 2)); }},
        {"zip without workbook", [](const fs::path& p) { makeZip(p, {{"readme.txt", "hallo"}}); }},
        {"broken workbook xml",
         [](const fs::path& p) { makeZip(p, {{"_rels/.rels", kRels}, {"xl/workbook.xml", "<workbook><sheets"}}); }},
        {"workbook without sheets",
         [](const fs::path& p) { makeZip(p, {{"_rels/.rels", kRels}, {"xl/workbook.xml", "<workbook/>"}}); }},
        {"missing sheet part",
         [](const fs::path& p) {
             // The relationships still lead to worksheets/sheet1.xml, but the package has no such
             // entry; this must be an error, not an empty sheet.
             makeZip(p, {{"_rels/.rels", kRels}, {"xl/workbook.xml", kBook}, {"xl/_rels/workbook.xml.rels", kBookRels}});
         }},
        {"bad cell reference", [](const fs::path& p) { fs::copy_file(handMade(R"(<row><c r="A0"><v>1</v></c></row>)"), p); }},
        {"bad row number", [](const fs::path& p) { fs::copy_file(handMade(R"(<row r="-4"><c><v>1</v></c></row>)"), p); }},
        {"broken sheet xml", [](const fs::path& p) { fs::copy_file(handMade(R"(<row r="1"><c r="A1"><v>1</row>)"), p); }},
    };
    for (const auto& c : cases) {
        fs::path p = dir / (std::string(c.name) + ".xlsx");
        c.make(p);
        Workbook book;
        // Cleared for each case, so that a message left from the one before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(excel::readXlsx(p, book, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_TRUE(book.sheets.empty()) << c.name;
        EXPECT_FALSE(excel::readWorkbook(p, book, error)) << c.name;
    }
    Workbook book;
    EXPECT_FALSE(excel::readXlsx(dir / "nothing.xlsx", book, error));
    EXPECT_FALSE(excel::readXls(dir / "good.xlsx", book, error));   // an .xlsx is no .xls
}

TEST(Excel, ReadsXlsFixture) {
    Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readXls(testenv::fixture("excel/sample.xls"), book, error)) << error;
    ASSERT_EQ(book.sheets.size(), 2u);
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, "Kunden");
    EXPECT_EQ(book.sheets[1].name, "Zweites");
    const struct { std::size_t r, c; const char* text; } cells[] = {
        {0, 0, "Nr"}, {0, 2, "Betrag"}, {1, 0, "101"}, {1, 1, "Müller AG"}, {1, 2, "1234.5"},
        {2, 1, "€ Euro-Kunde"}, {2, 2, "-7.25"}, {3, 1, ""}, {4, 1, "nach Lücke"},
    };
    for (const auto& c : cells) EXPECT_EQ(s.text(c.r, c.c), c.text) << c.r << "," << c.c;
    // The cell keeps its number; 1234.5 in the table above is only its text form.
    EXPECT_EQ(s.at(1, 2).kind, Cell::Kind::Number);
    EXPECT_EQ(book.sheets[1].at(1, 1), Cell::ofNumber(42));

    // the reader is chosen by content, whatever the name says
    fs::path renamed = testenv::freshDir() / "eigentlich.xlsx";
    fs::copy_file(testenv::fixture("excel/sample.xls"), renamed);
    Workbook again;
    ASSERT_TRUE(excel::readWorkbook(renamed, again, error)) << error;
    EXPECT_EQ(again.sheets[0].text(1, 1), "Müller AG");
}

namespace {

// Reads the file in a child: "ok" or "failed", the text key, and the child's peak memory in KiB.
struct ChildRead {
    std::string report;
    long peakKiB = 0;
};
// The child writes one line "result|text key|message" into the pipe; the parent collects it and
// takes the peak memory from wait4. If the pipe cannot be made, the empty report and a peak of 0
// make the caller's checks fail.
ChildRead readInChild(const fs::path& file) {
    ChildRead result;
    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // 1ul << 30 is 1 GiB, well above the 100 MiB the test allows. A moderate excess thus still
        // comes back as a measured peak, while an unbounded one ends in a failed allocation.
        rlimit limit{1ul << 30, 1ul << 30};   // a reader without bounds ends here, not in the machine's swap
        setrlimit(RLIMIT_AS, &limit);
        try {
            Workbook book;
            std::string error;
            excel::ReadFailure failure = excel::ReadFailure::None;
            const bool ok = excel::readWorkbook(file, book, error, failure);
            const std::string report = std::string(ok ? "ok" : "failed") + "|" + excel::textKey(failure) + "|" + error;
            (void)!write(fds[1], report.data(), report.size());
        } catch (...) {
            (void)!write(fds[1], "out of memory", 13);
        }
        // _exit skips the exit handlers and the flushing of stdio buffers inherited from the test
        // process, which would otherwise run or print twice.
        _exit(0);
    }
    // The parent has to give up its own write end, or read would never see the end of the pipe and
    // the loop below would hang.
    close(fds[1]);
    char buf[512];
    // The pipe is emptied before waiting: a child blocked on a full pipe could not exit, and the
    // parent would wait for it forever.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) result.report.append(buf, std::size_t(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    // wait4 delivers the usage of this one child; getrusage for children would give the maximum
    // over all children waited for so far. On Linux ru_maxrss is in KiB.
    if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) result.peakKiB = usage.ru_maxrss;
    else result.report += "|ended by a signal";
    return result;
}

std::string repeat(const std::string& piece, std::size_t times) {
    std::string out;
    // Reserving the full length avoids regrowth, which matters at 25 * 2^20 pieces of 4 bytes, 100
    // MiB in all.
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

}  // namespace

TEST(Excel, SmallFilesClaimingHugeSheetsOrStringsAreRefusedWithinMemory) {
    const auto rows = [](const std::function<std::string(int)>& cell) {
        std::string out;
        for (int r = 1; r <= 2000; ++r) out += "<row r=\"" + std::to_string(r) + "\">" + cell(r) + "</row>";
        return out;
    };
    struct Case {
        const char* name;
        std::function<fs::path()> make;   // the contents live only while the file is written
    };
    // What a naive reader would need: the far corner spans 1048576 * 16384 cells, the wide rows
    // 2000 * 16384 = 32768000, and the long string copied into 2000 cells takes 2000 * 4 MiB. The
    // flood unpacks to 100 MiB of empty elements without a single cell, so counting cells alone
    // would not stop it.
    const Case cases[] = {
        {"far corner",
         [] { return handMade(R"(<row r="1"><c r="A1"><v>1</v></c></row><row r="1048576"><c r="XFD1048576"><v>2</v></c></row>)"); }},
        {"wide rows",
         [&] { return handMade(rows([](int r) { return "<c r=\"XFD" + std::to_string(r) + "\"><v>1</v></c>"; })); }},
        {"one long string in every cell",
         [&] {
             return handMade(rows([](int) { return std::string("<c t=\"s\"><v>0</v></c>"); }),
                             "<sst><si><t>" + std::string(4u << 20, 'x') + "</t></si></sst>");
         }},
        {"millions of strings", [] { return handMade("", "<sst>" + repeat("<si/>", 3u << 20) + "</sst>"); }},
        {"unpacks to a flood", [] { return handMade(repeat("<x/>", 25u << 20)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The strings built for the file are released here, before the fork; otherwise the child
        // would inherit them and they could count towards its peak.
        const fs::path file = c.make();
        // 200u << 10 is 200 KiB: the test makes sense only if the file itself is small.
        EXPECT_LT(fs::file_size(file), 200u << 10);
        const ChildRead r = readInChild(file);
        // rfind with position 0 looks only at the start, so this tests for a prefix.
        EXPECT_EQ(r.report.rfind("failed|T_XLS04|", 0), 0u) << r.report;
        // A peak of 0 means the child was not measured or ended by a signal, which would slip
        // through the upper bound alone.
        EXPECT_GT(r.peakKiB, 0);
        EXPECT_LT(r.peakKiB, 100 << 10) << r.report;
    }
}

TEST(Excel, ALargeRealSheetStillReads) {
    std::string rows;
    for (int r = 1; r <= 30000; ++r) {
        rows += "<row r=\"" + std::to_string(r) + "\">";
        // Even columns hold the number r * 10 + c, odd ones the shared string r % 3, both without
        // cell references.
        for (int c = 0; c < 8; ++c) rows += c % 2 ? "<c t=\"s\"><v>" + std::to_string(r % 3) + "</v></c>" : "<c><v>" + std::to_string(r * 10 + c) + "</v></c>";
        rows += "</row>";
    }
    const fs::path file = handMade(rows, "<sst><si><t>Schraube</t></si><si><t>Mutter</t></si><si><t>Dübel</t></si></sst>");
    Workbook book;
    std::string error;
    ASSERT_TRUE(excel::readWorkbook(file, book, error)) << error;
    const Sheet& s = book.sheets.at(0);
    EXPECT_EQ(s.rows.size(), 30000u);
    // Index 29999 is row 30000: column 0 gives 30000 * 10 + 0 = 300000, and column 7 gives string
    // 30000 % 3 = 0. One row up, 29999 % 3 = 2 selects the third string.
    EXPECT_EQ(s.text(29999, 0), "300000");
    EXPECT_EQ(s.text(29999, 7), "Schraube");
    EXPECT_EQ(s.text(29998, 1), "Dübel");
}
