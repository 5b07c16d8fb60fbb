#pragma once
// Where a dialog opened by the main window appears: at the place saved under its key in the
// window-place file, or 10 pixels right of and below the main window when the saved left is
// below 5 (no saved place reads 0). The subsystems register their dialogs by class name, so
// that the menu's table names them; a class without a registered form is not built yet, and opening
// it tells the user so instead.
#include <functional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

struct DialogPlace {
    int left = 0;
    int top = 0;
};
DialogPlace PlaceDialog(int savedLeft, int savedTop, int ownerLeft, int ownerTop);

using DialogFactory = std::function<QDialog*(QWidget* owner)>;
void RegisterDialog(const std::string& formClass, DialogFactory factory);
bool HasDialog(const std::string& formClass);
// A registered form created with the owner, not shown (the caller owns it); nullptr when none.
QDialog* CreateRegisteredDialog(const std::string& formClass, QWidget* owner);
// Every registered form class, in name order (a sweep over the program's forms opens each).
std::vector<std::string> RegisteredDialogs();

// Places a dialog by its key; with size also its height (at least 80) and width (at least 100)
// from the saved place, where one is saved.
void PlaceSavedDialog(const QWidget* owner, QWidget* dialog, const std::string& formKey, bool withSize);

// Creates the dialog with the owner, places it, shows it modally and frees it; the dialog's result.
int OpenPlacedDialog(QWidget* owner, const std::string& formClass, const std::string& formKey, bool withSize);

// The placing of one opener: which saved values it takes, and whether a left below 5 then moves
// the dialog beside the owner. prepare runs after the placing, before the dialog shows.
struct DialogOpening {
    bool left = true;
    bool top = true;
    bool height = false;  // at least 80
    bool width = false;   // at least 100
    bool fallback = true;
    std::function<void(QDialog* dialog)> prepare;
};
int OpenPlacedDialog(QWidget* owner, const std::string& formClass, const std::string& formKey,
                     const DialogOpening& how);

// Shows a dialog modally as the placed dialogs are shown (the test hook, else exec()).
int ShowPlacedDialog(QDialog* dialog);

// Tells the user that a command's form is not built yet ("T_9901"), centred over the owner.
void ShowNotAvailableYet(const QWidget* owner);
