// The page loop on the test layout: page breaks, carry-over sums, callbacks, oversized rows,
// project resets and preview files that merge.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "EngineTestSupport.h"
#include "TestEnv.h"
#include "platform/report/core/LayoutEngine.h"

using namespace report;
using namespace reporttest;

namespace {

// Runs whole print jobs on a fresh copy of the test layout and checks the finished pages, mostly
// by the texts on them. A job goes from start() through print(), which opens a page, printFields()
// for each row and printFieldsEnd() to printEnd(). When a call gives kPageFull, the caller calls
// print() and repeats the refused step; runRows does this, while some tests make the calls by hand
// to see each result. The copy gets its own folder because the preview file appears beside the
// layout.
std::filesystem::path projectCopy(const std::string& name = "Test.lst") {
    const auto dir = testenv::freshDir("job");
    std::filesystem::copy_file(testLayout(), dir / name);
    return dir / name;
}

// Counts the texts beginning with "Position ", which numberedRows puts into each row's
// Bezeichnung, so headers and sums are left out.
int rowsOn(const Page& p) {
    int n = 0;
    for (const auto& d : p.items)
        if (d.kind == DrawItem::Kind::Text && d.text.rfind("Position ", 0) == 0) ++n;
    return n;
}

}  // namespace

TEST(ReportPageLoop, RowsBreakPagesWithCarryOverSumsAndCallbacksInOrder) {
    LayoutEngine e;
    std::vector<std::string> events;
    // Notes objects and footers in the order they are reported. Taking column 0 alone gives one
    // entry per footer line instead of one per cell, and the content tells a carry-over ("xyz")
    // from the closing line ("Total").
    e.setCallback([&](const Notification& n) {
        if (n.kind == Notification::Kind::ObjectPrinted) events.push_back("object " + n.name + " p" + std::to_string(n.page));
        else if (n.kind == Notification::Kind::TableField && n.lineType == kLineFooter && n.column == 0)
            events.push_back("footer " + n.content + " p" + std::to_string(n.page));
        return 0;
    });
    e.defineVariable("vDokNr", "4711", kTypeText);
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0) << e.lastError();
    // Fourteen rows of 12.50 make the sums easy to follow: 3 rows give 37.50, 13 give 162.50 and
    // all 14 give 175.00.
    runRows(e, numberedRows(14, 12.5));
    ASSERT_EQ(e.printEnd(), 0) << e.lastError();

    const PageSet& set = e.pages();
    ASSERT_EQ(set.pages.size(), 3u);
    // First page: table 100..150 holds three rows under the header and above the carry-over.
    EXPECT_EQ(rowsOn(set.pages[0]), 3);
    // A following page takes ten rows, so 3 + 10 leaves one row for page 3.
    EXPECT_EQ(rowsOn(set.pages[1]), 10);
    EXPECT_EQ(rowsOn(set.pages[2]), 1);
    EXPECT_TRUE(pageHas(set.pages[0], "37.50"));            // carry-over at the bottom of page 1
    EXPECT_TRUE(pageHas(set.pages[1], "37.50"));            // and at the top of page 2
    EXPECT_TRUE(pageHas(set.pages[1], "162.50"));           // 13 rows carried to page 3
    EXPECT_TRUE(pageHas(set.pages[2], "175.00"));           // the total of the table's end
    EXPECT_FALSE(pageHas(set.pages[2], "xyz"));             // no carry-over on the last page
    EXPECT_TRUE(pageHas(set.pages[0], "Seite 1 von 3"));
    EXPECT_TRUE(pageHas(set.pages[2], "Seite 3 von 3"));
    EXPECT_TRUE(pageHas(set.pages[0], "Rechnung 4711"));
    EXPECT_TRUE(pageHas(set.pages[1], "Rechnung 4711 (Fortsetzung)"));
    // The sum can still be read after printEnd(), and comes as a plain number without the two
    // decimals seen on the page.
    EXPECT_EQ(e.sumVariable("@Uebertrag"), "175");

    // On each page the table is reported after the page's own objects and before its footer. The
    // objects below the table come last, on page 3 alone. Titles also differ: pTTitelS1 on the
    // first page, pTTitelFS on the following ones.
    const std::vector<std::string> expected = {
        "object pTTitelS1 p1", "object pRahmen p1", "object pAdresse p1", "object pRTFVortxt p1",
        "object pLinie p1", "object pSeite p1", "object pTabPosi p1", "footer xyz p1",
        "object pTTitelFS p2", "object pLinie p2", "object pSeite p2", "object pTabPosi p2", "footer xyz p2",
        "object pTTitelFS p3", "object pLinie p3", "object pSeite p3", "object pTabPosi p3",
        "footer Total p3", "object pBlind p3", "object pRTFSchlusstxt p3"};
    EXPECT_EQ(events, expected);
}

