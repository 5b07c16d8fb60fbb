// The app report log: what the import window records of a workbook and what the evaluation reads.
#include "AppImportFixture.h"
#include "exchange/AppRapLog.h"
#include "platform/report/core/RecordingEngine.h"

namespace {
// In the list this gives positions at rows 5, 6 and 9, the gaps included, and those are the
// AL_ROWNR values expected below. Report 13 carries a span of days instead of a single date, and
// article 10000 occurs in both reports.
const std::vector<std::vector<std::string>> kBook = {
    {"B", "4711", "Schulhaus Au"},
    {"K", "5", "Maler"},
    {"R", "#12", "03.03.2025", "Waende"},
    {"P", "10000", "Dispersion", "#2", "Preis 2", "m2", "#2.5678", "#0.9"},
    {"P", "10010", "Abdecken", "", "", "m", "#10", ""},
    {"R", "#13", "1.3.2025 - 5.3.2025", "Decke"},
    {"P", "10000", "Dispersion", "#1", "", "m2", "#4", ""},
};
}  // namespace

// Adds reading and writing of the log to the import fixture. Log returns the rows in the order
// they were inserted, and Write builds a new list on each call, so marks changed in one test list
// do not carry over.
class AppRapLogTest : public AppImportTest {
protected:
    std::vector<std::vector<std::string>> Log(const std::string& columns = "AL_BSKBEZ, AL_POSNR, AL_XLSNAME") const {
        return Query("SELECT " + columns + " FROM JoxAppRapLog ORDER BY rowid", LogDb(t));
    }
    bool Write(const std::vector<std::vector<std::string>>& rows, const std::string& field) {
        std::string error;
        const bool ok = applog::WriteLog(appimport::BuildList(Sheet(rows), false), field, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
};

TEST_F(AppRapLogTest, EveryPositionIsLoggedOncePerSiteAndFile) {
    auto list = appimport::BuildList(Sheet(kBook), false);
    list[5].marked = false;   // unmarked positions are logged too
    std::string error;
    // Only the file name is logged, also behind a doubled backslash. The second write below uses a
    // single one and must count as the same file. A plain date is turned to year first, so that
    // its text sorts by date, while the span of report 13 is kept as it stands. An empty factor is
    // logged as 0.
    ASSERT_TRUE(applog::WriteLog(list, "c:\\Daten\\App\\\\rap_1.xls", error)) << error;
    EXPECT_EQ(Log("AL_RAPNR, AL_RAPDAT, AL_RAPKBEZ, AL_BSKBEZ, AL_BSBEZ, AL_POSNR, AL_POSTXT, AL_SPTXT, AL_MEH, AL_MENGE, "
                  "AL_FAKTOR, AL_ROWNR, AL_XLSNAME"),
              (std::vector<std::vector<std::string>>{
                  {"12", "2025.03.03", "Waende", "4711", "Schulhaus Au", "10000", "Dispersion", "Preis 2", "m2", "2.57", "0.9", "5", "rap_1.xls"},
                  {"12", "2025.03.03", "Waende", "4711", "Schulhaus Au", "10010", "Abdecken", "", "m", "10", "0", "6", "rap_1.xls"},
                  {"13", "1.3.2025 - 5.3.2025", "Decke", "4711", "Schulhaus Au", "10000", "Dispersion", "", "m2", "4", "0", "9", "rap_1.xls"}}));
    // Logged again ("Log DB", then OK): each position once.
    ASSERT_TRUE(Write(kBook, "c:\\Daten\\App\\rap_1.xls"));
    EXPECT_EQ(Log().size(), 3u);
    // Another file of the same site keeps the earlier rows.
    ASSERT_TRUE(Write(kBook, "c:\\Daten\\App\\rap_2.xls"));
    EXPECT_EQ(Log().size(), 6u);
    // An empty list touches nothing.
    std::string e2;
    // This list has its full length but no kind in any row. It must count as success and leave the
    // six rows alone.
    EXPECT_TRUE(applog::WriteLog(appimport::List(appimport::kMinListRows), "x.xls", e2));
    EXPECT_EQ(Log().size(), 6u);
}

TEST_F(AppRapLogTest, AWorkbookOfTwoSitesLoggedTwiceIsThereOnce) {
    auto rows = kBook;
    // Index 5 is the header of report 13, so the new site row lands directly before it and the
    // first site keeps report 12.
    rows.insert(rows.begin() + 5, {"B", "4712", "Turnhalle"});   // report 13 belongs to the second site
    ASSERT_TRUE(Write(rows, "two.xls"));
    // The second write has to replace the rows of both sites without one site clearing those of
    // the other. Article 10000 stands under both, so article and file alone do not identify a row.
    // The result is three rows, not six.
    ASSERT_TRUE(Write(rows, "two.xls"));
    EXPECT_EQ(Log(), (std::vector<std::vector<std::string>>{{"4711", "10000", "two.xls"},
                                                            {"4711", "10010", "two.xls"},
                                                            {"4712", "10000", "two.xls"}}));
}

TEST_F(AppRapLogTest, TheEvaluationSelectsByPeriodSiteAndArticle) {
    ASSERT_TRUE(Write(kBook, "a.xls"));
    // The apostrophe in the site number would end an SQL string early, so the queries by site
    // below work only if the value is bound or quoted properly.
    ASSERT_TRUE(Write({{"B", "O'Neil", "Villa"},
                       {"R", "#20", "10.06.2024", "x"},
                       {"P", "10010", "Abdecken", "", "", "m", "#3", ""},
                       {"P", "20000", "Spachteln", "", "", "h", "#1.5", ""}},
                      "b.xls"));
    // With the flag set the dates do not limit anything: the print test passes empty ones and
    // still gets the report whose date is a span. With false, from and to apply.
    const applog::Period all{true, "01.01.2000", "31.12.2099"};
    const auto sites = applog::Sites(all);
    ASSERT_EQ(sites.size(), 2u);
    // Choice 2 is the whole year before the given one, 01.01.2024 to 31.12.2024 for 2025, and
    // choice 1 starts with the given year itself.
    EXPECT_EQ(applog::Sites(applog::PeriodOf(2, 2025, "17.12.2025")).size(), 1u);   // 2024 only: the villa
    EXPECT_EQ(applog::PeriodOf(2, 2025, "17.12.2025").from, "01.01.2024");
    EXPECT_EQ(applog::PeriodOf(2, 2025, "17.12.2025").to, "31.12.2024");
    EXPECT_EQ(applog::PeriodOf(1, 2025, "17.12.2025").from, "01.01.2025");

    const auto articles = applog::Articles({"O'Neil"});
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(articles[0].number, "10010");
    EXPECT_EQ(articles[1].number, "20000");

    // One row from each site: article 10010 is logged in both files.
    auto rows = applog::Rows(all, {"4711", "O'Neil"}, {"10010"});
    ASSERT_EQ(rows.size(), 2u);
    // The villa drops out because its report is from 2024, which leaves the two positions of
    // report 12. They come with 10000 first although 10010 is asked for first.
    rows = applog::Rows({false, "01.01.2025", "31.12.2025"}, {"4711", "O'Neil"}, {"10010", "10000"});
    ASSERT_EQ(rows.size(), 2u);   // the text period of report 13 lies outside every period
    EXPECT_EQ(rows[0].posnr, "10000");
    EXPECT_EQ(rows[1].posnr, "10010");
    EXPECT_EQ(applog::PrintDate(rows[0].rapdat), "03.03.2025");
    // An empty date prints as a fixed early day, and report number 0 still gets its brackets, so
    // neither field is left blank.
    EXPECT_EQ(applog::PrintDate(""), "01.01.1900");
    EXPECT_EQ(applog::PrintReportNumber(0), "(0)");
}

TEST_F(AppRapLogTest, APrintDeclaresEveryLogRowWithItsValues) {
    ASSERT_TRUE(Write(kBook, "a.xls"));
    const auto rows = applog::Rows({true, "", ""}, {"4711"}, {"10000", "10010"});
    ASSERT_EQ(rows.size(), 3u);
    for (bool perPage : {false, true}) {
        SCOPED_TRACE(perPage);
        // A new engine for each pass keeps the page count of the first out of the second.
        report::RecordingEngine e;
        // This switch is a global that Liste_drucken reads. It is set back right after the call,
        // before any check, so that later tests find the default.
        applog::AppRapLog_SeiteProArtikel = perPage;
        const int rc = applog::Liste_drucken(e, applog::Project(), rows);
        applog::AppRapLog_SeiteProArtikel = false;
        EXPECT_GE(rc, 0) << e.lastError();
        std::string log;
        int pages = 0;
        for (const auto& l : e.log()) {
            log += l.name + "=" + l.value + "\n";
            // A page is counted for each recorded call named print; entries of other kinds with
            // that name do not count.
            pages += l.kind == "call" && l.name == "print";
        }
        for (const char* want : {"vGK_ArtikelNr=10000", "vDZ_RapNr=(12)", "vDZ_Datum=03.03.2025", "vDZ_BSTxt=Schulhaus Au",
                                 "vDZ_Menge=2.57", "vTDatum=Datum:"})
            EXPECT_NE(log.find(want), std::string::npos) << want << "\n" << log;
        // The label already ends in a colon, so a second one would mean it was added twice on the
        // way.
        EXPECT_EQ(log.find("vTDatum=Datum::"), std::string::npos);
        // Two articles: one page more when each starts its own.
        EXPECT_EQ(pages, perPage ? 2 : 1) << log;
    }
}
