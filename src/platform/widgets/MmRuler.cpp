/*
 * Draws a millimetre scale lined up with the text of an editor that it refers to but does not own.
 * Painting takes every position from xOf, and scrolling the editor sideways triggers a repaint.
 */
#include "platform/widgets/MmRuler.h"

#include "platform/widgets/RichEdit.h"

#include <QPainter>
#include <QScrollBar>

namespace widgets {

MmRuler::MmRuler(RichEdit* editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(editor->objectName() + "Lineal");
    setFixedHeight(18);
    connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

double MmRuler::xOf(int mm) const {
    // Both widgets are mapped to the window, so they need not share a parent. At 96 dpi, 10 mm is
    // about 37.8 pixels.
    const double left = editor_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x() +
                        editor_->document()->documentMargin() - editor_->horizontalScrollBar()->value();
    return left + mm * logicalDpiX() / 25.4;
}

void MmRuler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(250, 250, 240));
    p.setPen(QColor(90, 90, 90));
    QFont f = font();
    f.setPointSize(6);
    p.setFont(f);
    for (int mm = 0; xOf(mm) < width(); ++mm) {
        const int x = static_cast<int>(xOf(mm));
        const int h = mm % 10 == 0 ? 8 : mm % 5 == 0 ? 5 : 2;
        p.drawLine(x, height() - h, x, height());
        if (mm % 10 == 0 && mm > 0) p.drawText(x + 2, 8, QString::number(mm / 10));
    }
}

}  // namespace widgets