// Makes the calls by hand, because runRows would hide the refusal. Three rows fill the first page,
// as in the test above.
TEST(ReportPageLoop, RowRefusedOnFullPageIsNotConsumed) {
    LayoutEngine e;
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    ASSERT_EQ(e.print(), 0);
    for (int i = 1; i <= 3; ++i) {
        e.defineField("Bezeichnung", "Position " + std::to_string(i), kTypeText);
        ASSERT_EQ(e.printFields(), 0);
    }
    e.defineField("Bezeichnung", "Position 4", kTypeText);
    // The refusal does not turn the page; the page number stays at 1 until print() is called.
    EXPECT_EQ(e.printFields(), kPageFull);
    EXPECT_EQ(e.currentPage(), 1);
    EXPECT_EQ(e.print(), 0);
    EXPECT_EQ(e.currentPage(), 2);
    // The fields are not declared again: the refused row is still the current one and prints on
    // the new page.
    EXPECT_EQ(e.printFields(), 0);
    EXPECT_EQ(e.printFieldsEnd(), 0);
    ASSERT_EQ(e.printEnd(), 0);
    ASSERT_EQ(e.pages().pages.size(), 2u);
    EXPECT_FALSE(pageHas(e.pages().pages[0], "Position 4"));
    EXPECT_TRUE(pageHas(e.pages().pages[1], "Position 4"));
}

// Covers a row that cannot fit on any single page. It must be divided without losing or repeating
// lines, and the caller's usual repeat loop must still come to an end.
TEST(ReportPageLoop, OversizedRowIsSplitOverPagesAndTheLoopEnds) {
    LayoutEngine e;
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    std::string huge;
    for (int i = 0; i < 40; ++i) huge += "Zeile " + std::to_string(i) + "\n";
    std::vector<Row> rows = numberedRows(2);
    // Placed between two ordinary rows, to show that the row before it is untouched and the row
    // after it goes on below its remainder.
    rows.insert(rows.begin() + 1, Row{"X", huge, 1, 0});
    const int prints = runRows(e, rows);
    // Far below the guard in runRows, so the loop ended by itself and was not cut off.
    EXPECT_LT(prints, 10);
    ASSERT_EQ(e.printEnd(), 0);
    // Page 1 holds row 1; the oversized row starts on page 2 and goes on to page 3, then row 2.
    const auto& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pageHas(pages[1], "Zeile 0"));
    EXPECT_FALSE(pageHas(pages[1], "Zeile 39"));
    EXPECT_TRUE(pageHas(pages[2], "Zeile 39"));
    EXPECT_TRUE(pageHas(pages[2], "Position 2"));
    int lines = 0;
    for (const auto& p : pages)
        for (const auto& d : p.items) lines += d.text.rfind("Zeile ", 0) == 0;
    EXPECT_EQ(lines, 40);   // every line printed once
    // 10 + 1 + 10: the divided row adds its total once, not once for each page it touches.
    EXPECT_EQ(e.sumVariable("@Uebertrag"), "21");
}

// The same division over more than fifty pages. Finding the last line on the last page shows that
// the whole text came through, not just that the loop stopped.
TEST(ReportPageLoop, RowTallerThanAnyPageStillEnds) {
    LayoutEngine e;
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    std::string huge;
    for (int i = 0; i < 2000; ++i) huge += "Zeile " + std::to_string(i) + "\n";
    runRows(e, {Row{"X", huge, 1, 0}});
    ASSERT_EQ(e.printEnd(), 0);
    EXPECT_GT(e.pages().pages.size(), 50u);
    EXPECT_TRUE(pageHas(e.pages().pages.back(), "Zeile 1999"));
}

