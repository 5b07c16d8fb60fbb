// The PDF adapter against pdftotext, and its reading of damaged, protected and described files.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/pdf/PdfDocument.h"
#include "TestEnv.h"

namespace {

std::string runPdftotext(const std::string& args, const std::filesystem::path& file) {
    const std::string command = "pdftotext " + args + " '" + file.string() + "' - 2>/dev/null";
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

struct TextCase {
    const char* name;
    bool layout, raw;
    pdf::EndOfLine eol;
    bool pageBreaks;
    const char* encoding;
    const char* args;
};

class MatchesPdftotext : public ::testing::TestWithParam<TextCase> {};

TEST_P(MatchesPdftotext, ByteForByteInMemoryAndInFile) {
    const TextCase& c = GetParam();
    const auto file = testenv::fixture("pdf/text2.pdf");
    const auto doc = pdf::Document::open(file);
    ASSERT_TRUE(doc);
    pdf::TextOptions o;
    o.physicalLayout = c.layout;
    o.rawOrder = c.raw;
    o.endOfLine = c.eol;
    o.pageBreaks = c.pageBreaks;
    o.encoding = c.encoding;
    const std::string expected = runPdftotext(c.args, file);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(doc->text(1, 2, o), expected);

    const auto out = testenv::freshDir("pdf") / "out.txt";
    ASSERT_TRUE(doc->writeText(out, 1, 2, o));
    EXPECT_EQ(testenv::readFile(out), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MatchesPdftotext,
    ::testing::Values(
        TextCase{"layout", true, false, pdf::EndOfLine::Unix, true, "Latin1", "-layout -enc Latin1 -eol unix"},
        TextCase{"raw", false, true, pdf::EndOfLine::Unix, true, "Latin1", "-raw -enc Latin1 -eol unix"},
        TextCase{"reading", false, false, pdf::EndOfLine::Unix, true, "Latin1", "-enc Latin1 -eol unix"},
        TextCase{"dos", true, false, pdf::EndOfLine::Dos, true, "UTF-8", "-layout -enc UTF-8 -eol dos"},
        TextCase{"mac", false, false, pdf::EndOfLine::Mac, false, "Latin1", "-enc Latin1 -eol mac -nopgbrk"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PdfEngine, EveryPageEndsWithAFormFeed) {
    const auto doc = pdf::Document::open(testenv::fixture("pdf/text2.pdf"));
    ASSERT_TRUE(doc);
    const std::string t = doc->text(1, 2, {});
    EXPECT_EQ(std::count(t.begin(), t.end(), '\f'), 2);
    EXPECT_EQ(t.back(), '\f');
    // A page range outside the document is clamped.
    EXPECT_EQ(doc->text(2, 99, {}), runPdftotext("-f 2 -l 2 -enc Latin1 -eol unix", testenv::fixture("pdf/text2.pdf")));
}

TEST(PdfEngine, DamagedMissingAndProtectedFilesDoNotOpen) {
    EXPECT_FALSE(pdf::Document::open(testenv::fixture("pdf/broken.pdf")));
    EXPECT_FALSE(pdf::Document::open(testenv::fixture("pdf/none.pdf")));
    EXPECT_FALSE(pdf::Document::openMemory(""));
    EXPECT_FALSE(pdf::Document::openMemory("%PDF-1.4\n1 0 obj"));
    EXPECT_FALSE(pdf::Document::open(testenv::fixture("pdf/userpw.pdf")));
    EXPECT_FALSE(pdf::Document::open(testenv::fixture("pdf/userpw.pdf"), std::string("bad"), std::string("bad")));
    EXPECT_TRUE(pdf::Document::open(testenv::fixture("pdf/userpw.pdf"), std::string(), std::string("user")));
}

TEST(PdfEngine, PermissionsFollowTheOwnerPassword) {
    const auto plain = pdf::Document::open(testenv::fixture("pdf/nocopy.pdf"));
    ASSERT_TRUE(plain);
    const auto p = plain->permissions();
    EXPECT_TRUE(p.print);
    EXPECT_FALSE(p.copy);
    const auto owner = pdf::Document::open(testenv::fixture("pdf/nocopy.pdf"), std::string("own"), std::string());
    ASSERT_TRUE(owner);
    EXPECT_TRUE(owner->permissions().copy);
}

TEST(PdfEngine, DescribesTheDocument) {
    const auto doc = pdf::Document::open(testenv::fixture("pdf/text2.pdf"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->pageCount(), 2);
    EXPECT_EQ(doc->majorVersion(), 1);
    EXPECT_EQ(doc->minorVersion(), 4);
    EXPECT_DOUBLE_EQ(doc->pageMediaWidth(1), 595);
    EXPECT_DOUBLE_EQ(doc->pageMediaHeight(1), 842);
    EXPECT_EQ(doc->pageMediaWidth(3), 0);
    EXPECT_TRUE(doc->hasInfo());
    EXPECT_EQ(doc->infoString("Author").value_or(""), "Anna Muster");
    EXPECT_FALSE(doc->infoString("Keywords"));
    EXPECT_EQ(pdf::encodeText(pdf::decodeInfoString(*doc->infoString("Title")), "UTF-8").value_or(""),
              "Plan \xC3\x9C");
    EXPECT_EQ(pdf::encodeText(pdf::decodeInfoString(*doc->infoString("Title")), "Latin1").value_or(""),
              "Plan \xDC");
    const auto v17 = pdf::Document::open(testenv::fixture("pdf/v17.pdf"));
    ASSERT_TRUE(v17);
    EXPECT_FALSE(v17->hasInfo());
}

TEST(PdfEngine, InfoStringsDecodeByteOrderMarkOrBytes) {
    EXPECT_EQ(pdf::decodeInfoString(std::string("\xFE\xFF\x00\x41\x20\xAC", 6)), (std::u32string{U'A', U'\u20AC'}));
    EXPECT_EQ(pdf::decodeInfoString("A\xE9"), (std::u32string{U'A', U'\u00E9'}));
    EXPECT_EQ(pdf::decodeInfoString(std::string("\xFE\xFF\x00", 3)), std::u32string{});
    EXPECT_FALSE(pdf::encodeText(U"x", "No-Such-Encoding"));
}

}  // namespace
