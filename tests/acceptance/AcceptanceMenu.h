#pragma once
// Menu items chosen as the user chooses them: the menu bar's entry clicked, then each submenu on
// the way, then the item.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace acceptance {

inline void chooseMenuItem(QMenuBar* bar, QAction* item) {
    ASSERT_NE(item, nullptr);
    std::vector<QAction*> path;
    const std::function<bool(const QList<QAction*>&)> find = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            path.push_back(a);
            if (a == item || (a->menu() && find(a->menu()->actions()))) return true;
            path.pop_back();
        }
        return false;
    };
    ASSERT_TRUE(find(bar->actions())) << item->objectName().toStdString() << " is in no menu";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(path.front()).center());
    for (std::size_t i = 1; i < path.size(); ++i) {
        QTest::qWait(30);
        QMenu* menu = path[i - 1]->menu();
        ASSERT_TRUE(menu->isVisible()) << path[i - 1]->text().toStdString() << " did not open";
        const QPoint at = menu->actionGeometry(path[i]).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    }
    QTest::qWait(50);
}

// A pop-up item chosen as the user chooses it: `show` makes its control show the menu (a click,
// the right mouse button, a button's drop-down), then the item of that object name is clicked in
// the menu that shows. A button's drop-down runs its own loop while it shows, so the menu is
// watched for from a timer; `until` waits as the walk waits. False when no menu showed.
// `is` tells the item (`item` names it in a failure).
inline bool choosePopupItem(const std::string& item, const std::function<bool(const QAction*)>& is, const std::function<void()>& show,
                            const std::function<bool(const std::function<bool()>&)>& until) {
    bool chosen = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        watch.stop();
        chosen = true;
        QAction* a = nullptr;
        for (QAction* x : menu->actions())
            if (is(x)) a = x;
        if (!a || !a->isVisible()) {
            std::string shown;
            for (QAction* x : menu->actions())
                if (x->isVisible() && !x->isSeparator()) shown += " " + x->objectName().toStdString();
            ADD_FAILURE() << item << " is not in the menu " << menu->objectName().toStdString() << " that shows (it shows:" << shown << ")";
            menu->hide();
            return;
        }
        const QPoint at = menu->actionGeometry(a).center();
        QTest::mouseMove(menu, at);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
    });
    watch.start();
    show();
    until([&] { return chosen; });
    watch.stop();
    return chosen;
}
inline bool choosePopupItem(const std::string& item, const std::function<void()>& show,
                            const std::function<bool(const std::function<bool()>&)>& until) {
    return choosePopupItem(item, [&item](const QAction* a) { return a->objectName().toStdString() == item; }, show, until);
}

// The items of the pop-up menus of a window's own controls (a grid's context menu, a button's
// drop-down) and of their submenus: every menu the window holds but those in `held` and their
// submenus, the menu bar's tree and the menus of composite controls (the menu bar's menu of the
// entries it has no room for, a tool bar's, a calendar's month choice).
inline std::vector<QAction*> PopupMenuItems(QWidget* top, std::set<const QMenu*> held = {}) {
    const std::function<void(const QList<QAction*>&)> hold = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions)
            if (a->menu() && held.insert(a->menu()).second) hold(a->menu()->actions());
    };
    for (const QMenu* m : std::set<const QMenu*>(held)) hold(m->actions());
    for (QMenuBar* bar : top->findChildren<QMenuBar*>()) hold(bar->actions());
    const auto composite = [top](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
            if (qobject_cast<const QMenuBar*>(p) || qobject_cast<const QToolBar*>(p) || qobject_cast<const QCalendarWidget*>(p))
                return true;
        return false;
    };
    std::vector<QAction*> out;
    const std::function<void(const QList<QAction*>&)> items = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            if (a->menu()) items(a->menu()->actions());
            else out.push_back(a);
        }
    };
    for (QMenu* menu : top->findChildren<QMenu*>()) {
        if (held.count(menu) || !menu->parentWidget() || menu->parentWidget()->window() != top || composite(menu)) continue;
        // A submenu is found with the menu that holds it.
        const QList<QObject*> in = menu->menuAction()->associatedObjects();
        if (std::any_of(in.begin(), in.end(), [](QObject* o) { return qobject_cast<QMenu*>(o) != nullptr; })) continue;
        items(menu->actions());
    }
    return out;
}

}  // namespace acceptance
