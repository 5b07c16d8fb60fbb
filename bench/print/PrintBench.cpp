// The demo invoice grown to 200 positions, printed as the user prints it in the real main window:
// the print dialog's "drucken" on Devis.lst (the e-invoice written, the QR-bill laid out, the
// preview file written and shown) to the preview's PDF export as PDF/A-3 with the e-invoice
// attached (qpdf's finishing included). The floor, in the same run: a bare QPdfWriter drawing the
// same page items (texts, lines, boxes, the logo and the QR code as images). Beside them, when
// Debian's `weasyprint` is there, WeasyPrint rendering an HTML invoice of the same rows. Prints the
// medians of RUNS prints (default 5) and their ratios.

#include <QApplication>
#include <QAbstractButton>
#include <QEvent>
#include <QImage>
#include <QProgressDialog>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

#include "../common/BarePdf.h"
#include "../common/BenchPositions.h"
#include "../common/PerfControl.h"
#include "AcceptancePrint.h"
#include "platform/report/PagePainter.h"
#include "platform/report/QtMeasurer.h"
#include "platform/report/core/Pages.h"
#include "platform/richtext/PlainText.h"
#include "positions/Positionen.h"

namespace acceptance {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kRows = 200;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
QColor rgb(unsigned c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// What the main thread computed, beside the wall time: the rest of a span is waiting (disk syncs,
// timers, other threads, the scheduler of a shared machine).
struct Cpu {
    double thread = 0, process = 0, system = 0;
    long faults = 0, waits = 0;
    static double clock(clockid_t id) {
        timespec t{};
        clock_gettime(id, &t);
        return t.tv_sec + t.tv_nsec * 1e-9;
    }
    static Cpu now() {
        rusage u{};
        getrusage(RUSAGE_THREAD, &u);
        return {clock(CLOCK_THREAD_CPUTIME_ID), clock(CLOCK_PROCESS_CPUTIME_ID), u.ru_stime.tv_sec + u.ru_stime.tv_usec * 1e-6,
                u.ru_minflt + u.ru_majflt, u.ru_nvcsw};
    }
    Cpu operator-(const Cpu& o) const {
        return {thread - o.thread, process - o.process, system - o.system, faults - o.faults, waits - o.waits};
    }
};

// The page items as a bare QPdfWriter draws them; pictures and barcodes are images made beforehand,
// so that the floor draws what the page shows without laying anything out.
class BareDrawing {
public:
    explicit BareDrawing(const report::PageSet& pages) : pages_(pages) {
        for (const report::Page& page : pages_.pages)
            for (const report::DrawItem& d : page.items) {
                if (d.kind == report::DrawItem::Kind::Picture)
                    images_[&d] = d.data.empty() ? QImage(QString::fromStdString(d.text)) : report::decodePicture(d.data);
                else if (d.kind != report::DrawItem::Kind::Text && d.kind != report::DrawItem::Kind::Line &&
                         d.kind != report::DrawItem::Kind::Rect) {
                    report::Page box;
                    box.width = d.w, box.height = d.h;
                    box.items.push_back(d);
                    box.items.back().x = box.items.back().y = 0;
                    images_[&d] = report::pageImage(box, 600);
                }
            }
    }
    void write(const fs::path& pdf) const {
        benchfloor::BarePdf w(pdf);
        QPainter& p = w.painter();
        const double k = benchfloor::BarePdf::k;
        for (const report::Page& page : pages_.pages) {
            w.page();
            for (const report::DrawItem& d : page.items) {
                const QRectF box(d.x * k, d.y * k, d.w * k, d.h * k);
                switch (d.kind) {
                case report::DrawItem::Kind::Text:
                    p.setPen(rgb(d.color));
                    w.text(d);
                    break;
                case report::DrawItem::Kind::Line:
                    p.setPen(QPen(rgb(d.color), std::max(0.05, d.lineWidth) * k));
                    p.drawLine(QPointF(d.x * k, d.y * k), QPointF(d.w * k, d.h * k));
                    break;
                case report::DrawItem::Kind::Rect:
                    if (d.fill >= 0) p.fillRect(box, QColor::fromRgbF(d.fill, d.fill, d.fill));
                    if (d.lineWidth > 0) {
                        p.setPen(QPen(rgb(d.color), d.lineWidth * k));
                        p.setBrush(Qt::NoBrush);
                        p.drawRect(box);
                    }
                    break;
                default:
                    if (const auto it = images_.find(&d); it != images_.end() && !it->second.isNull()) p.drawImage(box, it->second);
                    break;
                }
            }
        }
    }

private:
    const report::PageSet& pages_;
    std::map<const report::DrawItem*, QImage> images_;
};

std::string html(const std::string& s) {
    std::string o;
    for (char c : s) o += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return o;
}

// When the preview window was shown: the walk answers modal windows from a timer, and the time it
// takes to notice one is the walk's, not the print's.
class ShownAt : public QObject {
public:
    Clock::time_point at;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<report::PreviewWindow*>(o)) at = Clock::now();
        return false;
    }
};

