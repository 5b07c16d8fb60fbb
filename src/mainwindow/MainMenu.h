#pragma once
// The main menu: its tree in menu order (designed captions, text keys, images, radio and hidden
// items), the start-up rules for its ticks, and the object that builds the menu bar of the main
// window from the window's item actions. Also the small text helpers the set-up units share.
#include <QString>

#include "foundationui/FormWindow.h"

#include <map>
#include <string>
#include <vector>

class JoxAppData;
class QAction;
class QMenu;
class QObject;
class TpMainfrm;

// One item of the tree. parent "" is the menu bar; a separator has the designed caption "-".
struct MenuItemDef {
    const char* name;
    const char* parent;
    const char* textKey;   // caption from the language table; "" keeps the designed caption
    const char* designed;
    int image;             // index in the menu's image list; -1 none
    bool radio = false;    // radio item of its submenu
    bool hidden = false;   // never shown
    bool submenu = false;  // has items of its own
    bool autoCheck = false;  // a click ticks the item itself (else only its handler does)
};
const std::vector<MenuItemDef>& MainMenuTree();

// The telephone-directory service: its settings section and, in lower case, the button caption.
inline constexpr const char* kDirectoryServiceName = "TelSearch";

// The accelerator place of the choose-tenant caption: the number of characters up to and with
// its last blank (0 without one); an "&" goes in before the character after that.
int AcceleratorPosition(const std::string& caption);
// Inserts "&" after the first `position` characters (at the end when the text is shorter).
std::string InsertAccelerator(const std::string& caption, int position);

// Start-up state of the two VAT-rate items from [MWSTSatzNeu] "aktiv" (written true when missing,
// written false again when it reads false).
struct VatMenuState {
    bool newChecked = false;
    int newImage = 0;
    bool oldChecked = false;
    int oldImage = 0;
};
VatMenuState ApplyVatRateSetting(const JoxAppData& settings);

// Start-up state of the directory-service item: ticked when "aktiv" is not 0, else ticked and
// 1.0 written; a ticked item has image 21 and gives the button the service's name in lower case.
struct DirectoryMenuState {
    bool checked = false;
    int image = 2;
    std::string buttonCaption;  // empty: the button keeps its caption
};
DirectoryMenuState ApplyDirectoryServiceSetting(const JoxAppData& settings);

// Image indexes of the menu items, kept as the action's property "ImageIndex".
void SetMenuImage(QAction* item, int image);
int MenuImage(const QAction* item);

// Builds the menu bar from the window's item actions (the three items that are no members of the
// window are made here) and binds every item to its click handler.
class MainMenu {
public:
    explicit MainMenu(TpMainfrm& window);
    QAction* Item(const std::string& name) const;   // nullptr for an unknown name
    QMenu* Submenu(const std::string& name) const;  // the menu of a menu-bar item or submenu
    // The designed captions of the items, for the items without one yet.
    void SetDesignedCaptions();

private:
    void Build();
    TpMainfrm& window_;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
};

// --- shared by the set-up units --------------------------------------------------------------
namespace mainsetup {

// The text of a key in the user's language (IniTexte, language 99).
QString Txt(const char* key, const char* fileBase = "");
// "   " + text + "   " (or one blank on each side).
QString Padded(const QString& text, int blanks = 3);

// The window's controls and items by name (members of TpMainfrm).
const std::map<std::string, QObject*>& Controls(TpMainfrm& window);
QObject* Control(TpMainfrm& window, const std::string& name);

// Caption of a control as the original set it: text of buttons, labels and actions, title of
// group boxes and menus, the tab text of a document tab, the caption label of a panel.
void SetCaption(TpMainfrm& window, QObject* control, const QString& text);
QString Caption(TpMainfrm& window, QObject* control);
void SetHint(QObject* control, const QString& text);
QString Hint(const QObject* control);

// One text assignment: control name, key for the caption ("" none), key for the hint ("" none),
// the file base of the hint.
struct TextRow {
    const char* control;
    const char* caption;
    const char* hint;
    const char* hintBase = "";
};
// Applies the rows in order; a name that the window does not have is skipped.
void ApplyTexts(TpMainfrm& window, const std::vector<TextRow>& rows);

// --- the toolbar commands' plain parts (TpMainfrmCommands.cpp) ---
// The updater's parameter text: beta "/2 /6101.0.0", forced "/0 /6101.0.0", else "/0 /" + version.
std::string UpdaterParameters(bool beta, bool forced, const std::string& versionText);
// The parameter text as the program's arguments (split at blanks).
std::vector<std::string> SplitParameters(const std::string& text);
// A date as the "Update" command writes it: day, month and year without leading zeros, "." between.
std::string UpdateDateText(int day, int month, int year);

}  // namespace mainsetup
