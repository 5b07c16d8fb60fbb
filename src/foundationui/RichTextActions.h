#pragma once
// The rich-text actions that the format bars of every editor share (the document texts, the
// letterhead editor, the slip advertising): each acts on its editor, with its caption and the
// hint of the language table; the font boxes that follow the caret.
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QComboBox;
class QFontComboBox;
class QObject;
class QToolBar;
class QWidget;
namespace widgets {
class RichEdit;
}

namespace richtextactions {

enum class Art {
    Neu, Laden, Fett, Kursiv, Unterstrichen, Kopieren, Einfuegen, Ausschneiden, Rueckgaengig, Wiederholen,
    Links, Mitte, Rechts, Blocksatz, Punkte, Nummern, EinzugPlus, EinzugMinus, Tiefgestellt, Hochgestellt,
    Ersetzen, Suchen, Attribute,
    Trenner  // a separator of a tool bar
};

// What an editor does beyond the shared behaviour.
struct Optionen {
    std::function<void()> laden;                  // Load: the form's own; without it the desktop's open dialog
    std::function<void(QWidget*)> geoeffnet;      // a window an action opened (the search window)
};

// The action of the kind on the editor, owned by `owner`. Its object name is the shared action's
// (LMDRichEdit...); `kurz` gives the short name the text bars name their buttons by.
QAction* Aktion(Art art, widgets::RichEdit* editor, QObject* owner, const Optionen& optionen = {});
const char* Kurz(Art art);

// The actions of the kinds, in that order, on the tool bar.
std::vector<QAction*> InLeiste(QToolBar* bar, widgets::RichEdit* editor, std::initializer_list<Art> arten,
                               const Optionen& optionen = {});

// The font name and size boxes set the selection's font and size and follow the caret; an empty
// size box gets the usual sizes.
void SchriftBoxen(widgets::RichEdit* editor, QFontComboBox* name, QComboBox* size);

}  // namespace richtextactions
