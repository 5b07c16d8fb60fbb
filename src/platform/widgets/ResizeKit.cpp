/*
 * Keeps a form's controls in proportion to the form's size. record() takes a snapshot of geometry
 * and font, and apply() works from that snapshot and the design size, not from the controls'
 * current state, so rounding does not add up over many resizes. The event filter calls apply()
 * when the form is resized or shown. The exclusion lists and the font switch are read in record(),
 * so they must be set before enabling.
 */
#include "platform/widgets/ResizeKit.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

QStringList splitNames(const QString& names) {
    QStringList out;
    for (const QString& n : names.split(';', Qt::SkipEmptyParts))
        if (!n.trimmed().isEmpty()) out << n.trimmed();
    return out;
}

}  // namespace

ResizeKit::ResizeKit(QWidget* form) : QObject(form), form_(form) {
    if (form) form->installEventFilter(this);
}

void ResizeKit::setExcludedControls(const QString& names) { excludedControls_ = splitNames(names); }
void ResizeKit::setExcludedFonts(const QString& names) { excludedFonts_ = splitNames(names); }

void ResizeKit::record() {
    controls_.clear();
    if (!form_) return;
    // Filled in once and kept by later calls, because the geometries that recordAgain() restores
    // belong to this size.
    if (!designSize_.isValid() || designSize_.isEmpty()) designSize_ = form_->size();
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || w->isWindow()) continue;
        Control c;
        c.widget = w;
        c.geometry = w->geometry();
        c.font = w->font();
        const QWidget* parent = w->parentWidget();
        // Geometry is relative to the parent, so a nested control can use the same factors as the
        // form.
        c.scaleGeometry = parent && !parent->layout() && !excludedControls_.contains(name, Qt::CaseInsensitive);
        c.scaleFont = scaleFonts_ && !excludedFonts_.contains(name, Qt::CaseInsensitive);
        if (!c.scaleFont) {
            // Pinned, so a scaled parent font does not reach it.
            QFont pinned = c.font;
            // Setting the size to its own value marks it as set explicitly, which ends
            // inheritance. pointSizeF() is -1 for a font sized in pixels.
            if (pinned.pointSizeF() > 0) pinned.setPointSizeF(pinned.pointSizeF());
            else pinned.setPixelSize(pinned.pixelSize());
            w->setFont(pinned);
        }
        controls_.push_back(c);
    }
}

void ResizeKit::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (on) {
        record();
        // An invalid size equals no form size, so apply() cannot return early.
        lastApplied_ = QSize();
        apply();
    }
}

void ResizeKit::recordAgain() {
    if (!enabled_) return;
    // Restored first, since record() reads the live widgets and would otherwise take scaled values
    // as the design.
    for (const Control& c : controls_) {
        if (!c.widget) continue;
        if (c.scaleGeometry) c.widget->setGeometry(c.geometry);
        if (c.scaleFont) c.widget->setFont(c.font);
    }
    record();
    lastApplied_ = QSize();
}

void ResizeKit::apply() {
    if (!enabled_ || !form_ || designSize_.isEmpty()) return;
    const QSize now = form_->size();
    if (now == lastApplied_) return;
    lastApplied_ = now;
    const double sx = double(now.width()) / designSize_.width();
    const double sy = double(now.height()) / designSize_.height();
    // The smaller factor keeps text inside its control: factors 2 and 1.5 scale fonts by 1.5.
    const double sf = std::min(sx, sy);
    for (const Control& c : controls_) {
        if (!c.widget) continue;
        if (c.scaleGeometry) {
            const QRect& g = c.geometry;
            // Edges are rounded, not widths, so touching controls still touch. At factor 1.5 a
            // control from 0 to 5 ends at 8, and its neighbour starting at 5 also starts at 8.
            const int left = int(std::lround(g.left() * sx));
            const int top = int(std::lround(g.top() * sy));
            const int right = int(std::lround((g.left() + g.width()) * sx));
            const int bottom = int(std::lround((g.top() + g.height()) * sy));
            c.widget->setGeometry(left, top, std::max(1, right - left), std::max(1, bottom - top));
        }
        if (c.scaleFont) {
            QFont f = c.font;
            if (f.pointSizeF() > 0) f.setPointSizeF(std::max(1.0, f.pointSizeF() * sf));
            else f.setPixelSize(std::max(1, int(std::lround(f.pixelSize() * sf))));
            c.widget->setFont(f);
        }
    }
    emit exitResize();
}

bool ResizeKit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace widgets
