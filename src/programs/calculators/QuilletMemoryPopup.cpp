#include "programs/calculators/QuilletMemoryPopup.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

QRect PopupMetrics::lineRect(int n) const {
    const int rows = 10 / columns;
    const int k = n / rows, row = n % rows;
    return QRect((k + 1) * gap + k * (lineWidth + 1), row * (lineHeight + 1) + gap, lineWidth, lineHeight);
}

PopupMetrics popupMetrics(int sizePercent, int columns, int textWidth, int textHeight) {
    PopupMetrics m;
    m.columns = columns == 1 ? 1 : 2;
    m.fontPixels = popupFontPixels(sizePercent);
    m.gap = sizePercent < 25 ? 1 : sizePercent < 50 ? 2 : sizePercent < 100 ? 3 : 4;
    m.lineWidth = 2 * m.gap + textWidth + 2;
    m.lineHeight = 2 * m.gap + textHeight;
    m.width = (m.lineWidth + 1) * m.columns + (m.columns == 2 ? m.gap * 3 : m.gap * 2) + 1;
    m.height = (m.lineHeight + 1) * (10 / m.columns) + 2 * m.gap + 1;
    return m;
}

QuilletMemoryPopup::QuilletMemoryPopup(Engine& engine, Settings& settings, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), engine_(engine), settings_(settings) {
    setWindowTitle("QUILLET memory");
    setFocusPolicy(Qt::NoFocus);
    layoutPopup();
}

void QuilletMemoryPopup::layoutPopup() {
    font_ = QFont("Arial");
    font_.setPixelSize(std::max(4, popupFontPixels(settings_.active().popupSize)));
    const QFontMetrics fm(font_);
    const QString sample = QString("0: ") + QString(34, QChar('0'));
    metrics_ = popupMetrics(settings_.active().popupSize, settings_.active().memCols, fm.horizontalAdvance(sample), fm.height());
    setGeometry(settings_.active().popupX, settings_.active().popupY, metrics_.width, metrics_.height);
    update();
}

void QuilletMemoryPopup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    auto colour = [&](int i) {
        const Rgb c = settings_.colours[static_cast<size_t>(i)];
        return QColor(c.r, c.g, c.b);
    };
    p.fillRect(rect(), colour(0));
    p.setFont(font_);
    for (int n = 0; n < 10; ++n) {
        const QRect r = metrics_.lineRect(n);
        p.setPen(colour(10));
        p.drawText(r.adjusted(3, metrics_.gap, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString("%1: ").arg(n));
        p.drawText(r.adjusted(0, metrics_.gap, -3, 0), Qt::AlignRight | Qt::AlignTop,
                   QString::fromStdString(engine_.memoryLineText(n)));
        p.setPen(colour(2));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(colour(3));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
}

int QuilletMemoryPopup::lineAt(const QPoint& pos) const {
    for (int n = 0; n < 10; ++n)
        if (metrics_.lineRect(n).contains(pos)) return n;
    return -1;
}

void QuilletMemoryPopup::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) return;
    dragging_ = true;
    dragOffset_ = ev->globalPosition().toPoint() - pos();
}

void QuilletMemoryPopup::mouseMoveEvent(QMouseEvent* ev) {
    if (dragging_) move(ev->globalPosition().toPoint() - dragOffset_);
}

void QuilletMemoryPopup::mouseReleaseEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        settings_.active().popupX = x();
        settings_.active().popupY = y();
    }
    if (parentWidget()) parentWidget()->activateWindow();
}

void QuilletMemoryPopup::mouseDoubleClickEvent(QMouseEvent* ev) {
    const int n = lineAt(ev->position().toPoint());
    if (n < 0) return;
    if (ev->button() == Qt::LeftButton) engine_.memStore(n);
    else if (ev->button() == Qt::RightButton) engine_.memRecall(n);
    emit changed();
    if (parentWidget()) parentWidget()->activateWindow();
}

}  // namespace quillet
