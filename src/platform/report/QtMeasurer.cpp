#include "platform/report/QtMeasurer.h"

namespace report {
namespace {
constexpr double kDpi = 1200;
constexpr double kMmPerPx = 25.4 / kDpi;
}  // namespace

QFont qtFont(const Font& f) {
    QFont q(QString::fromStdString(mapFamily(f.family)));
    q.setPointSizeF(f.size);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::ForceOutline);
    return q;
}

QImage decodePicture(std::string_view file) {
    QImage img;
    img.loadFromData(reinterpret_cast<const uchar*>(file.data()), static_cast<int>(file.size()));
    return img;
}

bool QtMeasurer::pictureSize(std::string_view file, int& w, int& h) {
    // Decoded whole: a picture whose data is broken past its header is left out, not drawn empty.
    const QImage img = decodePicture(file);
    w = img.width();
    h = img.height();
    return !img.isNull();
}

QtMeasurer::QtMeasurer() : device_(1, 1, QImage::Format_RGB32) {
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    device_.setDotsPerMeterX(dpm);
    device_.setDotsPerMeterY(dpm);
}

QtMeasurer::Entry& QtMeasurer::entry(const Font& f) {
    // A table cell measures many pieces in one font: its entry is found once.
    if (last_ && lastFont_ == f) return *last_;
    std::string key = f.family + '|' + std::to_string(f.size) + (f.bold ? "b" : "") + (f.italic ? "i" : "");
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        Entry e;
        e.metrics = std::make_unique<QFontMetricsF>(qtFont(f), &device_);
        it = fonts_.emplace(std::move(key), std::move(e)).first;
    }
    lastFont_ = f;
    last_ = &it->second;   // the map's elements keep their place when it grows
    return it->second;
}

double QtMeasurer::width(std::string_view text, const Font& f) {
    Entry& e = entry(f);
    auto it = e.widths.find(text);
    if (it != e.widths.end()) return it->second;
    const double w = e.metrics->horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size()))) * kMmPerPx;
    if (e.widths.size() < 50000) e.widths.emplace(std::string(text), w);
    return w;
}

double QtMeasurer::ascent(const Font& f) { return entry(f).metrics->ascent() * kMmPerPx; }

double QtMeasurer::height(const Font& f) { return entry(f).metrics->height() * kMmPerPx; }

}  // namespace report
