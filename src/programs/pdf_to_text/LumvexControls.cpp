#include "programs/pdf_to_text/LumvexControls.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStyle>

#include "platform/os/Processes.h"
#include "programs/pdf_to_text/ControlMath.h"

namespace {

QPixmap recoloured(const QPixmap& source, bool grey) {
    QImage img = source.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = line[x];
            const std::uint32_t rgb = p & 0xFFFFFF;
            if (rgb == 0) continue;  // black stays black
            const std::uint32_t c = grey ? GreyColour(rgb) : DarkenColour(rgb, 0.25);
            line[x] = (p & 0xFF000000u) | (c & 0xFFFFFF);
        }
    }
    return QPixmap::fromImage(img);
}

}  // namespace

void LumvexMessage(QWidget* parent, const QString& text, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, "Lumvex", text, QMessageBox::Ok,
                    parent);
    box.exec();
}

CImageButton::CImageButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(32, 32);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

int CImageButton::AttachIcons(const QIcon& icon, int mode) {
    normal_ = QPixmap();
    second_ = QPixmap();
    if (icon.isNull()) {
        update();
        return 0;
    }
    normal_ = icon.pixmap(24, 24);
    if (normal_.isNull()) return 1;
    if (mode == -3) second_ = recoloured(normal_, false);
    if (mode == -2) second_ = recoloured(normal_, true);
    update();
    return 0;
}

void CImageButton::SetHintText(const QString& text) {
    if (text.isEmpty()) return;
    setToolTip(text);
}

void CImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLumvexBackground);
    const bool pressed = isDown();
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const QColor light = palette().color(QPalette::Light), shadow = palette().color(QPalette::Dark);
    if (pressed || (hover_ && isEnabled())) {
        const QColor tl = pressed ? shadow : light, br = pressed ? light : shadow;
        p.setPen(tl);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(br);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    const QPixmap& pm = (!isEnabled() && !second_.isNull()) ? second_ : normal_;
    if (pm.isNull()) return;
    const QSize s = pm.deviceIndependentSize().toSize();
    int x = CentredOffset(width(), s.width()), y = CentredOffset(height(), s.height());
    if (pressed) {
        ++x;
        ++y;
    }
    p.drawPixmap(x, y, pm);
}

void CImageButton::enterEvent(QEnterEvent* e) {
    if (!hover_ && !(QApplication::mouseButtons() & Qt::LeftButton)) {
        hover_ = true;
        update();
    }
    QAbstractButton::enterEvent(e);
}

void CImageButton::leaveEvent(QEvent* e) {
    if (hover_) {
        hover_ = false;
        update();
    }
    QAbstractButton::leaveEvent(e);
}

void CImageButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange && !isEnabled() && hover_) {
        hover_ = false;
        update();
    }
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && hover_) {
        hover_ = false;
        update();
    }
    QAbstractButton::changeEvent(e);
}

void CImageButton::mouseDoubleClickEvent(QMouseEvent* e) {
    // A fast second click is a second click.
    mousePressEvent(e);
}

CLabelStatic::CLabelStatic(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    QFont f = font();
    f.setPixelSize(11);  // the original's 8-unit cell height fits the panel's 40-pixel labels
    setFont(f);
}

void CLabelStatic::SetBold(bool on) {
    bold_ = on;
    update();
}

void CLabelStatic::SetCentred(bool on) {
    centred_ = on;
    update();
}

void CLabelStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLumvexBackground);
    QFont f = font();
    f.setWeight(bold_ ? QFont::Black : QFont::Normal);
    p.setFont(f);
    p.setPen(textColour_);
    p.drawText(rect(), (centred_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap, text());
}

CHyperLinkStatic::CHyperLinkStatic(QWidget* parent) : CLabelStatic({}, parent) {
    setCursor(Qt::ArrowCursor);
}

void CHyperLinkStatic::SetTarget(const QString& address) {
    target_ = address;
    if (text().isEmpty()) setText(address);
    setToolTip(address);
    adjustSize();
}

void CHyperLinkStatic::MarkVisited(bool on) {
    visited_ = on;
    update();
}

bool CHyperLinkStatic::Launch() {
    const os::StartResult r = os::openDocument(target_.toStdString());
    if (r.started) {
        MarkVisited(true);
        return true;
    }
    QApplication::beep();
    LumvexMessage(window(), QString::fromStdString(LaunchErrorText(2)), true);
    return false;
}

void CHyperLinkStatic::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Launch();
    e->accept();
}

void CHyperLinkStatic::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLumvexBackground);
    QFont f = font();
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(visited_ ? QColor(85, 26, 139) : QColor(0, 0, 238));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, text());
}

CLogRichEdit::CLogRichEdit(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void CLogRichEdit::contextMenuEvent(QContextMenuEvent* e) {
    setFocus();
    QMenu menu(this);
    QAction* copyAct = menu.addAction("C&opy", this, &QTextEdit::copy);
    copyAct->setEnabled(textCursor().hasSelection());
    menu.addAction("Select &All", this, &QTextEdit::selectAll);
    menu.exec(e->globalPos());
}

void CLogRichEdit::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
        selectAll();
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

CPaneSplitter::CPaneSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(false);
    setHandleWidth(6);
    setStyleSheet("QSplitter::handle { background-color: rgb(227, 246, 253); }");
}

void CPaneSplitter::SetLeftColumn(int ideal, int minimum) {
    if (count() < 2) return;
    widget(0)->setMinimumWidth(minimum);
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    setSizes({std::max(ideal, minimum), std::max(1, width() - std::max(ideal, minimum))});
}

CTextProgressCtrl::CTextProgressCtrl(QWidget* parent) : QWidget(parent) { setMinimumHeight(12); }

void CTextProgressCtrl::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    barWidth_ = -1;
    update();
}

int CTextProgressCtrl::SetPos(int position) {
    const int previous = position_;
    position_ = position;
    const int w = ProgressFillWidth(position_, lower_, upper_, width());
    if (w != barWidth_) {
        barWidth_ = w;
        ++repaints_;
        repaint();
    }
    return previous;
}

void CTextProgressCtrl::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void CTextProgressCtrl::EnableText(bool on) {
    if (on == showText_) return;
    showText_ = on;
    update();
}

void CTextProgressCtrl::resizeEvent(QResizeEvent* e) {
    barWidth_ = -1;
    QWidget::resizeEvent(e);
}

void CTextProgressCtrl::paintEvent(QPaintEvent*) {
    if (lower_ >= upper_) return;
    QPainter p(this);
    const QColor bar = palette().color(QPalette::Highlight), back = palette().color(QPalette::Base);
    const int filled = ProgressFillWidth(position_, lower_, upper_, width());
    const QRect fillRect(0, 0, filled, height()), restRect(filled, 0, width() - filled, height());
    p.fillRect(fillRect, bar);
    p.fillRect(restRect, back);
    if (!showText_) return;
    const QString t = QString::fromStdString(ProgressText(position_, lower_, upper_, text_.toStdString()));
    p.setFont(parentWidget() ? parentWidget()->font() : font());
    p.setClipRect(fillRect);
    p.setPen(back);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, t);
    p.setClipRect(restRect);
    p.setPen(bar);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, t);
}
