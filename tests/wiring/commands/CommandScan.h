#pragma once
// The commands the main window holds, found from the window itself and not from the command layer:
// the items of its menu tree (a submenu only where it is declared, since only then does opening it
// run something), its toolbars' actions and buttons, the command buttons of the document's tabs, and
// the items of every pop-up menu of its own controls.
// The commands' scan and the generated walks both compare it with the layer's declarations.
#include "mainwindow/CommandLayer.h"
#include "mainwindow/TpMainfrm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace acceptance::commandscan {

struct Found {
    std::string name;  // its object name, "" for an unnamed one
    commands::Trigger trigger;
    QObject* object;
};

// A button that is a part of a composite control (a tab bar's arrow, a spin box's step, ...).
inline bool InsideComposite(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p) || qobject_cast<const QToolBox*>(p))
            return true;
    return false;
}

inline void MenuItems(const QList<QAction*>& actions, std::vector<Found>& out) {
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const std::string name = a->objectName().toStdString();
        if (a->menu()) {
            if (commands::Find(name)) out.push_back({name, commands::Trigger::Menu, a});
            MenuItems(a->menu()->actions(), out);
            continue;
        }
        out.push_back({name, commands::Trigger::Menu, a});
    }
}

// The menus of the window's controls: every menu whose owner sits in the window and that neither
// the menu bar's tree nor a toolbar button holds (the grids' context menus, the drop-downs of the
// tabs' buttons), their items and their submenus' items.
inline void PopupItems(TpMainfrm& w, std::vector<Found>& out) {
    std::set<const QMenu*> held;
    const std::function<void(const QList<QAction*>&)> hold = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions)
            if (a->menu() && held.insert(a->menu()).second) hold(a->menu()->actions());
    };
    hold(w.menuBar()->actions());
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        hold(bar->actions());
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->menu() && held.insert(b->menu()).second) hold(b->menu()->actions());
    }
    for (QMenu* m : w.findChildren<QMenu*>()) {
        if (held.count(m) || !m->parentWidget() || m->parentWidget()->window() != &w) continue;
        // The menu bar's own menu of the entries it has no room for.
        if (qobject_cast<QMenuBar*>(m->parentWidget()) || qobject_cast<QToolBar*>(m->parentWidget())) continue;
        // A submenu is found with the menu that holds it.
        const QList<QObject*> in = m->menuAction()->associatedObjects();
        if (std::any_of(in.begin(), in.end(), [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; })) continue;
        const std::function<void(const QList<QAction*>&)> items = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (a->isSeparator()) continue;
                if (a->menu()) items(a->menu()->actions());
                else out.push_back({a->objectName().toStdString(), commands::Trigger::Popup, a});
            }
        };
        items(m->actions());
    }
}

inline std::vector<Found> Scan(TpMainfrm& w) {
    std::vector<Found> out;
    MenuItems(w.menuBar()->actions(), out);
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a))
                out.push_back({a->objectName().toStdString(), commands::Trigger::Toolbar, a});
        for (QAbstractButton* b : bar->findChildren<QAbstractButton*>())
            if (!InsideComposite(b, bar) && b->objectName() != "qt_toolbar_ext_button")
                out.push_back({b->objectName().toStdString(), commands::Trigger::Toolbar, b});
    }
    for (QAbstractButton* b : w.pPCDokument->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b) || InsideComposite(b, w.pPCDokument)) continue;
        out.push_back({b->objectName().toStdString(), commands::Trigger::TabButton, b});
    }
    PopupItems(w, out);
    return out;
}

}  // namespace acceptance::commandscan