// Puts two documents into one job, divided by resetProjectState(). Page numbers, page totals, the
// first-page title and the sums must all start over, while the pages stay together in one set.
TEST(ReportPageLoop, ProjectResetRestartsNumberingAndFirstPage) {
    LayoutEngine e;
    e.defineVariable("vDokNr", "R1", kTypeText);
    ASSERT_EQ(e.start(projectCopy(), "Rapporte"), 0);
    EXPECT_EQ(e.printFieldsEnd(), 0);   // nothing printed yet: no empty page
    e.resetProjectState();
    // Five rows need two pages, as the first page holds three.
    runRows(e, numberedRows(5));
    e.resetProjectState();
    // The new number is declared after the reset and before the second document's first page is
    // opened, so the title there already shows R2.
    e.defineVariable("vDokNr", "R2", kTypeText);
    runRows(e, numberedRows(1));
    ASSERT_EQ(e.printEnd(), 0);
    const auto& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_TRUE(pageHas(pages[0], "Seite 1 von 2"));
    EXPECT_TRUE(pageHas(pages[1], "Seite 2 von 2"));
    EXPECT_TRUE(pageHas(pages[2], "Seite 1 von 1"));
    EXPECT_TRUE(pageHas(pages[2], "Rechnung R2"));        // the first-page title again
    // With the sum carried on from the first document, this would read 60.00.
    EXPECT_TRUE(pageHas(pages[2], "10.00"));              // the sum starts again
}

// The text before the table is longer than its space on the first page, so the page is full before
// a single row was offered.
TEST(ReportPageLoop, FlowingTextGoesOnOverPagesBeforeTheTable) {
    LayoutEngine e;
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 20; ++i) rtf += "Absatz " + std::to_string(i) + "\\par ";
    rtf += "}";
    e.defineVariable("vRTFVortxtS1", rtf, kTypeRtf);
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    // Here kPageFull comes from print() itself: text is left over and another page is needed. The
    // second call places the rest and gives 0, and rows may follow from then on. This is why
    // runRows repeats print() before its first row.
    EXPECT_EQ(e.print(), kPageFull);
    EXPECT_EQ(e.print(), 0);
    e.defineField("Bezeichnung", "Position 1", kTypeText);
    EXPECT_EQ(e.printFields(), 0);
    EXPECT_EQ(e.printFieldsEnd(), 0);
    ASSERT_EQ(e.printEnd(), 0);
    const auto& pages = e.pages().pages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pageHas(pages[0], "Absatz 0"));
    EXPECT_TRUE(pageHas(pages[1], "Absatz 19"));
    EXPECT_TRUE(pageHas(pages[1], "Position 1"));
}

// The number of copies comes from a variable of the layout. One row makes one page, and three
// copies of it make three.
TEST(ReportPageLoop, LayoutCopiesRepeatThePages) {
    LayoutEngine e;
    e.defineVariable("iAnzCopies", "3", kTypeNumber);
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    runRows(e, numberedRows(1));
    ASSERT_EQ(e.printEnd(), 0);
    EXPECT_EQ(e.pages().pages.size(), 3u);
}

// A variable declared inside the callback must already hold for the objects that follow on the
// same page. This lets a print place or fill an object according to where the one before it ended.
TEST(ReportPageLoop, CallbackDeclarationsHoldForTheNextObject) {
    LayoutEngine e;
    e.setCallback([&](const Notification& n) {
        if (n.kind == Notification::Kind::ObjectPrinted && n.name == "pTTitelS1")
            e.defineVariable("vAdrA", "unten " + std::to_string(n.bottom), kTypeText);
        return 0;
    });
    ASSERT_EQ(e.start(projectCopy(), "Test"), 0);
    // No rows at all still opens the first page and closes the table, which is enough to print the
    // objects.
    runRows(e, {});
    ASSERT_EQ(e.printEnd(), 0);
    const std::string text = pageText(e.pages().pages[0]);
    // Looks for the start of the number alone, as std::to_string writes six decimals behind it.
    EXPECT_NE(text.find("unten 2"), std::string::npos) << text;
}

