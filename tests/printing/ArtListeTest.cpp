// The article list: the range and order of the printed articles, the price columns side by side,
// the header values, and the list printed to PDF on our layout.
#include "RegionalScope.h"
#include "ListenTenant.h"

#include "foundation/JoxAppData.h"
#include "masterdata/Artikel.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/core/RecordingEngine.h"
#include "printing/ArtListe.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

class ArtListeTest : public ListenTenant {
protected:
    void SetUp() override {
        ListenTenant::SetUp();
        katalogIndex();
    }
    // Stores five articles in catalogue 100 whose numbers sort differently as text than as
    // numbers: 1000 comes before 150, and 30 comes last. A failed ASSERT in here leaves only
    // lege(), not the test that called it.
    void lege() {
        artikel::ArtikelKatalog k("100");
        const struct { const char* nr; const char* such; const char* text; } rows[] = {
            {"100", "Rohr", "{\\rtf1\\ansi {\\b Kupferrohr} 15 mm\\par}"},
            {"1000", "anschluss", "Anschlussstueck"},
            {"150", "Bogen", "Pressbogen 90"},
            {"200", "Muffe", "Muffe 22"},
            {"30", "Zange", "Rohrzange"},
        };
        for (const auto& r : rows) {
            artikel::Artikel a;
            a.artnr1 = r.nr;
            a.suchtxt = r.such;
            a.arttxt = r.text;
            // Only article 150 has the asterisk in its unit; all five have the same price, so a
            // blank price in print comes from the unit alone.
            a.spalten[0] = {"Material", std::string(r.nr) == "150" ? "Stk*" : "m", 0, 1234.5, 0};
            // A text without a unit and with price 0 still makes a line, printed as 0.00.
            a.spalten[1] = {"Montage", "", 0, 0, 0};
            a.spalten[3] = {"", "", 0, 99, 0};   // no text and no unit: no line despite its price
            ASSERT_TRUE(k.Speichere(a, {})) << k.Fehler();
        }
    }
    RegionalScope swiss{".", "'"};
};

TEST_F(ArtListeTest, RangeAndOrder) {
    lege();
    // Sort 1 orders by number, 2 by search text; the flag takes all articles, and an empty bound
    // leaves its side open. With M to Zz, Zange is in because it sorts below Zz. anschluss is out
    // either way: before M when case is ignored, after Z when it counts.
    const struct { int sort; ArtListeBereich b; std::vector<std::string> heads; } cases[] = {
        {1, {true, "", ""}, {"100", "1000", "150", "200", "30"}},
        {1, {false, "100", "200"}, {"100", "1000", "150", "200"}},   // texts: 1000 in, 30 out
        {1, {false, "", "150"}, {"100", "1000", "150"}},
        {1, {false, "2", ""}, {"200", "30"}},
        {1, {false, "", ""}, {"100", "1000", "150", "200", "30"}},
        {2, {false, "M", "Zz"}, {"Muffe", "Rohr", "Zange"}},
        {1, {false, "x' OR '1'='1", ""}, {}},                       // a bound is a value, never SQL
    };
    for (const auto& c : cases) {
        report::RecordingEngine e;
        ASSERT_EQ(ArtikelListe_Run(e, ArtikelListe_Project(), "100", c.sort, c.b), 0);
        const auto ls = printedLines(e);
        // Each article prints three lines, so its head is at 3 * i. The size must be right before
        // the loop below indexes into ls, hence ASSERT; for an empty range both sides are 0.
        ASSERT_EQ(ls.size(), 3 * c.heads.size());
        std::vector<std::string> heads;
        for (std::size_t i = 0; i < c.heads.size(); ++i) heads.push_back(ls[3 * i].at("vInhalt_1"));
        EXPECT_EQ(heads, c.heads) << c.b.von << ".." << c.b.bis;
    }
}

TEST_F(ArtListeTest, PriceColumnsTextsAndHeader) {
    lege();
    report::RecordingEngine e;
    ASSERT_EQ(ArtikelListe_Run(e, ArtikelListe_Project(), "100", 1, {false, "100", "150"}), 0);
    const auto ls = printedLines(e);
    ASSERT_EQ(ls.size(), 9u);
    EXPECT_EQ(ls[0].at("iZeilenTyp"), "2");
    EXPECT_EQ(ls[0].at("vInhalt_2"), "Rohr");
    EXPECT_EQ(ls[0].at("bFett"), "false");
    EXPECT_EQ(ls[1].at("vInhalt_3"), "Kupferrohr 15 mm");
    EXPECT_EQ(ls[1].at("vInhalt_4"), "Material\r\nMontage\r\n");
    // The empty unit of Montage keeps its line break, so units and prices stay level with their
    // texts.
    EXPECT_EQ(ls[1].at("vInhalt_5"), "m\r\n\r\n");
    EXPECT_EQ(ls[1].at("vInhalt_6"), "1'234.50\r\n0.00\r\n");
    EXPECT_EQ(ls[2].at("vInhalt_8"), "qq");
    EXPECT_EQ(ls[2].at("iZeilenTyp"), "4");
    // "*" in the first unit blanks the first price only.
    EXPECT_EQ(ls[7].at("vInhalt_6"), "\r\n0.00\r\n");
    EXPECT_EQ(ls[7].at("vInhalt_1"), "150");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vListenTitel"), "Artikelliste nach Nummer");
    EXPECT_EQ(e.value(report::DeclKind::Variable, "iSeiRaUnS1"), "0");
    EXPECT_EQ(e.value(report::DeclKind::Field, "vTSpalte_1"), "Text-A");
    // Progress is taken of all five articles: three printed stay below 100.
    EXPECT_EQ(e.boxPercent(), 40);
}

TEST_F(ArtListeTest, MissingCatalogueEndsTheJobWithThePageAlone) {
    report::RecordingEngine e;
    // An unknown catalogue is not an error: the run returns 0 and the title is still declared.
    ASSERT_EQ(ArtikelListe_Run(e, ArtikelListe_Project(), "999", 2, {}), 0);
    EXPECT_TRUE(printedLines(e).empty());
    EXPECT_EQ(e.value(report::DeclKind::Variable, "vListenTitel"), "Artikelliste nach Suchtext");
}

TEST_F(ArtListeTest, PrintsToPdf) {
    lege();
    JoxAppData().WriteString("Liste", "Firma", true, "Muster Sanitaer GmbH");
    report::ReportEngine e;
    const fs::path pdf = t.root / "Artikelliste.pdf";
    ASSERT_EQ(ArtikelListe_Run(e, ArtikelListe_Project(), "100", 1, {}, "PDF", pdf), 0) << e.lastError();
    ASSERT_TRUE(fs::exists(pdf));
    // The skip comes after the export, so a machine without pdftotext still checks that the file
    // is written.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    const std::string text = pdfText(pdf);
    for (const char* s : {"Muster Sanitaer GmbH", "Artikelliste nach Nummer", "Kupferrohr 15 mm", "Pressbogen 90", "1'234.50", "Material"})
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
    EXPECT_EQ(text.find("rtf1"), std::string::npos);
    // npos is the largest size_t, so less than npos means found.
    EXPECT_LT(text.find("Rohrzange"), std::string::npos);
    run("pdftoppm", {"-png", "-r", "70", "-f", "1", "-l", "1", QString::fromStdString(pdf.string()), testenv::shot("lists", "artikelliste")});
}

}  // namespace
