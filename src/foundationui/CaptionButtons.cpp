/*
 * Adds a small button to a dialog's top right corner and a Shift+F12 key to the dialog, without
 * the dialog's class having to take part. The work is done by event filter objects that are
 * children of the dialog or of the button, so Qt deletes them together and nobody has to keep a
 * pointer. HilfeKnopf builds on TitelKnopf, which creates the button and hands it to Ecke for
 * placing.
 */
#include "foundationui/CaptionButtons.h"

#include "foundationui/WebAddresses.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QToolButton>

#include <algorithm>

namespace captionbuttons {

namespace {

// Keeps the button in the corner. The layouts of the windows know nothing of it, so the window
// gives it room: a menu bar takes it as its corner, a layout begins below it where a control
// would lie under it.
class Ecke : public QObject {
public:
    Ecke(QDialog* form, QToolButton* knopf) : QObject(form), form_(form), knopf_(knopf) {
        form->installEventFilter(this);
        setzen();
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        // The event is only watched and always passed on, so the dialog still handles its own
        // resizing and showing.
        if (o == form_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) setzen();
        return QObject::eventFilter(o, e);
    }

private:
    void setzen() {
        // Once a menu bar has taken the button, the bar is its parent and places it; later calls
        // stop here. The QPointer is null if the button was deleted first.
        if (!knopf_ || knopf_->parentWidget() != form_) return;
        QLayout* layout = form_->layout();
        if (auto* bar = layout ? qobject_cast<QMenuBar*>(layout->menuBar()) : nullptr) {
            bar->setCornerWidget(knopf_, Qt::TopRightCorner);
            // A change of parent hides a widget, so it must be shown again.
            knopf_->show();
            return;
        }
        knopf_->move(form_->width() - knopf_->width() - 2, 2);
        knopf_->raise();
        // Before the dialog is visible its children do not count as visible either, so overlaps
        // can only be found from the Show event on.
        if (!layout || !form_->isVisible()) return;
        const QRect room = knopf_->geometry().adjusted(0, 0, 0, 2);
        int lower = 0;
        for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != knopf_ && !w->isWindow() && w->isVisible() && w->geometry().intersects(room))
                lower = std::max(lower, room.bottom() + 1 - w->y());
        // With the button at y 2 and 20 high, room ends at 23. A control at y 9 gives lower = 15,
        // so it moves to 24, clear of the button. The next call then finds no overlap, and the
        // margin does not keep growing.
        if (lower == 0) return;
        QMargins m = layout->contentsMargins();
        m.setTop(m.top() + lower);
        layout->setContentsMargins(m);
        layout->activate();
    }
    QDialog* form_;
    QPointer<QToolButton> knopf_;
};

class Doppelklick : public QObject {
public:
    Doppelklick(QToolButton* knopf, int topic) : QObject(knopf), topic_(topic) { knopf->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // Single clicks go on to the button, but HilfeKnopf gives it no action in this case.
        if (e->type() == QEvent::MouseButtonDblClick) {
            OpenHelpTopic(topic_);
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    int topic_;
};

// The window sees Shift+F12 before its controls do, wherever the focus is.
class EinheitTaste : public QObject {
public:
    EinheitTaste(QDialog* form, std::string unit) : QObject(form), form_(form), unit_(std::move(unit)) {
        // Key events go to the widget with the focus, so a filter on the dialog alone would miss
        // them. This one sees the whole application's events and must compare the window.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
        auto* k = static_cast<QKeyEvent*>(e);
        auto* w = qobject_cast<QWidget*>(o);
        // Further modifiers do not prevent the match: Ctrl+Shift+F12 works too. Receivers that are
        // not widgets give a null w and are passed on.
        if (k->key() == Qt::Key_F12 && (k->modifiers() & Qt::ShiftModifier) && w && w->window() == form_) {
            form_->setWindowTitle(QString::fromStdString(unit_));
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QDialog* form_;
    std::string unit_;
};

}  // namespace

QToolButton* TitelKnopf(QDialog* form, const QString& text, std::function<void()> action) {
    auto* b = new QToolButton(form);
    b->setObjectName("pLMDCaptionButtons1");
    b->setText(text);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->resize(20, 20);
    if (action) QObject::connect(b, &QToolButton::clicked, form, std::move(action));
    // Must follow resize, since the constructor places the button at once by its width.
    new Ecke(form, b);
    return b;
}

QToolButton* HilfeKnopf(QDialog* form, int topic, bool doppelklick) {
    if (doppelklick) {
        QToolButton* b = TitelKnopf(form, "?", {});
        new Doppelklick(b, topic);
        return b;
    }
    return TitelKnopf(form, "?", [topic] { OpenHelpTopic(topic); });
}

void EinheitAufShiftF12(QDialog* form, const std::string& unit) { new EinheitTaste(form, unit); }

}  // namespace captionbuttons
