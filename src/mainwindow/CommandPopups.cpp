// The items of the window's pop-up menus (the grids' context menus, the drop-downs of the tabs'
// buttons) are made by the tabs below the window, which connect their work to the item. The gate
// takes the user's choice of a declared item before the menu does: the menu closes as its choice
// closes it, the declared need is done and only then is the item triggered; a value refused on
// the way leaves the item untriggered and the value on screen.
#include "mainwindow/CommandLayer.h"

#include "foundation/JoxLogfile.h"
#include "mainwindow/TpMainfrm.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace commands {

namespace {

// A menu of the window's own controls: neither in the menu bar's tree nor a toolbar button's.
bool IsPopupOf(const QMenu* m, TpMainfrm& w) {
    const QWidget* owner = m->parentWidget();
    if (!owner || owner->window() != &w) return false;
    // The menu bar's own menu of the entries it has no room for.
    if (qobject_cast<const QMenuBar*>(owner) || qobject_cast<const QToolBar*>(owner)) return false;
    for (const QMenu* in = m; in;) {
        const QMenu* up = nullptr;
        for (QObject* o : in->menuAction()->associatedObjects()) {
            if (qobject_cast<QMenuBar*>(o) || qobject_cast<QToolBar*>(o)) return false;
            if (auto* parent = qobject_cast<QMenu*>(o)) up = parent;
        }
        in = up;
    }
    for (const QToolBar* bar : w.findChildren<QToolBar*>())
        for (const QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->menu() == m) return false;
    return true;
}

// The item the event chooses, as the menu itself would choose it; nullptr for none.
QAction* Chosen(QMenu* m, QEvent* e, const QMenu* pressed) {
    QAction* a = nullptr;
    if (e->type() == QEvent::MouseButtonRelease) {
        // A release without a press in the menu (the click that showed it) chooses nothing.
        if (pressed != m) return nullptr;
        a = m->actionAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (a != m->activeAction()) return nullptr;
    } else if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool space = k->key() == Qt::Key_Space && m->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, m);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Select || space) {
            a = m->activeAction();
        } else if (k->text().size() == 1 && !(k->modifiers() & ~(Qt::AltModifier | Qt::ShiftModifier))) {
            // The item's mnemonic, when no other item of the menu shares it.
            const int wanted = k->text().at(0).toUpper().unicode();
            int clashes = 0;
            for (QAction* item : m->actions()) {
                if (!item->isVisible() || item->isSeparator()) continue;
                if ((QKeySequence::mnemonic(item->text())[0].toCombined() & 0xffff) != wanted) continue;
                ++clashes;
                a = item;
            }
            if (clashes != 1) return nullptr;
        }
    }
    if (!a || a->menu() || a->isSeparator() || !a->isEnabled() || !a->isVisible()) return nullptr;
    return a;
}

// Owned by the window.
class PopupGate : public QObject {
public:
    PopupGate(TpMainfrm& window) : QObject(&window), window_(window) { setObjectName("commands.PopupGate"); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* m = qobject_cast<QMenu*>(watched);
        if (!m) return false;
        if (event->type() == QEvent::MouseButtonPress) pressed_ = m;
        QAction* a = Chosen(m, event, pressed_);
        if (!a || !IsPopupOf(m, window_)) return false;
        // Only the declared items: a text field's own edit menu is the toolkit's, not a command.
        const std::string name = a->objectName().toStdString();
        const Command* c = Find(name);
        if (!c || c->trigger != Trigger::Popup) return false;
        // Closed up to the first menu, as the menu closes itself before its item works.
        for (QWidget* shown = nullptr; qobject_cast<QMenu*>(QApplication::activePopupWidget()) &&
                                       QApplication::activePopupWidget() != shown;) {
            shown = QApplication::activePopupWidget();
            shown->hide();
        }
        QPointer<QAction> item(a);
        try {
            Run(window_, name, [item] {
                if (item) item->trigger();
            });
        } catch (const std::exception& e) {
            JoxLogfile::WriteLog("Befehl", name, e.what());
        }
        return true;
    }

private:
    TpMainfrm& window_;
    QPointer<QMenu> pressed_;
};

}  // namespace

void InstallPopups(TpMainfrm& w) {
    if (w.findChild<QObject*>("commands.PopupGate", Qt::FindDirectChildrenOnly)) return;
    qApp->installEventFilter(new PopupGate(w));
}

}  // namespace commands
