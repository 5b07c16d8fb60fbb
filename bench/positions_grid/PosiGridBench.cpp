// Typing in a document of 2,000 positions: one keystroke in the quantity cell of row 1,010 through
// the grid's editor (row total, title and subtotal sums, the changed cells written to the grid and
// the grid painted), against the engine's row and title totals for the same edit without a window.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "../common/BenchPositions.h"
#include "../common/BenchTenant.h"
#include "documents/OpenDocument.h"
#include "positions/TpTSPositionen.h"
#include "foundation/JoxPfade.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "positions/TpPosiGrid.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 2000, kRow = 1010;  // an article row in the middle


void tenant() {
    fs::create_directories(benchtenant::make().data / "Dokumente" / "Proj" / "Doc1");
}

void fill(posi::Positionen& e) {
    e.doc = {"Proj", "Doc1", false};
    benchpositions::fill(e, kRows);
}

// The floor: the engine's computation of the same edit, no window.
void BM_EngineRowAndTitleTotals(benchmark::State& state) {
    posi::Positionen e;
    e.w = posi::Werte_lesen();
    fill(e);
    int i = 0;
    for (auto _ : state) e.SpaltenRabatt_Totale_rechnen(kRow, posi::cMenge, ++i % 2 ? "35" : "3");
}

// One keystroke typed into the open quantity editor, alternately a digit and a backspace.
void BM_GridKeystroke(benchmark::State& state) {
    OpenDocument doc;
    SetDokument(&doc);
    auto* tab = new TpTSPositionen(doc);
    tab->resize(1400, 800);
    tab->show();
    TpPosiGrid* pg = tab->findChild<TpPosiGrid*>();
    fill(pg->e);
    pg->Zeigen();
    widgets::StringGrid& g = pg->g;
    g.setCurrentCell(posi::cMenge, kRow);
    // The row typed into is on screen, so its new total is painted with the keystroke.
    g.scrollTo(g.model()->index(kRow - 1, posi::cMenge), QAbstractItemView::PositionAtCenter);
    widgets::GridOptions o = g.options();
    o.editing = true;
    g.setOptions(o);
    g.showEditor();
    QWidget* ed = g.editorWidget();
    QApplication::processEvents();
    if (!ed) state.SkipWithError("no editor");
    long painted = 0;
    g.onDrawCell = [&](int, int, QPainter&, const QRect&) { ++painted; };
    int i = 0;
    for (auto _ : state) {
        if (++i % 2) QTest::keyClick(ed, Qt::Key_5);
        else QTest::keyClick(ed, Qt::Key_Backspace);
        QApplication::processEvents();  // the repaint belongs to the keystroke
    }
    state.counters["cells painted"] = benchmark::Counter(double(painted), benchmark::Counter::kAvgIterations);
    QTest::keyClick(ed, Qt::Key_7);
    if (g.cell(posi::cTotal, kRow).empty()) state.SkipWithError("no row total");
    delete tab;
    SetDokument(nullptr);
}

BENCHMARK(BM_EngineRowAndTitleTotals)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GridKeystroke)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    tenant();
    QApplication app(argc, argv);
    benchtenant::initialize(argc, argv);
    benchtenant::Ratio r;
    benchmark::RunSpecifiedBenchmarks(&r);
    const double floor = r.times["BM_EngineRowAndTitleTotals"], grid = r.times["BM_GridKeystroke"];
    if (floor > 0 && grid > 0)
        std::printf("keystroke %.0f us (target 5000 us), engine floor %.0f us, ratio %.2f\n", grid * 1e6, floor * 1e6,
                    grid / floor);
    benchmark::Shutdown();
    return 0;
}
