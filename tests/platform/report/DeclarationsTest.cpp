// Declarations, options, expressions, the layout reader and the recording engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestEnv.h"
#include "platform/report/core/Expression.h"
#include "platform/report/core/Layout.h"
#include "platform/report/core/Pages.h"
#include "platform/report/core/RecordingEngine.h"

using namespace report;

// Variables and fields are separate sets: the same name can stand in both, and a second
// declaration replaces the first only within its own kind.
TEST(ReportDeclarations, TypesAndRedeclaration) {
    RecordingEngine e;
    e.defineVariable("bA", "true", kTypeBool);
    e.defineVariable("bA", "0", kTypeBool);
    e.defineField("bA", "1", kTypeBool);
    e.defineVariable("vQRCodeTxt", "SPC\n0200\n1", 1073741894u);
    e.defineVariable("vILogo", "/x/logo.png", kTypePicture);
    e.defineVariable("vRTF", "{\\rtf1 x}", kTypeRtf);
    // Sums are stored as plain numbers, without the apostrophe and the trailing zero. An
    // undeclared sum reads as "0", while an undeclared variable reads as "".
    e.defineSumVariable("@Uebertrag", "1'234.50");
    EXPECT_EQ(e.value(DeclKind::Variable, "bA"), "0");
    EXPECT_EQ(e.value(DeclKind::Field, "bA"), "1");
    EXPECT_EQ(e.sumVariable("@Uebertrag"), "1234.5");
    EXPECT_EQ(e.sumVariable("@Fehlt"), "0");
    const auto& vars = e.declarations().all(DeclKind::Variable);
    EXPECT_EQ(vars.at("vQRCodeTxt").type, ValueType::Qr);
    EXPECT_EQ(vars.at("vQRCodeTxt").content, "SPC\n0200\n1");
    EXPECT_EQ(vars.at("vILogo").type, ValueType::Picture);
    EXPECT_EQ(vars.at("vRTF").type, ValueType::Rtf);
    // The log keeps each declaration in the order it was made, including the first "bA", whose
    // value has since been replaced.
    const std::vector<LogEntry> expected = {
        {"variable", "bA", "bool", "true"},         {"variable", "bA", "bool", "0"},
        {"field", "bA", "bool", "1"},               {"variable", "vQRCodeTxt", "qr", "SPC\n0200\n1"},
        {"variable", "vILogo", "picture", "/x/logo.png"}, {"variable", "vRTF", "rtf", "{\\rtf1 x}"},
        {"sum", "@Uebertrag", "number", "1234.5"}};
    EXPECT_EQ(e.log(), expected);
    // Starts the variables afresh; the fields keep their values.
    e.defineVariableStart();
    EXPECT_EQ(e.value(DeclKind::Variable, "bA"), "");
    EXPECT_EQ(e.value(DeclKind::Field, "bA"), "1");
}

TEST(ReportDeclarations, BoolAndNumberContents) {
    // "true" in either case and "1" count as true; other words, even "yes", are false.
    struct { const char* in; bool b; } bools[] = {{"true", true}, {"TRUE", true}, {"1", true}, {"false", false},
                                                 {"0", false}, {"", false}, {"yes", false}};
    for (const auto& c : bools) EXPECT_EQ(boolValue(c.in), c.b) << c.in;
    // An apostrophe is skipped as a thousands sign and a comma is read as the decimal point. Text
    // without a number gives 0.
    struct { const char* in; double v; } nums[] = {{"12", 12}, {"-3.5", -3.5}, {"1'234.50", 1234.5}, {"3,25", 3.25},
                                                  {"abc", 0}, {"", 0}};
    for (const auto& c : nums) EXPECT_DOUBLE_EQ(numberValue(c.in), c.v) << c.in;
}

