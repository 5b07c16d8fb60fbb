// The demo offer grown to 2,000 positions, opened in the real main window as the user opens it:
// the browser's double click on it until its positions tab is painted. The floor, in the same run:
// a raw SQLite select of the same rows plus the positions grid's paint of them. Prints the medians
// of RUNS openings (default 5) and their ratio.
//
// The browser closes by its own timer half a second after the opening; that wait is no work and is
// printed apart: ours is the opening up to the timer, the processor time spent while it runs (work
// the opening left to the event loop) and the tab's click to its paint. Beside them, the whole
// window's paint on each of the two pages the opening shows: what any opening must draw.
//
// Under callgrind, BENCH_COLLECT=open, wait, tab or floor (the floor's grid paint) collects only
// that part of every opening:
//   BENCH_COLLECT=tab valgrind --tool=callgrind --collect-atstart=no build-bench/bin/bench/bench_open_document
// and perf samples only that part with PERF_CTL and PERF_ACK set as for the print benchmark.
// BENCH_PAINTS=1 lists what the tab's click paints, shows and lays out; BENCH_PAINTS=wait the same
// of the browser's close wait, BENCH_PAINTS=open of the double click.

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "../common/BenchPositions.h"
#include "../common/PerfControl.h"
#include "../common/RawSelect.h"
#include "Acceptance.h"
#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"
#include "positions/TpTSPositionen.h"
#include "positions/Positionen.h"

namespace acceptance {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRows = 2000;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The part of the opening whose instructions callgrind collects (BENCH_COLLECT), none by default;
// perf samples it alone with PERF_CTL and PERF_ACK.
class Collect {
public:
    explicit Collect(const char* part) : on_(wanted(part)) {
        if (!on_) return;
        CALLGRIND_TOGGLE_COLLECT;
        benchperf::perfCtl("enable");
    }
    ~Collect() { stop(); }
    void stop() {
        if (!on_) return;
        benchperf::perfCtl("disable");
        CALLGRIND_TOGGLE_COLLECT;
        on_ = false;
    }
    Collect(const Collect&) = delete;
    Collect& operator=(const Collect&) = delete;

private:
    static bool wanted(const char* part) {
        const char* p = std::getenv("BENCH_COLLECT");
        return p && std::string_view(p) == part;
    }
    bool on_;
};

// Notes the first paint of a widget after it is armed.
class PaintSeen : public QObject {
public:
    bool armed = false, seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (armed && e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// BENCH_PAINTS=1: every paint of the tab's click is listed (widget class, name, parent, rectangle).
class PaintList : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(o);
            const QRect r = static_cast<QPaintEvent*>(e)->rect();
            std::printf("paint %s %s in %s %s %dx%d\n", o->metaObject()->className(), qPrintable(o->objectName()),
                        w->parentWidget() ? w->parentWidget()->metaObject()->className() : "-",
                        w->parentWidget() ? qPrintable(w->parentWidget()->objectName()) : "-", r.width(), r.height());
        }
        if (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Polish || e->type() == QEvent::Show ||
            e->type() == QEvent::UpdateRequest || e->type() == QEvent::Timer)
            std::printf("event %d %s %s\n", int(e->type()), o->metaObject()->className(), qPrintable(o->objectName()));
        return false;
    }
};

