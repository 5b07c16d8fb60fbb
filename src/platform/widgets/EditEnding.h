#pragma once
// Ending open edits by the program, never by a focus move alone. A value typed into a grid cell
// or a field and not yet taken (no Enter, no click elsewhere) is taken as Enter takes it, through
// the same checks and events: grid editors through their validate, the focused field through
// its exit (the focus-out its handlers wait for), and controls with an edit of their own through
// the ending they registered. Only Escape cancels.
//
// A window that is not the active one gets no focus events, so a value left open there would be
// lost by any way out that relied on them; hence the explicit call, and the application-wide
// guard below, which makes every window of a program end its edits before it closes, changes a
// tab or acts on a button that takes the focus. In a dialog Escape cancels: the field typed into
// gets back what it held when the typing began, before the dialog closes.
#include <functional>

class QWidget;

namespace widgets {

// Ends every open edit under root (root included). False when a value was refused: its editor
// stays open with the value and the focus; the check that refused it has told the user. The caller
// stops what it was about to do.
bool EndEdits(QWidget* root);

// Drops every open edit under root, as Escape would: the grids below are about to show other rows.
void CancelEdits(QWidget* root);

// A control whose edit is neither a grid editor nor ended by its focus-out registers how it is
// ended (false: refused). The ending lives as long as the control.
void SetEditEnding(QWidget* control, std::function<bool()> end);

// Makes every window of the running program end its open edits first when it closes (a refused
// value keeps it open), when one of its tabs is changed by mouse, wheel or key (refused: the tab
// stays), and when a button that takes the focus is pressed (refused: the press is dropped). Once
// per application; later calls do nothing.
void InstallEditGuard();

}  // namespace widgets
