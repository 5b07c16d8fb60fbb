// A 20-page invoice printed to PDF by the report engine (layout, page loop, painting, PDF/A-1b),
// and the floor: a bare QPdfWriter drawing the same texts at the same places in the same fonts.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "../common/BarePdf.h"
#include "platform/report/ReportEngine.h"

namespace {

// Both benchmarks and main share this folder: main creates it and puts the layout there before any
// benchmark runs, and deletes it with the PDFs at the end.
const std::filesystem::path kDir = std::filesystem::temp_directory_path() / "tessaro-bench-report";

// Returns 0 on success. A failed start returns its code at once, before any row is printed;
// otherwise the result is that of printEnd.
int invoice(report::ReportEngine& e, const std::filesystem::path& pdf) {
    e.defineVariable("vDokNr", "4711", report::kTypeText);
    e.defineVariable("vAdrA", "Muster AG\nBahnhofstrasse 1\n8001 Zürich", report::kTypeText);
    if (int r = e.start(kDir / "Test.lst", "Rechnung 4711")) return r;
    e.printSetOptionString(report::opt::kMedium, "PDF");
    e.setOptionString(report::opt::kExportFile, pdf.string());
    while (e.print() == report::kPageFull) {}
    // 3 rows on the first page, 10 on each following: 192 rows and the total make 20 pages.
    for (int i = 1; i <= 192; ++i) {
        // The fields keep row i's values while the loop below retries: when printFields reports a
        // full page, print() runs and the same row is offered again, so no row is lost at a page
        // break.
        e.defineField("PosNr", std::to_string(i), report::kTypeText);
        e.defineField("Bezeichnung", "Wände streichen, zweimal, Raum " + std::to_string(i), report::kTypeText);
        e.defineField("Total", "97.5", report::kTypeNumber);
        e.defineField("iSteuerung", "0", report::kTypeNumber);
        while (e.printFields() == report::kPageFull) e.print();
    }
    while (e.printFieldsEnd() == report::kPageFull) {}
    return e.printEnd();
}

void BM_EngineInvoicePdf(benchmark::State& state) {
    const auto pdf = kDir / "engine.pdf";
    for (auto _ : state) {
        // A new engine per iteration, so its construction and teardown are timed too.
        report::ReportEngine e;
        if (invoice(e, pdf) != 0) state.SkipWithError(e.lastError().c_str());
        // Guards the workload: 3 + 19 * 10 = 193 places hold the 192 rows and the total.
        if (e.pages().pages.size() != 20) state.SkipWithError(("pages: " + std::to_string(e.pages().pages.size())).c_str());
    }
}

// The engine lays the invoice out once, before the timed loop, so only writing the finished texts
// is measured.
void BM_FloorQPdfWriterSameText(benchmark::State& state) {
    report::ReportEngine e;
    invoice(e, kDir / "layout.pdf");
    const report::PageSet pages = e.pages();
    const auto pdf = kDir / "floor.pdf";
    for (auto _ : state) {
        benchfloor::BarePdf w(pdf);
        for (const report::Page& page : pages.pages) {
            w.page();
            // Items of other kinds are skipped.
            for (const report::DrawItem& d : page.items)
                if (d.kind == report::DrawItem::Kind::Text) w.text(d);
        }
    }
}

BENCHMARK(BM_EngineInvoicePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorQPdfWriterSameText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QGuiApplication, which picks its platform plugin on construction. A value
    // already set wins.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    std::filesystem::create_directories(kDir);
    // Overwriting lets a run start even if an earlier one left its copy behind.
    std::filesystem::copy_file(std::filesystem::path(REPORT_TEST_DIR) / "Test.lst", kDir / "Test.lst",
                               std::filesystem::copy_options::overwrite_existing);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(kDir);
    return 0;
}
