/*
 * Places items from left to right and starts a new line when the next one would not fit. Both
 * measuring and placing go through arrange, so the height reported for a width agrees with the
 * lines that setGeometry then makes. Empty items, such as those of hidden widgets, take neither
 * room nor a gap.
 */
#include "platform/widgets/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace widgets {

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

// The layout owns its items and deletes them; the widgets they stand for belong to their parent
// widget.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return static_cast<int>(items_.size()); }
QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_.at(index) : nullptr; }
QLayoutItem* FlowLayout::takeAt(int index) { return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr; }
Qt::Orientations FlowLayout::expandingDirections() const { return {}; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
    // As narrow as the widest item: the rest goes on in further lines.
    QSize s;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // Everything in one line.
    int w = 0, h = 0, n = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        // The gap is added from the second visible item on: widths 40 and 30 with spacing 5 give
        // 75.
        w += s.width() + (n++ ? spacing() : 0);
        h = std::max(h, s.height());
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(0, spacing());
    // The lines first, so that each item can stand centred in the height of its line.
    struct Line {
        int first = 0, last = 0, height = 0;
    };
    QList<Line> lines;
    int x = 0;
    for (int i = 0; i < items_.size(); ++i) {
        const QLayoutItem* item = items_.at(i);
        if (item->isEmpty()) continue;
        const QSize s = item->sizeHint();
        // With a width of 100, a gap of 5 and three items of 40, x goes to 40, then 85; the third
        // would reach 130 and opens a new line. An item wider than the area still gets a line,
        // since a line's first item is not tested against the width.
        if (lines.isEmpty() || (x > 0 && x + gap + s.width() > area.width())) {
            lines.append({i, i, 0});
            x = s.width();
        } else {
            // Empty items may lie between first and last, which is why the placing loop tests for
            // them again.
            lines.last().last = i;
            x += gap + s.width();
        }
        lines.last().height = std::max(lines.last().height, s.height());
    }
    int y = area.y();
    for (const Line& line : lines) {
        if (apply) {
            int left = area.x();
            for (int i = line.first; i <= line.last; ++i) {
                QLayoutItem* item = items_.at(i);
                if (item->isEmpty()) continue;
                // An item wider than the whole area is cut to its width here.
                const QSize s = item->sizeHint().boundedTo(QSize(area.width(), line.height));
                item->setGeometry(QRect(left, y + (line.height - s.height()) / 2, s.width(), s.height()));
                left += s.width() + gap;
            }
        }
        y += line.height + gap;
    }
    const QMargins m = contentsMargins();
    // Each line added a gap after itself, so the last one is taken off: two lines of 20 with a gap
    // of 5 move y by 50 and give 45, plus the margins.
    return (lines.isEmpty() ? 0 : y - gap - area.y()) + m.top() + m.bottom();
}

}  // namespace widgets