TEST(ReportOptions, NumberedStoreReadsBack) {
    RecordingEngine e;
    e.setOption(25, 150);
    e.setOptionString(18, "PDF;PRN;RTF;XLS;");
    // Print options are a store apart from the general ones, with their own numbers.
    e.printSetOption(0, 3);
    e.printSetOptionString(2, "PRV");
    e.setOptionString(999, "kept");
    // Format and parameter names ignore case: "pdf" with "PDF.FontMode" finds this entry below.
    e.setExportParameter("PDF", "PDF.Fontmode", "1");
    EXPECT_EQ(e.option(25), 150);
    EXPECT_EQ(e.optionString(18), "PDF;PRN;RTF;XLS;");
    EXPECT_EQ(e.printOption(0), 3);
    EXPECT_EQ(e.printOptionString(2), "PRV");
    EXPECT_EQ(e.optionString(999), "kept");
    EXPECT_EQ(e.exportParameter("pdf", "PDF.FontMode"), "1");
    EXPECT_EQ(RecordingEngine().printOption(opt::kCopies), 1);
}

TEST(ReportRecording, ScriptedResultsAndPages) {
    RecordingEngine e;
    // Each call takes the next scripted result. Once a script is used up the calls return 0, as
    // the third print() and the fourth printFields() would.
    e.scriptPrint({kPageFull, 0});
    e.scriptPrintFields({0, kPageFull, 0});
    ASSERT_EQ(e.start("/x/Devis.lst", "RUDUD"), 0);
    EXPECT_EQ(e.print(), kPageFull);
    EXPECT_EQ(e.print(), 0);
    EXPECT_EQ(e.currentPage(), 2);
    EXPECT_EQ(e.printFields(), 0);
    EXPECT_EQ(e.printFields(), kPageFull);
    EXPECT_EQ(e.print(), 0);
    // The job starts on page 1, and two full pages have followed: one reported by print(), one by
    // printFields().
    EXPECT_EQ(e.currentPage(), 3);
    EXPECT_EQ(e.printFields(), 0);
    EXPECT_EQ(e.printFieldsEnd(), 0);
    e.printSetBoxText("Druck", 140);
    // The percentage is cut to 100, though 140 was given.
    EXPECT_EQ(e.boxPercent(), 100);
    e.printEnd();
    const auto calls = e.entries("call");
    // Three print, three printFields, printFieldsEnd and printEnd. Neither start nor
    // printSetBoxText is logged as a call, so index 3 is the second printFields, the one scripted
    // to report a full page.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[3].name, "printFields");
    EXPECT_EQ(calls[3].value, "-998");
    e.scriptStart(kErrLayoutMissing);
    EXPECT_EQ(e.start("/x/Fehlt.lst", "RUDUD"), kErrLayoutMissing);
}

