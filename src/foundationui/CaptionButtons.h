#pragma once
// What many small windows add to their frame: the "?" help button at the right of the title area,
// and Shift+F12, which shows the window's unit name as its caption.
#include <functional>
#include <string>

class QDialog;
class QString;
class QToolButton;

namespace captionbuttons {

// The help button ("pLMDCaptionButtons1") in the top right corner, kept there when the window
// resizes; it opens the help page of the topic. doppelklick: on a double click only.
QToolButton* HilfeKnopf(QDialog* form, int topic, bool doppelklick = false);

// A button of the same place that runs its own action.
QToolButton* TitelKnopf(QDialog* form, const QString& text, std::function<void()> action);

// Shift+F12 anywhere in the window replaces its caption by the unit name.
void EinheitAufShiftF12(QDialog* form, const std::string& unit);

}  // namespace captionbuttons
