#pragma once
// The order of the catalogue windows (picker and manager): the menu "Einstellung" >
// "Sort.-Katalog-Nr." with four exclusive items, automatic, numeric, alphabetic and alphabetic +
// numeric, for the number column, kept in the setting "KatNrSort" of section "KatVerwaltung"; and
// the keys of the filter field, F6 and F7 for the number and name order, Enter for the choice.
#include <functional>

#include "platform/widgets/GridFormat.h"

class QAction;
class QEvent;
class QMenu;
class QMenuBar;
class QRadioButton;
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
// An event of the filter field: F6 ticks `nummer`, F7 `name`, Enter (on its release) calls `enter`.
void FilterTaste(QEvent* e, QRadioButton* nummer, QRadioButton* name, const std::function<void()>& enter);

}  // namespace katalogsort
