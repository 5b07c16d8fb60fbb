// EAN labels: the barcode form of a code, the declarations of the small and the large label, the
// label loop, and labels printed to PDF whose symbols decode to the article numbers.
#include "ListenTenant.h"

#include "foundation/JoxAppData.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/EtikettEan.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Checks EAN labels at two depths. The RecordingEngine logs declarations and print calls, so
// names, values and the number of labels can be compared directly, while the ReportEngine writes a
// PDF whose symbols are read back with zbarimg. Settings are written through JoxAppData before the
// label code runs, because the expected places and code forms depend on them.
class EtikettEanTest : public ListenTenant {
protected:
    // Replays the log in order: a vEanNr entry replaces the remembered code, and each print call
    // appends the code in force at that moment. Three prints after one assignment therefore give
    // three equal entries.
    static std::vector<std::string> printedCodes(const report::RecordingEngine& e) {
        std::vector<std::string> out;
        std::string code;
        for (const auto& l : e.log()) {
            if (l.kind == "variable" && l.name == "vEanNr") code = l.value;
            if (l.kind == "call" && l.name == "print") out.push_back(code);
        }
        return out;
    }
};

TEST_F(EtikettEanTest, BarcodeForm) {
    // Types 1 and 2 cut a 13-digit code into 2, 5 and 5 digits and drop the last one:
    // 4260180590449 becomes 42|60180|59044 without its final 9. Types 3 and 0 leave the code
    // whole, and so does type 1 when it gets 12 characters or none.
    const struct { int type; const char* code; const char* out; } cases[] = {
        {1, "4260180590449", "42|60180|59044"},
        {2, "7612345678900", "76|12345|67890"},
        {3, "4260180590449", "4260180590449"},
        {0, "4260180590449", "4260180590449"},
        {1, "426018059044", "426018059044"},
        {1, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LLEanEtiketten1::EanText(c.type, c.code), c.out) << c.type << " " << c.code;
}

TEST_F(EtikettEanTest, DeclarationsOfSmallAndLargeLabels) {
    // The two heights differ so that a mix-up of the "-kl" and "-gr" keys shows. No
    // "ArtTxtBreite-kl" is written, which is why size 0 expects a text width of "0".
    JoxAppData().WriteInteger("EANCode", "Codeoben-kl", true, 12);
    JoxAppData().WriteInteger("EANCode", "Codeoben-gr", true, 30);
    JoxAppData().WriteInteger("EANCode", "ArtTxtBreite-gr", true, 80);
    const std::vector<std::string> fixed = {"iTrickUnten", "iTrickUntenTab", "iTrickAbsVorTxt", "iFixSchrPt", "bFixSchrFett",
                                            "bFixSchrKursiv", "vFontNameTxt", "vArtText", "vEanNr"};
    // These follow the fixed names in exactly this order, since whole vectors are compared.
    const std::vector<std::string> places = {"iAbstArtTxtOb", "iAbstArtTxtLi", "iBreiteArtTxt", "iHoeheArtTxt",
                                             "iAbstEanOb",    "iAbstEanLi",    "iBreiteEan",    "iHoeheEan"};
    // Size 0 reads the "-kl" keys and size 1 the "-gr" keys. Size 2 declares no places, and
    // value() then gives an empty string for them.
    const struct { int size; const char* codeTop; const char* textWidth; bool withPlaces; } cases[] = {
        {0, "12", "0", true}, {1, "30", "80", true}, {2, "", "", false}};
    for (const auto& c : cases) {
        report::RecordingEngine e;
        LLEanEtiketten1().DefineVariables(e, c.size);
        std::vector<std::string> names;
        // vEanZiffern is left out of the comparison, so this test holds whether or not it is
        // declared.
        for (const auto& l : e.entries("variable"))
            if (l.name != "vEanZiffern") names.push_back(l.name);
        std::vector<std::string> expected = fixed;
        if (c.withPlaces) expected.insert(expected.end(), places.begin(), places.end());
        EXPECT_EQ(names, expected) << c.size;
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iTrickAbsVorTxt"), "170");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "vArtText"), "Testartikel");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "vEanNr"), "42|60180|59044");
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iAbstEanOb"), c.codeTop);
        EXPECT_EQ(e.value(report::DeclKind::Variable, "iBreiteArtTxt"), c.textWidth);
    }
}

TEST_F(EtikettEanTest, LabelLoopByCountSelectionAndKey) {
    JoxAppData().WriteInteger("Artikelmaske", "EANTyp", true, 1);
    // The second field is the count, kept as text. "3" gives three labels and "1.9" is cut to one,
    // while "0", an empty text, "abc" and "-2" give none.
    const std::vector<EtikettZeile> rows = {
        {"A1", "3", "4260180590449", "Rohr", true},
        {"A2", "2", "7612345678900", "Bogen", false},   // not selected
        {"", "5", "7612345678917", "", true},           // no article
        {"A4", "0", "7612345678924", "", true},
        {"A5", "", "7612345678931", "", true},
        {"A6", "abc", "7612345678948", "", true},
        {"A7", "-2", "7612345678955", "", true},
        {"A8", "1.9", "761234567896", "Muffe", true},   // 12 characters: unchanged
    };
    report::RecordingEngine e;
    ASSERT_EQ(EtikettEan_Run(e, EtikettEan_Project(), 0, rows), 0);
    // Three labels for A1 and one for A8.
    const std::vector<std::string> expected = {"42|60180|59044", "42|60180|59044", "42|60180|59044", "761234567896"};
    EXPECT_EQ(printedCodes(e), expected);
    // "Rohr" was set earlier in the run, so this is the text of the last label.
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vArtText"), "Muffe");
    EXPECT_EQ(e.printOptionString(3), "ORVEL RUDUD");
    // Large counts are capped at 9999.
    EXPECT_EQ(EtikettEan_Anzahl("123456"), 9999);
}

TEST_F(EtikettEanTest, LabelsDecodeToTheirArticleNumbers) {
    JoxAppData().WriteInteger("Artikelmaske", "EANTyp", true, 1);
    // Counts of 1 and 2 give three labels, one to a page.
    const std::vector<EtikettZeile> rows = {{"A1", "1", "4260180590449", "Kupferrohr 15 mm", true},
                                            {"A2", "2", "7612345678900", "Pressbogen 90", true}};
    report::ReportEngine e;
    const fs::path pdf = t.root / "Etiketten.pdf";
    ASSERT_EQ(EtikettEan_Run(e, EtikettEan_Project(), 1, rows, "PDF", pdf), 0) << e.lastError();
    ASSERT_TRUE(fs::exists(pdf));
    // Checked only after the PDF exists, so a machine without these tools still tests the printing
    // itself.
    if (QStandardPaths::findExecutable("zbarimg").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "no zbarimg or pdftoppm";
    const std::string text = run("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    EXPECT_NE(text.find("Kupferrohr 15 mm"), std::string::npos) << text;
    const fs::path shots = t.root / "shots";
    fs::create_directories(shots);
    // With fewer than ten pages pdftoppm numbers its files without leading zeros: e-1.png,
    // e-2.png, e-3.png.
    run("pdftoppm", {"-png", "-r", "300", QString::fromStdString(pdf.string()), QString::fromStdString((shots / "e").string())});
    std::vector<std::string> decoded;
    for (int page = 1; page <= 3; ++page) {
        const fs::path png = shots / ("e-" + std::to_string(page) + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        // With --raw zbarimg prints just the data and a line end, hence the "\n" in the expected
        // values.
        decoded.push_back(run("zbarimg", {"-q", "--raw", QString::fromStdString(png.string())}));
    }
    // The 13th digit is back although the split form dropped it, because an EAN-13 check digit
    // follows from the other twelve: for 426018059044 the weighted sum is 24 + 3 * 19 = 81, which
    // needs 9 to reach 90.
    EXPECT_EQ(decoded, (std::vector<std::string>{"4260180590449\n", "7612345678900\n", "7612345678900\n"}));
    // A fourth image would mean a label too many.
    EXPECT_FALSE(fs::exists(shots / "e-4.png"));
    run("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), testenv::shot("lists", "etiketten")});
}

}  // namespace