// Goes through the ways a job can fail to start, then through a job that is replaced by another
// before it was ended.
TEST(ReportJob, StartErrorsAndAnUnendedJobDoesNotBlock) {
    LayoutEngine e;
    EXPECT_EQ(e.start(testenv::freshDir() / "Fehlt.lst", "x"), kErrLayoutMissing);
    EXPECT_NE(e.lastError().find("Fehlt.lst"), std::string::npos);

    const auto broken = testenv::freshDir() / "Kaputt.lst";
    testenv::writeFile(broken, "[layout]\norientation = portrait\n\n[text a]\nat = 1, 2, 3\n");
    EXPECT_EQ(e.start(broken, "x"), kErrLayoutBroken);
    EXPECT_NE(e.lastError().find("Kaputt.lst:5:"), std::string::npos) << e.lastError();

    const auto project = projectCopy();
    ASSERT_EQ(e.start(project, "erster"), 0);
    ASSERT_EQ(e.print(), 0);
    ASSERT_EQ(e.start(project, "zweiter"), 0);   // the first was never ended
    // Starting again drops the open page of the first job. The page number is back at 0, and the
    // end result holds the second job's single page.
    EXPECT_EQ(e.currentPage(), 0);
    runRows(e, numberedRows(1));
    EXPECT_EQ(e.printEnd(), 0);
    EXPECT_EQ(e.pages().pages.size(), 1u);
    // printEnd() closes the job, so a further print() is refused and opens no page.
    EXPECT_EQ(e.print(), kErrNoJob);
}

// Checks that options are tested when they are set, and that a refused value leaves the one before
// it in place.
TEST(ReportJob, ExportPathAndMediumAreChecked) {
    LayoutEngine e;
    const auto dir = testenv::freshDir("export");
    // The order matters for the check after the loop. The empty path is the last one accepted; the
    // relative path, the path in a missing folder and the path that is itself a folder are refused
    // after it.
    struct Case { std::string path; int result; } cases[] = {
        {(dir / "Rechnung.pdf").string(), 0},
        {"", 0},
        {"relativ/Rechnung.pdf", kErrExportPath},
        {(dir / "fehlt" / "Rechnung.pdf").string(), kErrExportPath},
        {dir.string(), kErrExportPath},
    };
    for (const auto& c : cases) EXPECT_EQ(e.setOptionString(opt::kExportFile, c.path), c.result) << c.path;
    EXPECT_EQ(e.optionString(opt::kExportFile), "");   // the last accepted value
    EXPECT_EQ(e.printSetOptionString(opt::kMedium, "pdf"), 0);
    // The medium is accepted in small letters and kept in capitals; the refused "DOC" below does
    // not replace it.
    EXPECT_EQ(e.printOptionString(opt::kMedium), "PDF");
    EXPECT_EQ(e.printSetOptionString(opt::kMedium, "DOC"), kErrMedium);
    EXPECT_EQ(e.printOptionString(opt::kMedium), "PDF");
}

