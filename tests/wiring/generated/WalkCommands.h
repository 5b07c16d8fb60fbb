#pragma once
// The main window's commands a generated step can run, found at run time: the items of the menu bar
// and the buttons of the tool bar, each by its name. The one place the walk asks for them, so that
// it can ask the main window's command layer instead once that lists every command with its kind.
#include "mainwindow/TpMainfrm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace acceptance::generated_walk {

struct Command {
    std::string name;          // the item's or button's object name
    QAction* item = nullptr;   // a menu item
    QToolButton* button = nullptr;
};

// Commands a walk cannot answer and tell the result of: its own steps (the browser, the print, the
// tenant and language switches, the end), those that reach outside the program (another program,
// the web, an update, a remote session), and switches that change a setting at once with nothing
// to answer (the VAT rate, the screen size, the debug and update switches).
inline bool OwnStepOrOutside(const std::string& name) {
    static const char* const kNot[] = {
        "pTBOrdner", "pTBFormular", "pTBEnde", "pTBUpdate", "pTBSchulung", "pTBnep1", "pMMenuDateiBeenden",
        "pMMenuDateiNeu", "pMMenuDateiBearbeiten", "pMMenuDateiXLSX", "pMMenuMandantWaehlen", "pMMenuSpracheDE",
        "pMMenuSpracheFR", "pMMenuSpracheIT", "pMMenuSupportHilfe", "pMMenuSupportPellago", "pMMenuSupportUpdateInfos",
        "pMMenuSupportJoxLog", "pMMenuSupportDebug", "pMMenuSupportUpdateerzwingen", "pMMenuSupportBeta",
        "pMMenuSupportArtSuchKillen", "pMMenupCloud", "pMMenuDllReg", "pMMenuVoreinstMwstSatzAlt",
        "pMMenuVoreinstMwstSatzNeu", "pMMenuVoreinstAutoUpdate"};
    for (const char* n : kNot)
        if (name == n) return true;
    // The screen sizes of the resolution menu.
    return name.size() > 2 && name.rfind("pN", 0) == 0 && std::isdigit(static_cast<unsigned char>(name[2]));
}

// Every command of the window's menu bar and tool bar with a name, in the order the window holds
// them, without those above.
inline std::vector<Command> WindowCommands(TpMainfrm& w) {
    std::vector<Command> out;
    const std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->menu()) {
                walk(a->menu()->actions());
                continue;
            }
            const std::string name = a->objectName().toStdString();
            if (a->isSeparator() || name.empty() || OwnStepOrOutside(name)) continue;
            out.push_back({name, a, nullptr});
        }
    };
    walk(w.menuBar()->actions());
    for (QToolBar* bar : w.findChildren<QToolBar*>())
        for (QToolButton* b : bar->findChildren<QToolButton*>()) {
            const std::string name = b->objectName().toStdString();
            if (name.rfind("pTB", 0) != 0 || OwnStepOrOutside(name)) continue;
            if (std::none_of(out.begin(), out.end(), [&](const Command& c) { return c.name == name; }))
                out.push_back({name, nullptr, b});
        }
    return out;
}

}  // namespace acceptance::generated_walk
