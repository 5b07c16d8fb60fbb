#pragma once
// What the new, copy and rename dialogs share: the colours by the kind of the open document, the
// information and question boxes over a dialog, and the numbering buttons' pressed look.
#include <QColor>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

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

// Information box with OK, and a yes/no question with "no" preselected (true for yes).
void Notice(const QWidget* over, const std::string& text);
bool AskNoDefault(const QWidget* over, const std::string& text);

// The tag of a numbering button (1 while its mode is the chosen one) and its pressed, italic look.
int Tag(const QPushButton* button);
void SetChosen(QPushButton* button, bool chosen);

// The form's controls in tab order after the focused one (Enter moves on).
void FocusNext(QWidget* form);

}  // namespace documentdialogs