class PrintBench : public PrintingWalk {
protected:
    widgets::StringGrid* positions() { return child<widgets::StringGrid>(&window(), "pAdvSGPosiB"); }

    // "Drucken", the dialog's "drucken", the preview's PDF export: seconds from "drucken" to the
    // exported PDF, less the walk's wait for the shown preview; `pages` gets the preview's pages.
    double printTimed(report::PageSet& pages, Cpu& cpu) {
        const auto before = std::chrono::system_clock::now();
        Clock::time_point t0;
        Cpu c0;
        double s = 0;
        ShownAt shown;
        qApp->installEventFilter(&shown);
        whenModal([&](QWidget* m) {
            QAbstractButton* ok = buttonCaptioned(m, IniTexte::Text("T_83"));
            ASSERT_NE(ok, nullptr) << m->metaObject()->className();
            QTimer::singleShot(0, ok, [ok, &t0, &c0] {
                c0 = Cpu::now();
                benchperf::perfCtl("enable");
                t0 = Clock::now();
                click(ok);
            });
        });
        std::function<void(QWidget*)> preview = [&](QWidget* m) {
            if (qobject_cast<QProgressDialog*>(m)) {   // the print's progress box: it closes itself
                whenModal(preview);
                return;
            }
            auto* window = qobject_cast<report::PreviewWindow*>(m);
            ASSERT_NE(window, nullptr) << m->metaObject()->className() << " " << WindowText(m);
            ASSERT_NE(shown.at, Clock::time_point{});
            const auto noticed = Clock::now();
            click(child<QToolButton>(window, "exportPDF"));
            s = since(t0) - std::chrono::duration<double>(noticed - shown.at).count();
            cpu = Cpu::now() - c0;
            benchperf::perfCtl("disable");
            // The run's preview file, still there while the preview is open.
            for (const auto& e : fs::directory_iterator(os::toHostPath(JoxPfade().AppDataPath(true)))) {
                std::string err;
                if (e.path().extension() == ".ll") {
                    EXPECT_TRUE(report::readPreview(e.path(), pages, err)) << err;
                }
            }
            click(child<QToolButton>(window, "close"));
        };
        whenModal(preview);
        click(window().pTBFormular);
        for (int i = 0; i < 6000 && s == 0 && !HasFailure(); ++i) wait(10);
        qApp->removeEventFilter(&shown);
        expectModalsAnswered();
        last_ = newestPdf(before);
        return s;
    }
    fs::path last_;
};