TEST(ReportExpression, Evaluates) {
    Declarations d;
    d.set(DeclKind::Variable, "vName", "Muster", ValueType::Text);
    d.set(DeclKind::Variable, "dTotal", "1234.5", ValueType::Number);
    d.set(DeclKind::Variable, "bJa", "true", ValueType::Bool);
    // Same name as the variable above: in an expression the field wins, so vName gives "Feld" and
    // not "Muster".
    d.set(DeclKind::Field, "vName", "Feld", ValueType::Text);
    d.set(DeclKind::Sum, "@Uebertrag", "99.5", ValueType::Number);
    // The number of decimals is held between 0 and 10 however large the argument. With none,
    // 1234.5 lies exactly between two whole numbers and goes to the even one, 1'234. "not" binds
    // tighter than "or": (not true) or true is true, whereas not (true or true) would be false. A
    // result that rounds to zero loses its minus, and a division by zero gives 0. Pages() gives a
    // marker in place of a number.
    struct { const char* src; const char* out; } cases[] = {
        {"\"Herr \" & vName", "Herr Feld"},
        {"Fmt(dTotal; 2)", "1'234.50"},
        {"Fmt(-0.001; 2)", "0.00"},
        {"Fmt(dTotal; 666666666666666666666666666666)", "1'234.5000000000"},   // as many as it shows
        {"Fmt(dTotal; 0 - 666666666666666666666666666666)", "1'234"},   // none, as Fmt(dTotal; 0)
        {"dTotal * 2", "2469"},
        {"If(bJa and dTotal > 1000; \"gross\"; \"klein\")", "gross"},
        {"not bJa or Empty(vFehlt)", "true"},
        {"@Uebertrag + 0.5", "100"},
        {"Page() & \"/\" & Pages()", "3/\x01#\x01"},
        {"Upper(\"müller\")", "MÜLLER"},
        {"\"a \"\"b\"\"\"", "a \"b\""},
        {"(1 + 2) * 3 = 9", "true"},
        {"10 / 0", "0"},
    };
    EvalContext c{&d, 3, '.'};
    for (const auto& k : cases) {
        Expr e;
        std::string err;
        ASSERT_TRUE(Expr::parse(k.src, e, err)) << k.src << ": " << err;
        EXPECT_EQ(e.eval(c).asText(), k.out) << k.src;
    }
    // The signs of the job: "1.234,50" under a comma locale, the minus kept.
    EvalContext comma{&d, 1, ','};
    // Set separately from the decimal sign; without it the context keeps the apostrophe, as the
    // cases above show.
    comma.thousandsSeparator = ".";
    for (const auto& [src, out] : {std::pair{"Fmt(dTotal; 2)", "1.234,50"}, std::pair{"Fmt(0 - dTotal; 2)", "-1.234,50"},
                                   std::pair{"Fmt(0 - 0.001; 2)", "0,00"}}) {
        Expr e;
        std::string err;
        ASSERT_TRUE(Expr::parse(src, e, err)) << src << ": " << err;
        EXPECT_EQ(e.eval(comma).asText(), out) << src;
    }
    // The deep nesting is named: a temporary in the list would end before the loop reads it.
    // Long chains of one operator nest as deep as they are long: refused, never run out of stack.
    const std::string deep(200, '(');
    std::string joined = "1", summed = "1", notted;
    for (int i = 1; i < 30000; ++i) {
        joined += "&1";
        summed += (i % 2 ? "+1" : "*1");
        notted += "not ";
    }
    notted += "true";
    const std::string negated = std::string(29999, '-') + "1";
    for (const char* bad : {"\"offen", "1 +", "Foo(1)", "(1", "a b", deep.c_str(), joined.c_str(), summed.c_str(),
                            notted.c_str(), negated.c_str()}) {
        Expr e;
        std::string err;
        EXPECT_FALSE(Expr::parse(bad, e, err)) << std::string(bad).substr(0, 40);
        // A refusal must also carry a reason.
        EXPECT_FALSE(err.empty());
    }
    // A chain as long as real layouts write them still reads.
    std::string hundred = "vName";
    // Stays at a hundred links, far below the 30000 refused above, so the limit on nesting mustn't
    // reach it.
    for (int i = 1; i < 100; ++i) hundred += " & \"-\" & vName";
    Expr e;
    std::string err;
    ASSERT_TRUE(Expr::parse(hundred, e, err)) << err;
    // A hundred times "Feld" with four letters and 99 hyphens between them: 499 characters.
    EXPECT_EQ(e.eval(c).asText().size(), 100u * 4 + 99);
}

TEST(ReportLayoutReader, BrokenFilesNameFileAndLine) {
    struct { const char* text; const char* where; } cases[] = {
        {"[layout]\norientation = schief\n", "L.lst:2:"},
        {"x = 1\n", "L.lst:1:"},
        {"[text a]\n\nat = 1, 2, 3\n", "L.lst:3:"},
        {"[text a]\nvalue = \"offen\n", "L.lst:2:"},
        {"[header]\nheight = 5\n", "L.lst:1:"},
        {"[table t]\n[row r]\ncell = 0, 10, links, x\n", "L.lst:3:"},
        {"[kreis k]\n", "L.lst:1:"},
        {"[text a\n", "L.lst:1:"},
        {"[table t]\nfirst = 100, 50\n", "L.lst:2:"},
        {"[layout]\nfont = Arial; 0\n", "L.lst:2:"},
    };
    for (const auto& c : cases) {
        Layout l;
        std::string err;
        EXPECT_FALSE(readLayout(c.text, "L.lst", l, err)) << c.text;
        // Searching backwards from position 0 can match only there, so this tests that the message
        // starts with the place.
        EXPECT_EQ(err.rfind(c.where, 0), 0u) << c.text << " -> " << err;
    }
}

