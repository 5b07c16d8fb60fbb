// The measurement protocol printed to PDF from a fixture document's lines, and the rows the run
// gives to the report engine.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <filesystem>

#include "TenantSetup.h"
#include "foundation/IniTexte.h"
#include "platform/os/Regional.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "reports/AusmassProtokoll.h"
#include "TestEnv.h"

namespace {

// Collects the command's standard output in blocks of up to 4096 bytes until the pipe ends. If the
// pipe cannot be opened the result is an empty string, so a caller that looks for words in it gets
// a failed expectation.
std::string run(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

class AusmassProtokoll : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        // Both separators are fixed after the tenant is made, so that expected texts such as
        // "2.500" do not depend on the regional settings of the machine.
        os::setProcessDecimalSign(".");
        os::setProcessThousandsSeparator("'");
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc1");
        const std::filesystem::path src = std::filesystem::path(TESSARO_FIXTURES) / ".." / ".." / "resources";
        std::filesystem::create_directories(t.root / "prog" / "Sprache");
        for (const auto& f : std::filesystem::directory_iterator(src / "Sprache"))
            std::filesystem::copy_file(f.path(), t.root / "prog" / "Sprache" / f.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        layout = t.root / "Ausmass.lst";
        std::filesystem::copy_file(src / "Listen" / "Ausmass.lst", layout);
        ausmass::Zeile a;
        a.massA = 2.5; a.massB = 4; a.total = 10; a.lage = "EG"; a.blatt = 1; a.ausdat = "2024.03.01";
        ausmass::Zeile f;
        f.freieErf = "2*3.5"; f.total = 7; f.lage = "OG"; f.ausdat = "2024.03.02"; f.bemerkung = "Treppenhaus";
        ASSERT_TRUE(ausmass::SaveLines(doc, "12", {a, f}));
        // The third value is the key under which lines are stored. Key "12" has the two lines
        // saved above, key "13" has none, which gives one measured and one unmeasured position in
        // the same job.
        job.zeilen = {{"1.1", "Wand streichen", "12", "10.00", "m2", "100.000"},
                      {"1.2", "Decke streichen", "13", "20.00", "m2", "5.000"}};
        job.totalFr = true;
        job.delta = true;
        job.datum = true;
        job.printDatum = "17.12.2026";
        job.baustelle = "Neubau Seeblick";
        job.objekt = "Offerte";
    }
    void TearDown() override {
        // The decimal and thousands signs hold for the whole process; they are cleared here so
        // that the next test does not inherit them.
        os::clearProcessFormat();
        testenv::tearDownTenant();
    }
    testenv::TenantFolders t;
    const ausmass::Doc doc{"Proj", "Doc1"};
    ausmass::ProtokollJob job;
    std::filesystem::path layout;
};

TEST_F(AusmassProtokoll, PrintsToPdfWithLinesSumsAndAmounts) {
    report::ReportEngine e;
    const auto pdf = t.root / "Ausmass.pdf";
    ASSERT_EQ(ausmass::PrintProtokoll(e, layout, doc, job, "PDF", pdf), 0) << e.lastError();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    // The expected numbers follow from the fixture: 10 + 7 = 17.000 as sum, 17 - 100 = (-83.000)
    // as difference to the position's quantity, 17 x 10.00 = 170.00 as amount. The date stored as
    // 2024.03.01 is printed day first.
    for (const char* s : {"Gesamtausmass-Protokoll", "Neubau Seeblick", "Wand streichen", "Blatt: 1 01.03.2024",
                          "2.500", "4.000", "10.000", "2*3.5", "7.000", "17.000", "Treppenhaus", "(-83.000)",
                          "Total Betrag", "170.00"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    // a position without lines gives no rows of its own but its position row and, with amounts, a sum of 0
    EXPECT_NE(text.find("Decke streichen"), std::string::npos);
    run("pdftoppm -r 80 -png -f 1 -l 1 '" + pdf.string() + "' '" + (testenv::shotsDir("measure") / "protokoll").string() + "'");
}

// The row kind in force at every printFields and printFieldsEnd call.
std::string kinds(const report::RecordingEngine& e) {
    std::string kind, out;
    for (const auto& c : e.log()) {
        if (c.kind == "field" && c.name == "iZeilenTyp") kind = c.value;
        if (c.kind == "call" && (c.name == "printFields" || c.name == "printFieldsEnd"))
            out += (out.empty() ? "" : " ") + kind + (c.name == "printFieldsEnd" ? "e" : "");
    }
    return out;
}

TEST_F(AusmassProtokoll, RowsFollowTheKindsAndAFullPageRepeatsTheRow) {
    report::RecordingEngine e;
    // The third printFields call, the formula line of kind 22, is told that the page is full. The
    // run has to print that row once more, which is the second 22 below.
    e.scriptPrintFields({0, 0, report::kPageFull, 0});
    ASSERT_EQ(ausmass::PrintProtokoll(e, layout, doc, job), 0);
    // position, dimension line, formula line (repeated after the new page), sum; the second
    // position with its sum of 0; the closing total with amounts; the two end passes
    EXPECT_EQ(kinds(e), "1 2 22 22 3 1 3 9 4e 5e");
    EXPECT_EQ(e.value(report::DeclKind::Field, "ftTotalBetragFr"), "170.00");
}

TEST_F(AusmassProtokoll, WithoutAmountsAFilteredPositionPrintsOnlyItsRow) {
    report::RecordingEngine e;
    job.totalFr = false;
    // The lines lie in "EG" and "OG", so "DG" lets none through. Both positions then print their
    // row of kind 1 without a sum, and the closing row is kind 0 instead of the 9 used with
    // amounts.
    job.filter.lagen = {"DG"};
    ASSERT_EQ(ausmass::PrintProtokoll(e, layout, doc, job), 0);
    EXPECT_EQ(kinds(e), "1 1 0 4e 5e");
}

TEST_F(AusmassProtokoll, AddressBlocksReplaceTheirSamplesAndTitlesFollowTheAddressLanguage) {
    report::RecordingEngine e;
    job.adrBauherr = "Hans Muster\nSeestrasse 1\n8000 Zürich";
    // Language 1 gives French column titles, which TiLage shows below, although the job is
    // otherwise the same as in the other tests.
    job.adrSprache = 1;
    ASSERT_EQ(ausmass::PrintProtokoll(e, layout, doc, job), 0);
    auto var = [&](const char* n) { return e.value(report::DeclKind::Variable, n); };
    EXPECT_EQ(var("bBauherrTitel"), "true");
    EXPECT_EQ(var("vBauherr"), job.adrBauherr);
    // empty blocks keep their samples and hide their titles
    EXPECT_EQ(var("bBauleitungTitel"), "false");
    EXPECT_EQ(var("vBauleitung"), "AdrBauleitung");
    EXPECT_EQ(var("bUnternehmerTitel"), "false");
    EXPECT_EQ(var("vUnternehmer"), "Baustelle");
    EXPECT_EQ(e.value(report::DeclKind::Field, "TiLage"), "Emplacement");
}

TEST_F(AusmassProtokoll, ThePrintWithAnAddressShowsTheBlock) {
    report::ReportEngine e;
    job.adrBauherr = "Hans Muster\nSeestrasse 1";
    const auto pdf = t.root / "Adresse.pdf";
    ASSERT_EQ(ausmass::PrintProtokoll(e, layout, doc, job, "PDF", pdf), 0) << e.lastError();
    const std::string text = run("pdftotext -layout '" + pdf.string() + "' -");
    // The lines of the block are looked for one by one, because the newline in adrBauherr puts
    // them on separate lines of the extracted text.
    for (const char* s : {"Hans Muster", "Seestrasse 1"}) EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    run("pdftoppm -r 80 -png -f 1 -l 1 '" + pdf.string() + "' '" + (testenv::shotsDir("measure") / "protokoll-adresse").string() + "'");
}

}  // namespace
