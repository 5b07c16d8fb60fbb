#pragma once
// The preface, closing text and cover sheet (targets 1, 2, 3) and the title supplement: what
// entering a tab, emptying a text, the line count of the title supplement and the picture buttons
// do with their editors.
#include <functional>
#include <string>

#include <initializer_list>

class DocumentTab;
class QFrame;
class QLabel;
class QWidget;
namespace widgets {
class RichEdit;
}

namespace texttabs {

// The tab's controls in rows: the `top` row (buttons, then the font boxes and the title at the
// right), the editor with its panel beside it, and a row of the tab's other controls below; what
// the window adds later goes below them.
void Anordnen(DocumentTab& tab, std::initializer_list<QWidget*> top, widgets::RichEdit* editor, QFrame* panel);

// The editor of target 1 to 3 on the window's tabs; nullptr without one.
widgets::RichEdit* Editor(int target);
// Entering a text tab: the editor takes the focus; an empty one starts in the position font.
void Tab_betreten(widgets::RichEdit* editor);
// The empty buttons: the whole text cleared (its change flag set), focus, the position font.
void Text_leeren(widgets::RichEdit* editor);
// The caption "T_3079: n" of the title supplement's line count.
void Titelzusatz_Zeilen(const widgets::RichEdit& title, QLabel& caption);

// The picture buttons. The file chooser is the window's open dialog (it keeps the last file);
// returns "" when the user cancels.
using Dateiwahl = std::function<std::string(const std::string& lastFile)>;
void SetDateiwahl(Dateiwahl choose);
// The picture file the user chooses (the window's open dialog, or the chooser set); "" after Cancel.
std::string Bilddatei_waehlen();
// Puts a picture file into the editor of the target at the cursor, sized as the user confirms in
// the picture-size dialog. False with the user told when the file is
// no picture of the format the file name says; the text is unchanged then.
bool Bild_einfuegen(int target);
// The same into a given editor with a given file (the buttons call it with theirs).
bool Bild_in_Editor(widgets::RichEdit& editor, int target, const std::string& file);

}  // namespace texttabs