TEST(ReportLayoutReader, WrittenLayoutReadsBackTheSame) {
    Layout l;
    std::string err;
    ASSERT_TRUE(loadLayout(std::filesystem::path(REPORT_TEST_DIR) / "Test.lst", l, err)) << err;
    ASSERT_TRUE(l.table);
    // The counts show that the sample really was read with its parts; two empty layouts would also
    // be written alike.
    EXPECT_EQ(l.table->rows.size(), 2u);
    EXPECT_EQ(l.table->carryBottom.size(), 1u);
    EXPECT_EQ(l.sums.size(), 1u);
    const std::string text = writeLayout(l);
    Layout again;
    ASSERT_TRUE(readLayout(text, "again", again, err)) << err << "\n" << text;
    // Compares one written text with the other, not with the sample file, whose own spacing and
    // order needn't be those of the writer.
    EXPECT_EQ(writeLayout(again), text);
    EXPECT_EQ(again.objects.size(), l.objects.size());
}

// A section starts from the layout's font as it stands at the section's head; the written layout
// puts that font first, so a plain section must say it is plain.
TEST(ReportLayoutReader, EachSectionKeepsItsFontStyleWhereverTheLayoutFontStands) {
    // The layout's bold italic font comes only after the first text and the row, which therefore
    // stay plain. "inherits" names no font and takes both styles; "italic" names its own and must
    // lose the bold.
    const std::string text =
        "[text plain]\nat = 1, 2, 3, 4\nvalue = \"a\"\nfont = Arial; 10\n"
        "[table t]\nx = 10\nwidth = 100\nfirst = 50, 250\nfollowing = 20, 250\n"
        "[row r]\nheight = 5\nfont = Arial; 9\ncell = 0, 10, left, \"x\"\n"
        "[layout]\nfont = Arial; 12; bold italic\n"
        "[text inherits]\nat = 1, 2, 3, 4\nvalue = \"b\"\n"
        "[text italic]\nat = 1, 2, 3, 4\nvalue = \"c\"\nfont = Arial; 12; italic\n";
    Layout l;
    std::string err;
    ASSERT_TRUE(readLayout(text, "Styles.lst", l, err)) << err;
    // The first round checks the text above, the second what the writer made of it, where the
    // layout font stands first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(l.objects.size(), 3u);
        ASSERT_TRUE(l.table);
        ASSERT_EQ(l.table->rows.size(), 1u);
        // Holds references into l, so it is built anew in each round, after l has been replaced.
        const struct { const Font& font; bool bold, italic; } expected[] = {
            {l.objects[0].font, false, false}, {l.table->rows[0].font, false, false},
            {l.objects[1].font, true, true},   {l.objects[2].font, false, true},
        };
        for (const auto& e : expected) {
            EXPECT_EQ(e.font.bold, e.bold) << e.font.size;
            EXPECT_EQ(e.font.italic, e.italic) << e.font.size;
        }
        const std::string written = writeLayout(l);
        Layout again;
        ASSERT_TRUE(readLayout(written, "Again.lst", again, err)) << err << "\n" << written;
        EXPECT_EQ(writeLayout(again), written);
        l = again;
    }
}

// A preview file holds what it writes: pages below a millimetre, which its ten decimals could
// write as 0, are refused as it reads them.
TEST(ReportPreviewFile, PageSizesAreOnlyThoseTheFileCanWriteBack) {
    const std::string head = "TESSARO-PREVIEW 1\n";
    PageSet pages;
    std::string err;
    // A side must be from 1 to 5000: 0.5 and 5001 are refused here, while 1 and 5000 are read
    // below. With ten decimals 1e-14 would be written as 0, which is refused as well.
    for (const char* page : {"page|210|0.00000000000001", "page|1e-14|297", "page|0.5|297", "page|210|0", "page|5001|297"}) {
        EXPECT_FALSE(readPreviewText(head + page + "\n", pages, err)) << page;
        EXPECT_NE(err.find("line 2: bad page size"), std::string::npos) << err;
    }
    ASSERT_TRUE(readPreviewText(head + "page|1|5000\npage|210.123456789012|297\n", pages, err)) << err;
    const std::filesystem::path file = testenv::freshDir("preview") / "Seiten.ll";
    ASSERT_TRUE(writePreview(file, pages, err)) << err;
    PageSet back;
    ASSERT_TRUE(readPreview(file, back, err)) << err;
    ASSERT_EQ(back.pages.size(), 2u);
    EXPECT_EQ(back.pages[0].width, 1);
    EXPECT_EQ(back.pages[0].height, 5000);
    // The file keeps 210.1234567890 of 210.123456789012, so only the digits past the tenth decimal
    // are lost.
    EXPECT_NEAR(back.pages[1].width, 210.1234567890, 1e-9);
}

