#pragma once
// The menu "Einstellung" > "Sort.-Katalog-Nr." of the catalogue windows (picker and manager): four
// exclusive items, automatic, numeric, alphabetic and alphabetic + numeric, for the number column;
// the choice is kept in the setting "KatNrSort" of section "KatVerwaltung".
#include <functional>

#include "platform/widgets/GridFormat.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace katalogsort {

// Builds the menu on `bar`, item 0 ticked; a click on item i calls `klick(i)`.
void Bauen(QWidget* owner, QMenuBar* bar, QMenu*& haupt, QMenu*& sort, QAction* (&items)[4],
           const std::function<void(int)>& klick);
// The captions from the language texts.
void Texte(QMenu* haupt, QMenu* sort, QAction* const (&items)[4]);
// The stored item ticked into `sortItem`; a value outside 0 to 3 leaves both as they are.
void Lesen(QAction* const (&items)[4], int& sortItem);
// The item chosen: stored, ticked and kept in `sortItem`.
void Waehlen(int value, QAction* const (&items)[4], int& sortItem);
// The sort style of the first column: by name without case, by number after the item.
widgets::SortStyle Stil(bool numeric, int sortItem);

}  // namespace katalogsort
