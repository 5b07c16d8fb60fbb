#pragma once
// The commands the main window holds, found from the window itself and not from the command layer:
// the items of its menu tree (a submenu only where it is declared, since only then does opening it
// run something), its toolbars' actions and buttons, the command buttons of the document's tabs
// (those of their tool boxes' sections included), and the items of every pop-up menu of its own
// controls. The commands' scan and the generated walks both compare it with the layer's
// declarations, and both find a declared command's control through Lookup: the copy of its name
// the user sees.
#include "AcceptanceMenu.h"

#include "mainwindow/CommandLayer.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/StringGrid.h"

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
#include <QTest>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace acceptance::commandscan {

struct Found {
    std::string name;  // its object name, "" for an unnamed one
    commands::Trigger trigger;
    QObject* object;
};

// A tool box's own title of a section, which opens the section and is no command.
inline bool SectionTitle(const QWidget* w) {
    return qobject_cast<const QToolBox*>(w->parentWidget()) && w->objectName() == QLatin1String("qt_toolbox_toolboxbutton");
}

// A button that is a part of a composite control (a tab bar's arrow, a spin box's step, a tool
// box's section title, ...). The buttons on a tool box's sections are commands.
inline bool InsideComposite(const QWidget* w, const QWidget* top) {
    if (SectionTitle(w)) return true;
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QScrollBar*>(p) || qobject_cast<const QCalendarWidget*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

// The title the user clicks to open the tool box section that holds the widget; nullptr where no
// tool box holds it or its section is open.
inline QAbstractButton* ClosedSectionTitle(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* box = qobject_cast<const QToolBox*>(p);
        if (!box) continue;
        QList<QAbstractButton*> titles;
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (SectionTitle(b)) titles.push_back(b);
        for (int i = 0; i < box->count(); ++i)
            if (box->widget(i)->isAncestorOf(w))
                return box->currentIndex() == i || i >= titles.size() ? nullptr : titles[i];
        return nullptr;
    }
    return nullptr;
}

// Whether the widget shows once the user brings forward what holds it: neither it nor a parent up to
// the top hidden, but for a page of a tab widget (a stack) or a tool box's section, which shows when
// the user chooses it. A control hidden itself is not the user's.
inline bool ShownWhenChosen(const QWidget* w, const QWidget* top) {
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        if (!p->isHidden()) continue;
        const QWidget* holder = p->parentWidget();
        if (qobject_cast<const QStackedWidget*>(holder) || qobject_cast<const QToolBox*>(holder)) continue;
        return false;
    }
    return true;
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
    // The toolbar buttons' menus are the toolbar's commands.
    std::set<const QMenu*> held;
    for (QToolBar* bar : w.findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions())
            if (a->menu()) held.insert(a->menu());
        for (QToolButton* b : bar->findChildren<QToolButton*>())
            if (b->menu()) held.insert(b->menu());
    }
    for (QAction* a : PopupMenuItems(&w, held)) out.push_back({a->objectName().toStdString(), commands::Trigger::Popup, a});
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

// Whether the user sees the found command: an action shown, a button shown once its tab and
// section are chosen.
inline bool Shown(TpMainfrm& w, const QObject* o) {
    if (auto* a = qobject_cast<const QAction*>(o)) return a->isVisible();
    auto* widget = qobject_cast<const QWidget*>(o);
    return widget && ShownWhenChosen(widget, &w);
}

// The object the user works the declared command by: of the copies of its name the window holds
// (a key: the controls of that name), the one the user sees, so that a hidden copy of the name
// never stands for the command; the first where none shows; nullptr where the window holds none.
// `scanned` is what Scan found in the window as it is now.
inline QObject* Lookup(TpMainfrm& w, const commands::Command& c, const std::vector<Found>& scanned) {
    std::vector<QObject*> copies;
    // A key's control, and the control that shows a pop-up item's menu.
    if (c.trigger == commands::Trigger::Key || c.trigger == commands::Trigger::Popup) {
        for (QWidget* control : w.findChildren<QWidget*>(QString::fromStdString(c.control))) copies.push_back(control);
    } else {
        for (const Found& f : scanned)
            if (f.name == c.name) copies.push_back(f.object);
    }
    for (QObject* o : copies)
        if (Shown(w, o)) return o;
    // Before a document shows its tabs (or while a format strip waits for its text's focus), the
    // copy that is not hidden itself: a placeholder hidden by design never stands for the command.
    for (QObject* o : copies)
        if (auto* widget = qobject_cast<QWidget*>(o); widget && !widget->isHidden()) return o;
    return copies.empty() ? nullptr : copies.front();
}
inline QObject* Lookup(TpMainfrm& w, const commands::Command& c) { return Lookup(w, c, Scan(w)); }

// The names that two distinct commands the user sees share: a name the layer declares once stands
// for one command only.
inline std::vector<std::string> Ambiguous(TpMainfrm& w) {
    std::map<std::string, std::vector<const QObject*>> shown;
    for (const Found& f : Scan(w)) {
        if (f.name.empty() || !Shown(w, f.object)) continue;
        std::vector<const QObject*>& copies = shown[f.name];
        if (std::find(copies.begin(), copies.end(), f.object) == copies.end()) copies.push_back(f.object);
    }
    std::vector<std::string> out;
    for (const auto& [name, copies] : shown)
        if (copies.size() > 1) out.push_back(name);
    return out;
}

// The right mouse button as the window system gives it: through the window, which sends the press
// and then the context-menu request to the control under the mouse.
inline void RightClick(QWidget* w, QPoint at) {
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, w->mapTo(top, at));
}

// The grid's row a pop-up item's menu shows on: the one whose column 1 reads the declared text,
// given a cell (-1 where none does); else the current row.
inline int PopupRow(const commands::Command& c, const widgets::StringGrid& g) {
    if (c.given != commands::Given::Cell) return std::max(g.row(), g.fixedRows());
    int at = -1;
    for (int r = g.fixedRows(); r < g.rowCount(); ++r)
        if (g.cell(1, r) == c.at) at = r;
    return at;
}

// A pop-up item chosen as the user chooses it: its menu shown through the control's own wiring
// (the right mouse button on a grid's current row, a click on the cell the declaration names, a
// button's drop-down arrow), then the item clicked in the menu; the item that chooses the rows
// first where the declaration waits for it. `until` waits as the walk waits. False when a menu
// did not show.
inline bool ChoosePopup(const commands::Command& c, QWidget* control, const std::function<bool(const std::function<bool()>&)>& until) {
    if (c.given == commands::Given::Row) {
        const commands::Command* first = commands::Find(c.at);
        if (!first || !ChoosePopup(*first, control, until)) return false;
    }
    const auto show = [&] {
        if (auto* b = qobject_cast<QToolButton*>(control)) {
            const QPoint arrow(b->width() - 3, b->height() / 2);
            QTest::mousePress(b, Qt::LeftButton, {}, arrow);
            QTest::mouseRelease(b, Qt::LeftButton, {}, arrow);
        } else if (auto* g = qobject_cast<widgets::StringGrid*>(control)) {
            int row = PopupRow(c, *g);
            if (row < 0) row = std::max(g->row(), g->fixedRows());
            const int col = c.column > 0 ? c.column : g->col() == 1 ? 2 : 1;
            g->scrollTo(g->model()->index(row - g->fixedRows(), col));
            const QPoint at = g->cellRect(col, row).center();
            if (c.given == commands::Given::Nothing) RightClick(g->viewport(), at);
            else QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
        } else {
            RightClick(control, control->rect().center());
        }
    };
    return choosePopupItem(c.name, show, until);
}

}  // namespace acceptance::commandscan
