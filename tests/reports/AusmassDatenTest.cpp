// Measurement lines: the totals of dimension and formula lines, the total cell's text and the
// table JoxAusmass of a document's working database.
#include <gtest/gtest.h>

#include <filesystem>

#include "TenantSetup.h"
#include "datastore/TpSQLitefrm.h"
#include "platform/formula/Formula.h"
#include "platform/os/Regional.h"
#include "reports/AusmassDaten.h"

using ausmass::Zeile;
using std::nullopt;

TEST(AusmassTotal, DimensionLinesMultiplyTheGivenCells) {
    struct Case { std::optional<double> a, b, c, f; double total; };
    const Case cases[] = {
        {nullopt, nullopt, nullopt, nullopt, 0}, {2.5, nullopt, nullopt, nullopt, 2.5},
        {nullopt, 4, nullopt, nullopt, 4},       {nullopt, nullopt, 3, nullopt, 3},
        {2.5, 4, nullopt, nullopt, 10},          {2.5, 4, nullopt, 2, 20},
        {nullopt, 4, nullopt, 2, 8},             {nullopt, nullopt, nullopt, 3, 0},  // a factor alone is no line
        {2, nullopt, 5, nullopt, 10},            {nullopt, 2, 5, nullopt, 10},
        {2, 3, 4, nullopt, 24},                  {2, 3, 4, 0.5, 12},
        {5, 0, nullopt, nullopt, 0},             {-2, 3, nullopt, nullopt, -6},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ausmass::DimensionTotal(c.a, c.b, c.c, c.f), c.total)
            << (c.a ? *c.a : -99) << " " << (c.b ? *c.b : -99) << " " << (c.c ? *c.c : -99) << " " << (c.f ? *c.f : -99);
}

TEST(AusmassTotal, FormulaLinesEvaluateOrAreMarkedInvalid) {
    struct Case { const char* formula; std::optional<double> f; char sign; bool valid; double total; };
    const Case cases[] = {
        {"2*3.5", nullopt, '.', true, 7},      {"2*3.5", 2, '.', true, 14},
        {"(1+2)*4", nullopt, '.', true, 12},   {"10-2", nullopt, '.', true, 8},
        {"2*3,5", nullopt, ',', true, 7},      // decimal comma where the program uses it
        {"3,5+1", nullopt, '.', false, 0},     // a comma is no decimal sign under "." (no second result)
        {"(1+2", nullopt, '.', false, 0},      // unbalanced parenthesis
        {"1/0", nullopt, '.', false, 0},       // division by zero
        {"0/0", nullopt, '.', false, 0},
        {"laenge*2", nullopt, '.', false, 0},  // unknown name
        {"Wand", nullopt, '.', false, 0},      // text
        {"1e308*10", nullopt, '.', false, 0},  // overflow
        {"1e300", 1e300, '.', false, 0},       // overflow through the factor
        {"", nullopt, '.', false, 0},
    };
    for (const auto& c : cases) {
        const auto r = ausmass::FormulaTotal(c.formula, c.f, c.sign);
        EXPECT_EQ(r.gueltig, c.valid) << c.formula;
        EXPECT_DOUBLE_EQ(r.total, c.total) << c.formula;
    }
}

TEST(AusmassTotal, FormulaFaultsAreNamed) {
    EXPECT_EQ(formula::Evaluate("1/0").fault, formula::Fault::NotFinite);
    EXPECT_EQ(formula::Evaluate("x*2").fault, formula::Fault::UnknownName);
    EXPECT_EQ(formula::Evaluate("2*(3").fault, formula::Fault::Syntax);
    EXPECT_NE(formula::Evaluate("1,2").fault, formula::Fault::None);  // never two results
}

TEST(AusmassTotal, TotalCellHasThreeDecimalsAndIsEmptyForZero) {
    os::setProcessDecimalSign(".");
    os::setProcessThousandsSeparator("'");
    EXPECT_EQ(ausmass::FormatTotal(1234.5678), "1'234.568");
    EXPECT_EQ(ausmass::FormatTotal(10), "10.000");
    EXPECT_EQ(ausmass::FormatTotal(-1234567.5), "-1'234'567.500");
    EXPECT_EQ(ausmass::FormatTotal(0), "");
    EXPECT_EQ(ausmass::FormatTotal(0.0004), "");  // shows as nothing, so it is no line
    EXPECT_DOUBLE_EQ(ausmass::ReadCell(ausmass::FormatTotal(1234.5678)), 1234.568);
    os::clearProcessFormat();
}

TEST(AusmassTotal, FullSaveKeepsEmptyRowsBetweenLines) {
    EXPECT_EQ(ausmass::LinesToWrite({true, true, false, true, false, false}), 4);
    EXPECT_EQ(ausmass::LinesToWrite({true, false, false, true}), 4);  // two gaps: the line below stays
    EXPECT_EQ(ausmass::LinesToWrite({false, false}), 0);
    EXPECT_EQ(ausmass::LinesToWrite({}), 0);
}