class OpenDocumentBench : public Walk {
protected:
    widgets::StringGrid* grid() { return window().pTSPositionen->pAdvSGPosiB; }
    void showTab(QWidget* page) {
        QTabBar* bar = window().pPCDokument->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(window().pPCDokument->indexOf(page)).center());
    }
    struct Opening {
        double work = 0, wait = 0, wall = 0;
    };
    // The browser opened and the document double-clicked in it; seconds from the double click to
    // the positions tab painted.
    Opening openTimed(const std::string& kbez) {
        Clock::time_point t0, t1;
        double cpu0 = 0, cpu1 = 0;
        const std::uint64_t opens = TpSQLitefrm::OpenCount();
        std::unique_ptr<Collect> waiting;
        PaintList list;
        const char* paints = std::getenv("BENCH_PAINTS");
        const bool listWait = paints && std::string_view(paints) == "wait";
        const bool listOpen = paints && std::string_view(paints) == "open";
        whenModal([&](QWidget* m) {
            auto* docs = m->findChild<widgets::StringGrid*>("pAdvSGDoku");
            ASSERT_NE(docs, nullptr);
            int row = -1;
            for (int r = 1; r < docs->rowCount(); ++r)
                if (docs->cell(1, r) == kbez || docs->cell(2, r) == kbez) row = r;
            ASSERT_GT(row, 0) << kbez;
            // The user double-clicks a browser painted: its first paint belongs to opening the browser.
            PaintSeen shown;
            m->installEventFilter(&shown);
            shown.armed = true;
            m->update();
            const auto s0 = Clock::now();
            while (!shown.seen && Clock::now() - s0 < std::chrono::seconds(5)) QApplication::processEvents();
            QApplication::processEvents();
            m->removeEventFilter(&shown);
            t0 = Clock::now();
            cpu0 = cpuSeconds();
            if (listOpen) qApp->installEventFilter(&list);
            {
                Collect c("open");
                doubleClickCell(docs, 1, row);
            }
            qApp->removeEventFilter(&list);
            t1 = Clock::now();
            cpu1 = cpuSeconds();
            waiting = std::make_unique<Collect>("wait");
            if (listWait) qApp->installEventFilter(&list);
        });
        click(window().pTBOrdner);  // returns when the browser has closed
        waiting.reset();
        qApp->removeEventFilter(&list);
        const double waitCpu = cpuSeconds() - cpu1;
        const auto t2 = Clock::now();
        const double cpu2 = cpuSeconds();
        while (Dokument().aKBezDoku != kbez) {
            QApplication::processEvents();
            if (Clock::now() - t0 > std::chrono::seconds(60)) ADD_FAILURE() << kbez << " did not open";
            if (HasFailure()) return {};
        }
        PaintSeen paint;
        grid()->viewport()->installEventFilter(&paint);
        paint.armed = true;
        if (paints && !listWait && !listOpen) qApp->installEventFilter(&list);
        {
            Collect c("tab");
            showTab(window().pTSPositionen);
            while (!paint.seen && Clock::now() - t0 < std::chrono::seconds(60)) QApplication::processEvents();
        }
        qApp->removeEventFilter(&list);
        const auto t4 = Clock::now();
        const double cpu4 = cpuSeconds();
        grid()->viewport()->removeEventFilter(&paint);
        expectModalsAnswered();
        const auto sec = [](auto d) { return std::chrono::duration<double>(d).count(); };
        if (std::getenv("BENCH_DEBUG"))
            std::printf("open %.1f (cpu %.1f), cpu in wait %.1f, tab %.1f (cpu %.1f) ms; %d files opened\n",
                        sec(t1 - t0) * 1e3, (cpu1 - cpu0) * 1e3, waitCpu * 1e3, sec(t4 - t2) * 1e3, (cpu4 - cpu2) * 1e3,
                        static_cast<int>(TpSQLitefrm::OpenCount() - opens));
        return {sec(t1 - t0) + waitCpu + sec(t4 - t2), sec(t2 - t1), sec(t4 - t0)};
    }
};

TEST_F(OpenDocumentBench, TwoThousandPositionsFromTheBrowserToThePaintedTab) {
    start();
    openFromBrowser("OF-001");
    const std::string ordner = Dokument().aKBezOrdner, alias = Dokument().aAliasDoku;
    openFromBrowser("RE-001");
    // The offer's positions laid down by the engine while another document is open.
    benchpositions::store(ordner, alias, kRows, true);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(30, ordner, alias));
    const std::string file = TpSQLitefrm::connection().path().string();
    TpSQLitefrm::CloseDataBase();

    const int runs = std::getenv("RUNS") ? std::max(1, std::atoi(std::getenv("RUNS"))) : 5;
    std::vector<double> ours, wait, wall, select, paint, positionsPage, headerPage;
    for (int i = 0; i < runs && !HasFailure(); ++i) {
        const Opening o = openTimed("OF-001");
        ours.push_back(o.work);
        wait.push_back(o.wait);
        wall.push_back(o.wall);
        ASSERT_GE(grid()->rowCount(), kRows);
        // The floor: the rows selected raw, and the grid painting them as it shows them now.
        const auto t0 = Clock::now();
        const benchfloor::Selected s = benchfloor::rawSelect(file, "SELECT * FROM JoxPosi WHERE RAPNR = 0 ORDER BY PKEY ASC");
        select.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        EXPECT_EQ(s.rows, kRows) << s.bytes;
        const auto p0 = Clock::now();
        {
            Collect c("floor");
            grid()->viewport()->repaint();
        }
        paint.push_back(std::chrono::duration<double>(Clock::now() - p0).count());
        // Beside the floor: the window painted whole on the positions tab, and on the header page of
        // the next opening, as the user sees them.
        const auto w0 = Clock::now();
        window().repaint();
        positionsPage.push_back(std::chrono::duration<double>(Clock::now() - w0).count());
        openFromBrowser("RE-001");
        const auto h0 = Clock::now();
        window().repaint();
        headerPage.push_back(std::chrono::duration<double>(Clock::now() - h0).count());
    }
    const double o = median(ours), f = median(select) + median(paint);
    std::printf("open %d positions (browser to painted tab): ours %.1f ms, raw select %.1f ms + grid paint %.1f ms, "
                "ratio %.2f (target 3); first opening %.1f ms; the browser's close timer %.1f ms apart (wall %.1f ms)\n",
                kRows, o * 1e3, median(select) * 1e3, median(paint) * 1e3, f > 0 ? o / f : -1,
                ours.empty() ? 0 : ours.front() * 1e3, median(wait) * 1e3, median(wall) * 1e3);
    std::printf("the whole window's paint beside it: on the header page %.1f ms, on the positions tab %.1f ms\n",
                median(headerPage) * 1e3, median(positionsPage) * 1e3);
}

}  // namespace
}  // namespace acceptance
