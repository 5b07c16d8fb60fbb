/*
 * Draws a small framed tool window around one label and puts it on screen before the caller blocks
 * the event loop. showNow() sizes, places, shows and paints in that order. The show, paint and
 * hide handlers share told_, which caps painted() at two signals per showing.
 */
#include "platform/widgets/WaitPanel.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace widgets {

WaitPanel::WaitPanel(QWidget* owner, const QString& text)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), label_(new QLabel(text, this)) {
    setObjectName(QStringLiteral("WaitPanel"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowModality(Qt::NonModal);
    label_->setAlignment(Qt::AlignCenter);
    label_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(label_);
    setMinimumSize(260, 80);
}

void WaitPanel::setText(const QString& text) {
    label_->setText(text);
    if (isVisible()) repaint();
}

QString WaitPanel::text() const { return label_->text(); }

void WaitPanel::showNow() {
    adjustSize();
    if (QWidget* owner = parentWidget()) {
        const QRect o = owner->window()->frameGeometry();
        // Needs the size set by adjustSize(): an 800x600 owner frame at (100,100) and a 260x80
        // panel give (499,399) - (129,39) = (370,360).
        move(o.center() - rect().center());
    }
    show();
    raise();
    repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitPanel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.end();
    QWidget::paintEvent(event);
    if (told_ < 2) {
        // Counted before the signal, so a paint triggered by a slot sees the new value.
        ++told_;
        emit painted();
    }
}

void WaitPanel::showEvent(QShowEvent* event) {
    told_ = 0;
    QWidget::showEvent(event);
}

void WaitPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (told_ == 1) {
        told_ = 2;
        emit painted();
    }
}

}  // namespace widgets
