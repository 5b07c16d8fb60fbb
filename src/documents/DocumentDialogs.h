#pragma once
// What the new, copy and rename dialogs share: the colours by the kind of the open document, the
// information and question boxes over a dialog, the numbering buttons, the title, the foot bar and
// the keys.
#include "documents/DokuneuLogic.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <string>
#include <vector>

class QDialog;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace widgets {
class FormSize;
class StringGrid;
}

namespace documentdialogs {

// The fill, edit and title colours of a time-and-material document or of any other.
struct Colours {
    QColor fill;
    QColor edit;
    QColor title;
};
Colours ColoursFor(bool regie);
// A Windows colour number (red in the low byte) as a colour.
QColor FromColorRef(unsigned value);

void SetBackground(QWidget* widget, const QColor& colour);
void ApplyColours(QWidget* form, QLabel* title, const std::vector<QLineEdit*>& edits, bool regie);

// Information box with OK, and a yes/no question with "no" preselected (true for yes); both under
// the caption "T_24".
void Notice(const QWidget* over, const std::string& text);
bool AskNoDefault(const QWidget* over, const std::string& text);

// The tag of a numbering button (1 while its mode is the chosen one) and its pressed, italic look.
int Tag(const QPushButton* button);
void SetChosen(QPushButton* button, bool chosen);

// The form's controls in tab order after the focused one (Enter moves on).
void FocusNext(QWidget* form);

// A child control with its object name (none when empty) and place.
template <class W>
W* Place(W* widget, const char* name, int x, int y, int width, int height) {
    if (*name) widget->setObjectName(name);
    widget->setGeometry(x, y, width, height);
    return widget;
}
// A caption label 22 high.
QLabel* Label(QWidget* parent, int x, int y, int width);
// The pixels the longest caption of the labels needs beyond `width` (0 when every one fits), so a
// form can widen its caption column for the longer French and Italian texts.
int CaptionOverflow(const std::vector<QLabel*>& labels, int width);
// Moves a widget right by dx (from its designed place x) and makes it dw wider than designed.
void Shift(QWidget* widget, int x, int width, int dx, int dw);
// An edit 24 high; maxLength 0 keeps the default.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength, int x, int y, int width);
// A button with a short text, 24 high.
QToolButton* ToolButton(QWidget* parent, const char* name, const char* text, int x, int y, int width);
// A framed panel.
QFrame* Panel(QWidget* parent, const char* name, int x, int y, int width, int height);

// Headers too wide for their column show their beginning instead of a centred middle, and every
// cut text, the headers' included, shows whole as a hint (after the grid's own hints). For the
// lists whose column widths are given.
void ShowCutTexts(widgets::StringGrid* grid);

// Name, frame and fixed starting size of a dialog.
void SetUpDialog(QDialog* dialog, const char* name, int width, int height);
// The large bold title label at the top.
QLabel* CreateTitle(QWidget* form, int width);
// The form's place is kept under its name; its size is not restored.
widgets::FormSize* CreateFormSize(QWidget* form, const char* name);

// The proposal label and the three numbering buttons in their panel.
struct NumberButtons {
    QLabel* proposal = nullptr;
    QPushButton* absolut = nullptr;
    QPushButton* intern = nullptr;
    QPushButton* faktura = nullptr;
};
NumberButtons CreateNumberButtons(QWidget* panel, int labelWidth, int buttonWidth, int step);
// Captions and hints of the numbering controls; none of the buttons is chosen.
void ShowNumberTexts(const NumberButtons& buttons);
// The mode whose button's tag is 1 (Faktura first), and showing one mode as chosen.
dokuneu::NumberMode ChosenMode(const NumberButtons& buttons);
void ShowChosenMode(const NumberButtons& buttons, dokuneu::NumberMode mode);

// Help, back and OK buttons in a foot bar (by the bar's width).
struct FootButtons {
    QPushButton* help = nullptr;
    QPushButton* back = nullptr;
    QPushButton* ok = nullptr;
};
FootButtons CreateFootButtons(QFrame* bar);
// Buttons that Enter never presses.
void NoDefault(const std::vector<QPushButton*>& buttons);

// Enter moves on (true when the key was taken).
bool TakeEnter(QWidget* form, const QKeyEvent* event);
// Ctrl+X sets the size and centres the form over the main window (true when the key was taken).
bool TakeCtrlX(QWidget* form, const QKeyEvent* event, QSize size);
// The form sees Ctrl+X before its controls, which would cut with it (call once they are built).
void PreviewCtrlX(QWidget* form, QSize size);

}  // namespace documentdialogs
