#include "WindowCommands.h"

#include "mainwindow/TpMainfrm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <map>
#include <set>

namespace acceptance {

namespace {

// Items of the dialog table whose command does more than open the window.
const std::set<std::string> kMoreThanAWindow = {
    "pMMenuVoreinstAdrWebAPI",  // switches the directory service on first
};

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
    for (const auto& [item, formClass] : TpMainfrm::MenuDialogItems())
        if (!kMoreThanAWindow.count(item)) table[item] = formClass;
    std::vector<QAction*> items;
    reachable(w.menuBar()->actions(), items);
    std::vector<WindowCommand> out;
    for (QAction* a : items)
        if (auto it = table.find(a->objectName().toStdString()); it != table.end()) out.push_back({it->first, it->second, a});
    return out;
}

}  // namespace acceptance
