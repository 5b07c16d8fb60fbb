#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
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
    ASSERT_NE(z, nullptr);
    for (const auto& [name, content] : entries) {
        zip_source_t* s = zip_source_buffer(z, content.data(), content.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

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

std::string sheetXml(const std::string& rows) {
    return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
           rows + "</sheetData></worksheet>";
}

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
    a.set(4, 27, Cell::ofText("AB5"));         // a gap of rows, a column beyond Z
    Sheet b{"Zweite Seite", {}};
    b.set(0, 0, Cell::ofNumber(1e15));
    b.set(2, 2, Cell::ofText("  Leerzeichen bleiben  "));
    book.sheets = {a, b};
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
    for (const char* n : {"a/b:c", "", "Rudud", "RUDUD", "1234567890123456789012345678901234567890"})
        book.sheets.push_back(Sheet{n, {}});
    fs::path file = testenv::freshDir() / "names.xlsx";
    std::string error;
    ASSERT_TRUE(excel::writeXlsx(file, book, error)) << error;
    Workbook back;
    ASSERT_TRUE(excel::readXlsx(file, back, error)) << error;
    ASSERT_EQ(back.sheets.size(), 5u);
    EXPECT_EQ(back.sheets[0].name, "a_b_c");
    EXPECT_EQ(back.sheets[1].name, "Sheet2");
    EXPECT_EQ(back.sheets[2].name, "Rudud");
    EXPECT_EQ(back.sheets[3].name, "RUDUD (2)");
    EXPECT_EQ(back.sheets[4].name, "1234567890123456789012345678901");
    EXPECT_NE(back.find("rudud"), nullptr);
}

TEST(Excel, WriteFailureLeavesNoFile) {
    Workbook book;
    std::string error;
    fs::path file = testenv::freshDir() / "missing" / "dir" / "x.xlsx";
    EXPECT_FALSE(excel::writeXlsx(file, book, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST(Excel, CellReferences) {
    struct Case { const char* ref; bool ok; std::size_t col, row; const char* canonical; };
    const Case cases[] = {
        {"A1", true, 0, 0, "A1"},        {"AB12", true, 27, 11, "AB12"}, {"$C$3", true, 2, 2, "C3"},
        {"z9", true, 25, 8, "Z9"},       {"XFD1048576", true, 16383, 1048575, "XFD1048576"},
        {"XFE1", false, 0, 0, ""},       {"A0", false, 0, 0, ""},        {"A1048577", false, 0, 0, ""},
        {"1A", false, 0, 0, ""},         {"", false, 0, 0, ""},          {"A", false, 0, 0, ""},
        {"AAAA1", false, 0, 0, ""},      {"A1 ", false, 0, 0, ""},       {"A-1", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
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
    const std::pair<double, const char*> cases[] = {
        {12, "12"}, {0.5, "0.5"}, {-3.25, "-3.25"}, {0, "0"}, {-0.0, "0"}, {1234567.891, "1234567.891"},
        {0.1 + 0.2, "0.3"}, {1e15, "1e+15"},
    };
    for (auto [v, want] : cases) EXPECT_EQ(excel::numberText(v), want) << v;
}

TEST(Excel, ReadsSharedInlineBooleanAndUnnumberedCells) {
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
    EXPECT_EQ(s.text(0, 1), "fett und normal");
    EXPECT_EQ(s.text(0, 2), "inline");
    EXPECT_EQ(s.text(2, 0), "TRUE");
    EXPECT_EQ(s.at(2, 1), Cell::ofNumber(2.5));
    EXPECT_EQ(s.text(2, 2), "formel");
    EXPECT_EQ(s.text(2, 3), "#DIV/0!");
    EXPECT_EQ(s.text(3, 1), "");   // a shared string index out of range reads empty
    EXPECT_EQ(s.rows.size(), 3u);
}

TEST(Excel, EntitiesAreNeverExpandedOrLoaded) {
    fs::path secret = testenv::freshDir() / "secret.txt";
    testenv::writeFile(secret, "GEHEIM");
    const std::string sst = "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY x SYSTEM \"file://" + secret.string() +
                            "\"><!ENTITY y \"yyyyyyyy\">]><sst><si><t>a&x;&y;b</t></si></sst>";
    fs::path p = handMade(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", sst);
    Workbook book;
    std::string error;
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
    EXPECT_EQ(s.at(1, 2).kind, Cell::Kind::Number);
    EXPECT_EQ(book.sheets[1].at(1, 1), Cell::ofNumber(42));

    // the reader is chosen by content, whatever the name says
    fs::path renamed = testenv::freshDir() / "eigentlich.xlsx";
    fs::copy_file(testenv::fixture("excel/sample.xls"), renamed);
    Workbook again;
    ASSERT_TRUE(excel::readWorkbook(renamed, again, error)) << error;
    EXPECT_EQ(again.sheets[0].text(1, 1), "Müller AG");
}
