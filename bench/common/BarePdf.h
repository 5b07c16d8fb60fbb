#pragma once
// The floor of the print benchmarks: a bare QPdfWriter on A4 at 1200 dpi without margins, PDF/A-1b
// as ours writes it (fonts embedded), drawing page items with no layout of its own.
#include <QPainter>
#include <QPdfWriter>

#include <filesystem>

#include "platform/report/QtMeasurer.h"
#include "platform/report/core/Pages.h"

namespace benchfloor {

class BarePdf {
public:
    static constexpr double k = 1200 / 25.4;   // mm to the writer's units
    explicit BarePdf(const std::filesystem::path& file) : writer_(QString::fromStdString(file.string())) {
        writer_.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer_.setResolution(1200);
        writer_.setPageSize(QPageSize(QPageSize::A4));
        writer_.setPageMargins(QMarginsF(0, 0, 0, 0));
        painter_.begin(&writer_);
    }
    QPainter& painter() { return painter_; }
    // Every page after the first begins a new one.
    void page() {
        if (pages_++ > 0) writer_.newPage();
    }
    // A text item at its baseline, its font set only when it changes.
    void text(const report::DrawItem& d) {
        if (!haveFont_ || !(font_ == d.font)) {
            painter_.setFont(report::qtFont(d.font));
            font_ = d.font;
            haveFont_ = true;
        }
        painter_.drawText(QPointF(d.x * k, d.y * k), QString::fromStdString(d.text));
    }

private:
    QPdfWriter writer_;
    QPainter painter_;
    int pages_ = 0;
    report::Font font_;
    bool haveFont_ = false;
};

}  // namespace benchfloor
