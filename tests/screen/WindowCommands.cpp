#include "WindowCommands.h"

#include "mainwindow/CommandLayer.h"
#include "mainwindow/TpMainfrm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include <functional>
#include <map>
#include <set>

namespace acceptance {

namespace {

// Every item the user can reach: each menu on its way shown and enabled.
void reachable(const QList<QAction*>& actions, std::vector<QAction*>& out) {
    for (QAction* a : actions) {
        if (!a->isVisible() || !a->isEnabled() || a->isSeparator()) continue;
        if (a->menu()) reachable(a->menu()->actions(), out);
        else out.push_back(a);
    }
}

}  // namespace

std::vector<WindowCommand> windowOnlyCommands(TpMainfrm& w) {
    std::map<std::string, std::string> table;
    // The command layer says which commands only open a window; the menu's table which window.
    for (const auto& [item, formClass] : TpMainfrm::MenuDialogItems())
        if (const commands::Command* c = commands::Find(item); c && c->windowOnly) table[item] = formClass;
    std::vector<QAction*> items;
    reachable(w.menuBar()->actions(), items);
    std::vector<WindowCommand> out;
    for (QAction* a : items)
        if (auto it = table.find(a->objectName().toStdString()); it != table.end()) out.push_back({it->first, it->second, a});
    return out;
}

std::string plainName(const QObject* o) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const std::string c = status == 0 && name ? name : o->metaObject()->className();
    std::free(name);
    const auto colon = c.rfind(':');
    return colon == std::string::npos ? c : c.substr(colon + 1);
}

}  // namespace acceptance
