/*
 * Shows the memory lines supplied by the engine and handles moving, resizing, storing and
 * recalling with the mouse. `layoutPopup` turns the active profile into a font, metrics and a
 * window position, and painting and hit tests rely on those same metrics. A left press starts
 * either a grip resize or a move, and until the release only a rubber band follows the pointer.
 * `endDrag` then writes the result into the settings.
 */
#include "programs/calculators/QuilletMemoryPopup.h"

#include <QFontMetrics>
#include <algorithm>
#include <QMouseEvent>
#include <QPainter>

namespace quillet {

// Lines run down the first column, then down the second: with two columns there are 5 rows, so n =
// 7 is column 1, row 2. The extra pixel per step keeps neighbouring frames apart. `columns` must
// not be 0, which `popupMetrics` ensures.
QRect PopupMetrics::lineRect(int n) const {
    const int rows = 10 / columns;
    const int k = n / rows, row = n % rows;
    return QRect((k + 1) * gap + k * (lineWidth + 1), row * (lineHeight + 1) + gap, lineWidth, lineHeight);
}

PopupMetrics popupMetrics(int sizePercent, int columns, int textWidth, int textHeight) {
    PopupMetrics m;
    // Any stored value other than 1 counts as two columns.
    m.columns = columns == 1 ? 1 : 2;
    m.fontPixels = popupFontPixels(sizePercent);
    m.gap = sizePercent < 25 ? 1 : sizePercent < 50 ? 2 : sizePercent < 100 ? 3 : 4;
    m.lineWidth = 2 * m.gap + textWidth + 2;
    m.lineHeight = 2 * m.gap + textHeight;
    // Must match `lineRect`: two columns need three gaps, one column two. With gap 4 and a text
    // width of 250, a line is 260 wide and the popup 2 * 261 + 12 + 1 = 535.
    m.width = (m.lineWidth + 1) * m.columns + (m.columns == 2 ? m.gap * 3 : m.gap * 2) + 1;
    m.height = (m.lineHeight + 1) * (10 / m.columns) + 2 * m.gap + 1;
    return m;
}

// Engine and settings are held by reference, so both must outlive the popup.
QuilletMemoryPopup::QuilletMemoryPopup(Engine& engine, Settings& settings, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), engine_(engine), settings_(settings) {
    setWindowTitle("QUILLET memory");
    setFocusPolicy(Qt::NoFocus);
    layoutPopup();
}

void QuilletMemoryPopup::layoutPopup() {
    font_ = QFont("Arial");
    // The text is measured below with this limited font, so at tiny scales the lines still fit
    // what is drawn.
    font_.setPixelSize(std::max(4, popupFontPixels(settings_.active().popupSize)));
    const QFontMetrics fm(font_);
    const QString sample = QString("0: ") + QString(34, QChar('0'));
    metrics_ = popupMetrics(settings_.active().popupSize, settings_.active().memCols, fm.horizontalAdvance(sample), fm.height());
    // This also applies the stored position, so a caller that changes popupX or popupY must store
    // it before calling here.
    setGeometry(settings_.active().popupX, settings_.active().popupY, metrics_.width, metrics_.height);
    // Setting an unchanged geometry causes no repaint, yet font or colours may differ.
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
        // Drawn after the other two edges, so this colour takes the corner pixels they share at
        // top right and bottom left.
        p.setPen(colour(3));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    // The two grips: an L along each lower corner, a short line at the inner end of each arm.
    const int W = width(), H = height(), e = 3, g = std::max(1, metrics_.gap);
    p.setPen(colour(3));
    p.drawLine(W - 2 - kCursorSize, H - e, W - e, H - e);
    p.drawLine(W - e, H - 2 - kCursorSize, W - e, H - e);
    p.drawLine(W - 2 - kCursorSize, H - e, W - 2 - kCursorSize, H - e - g);
    p.drawLine(W - e, H - 2 - kCursorSize, W - e - g, H - 2 - kCursorSize);
    p.drawLine(2, H - e, 1 + kCursorSize, H - e);
    p.drawLine(2, H - 2 - kCursorSize, 2, H - e);
    p.drawLine(1 + kCursorSize, H - e, 1 + kCursorSize, H - e - g);
    p.drawLine(2, H - 2 - kCursorSize, 2 + g, H - 2 - kCursorSize);
}

// The gaps between the lines belong to no line and give -1, so a double click there does nothing.
int QuilletMemoryPopup::lineAt(const QPoint& pos) const {
    for (int n = 0; n < 10; ++n)
        if (metrics_.lineRect(n).contains(pos)) return n;
    return -1;
}

Grip popupGripAt(int W, int H, int g, const QPoint& p) {
    // Both grips end 2 pixels inside the popup. At a width of 300 the right bottom arm covers x =
    // 266 to 297 and the left one x = 2 to 33.
    const int right = W - 2, bottom = H - 2;
    if (p.y() < 0 || p.y() >= bottom || p.x() < 0 || p.x() >= W) return Grip::None;
    const bool bottomArm = p.y() >= bottom - g, sideArm = p.y() >= bottom - kCursorSize;
    if ((bottomArm && p.x() >= right - kCursorSize && p.x() < right) || (sideArm && p.x() >= right - g && p.x() < right))
        return Grip::Right;
    if ((bottomArm && p.x() >= 2 && p.x() < 2 + kCursorSize) || (sideArm && p.x() >= 2 && p.x() < 2 + g))
        return Grip::Left;
    return Grip::None;
}

void QuilletMemoryPopup::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() != Qt::LeftButton) return;
    const Grip g = popupGripAt(width(), height(), metrics_.gap, ev->position().toPoint());
    if (g != Grip::None) {
        // The window has no frame, so x() and width() describe the same rectangle that the client
        // coordinates refer to.
        grip_.emplace(g, x(), width(), height());
    } else {
        moving_ = true;
        firstMove_ = true;
        moveStart_ = ev->globalPosition().toPoint();
        moveOrigin_ = moveTo_ = pos();
    }
    // The band has no parent, so it is a window of its own in screen coordinates, like geometry()
    // here. `endDrag` has to dispose of it.
    auto* band = new QRubberBand(QRubberBand::Rectangle);
    band->setObjectName(grip_ ? "popupResizeOutline" : "popupMoveOutline");
    band->setGeometry(geometry());
    band->show();
    outline_ = band;
}

