#pragma once
// The spell checking of the document texts and the text-block editor: one checker in the user's
// language ("Sprache" of "Orvel Rudud": de, fr or it) with the user word list in the roaming
// "Rudud" folder, the whole-text dialog, and the live marking of the editor last entered.
#include <functional>
#include <string>

class QTextEdit;
class QWidget;
namespace spell {
class SpellChecker;
}
namespace widgets {
class SpellDialog;
}

namespace mainspell {

// "fr" or "it" when the setting says so, else "de".
std::string Language();
// The user word list as a host path.
std::string UserWordsFile();
// The checker of Language(); made anew when the language has changed since the last call.
spell::SpellChecker& Checker();

// Checks the whole text of edit from its start.
void CheckWholeText(QTextEdit* edit, QWidget* parent);

// The editor the live marking watches; the marking follows it when another editor is entered.
void SetLiveEditor(QTextEdit* edit);
QTextEdit* LiveEditor();
// Switches the live marking of the watched editor on or off.
void SetLiveActive(bool on);
bool LiveActive();

}  // namespace mainspell
