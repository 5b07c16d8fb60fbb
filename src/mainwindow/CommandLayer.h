#pragma once
// Every command of the main window (its menu items, toolbar buttons, the buttons of the document's
// tabs and the keys the tabs' key handlers take) runs through one place that declares what it needs
// of the open document, so that a command added later cannot store too little or too late:
//
//   Nothing     it works beside the open document; an edit left open stays as it is
//   StoreFirst  the open document stored before its window shows or its work starts (backups, and
//               every window that reads or changes the tenant's data the document shows)
//   Leave       the command leaves the document itself, through the one way out that stores it
//               ("Ordner", the tenant choice, the program's end)
//   LeaveFirst  stored and left before a restore, so that nothing of it is stored over what the
//               restore lays down
//   EndEdits    the window's open edits ended as Enter ends them, nothing stored: the buttons that
//               rebuild the rows on screen, which would drop an editor left open over them
//
// A value typed and refused on the way stops the command, with the value still on screen.
#include <Qt>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QObject;
class QWidget;
class TpMainfrm;

namespace commands {

enum class Need { Nothing, StoreFirst, Leave, LeaveFirst, EndEdits };
// Inner: a button or an action inside a window the main window opens. Popup: an item of a pop-up
// menu of the window (a grid's context menu, a tab button's drop-down); `control` is the control
// that shows it.
enum class Trigger { Menu, Toolbar, TabButton, Key, Inner, Popup };
// What the user gives an inner command's window before it opens: nothing, the first row chosen
// in a grid of the window, a check box of the window cleared; or the command is a grid's cell
// (`control` the grid), in the row whose caption reads the text `at`, in column `column`, on the
// window's tab that shows that row.
enum class Given { Nothing, Row, Off, Cell };

struct Command {
    std::string name;  // the item's or button's object name; a key: "<control> <key>", e.g. "pAdvSGPosiB F4"
    Need need = Need::Nothing;
    bool windowOnly = false;  // it only opens a window, which leaves the data as it was without OK
    Trigger trigger = Trigger::Menu;
    // Its OK replaces or removes data or ends the program (a restore, the yearly archive, a deletion).
    bool replaces = false;
    // Its handler stores the document itself, in its own order, before its window or work: a
    // second store would tell a refused value twice.
    bool storesItself = false;
    // A key: the control whose handler takes it, the key and its modifiers. A pop-up item: the
    // control whose right mouse button shows its menu (a button: its drop-down arrow); given a
    // cell, a click on the control's cell in column `column` of the row whose column 1 reads `at`
    // shows it; given a row, a click in column `column` of the current row once the item `at`
    // has chosen the rows.
    std::string control;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Inner: the class of the window it sits in (`control` is its button's or action's object
    // name), what the user gives first and on which control of the window (the grid, the check
    // box), and whether that window opens beside its owner instead of over it. An inner command
    // and a window-only command of the document's tabs: the class of the window it opens.
    std::string owner;
    std::string opens;
    Given given = Given::Nothing;
    std::string at;
    int column = 0;
    bool beside = false;
};

// Every declared command: the menu's dialogs with the need their table gives, then the others.
const std::vector<Command>& All();
// The declaration of that name; nullptr for none.
const Command* Find(const std::string& name);
const char* Name(Need need);
const char* Name(Trigger trigger);

// The commands inside the windows the program opens that only open a window, which leaves the
// data as it was without OK (InnerCommands.cpp). They are not the main window's: All() does not
// hold them.
const std::vector<Command>& Inner();

// What the command needs of the open document, done; false when a value typed was refused.
bool Prepare(TpMainfrm& window, Need need);
// The declared need, then the command's own work. An undeclared name stores first.
void Run(TpMainfrm& window, const std::string& name, const std::function<void()>& work);

// A command button of the document's tabs: not a field (a check box, a radio button) and not a
// part of a composite control under `top` (a tab bar's arrow, a spin box's step, a list's button,
// a tool box's section title).
bool IsCommandButton(const QAbstractButton* b, const QWidget* top);

// The buttons of the document's tabs and the declared keys of their controls pass Prepare before
// their handlers run. Once per window, after the tabs are built.
void Install(TpMainfrm& window);

// The items of the window's pop-up menus pass the layer as its menu items do (CommandPopups.cpp).
// Once per window, with Install.
void InstallPopups(TpMainfrm& window);

// Ends the text editing of the positions grid: the cursor leaves the position-text column.
void LeaveTextColumn(TpMainfrm& window);

}  // namespace commands

// The menu's dialogs as commands, from their table (TpMainfrmMenuCommands.cpp).
std::vector<commands::Command> MenuDialogCommands();
