/*
 * Draws the status bar at the bottom of the calculator window and turns a double-click on the
 * paper tape into a signal carrying one word. The bar's setters store a colour, width or text and
 * ask for a repaint; paintEvent then draws the panels from left to right and the grip stripes
 * last. The grip widget itself paints nothing and only does the resizing, but its visibility
 * decides whether the stripes appear.
 */
#include "programs/calculators/DravinControls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QSizeGrip>
#include <QTextBlock>
#include <QTextCursor>

namespace dravin {

namespace {

// Resizes the window from the corner; the stripes are drawn by the status bar in the scheme's colour.
class QuietGrip : public QSizeGrip {
public:
    using QSizeGrip::QSizeGrip;

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

TColoredGripStatusBar::TColoredGripStatusBar(QWidget* parent) : QWidget(parent) {
    sizeGripColor_ = palette().color(QPalette::Button);
    barColor_ = sizeGripColor_;
    textColor_ = palette().color(QPalette::WindowText);
    grip_ = new QuietGrip(this);
    grip_->resize(16, 16);
}

void TColoredGripStatusBar::setSizeGripColor(const QColor& c) {
    if (c == sizeGripColor_) return;
    sizeGripColor_ = c;
    update();
}

void TColoredGripStatusBar::setPanelWidth(int panel, int width) {
    // at() throws std::out_of_range for a panel other than 0, 1 or 2; a negative number becomes a
    // huge index and throws too.
    widths_.at(static_cast<std::size_t>(panel)) = width;
    update();
}

void TColoredGripStatusBar::setPanelText(int panel, const QString& text) {
    texts_.at(static_cast<std::size_t>(panel)) = text;
    update();
}

void TColoredGripStatusBar::setShowGrip(bool on) { grip_->setVisible(on); }

void TColoredGripStatusBar::resizeEvent(QResizeEvent*) {
    grip_->move(width() - grip_->width(), height() - grip_->height());
}

void TColoredGripStatusBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), barColor_);
    const QPalette pal = palette();
    int left = 0;
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        // A panel is drawn 2 pixels narrower than its share, so a width of 450 fills 0 to 447 and
        // the next panel starts at 450.
        QRect panel(left, 2, widths_[i] - 2, height() - 3);
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(panel.adjusted(0, 0, -1, -1));
        p.setPen(textColor_);
        p.setClipRect(panel);
        if (i == 0)
            p.drawText(panel.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texts_[i]);
        else
            p.drawText(panel, Qt::AlignHCenter | Qt::AlignVCenter, texts_[i]);
        // Without this the next panel's frame and the stripes would be cut to this panel.
        p.setClipping(false);
        left += widths_[i];
    }
    if (!grip_->isVisible()) return;
    // The diagonal stripes of a size grip on the scheme's colour.
    QRect r = rect();
    r.setLeft(r.right() - 15);
    r.setTop(r.top() + 3);
    r.setBottom(r.bottom() - 1);
    r.translate(-1, -1);
    p.fillRect(r, sizeGripColor_);
    const int R = r.right(), B = r.bottom();
    p.setPen(QPen(pal.color(QPalette::Light), 1));
    p.drawLine(R - 2, B, R, B - 2);
    for (int i = 0; i < 3; ++i) p.drawLine(R + 4 * i - 13, B, R, B + 4 * i - 13);
    p.drawLine(R - 1, B, R, B);
    p.setPen(QPen(pal.color(QPalette::Dark), 1));
    // Dark lines start at R - 11, R - 7 and R - 3, each 2 pixels right of a light one, which gives
    // the raised look.
    for (int i = 0; i < 3; ++i) p.drawLine(R + 4 * i - 11, B, R, B + 4 * i - 11);
    p.drawLine(r.left(), r.top(), R, r.top());
}

TNoPasteMemo::TNoPasteMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    document()->setDefaultTextOption(option);
}

void TNoPasteMemo::mouseDoubleClickEvent(QMouseEvent* e) {
    // The word under the mouse: the run of non-blank characters of its line.
    QTextCursor c = cursorForPosition(e->position().toPoint());
    const QString line = c.block().text();
    int at = c.positionInBlock();
    // Behind the last character the cursor has no character of its own, so the last one is taken.
    // An empty line gives -1 and ends in the return below.
    if (at >= line.size()) at = line.size() - 1;
    if (at < 0 || line.at(at).isSpace()) {
        // A click just right of a word still counts as that word.
        if (at > 0 && !line.at(at - 1).isSpace()) --at;
        else return;
    }
    int start = at, end = at;
    while (start > 0 && !line.at(start - 1).isSpace()) --start;
    while (end < line.size() && !line.at(end).isSpace()) ++end;
    QTextCursor sel(c.block());
    // Cursor positions count from the start of the document, hence the block's position is added.
    sel.setPosition(c.block().position() + start);
    sel.setPosition(c.block().position() + end, QTextCursor::KeepAnchor);
    setTextCursor(sel);
    emit doubleClicked(line.mid(start, end - start));
}

}  // namespace dravin