TEST_F(PrintBench, TheDemoInvoiceWithTwoHundredPositionsToPdfA3) {
    start();
    openFromBrowser("RE-001");
    const std::string ordner = Dokument().aKBezOrdner, alias = Dokument().aAliasDoku;
    openFromBrowser("OF-001");
    // The invoice's positions laid down by the engine while another document is open.
    benchpositions::store(ordner, alias, kRows);
    openFromBrowser("RE-001");
    ASSERT_EQ(positions()->rowCount(), kRows + 1);

    const int runs = std::getenv("RUNS") ? std::max(1, std::atoi(std::getenv("RUNS"))) : 5;
    const fs::path dir = testenv::freshDir("print-bench");
    std::vector<double> ours, floor, oursCpu, oursProcess, floorCpu;
    std::vector<double> faults, waits, oursSystem, floorSystem;
    for (int i = 0; i < runs && !HasFailure(); ++i) {
        report::PageSet pages;
        Cpu cpu;
        ours.push_back(printTimed(pages, cpu));
        oursCpu.push_back(cpu.thread), oursProcess.push_back(cpu.process);
        faults.push_back(cpu.faults), waits.push_back(cpu.waits), oursSystem.push_back(cpu.system);
        ASSERT_FALSE(last_.empty()) << "no PDF was exported";
        ASSERT_GT(pages.pages.size(), 2u);
        if (i == 0) {
            // What was measured: the e-invoice attached passes the EN 16931 check, and the PDF lies
            // beside the samples for a look at its pages.
            run("pdfdetach -saveall -o " + quoted(dir) + " " + quoted(last_));
            EXPECT_EQ(einvoiceCheck(dir / "factur-x.xml"), "");
            EXPECT_EQ(qrPayloads(last_).size(), 1u);
            fs::copy_file(last_, samplePdf("print-bench"), fs::copy_options::overwrite_existing);
            std::printf("%zu pages, %s\n", pages.pages.size(), samplePdf("print-bench").c_str());
        }
        const BareDrawing bare(pages);
        const Cpu c0 = Cpu::now();
        const auto t0 = Clock::now();
        bare.write(dir / "floor.pdf");
        floor.push_back(since(t0));
        const Cpu fc = Cpu::now() - c0;
        floorCpu.push_back(fc.thread), floorSystem.push_back(fc.system);
    }
    if (HasFailure()) return;
    const double o = median(ours), f = median(floor);
    std::printf("print %d positions (drucken to PDF/A-3 with QR-bill and e-invoice): ours %.1f ms, bare QPdfWriter "
                "%.1f ms, ratio %.2f (target 2)\n",
                kRows, o * 1e3, f * 1e3, o / f);
    std::printf("CPU of the main thread: ours %.1f ms (in the kernel %.1f ms, all threads %.1f ms, page faults %.0f, waits "
                "%.0f), bare %.1f ms (in the kernel %.1f ms)\n",
                median(oursCpu) * 1e3, median(oursSystem) * 1e3, median(oursProcess) * 1e3, median(faults), median(waits),
                median(floorCpu) * 1e3, median(floorSystem) * 1e3);

    // The same rows as an HTML invoice for WeasyPrint.
    if (run("command -v weasyprint").empty()) {
        std::printf("WeasyPrint: not installed (apt-get install weasyprint), skipped\n");
        return;
    }
    std::string page =
        "<html><head><meta charset=\"utf-8\"><style>@page{size:A4;margin:20mm 15mm}body{font:10pt 'Liberation Sans'}"
        "td{padding:1mm 2mm;vertical-align:top}td.n{text-align:right}</style></head><body>"
        "<p>Anna und Beat Huber<br>Seeweg 12<br>8000 Zürich</p><h2>Rechnung RE-001</h2><table>";
    widgets::StringGrid* g = positions();
    for (int r = 1; r < g->rowCount(); ++r) {
        page += "<tr><td>" + html(g->cell(posi::cPosNr, r)) + "</td><td>" +
                html(richtext::rtfToPlainText(g->cell(posi::cText, r))) + "</td><td class=n>" + html(g->cell(posi::cMenge, r)) +
                "</td><td>" + html(g->cell(posi::cMeh, r)) + "</td><td class=n>" + html(g->cell(posi::cPreis, r)) +
                "</td><td class=n>" + html(g->cell(posi::cTotal, r)) + "</td></tr>";
    }
    page += "</table><p>Total: " + html(conditionsTotal()) + "</p></body></html>";
    std::ofstream(dir / "invoice.html") << page;
    std::vector<double> weasy;
    for (int i = 0; i < std::min(runs, 3); ++i) {
        const auto t0 = Clock::now();
        int rc = 0;
        run("weasyprint " + quoted(dir / "invoice.html") + " " + quoted(dir / "weasy.pdf") + " 2>&1", &rc);
        weasy.push_back(since(t0));
        ASSERT_EQ(rc, 0);
    }
    const double w = median(weasy);
    std::string pages = run("pdfinfo " + quoted(dir / "weasy.pdf") + " | sed -n 's/^Pages: *//p'");
    while (!pages.empty() && pages.back() == '\n') pages.pop_back();
    std::printf("WeasyPrint (the process included), the same rows as HTML on %s pages: %.1f ms, %.2fx the bare QPdfWriter, "
                "ours/WeasyPrint %.2f\n",
                pages.c_str(), w * 1e3, w / f, o / w);
}

}  // namespace
}  // namespace acceptance