// Three jobs on one layout each write a preview, and the three files are then joined into the
// first.
TEST(ReportPreview, PreviewFileBesideTheProjectAndThreeJobsMergeInOrder) {
    const auto project = projectCopy("Devis.lst");
    const auto collected = testenv::freshDir("collected");
    std::vector<std::filesystem::path> files;
    for (const char* doc : {"A-1", "B-2", "C-3"}) {
        LayoutEngine e;
        e.defineVariable("vDokNr", doc, kTypeText);
        ASSERT_EQ(e.start(project, doc), 0);
        e.printSetOptionString(opt::kMedium, "PRV");
        // Five rows give document B two pages and the others have one each, so the merged set has
        // 1 + 2 + 1 = 4 pages and a wrong order would show.
        runRows(e, numberedRows(doc[0] == 'B' ? 5 : 1));
        ASSERT_EQ(e.printEnd(), 0) << e.lastError();
        const auto preview = previewFileOf(project);
        ASSERT_TRUE(std::filesystem::exists(preview));
        EXPECT_EQ(preview.filename(), "Devis.ll");
        files.push_back(collected / (std::string(doc) + ".ll"));
        // The preview is named after the layout, so the next job would write to the same name.
        // Moving it away keeps each document's file.
        std::filesystem::rename(preview, files.back());
    }
    std::string err;
    // The first file is the one that grows; the second is added behind its pages.
    ASSERT_TRUE(appendPreview(files[0], files[1], err)) << err;
    ASSERT_TRUE(appendPreview(files[0], files[2], err)) << err;
    PageSet merged;
    ASSERT_TRUE(readPreview(files[0], merged, err)) << err;
    ASSERT_EQ(merged.pages.size(), 4u);
    EXPECT_TRUE(pageHas(merged.pages[0], "Rechnung A-1"));
    EXPECT_TRUE(pageHas(merged.pages[1], "Rechnung B-2"));
    EXPECT_TRUE(pageHas(merged.pages[2], "Rechnung B-2 (Fortsetzung)"));
    EXPECT_TRUE(pageHas(merged.pages[3], "Rechnung C-3"));

    // Replaces the third file with text that is no preview, so that the next append has to fail.
    testenv::writeFile(files[2], "kein Vorschau\n");
    EXPECT_FALSE(appendPreview(files[0], files[2], err));
    PageSet again;
    ASSERT_TRUE(readPreview(files[0], again, err));
    EXPECT_EQ(again, merged);   // a failed append leaves the first file as it was
    deletePreviewFiles("Devis.lst", project.parent_path());
}

// Guards against an engine printing from an outdated reading of the layout. One engine runs
// several jobs while the file changes in between, and a second, new engine gives the pages to
// compare with.
TEST(ReportPageLoop, AJobAfterTheLayoutFileWasRewrittenPrintsTheNewLayout) {
    const auto file = projectCopy();
    // Past the moment in which a rewrite could leave the file's times as they were.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // Uses a new engine, which has no earlier job to draw on. An empty page stands in if the job
    // gave none, so the comparison fails instead of reading past the end.
    auto firstPage = [&] {
        LayoutEngine e;
        e.defineVariable("vDokNr", "4711", kTypeText);
        EXPECT_EQ(e.start(file, "Test"), 0) << e.lastError();
        runRows(e, numberedRows(2));
        EXPECT_EQ(e.printEnd(), 0) << e.lastError();
        return e.pages().pages.empty() ? Page{} : e.pages().pages.front();
    };
    // This engine lives across all the jobs below, unlike the one inside firstPage.
    LayoutEngine e;
    auto job = [&] {
        e.defineVariable("vDokNr", "4711", kTypeText);
        EXPECT_EQ(e.start(file, "Test"), 0) << e.lastError();
        runRows(e, numberedRows(2));
        EXPECT_EQ(e.printEnd(), 0) << e.lastError();
        return e.pages().pages.front();
    };
    EXPECT_TRUE(pageHas(job(), "Rechnung 4711"));
    // The second job on the unchanged file must print the same title as the first.
    EXPECT_TRUE(pageHas(job(), "Rechnung 4711"));
    // Rewritten in place with a title of the same length: same file, same size.
    std::string text = testenv::readFile(file);
    // Both words have eight letters, so the file's size stays the same and cannot give the change
    // away. The search goes on from the replaced place and ends, since the new word does not
    // contain the old one.
    for (auto at = text.find("Rechnung"); at != std::string::npos; at = text.find("Rechnung", at)) text.replace(at, 8, "Quittung");
    // The stream is a temporary and closes at the end of this statement, so the new text is in the
    // file before the next job starts.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const Page after = job();
    EXPECT_TRUE(pageHas(after, "Quittung 4711"));
    EXPECT_FALSE(pageHas(after, "Rechnung 4711"));
    // Compares the whole page and not just the title, so a mix of old and new layout would fail
    // too.
    EXPECT_EQ(pageText(after), pageText(firstPage()));
}