// Numbers as the layouts and the preview file write them: whole ones without a point, others
// with at most ten decimals and no trailing zeros.
TEST(ReportNumbers, WrittenWithoutTrailingZeros) {
    // Rounding comes before the sign is settled: -4e-11 becomes "0" and not "-0", while 6e-11
    // rounds up to 0.0000000001. Small and large values are written without an exponent. 1e9 + 0.1
    // shows the digits of the nearest double, which differ from .1 within ten decimals.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},       {-0.0, "0"},     {3, "3"},          {-12, "-12"},    {2.5, "2.5"},
        {0.1 + 0.2, "0.3"}, {-1e-12, "0"}, {1e14, "100000000000000"}, {-0.125, "-0.125"}, {1.00000000004, "1"},
        {123456.75, "123456.75"}, {131072.1, "131072.1"}, {1e9 + 0.1, "1000000000.1000000238"}, {0.00001, "0.00001"},
        {1e-10, "0.0000000001"}, {-4e-11, "0"}, {6e-11, "0.0000000001"}, {-1.5e-5, "-0.000015"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(numberText(v), text) << v;
}

// Each item on one line, its fields in their order, texts escaped, a picture's bytes in hex.
TEST(ReportPreviewFile, WritesEachItemAsItStands) {
    PageSet pages;
    pages.pages.emplace_back();
    Page& p = pages.pages.back();
    p.width = 210, p.height = 297.5;
    DrawItem d;
    d.kind = DrawItem::Kind::Picture;
    d.x = 12.5, d.y = -3, d.w = 0.1, d.h = 1e14;
    // Contains the field separator and the escape sign itself: "|" is written as \p and a
    // backslash as two, so a line can still be split at each "|".
    d.font.family = "A|r\\ial";
    d.font.size = 10, d.font.bold = true;
    d.color = 0xFF0000;
    d.angle = 90, d.lineWidth = 0.25, d.fill = -1;
    d.text = "a\tb\nc\r";
    d.data = std::string("\x01\xab", 2);
    p.items.push_back(d);
    // Only its kind is set, so its line in the file shows the defaults of an item.
    DrawItem line;
    line.kind = DrawItem::Kind::Line;
    p.items.push_back(line);
    std::string err;
    const std::filesystem::path file = testenv::freshDir("preview-items") / "Seiten.ll";
    ASSERT_TRUE(writePreview(file, pages, err)) << err;
    // Opened as binary, so line ends are compared exactly as they were written.
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The two digits after the font size are bold and italic, and the colour is in decimal:
    // 0xFF0000 is 16711680. An item without data ends after its text, without a last field.
    EXPECT_EQ(written, "TESSARO-PREVIEW 1\npage|210|297.5\n"
                       "item|3|12.5|-3|0.1|100000000000000|A\\pr\\\\ial|10|10|16711680|90|0.25|-1|a\\tb\\nc\\r|01ab\n"
                       "item|1|0|0|0|0|Liberation Sans|10|00|0|0|0.2|-1|\n");
}

TEST(ReportLayoutReader, ShippedLayoutsRead) {
    for (const char* name : {"Devis.lst", "Devis_Quer.lst", "RegRech01.lst", "RegZusammenzug01.lst", "Rapport1.lst"}) {
        Layout l;
        std::string err;
        // Found relative to the test folder. The checks in this loop don't stop at a failure, so
        // one bad layout doesn't hide the next.
        EXPECT_TRUE(loadLayout(std::filesystem::path(REPORT_TEST_DIR) / "../../../resources/Listen" / name, l, err)) << err;
        EXPECT_TRUE(l.table) << name;
    }
}
