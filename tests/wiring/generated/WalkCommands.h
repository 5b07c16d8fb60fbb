#pragma once
// The main window's commands a generated step can run: the command layer's declarations (menu
// items, toolbar buttons, the buttons of the document's tabs, the declared keys), each found on the
// window as the user finds it at that moment, and the window's own commands checked against them.
#include "../commands/CommandScan.h"

#include "mainwindow/CommandLayer.h"
#include "mainwindow/TpMainfrm.h"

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
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace acceptance::generated_walk {

// How a step answers the window of its command.
enum class Answer { Escape, Back, Ok };

struct Command {
    const commands::Command* declared = nullptr;
    QAction* item = nullptr;           // a menu item
    QAbstractButton* button = nullptr;  // a toolbar button or a button of a tab
    QWidget* control = nullptr;         // the control a key is pressed in
    QWidget* popup = nullptr;           // the control that shows a pop-up item's menu
    const std::string& name() const { return declared->name; }
};

// Commands a walk cannot answer and tell the result of: its own steps (the browser, the print, the
// tenant and language switches, the end), those that reach outside the program (another program,
// the web, an update, a remote session), and switches that change a setting at once with nothing
// to answer (the VAT rate, the debug and update switches), and the screen sizes, which end the program.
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

// The commands whose window's OK the walk can tell the result of: the lists and settings of the
// tenant, stored as they are shown (the header's lists refilled keeping the document's values), and
// the backups (the full backup's archive read back for every value kept). Not those whose button of that name does more
// (the address master's renumbers, the advertising's asks for a file), nor those without an OK or
// whose window stays after it (the address backup), nor the data folder's, which moves the data.
inline constexpr const char* kOkAnswered[] = {
    "pTBSicherung", "pMMenuSicherungVollsicherung", "pMMenuSicherungKatAlle", "pMMenuSicherungBasisdaten",
    "pMMenuSicherungIniDaten", "pMMenuGrunddatenMwst", "pMMenuGrunddatenWaehrung", "pMMenuGrunddatenDokustatus",
    "pMMenuGrunddatenKundenart", "pMMenuGrunddatenRabatteStaffelrabatt", "pMMenuGrunddatenRabattTxt", "pMMenuGrunddatenZK",
    "pMMenuVoreinstDokuNr", "pMMenuVoreinstFakNr", "pMMenuVoreinstIhreMwst", "pMMenuVoreinstIhreFirma"};

// The pop-up items that open nothing and whose work changes no stored value: the positions' rows
// marked and unmarked, and a copy begun and taken back at its insertion point. Not the copy left
// waiting for that point, nor its insertion, the deletion, or the VAT rates put into the
// conditions' rows, which change what the walk's model keeps.
inline constexpr const char* kMarksOnly[] = {"pMarkierungweg1", "pMallemarkieren1", "AktionEinfgenabbrechen1"};

// Whether the walk can answer the command's window so and tell what followed. A menu or toolbar
// command is left by Escape or "Zurück" whatever it does, its work not begun. A button of a tab, a
// key or a pop-up item only where it opens a window and does nothing else, or, a pop-up item, only
// marks rows (where no window is answered). OK only where the command only opens a window, whose
// OK the list above names (it keeps the document's values, so that the walk's model needs no
// change), and never where its OK replaces or removes data or ends the program.
inline bool Answerable(const commands::Command& c, Answer how) {
    if (OwnStepOrOutside(c.name)) return false;
    if (c.trigger == commands::Trigger::Popup && !c.windowOnly && !c.replaces && how != Answer::Ok)
        for (const char* n : kMarksOnly)
            if (c.name == n) return true;
    const bool barOrMenu = c.trigger == commands::Trigger::Menu || c.trigger == commands::Trigger::Toolbar;
    if (!barOrMenu && (!c.windowOnly || c.replaces)) return false;
    if (how != Answer::Ok) return true;
    if (!barOrMenu || !c.windowOnly || c.replaces || c.need == commands::Need::Leave || c.need == commands::Need::LeaveFirst)
        return false;
    for (const char* n : kOkAnswered)
        if (c.name == n) return true;
    return false;
}

namespace detail {

// Whether the user reaches the item: it and every menu on its way shown and enabled.
inline bool Reachable(const QList<QAction*>& actions, const QAction* item) {
    for (QAction* a : actions) {
        if (!a->isVisible() || !a->isEnabled()) continue;
        if (a == item) return true;
        if (a->menu() && Reachable(a->menu()->actions(), item)) return true;
    }
    return false;
}

}  // namespace detail

// What the window holds that the command layer does not declare.
inline std::vector<std::string> Undeclared(TpMainfrm& w) {
    std::vector<std::string> out;
    for (const commandscan::Found& o : commandscan::Scan(w))
        if (!commands::Find(o.name))
            out.push_back(o.name.empty() ? std::string("<unnamed ") + o.object->metaObject()->className() + ">" : o.name);
    return out;
}

// The declared command as the user reaches it now: its item, button or control (a pop-up item's:
// the control that shows its menu) shown and enabled; none of them where it is not.
inline Command Reach(TpMainfrm& w, const commands::Command& c, const std::vector<commandscan::Found>& scanned) {
    Command out;
    out.declared = &c;
    const QString name = QString::fromStdString(c.trigger == commands::Trigger::Key ? c.control : c.name);
    switch (c.trigger) {
    case commands::Trigger::Menu: {
        for (QAction* a : w.menuBar()->findChildren<QAction*>(name))
            if (!a->menu() && detail::Reachable(w.menuBar()->actions(), a)) out.item = a;
        // An item made as a child of the window, not of the bar.
        if (!out.item)
            for (QAction* a : w.findChildren<QAction*>(name))
                if (!a->menu() && detail::Reachable(w.menuBar()->actions(), a)) out.item = a;
        break;
    }
    case commands::Trigger::Toolbar:
        for (QToolBar* bar : w.findChildren<QToolBar*>())
            for (QAbstractButton* b : bar->findChildren<QAbstractButton*>(name))
                if (b->isVisible() && b->isEnabled()) out.button = b;
        break;
    case commands::Trigger::TabButton:
    case commands::Trigger::Key: {
        // The copy of the name the user sees, once it shows now.
        auto* control = qobject_cast<QWidget*>(commandscan::Lookup(w, c, scanned));
        if (!control || !control->isVisible() || !control->isEnabled()) break;
        if (c.trigger == commands::Trigger::Key) out.control = control;
        else out.button = qobject_cast<QAbstractButton*>(control);
        break;
    }
    case commands::Trigger::Popup: {
        // The control that shows the menu, shown and enabled; a grid with the row the menu shows on.
        auto* control = qobject_cast<QWidget*>(commandscan::Lookup(w, c, scanned));
        if (!control || !control->isVisible() || !control->isEnabled()) break;
        if (auto* g = qobject_cast<widgets::StringGrid*>(control)) {
            const int row = commandscan::PopupRow(c, *g);
            if (row < g->fixedRows() || row >= g->rowCount() || g->isRowHidden(row)) break;
        }
        out.popup = control;
        break;
    }
    case commands::Trigger::Inner:
        break;
    }
    return out;
}

inline bool Reached(const Command& c) { return c.item || c.button || c.control || c.popup; }

// The commands of the layer the user reaches now and the walk can answer so, sorted by name.
inline std::vector<Command> Reachable(TpMainfrm& w, Answer how) {
    std::vector<const commands::Command*> declared;
    for (const commands::Command& c : commands::All())
        if (Answerable(c, how)) declared.push_back(&c);
    std::sort(declared.begin(), declared.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    const std::vector<commandscan::Found> scanned = commandscan::Scan(w);
    std::vector<Command> out;
    for (const commands::Command* c : declared)
        if (Command r = Reach(w, *c, scanned); Reached(r)) out.push_back(r);
    return out;
}

// The command a drawn number names among those reached: first the way the user works it (the
// window's bars and menu, a tab's button, a key, a pop-up item), then the command of that way, so
// that the few of one way (the pop-up items) are drawn as often as a way of hundreds.
inline Command DrawnFrom(const std::vector<Command>& reached, std::size_t number) {
    std::map<commands::Trigger, std::vector<const Command*>> byWay;
    for (const Command& c : reached) {
        const commands::Trigger t = c.declared->trigger;
        byWay[t == commands::Trigger::Toolbar ? commands::Trigger::Menu : t].push_back(&c);
    }
    auto way = byWay.begin();
    std::advance(way, static_cast<std::ptrdiff_t>(number % byWay.size()));
    return *way->second[(number / byWay.size()) % way->second.size()];
}

}  // namespace acceptance::generated_walk