void QuilletMemoryPopup::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    if (grip_) {
        // A refused move leaves the outline at the last accepted width, which is also the width
        // the release will use.
        if (grip_->moveTo(pos.x()) && outline_)
            outline_->setGeometry(grip_->outlineLeft(), y(), grip_->outlineWidth(), grip_->outlineHeight());
        return;
    }
    if (moving_) {
        if (firstMove_) {  // the move the press itself causes
            firstMove_ = false;
            return;
        }
        // Screen coordinates measured from the press point, so rounding does not add up over many
        // moves.
        moveTo_ = moveOrigin_ + (ev->globalPosition().toPoint() - moveStart_);
        if (outline_) outline_->setGeometry(QRect(moveTo_, size()));
        return;
    }
    const Grip g = popupGripAt(width(), height(), metrics_.gap, pos);
    setCursor(g == Grip::Right ? Qt::SizeFDiagCursor : g == Grip::Left ? Qt::SizeBDiagCursor : Qt::ArrowCursor);
}

void QuilletMemoryPopup::mouseReleaseEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton) endDrag();
    if (parentWidget()) parentWidget()->activateWindow();
}

// Also runs for a release with no drag in progress, such as the one after a double click; then
// nothing below applies.
void QuilletMemoryPopup::endDrag() {
    if (outline_) {
        outline_->hide();
        outline_->deleteLater();
        outline_ = nullptr;
    }
    ViewProfile& p = settings_.active();
    if (grip_) {
        const GripDrag drag = *grip_;
        // The drag is copied and cleared before `changed` is emitted, so connected slots find no
        // resize in progress.
        grip_.reset();
        // A press on a grip without an accepted move leaves size and position as they were.
        if (!drag.moved()) return;
        // The percentage follows the width: dragging from 500 to 600 pixels turns 100 into 120.
        // The final window is measured anew from the font, so it can differ slightly from the
        // outline.
        p.popupSize = std::clamp(drag.resultSize(p.popupSize), 1, 1000);
        p.popupX = drag.resultX();
        layoutPopup();
        emit changed();
        return;
    }
    if (moving_) {
        moving_ = false;
        // After a click without movement `moveTo_` still holds the origin, so the popup stays
        // where it is.
        move(moveTo_);
        p.popupX = x();
        p.popupY = y();
    }
}

void QuilletMemoryPopup::mouseDoubleClickEvent(QMouseEvent* ev) {
    const int n = lineAt(ev->position().toPoint());
    if (n < 0) return;
    // The left button writes into the register and the right one reads from it; the repaint of
    // other windows is left to whoever listens to `changed`.
    if (ev->button() == Qt::LeftButton) engine_.memStore(n);
    else if (ev->button() == Qt::RightButton) engine_.memRecall(n);
    emit changed();
    if (parentWidget()) parentWidget()->activateWindow();
}

}  // namespace quillet
