#pragma once
// The main window's commands that do nothing but open a window, found at run time, each with the
// registered window it opens and the menu item the user chooses for it. The screen walk reaches
// these windows through this one function: today it reads the menu's dialog table; once the
// command layer declares which commands only open a window, it reads that declaration instead.
#include <string>
#include <vector>

class QAction;
class QObject;
class TpMainfrm;

namespace acceptance {

struct WindowCommand {
    std::string name;       // the command: the menu item's object name
    std::string formClass;  // the registered window it opens
    QAction* item = nullptr;
};

// The commands the user reaches in the menus (items of hidden menus are not: their windows are
// opened as registered windows); in the menu's order.
std::vector<WindowCommand> windowOnlyCommands(TpMainfrm& w);

// A window's class as its source names it, without its namespace (also for a class without a
// meta-object of its own).
std::string plainName(const QObject* o);

}  // namespace acceptance
