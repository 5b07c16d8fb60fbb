/*
 * Draws a label's text turned a quarter to the left, starting from the label's lower left corner.
 */
#include "foundationui/UprightLabel.h"

#include <QLabel>
#include <QPainter>

void PaintUpright(QLabel& label) {
    QPainter p(&label);
    p.setFont(label.font());
    p.setPen(label.palette().color(QPalette::WindowText));
    p.translate(0, label.height());
    p.rotate(-90);
    // After the turn x runs upwards, so width and height are swapped and right-aligned means the
    // top end.
    p.drawText(QRect(0, 0, label.height(), label.width()), Qt::AlignRight | Qt::AlignVCenter, label.text());
}