TEST(AusmassTotal, ProtocolTakesZerosOfADimensionLineAsOne) {
    Zeile z;
    EXPECT_DOUBLE_EQ(ausmass::PrintedDimensionTotal(z), 1);
    z.faktor = 3;
    EXPECT_DOUBLE_EQ(ausmass::PrintedDimensionTotal(z), 3);
    z = Zeile{};
    z.massA = 2;
    EXPECT_DOUBLE_EQ(ausmass::PrintedDimensionTotal(z), 2);
}

class AusmassTable : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        std::filesystem::create_directories(t.data / "Dokumente" / "Proj" / "Doc1");
    }
    void TearDown() override { testenv::tearDownTenant(); }
    static Zeile line(double total, const std::string& lage = "", long long blatt = 0,
                      const std::string& datum = "2024.05.01", const std::string& formel = "") {
        Zeile z;
        z.total = total;
        z.massA = formel.empty() ? total : 99;
        z.lage = lage;
        z.blatt = blatt;
        z.ausdat = datum;
        z.freieErf = formel;
        return z;
    }
    void raw(const std::string& key, long long ifolge, double total) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(40, doc.ordner, doc.alias));
        TpSQLitefrm::CreateTable(41);
        ASSERT_TRUE(TpSQLitefrm::connection().exec(
            "INSERT INTO JoxAusmass (PKEY, IFOLGE, TOTAL, AUSDAT) VALUES (?1, ?2, ?3, '2024.01.01')",
            {{1, key}, {2, ifolge}, {3, total}}));
        TpSQLitefrm::CloseDataBase();
    }
    testenv::TenantFolders t;
    const ausmass::Doc doc{"Proj", "Doc1"};
};

TEST_F(AusmassTable, LinesLoadInNumericOrderAndAFullSaveRenumbers) {
    raw("7", 10, 3);
    raw("7", 2, 1);
    raw("7", 5, 2);
    raw("8", 1, 50);
    auto lines = ausmass::LoadLines(doc, "7");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].ifolge, 2);
    EXPECT_EQ(lines[1].ifolge, 5);
    EXPECT_EQ(lines[2].ifolge, 10);
    ASSERT_TRUE(ausmass::SaveLines(doc, "7", lines));
    lines = ausmass::LoadLines(doc, "7");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].ifolge, 3);
    EXPECT_DOUBLE_EQ(lines[2].total, 3);
    EXPECT_DOUBLE_EQ(ausmass::MeasuredSum(doc, "7"), 6);
    EXPECT_DOUBLE_EQ(ausmass::MeasuredSum(doc, "8"), 50);
}

TEST_F(AusmassTable, AFormulaLineIsStoredWithoutDimensions) {
    ASSERT_TRUE(ausmass::SaveLines(doc, "3", {line(7, "EG", 2, "2024.05.01", "2*3.5")}));
    const auto lines = ausmass::LoadLines(doc, "3");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].freieErf, "2*3.5");
    EXPECT_DOUBLE_EQ(lines[0].massA, 0);
    EXPECT_EQ(lines[0].lage, "EG");
    EXPECT_EQ(lines[0].blatt, 2);
}

TEST_F(AusmassTable, DeletingTheLinesOfAPositionLeavesTheOthers) {
    ASSERT_TRUE(ausmass::SaveLines(doc, "1", {line(1), line(2)}));
    ASSERT_TRUE(ausmass::SaveLines(doc, "2", {line(5)}));
    ASSERT_TRUE(ausmass::DeleteLines(doc, "1"));
    EXPECT_FALSE(ausmass::HasLines(doc, "1"));
    EXPECT_TRUE(ausmass::HasLines(doc, "2"));
    // an empty full save deletes nothing
    ASSERT_TRUE(ausmass::SaveLines(doc, "2", {}));
    EXPECT_TRUE(ausmass::HasLines(doc, "2"));
}

TEST_F(AusmassTable, FiltersTakeEitherSheetOrLocationAndBothDaysOfThePeriod) {
    ASSERT_TRUE(ausmass::SaveLines(doc, "1", {line(1, "EG", 1, "2024.01.01"), line(2, "OG", 2, "2024.01.31"),
                                              line(4, "DG", 3, "2024.02.01"), line(8, "EG", 2, "2023.12.31")}));
    ausmass::Filter f;
    f.von = "2024.01.01";
    f.bis = "2024.01.31";
    EXPECT_DOUBLE_EQ(ausmass::PeriodSum(doc, "1", f), 3);
    f.lagen = {"EG", "DG"};
    EXPECT_DOUBLE_EQ(ausmass::PeriodSum(doc, "", f), 1);
    f = {};
    f.blaetter = {2, 3};
    EXPECT_DOUBLE_EQ(ausmass::PeriodSum(doc, "1", f), 14);
    EXPECT_EQ(ausmass::FilteredLines(doc, "1", f).size(), 3u);
    EXPECT_EQ(ausmass::DistinctSheets(doc), (std::vector<long long>{1, 2, 3}));
    EXPECT_EQ(ausmass::DistinctLocations(doc), (std::vector<std::string>{"DG", "EG", "OG"}));
}
