#pragma once
// The open document's base data on the main window's tabs: loading the header, the three texts and
// the four address panels from the working database, storing back what the change flags mark,
// the due date and the clearing of address panels. RegisterDocumentEditor hands the editor's
// routines to the libraries below it (documents/DocumentEditor.h).
#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace basisdaten {

// Loads the document of aKBezOrdner / aAliasDoku into the tabs.
void BasisdatenFromDokWerte();
// Puts every header and text control to its value for a document without stored base data.
void Basisdaten_zuruecksetzen();
// Stores the rows the change flags mark; nothing when no flag is set.
void Basisdaten_speichern();
// The due date: the invoice date plus the days of the chosen payment term. False when the invoice
// date is no date (the user told when tell is set); the label then keeps its text.
bool Ablaufdatum_anzeigen(bool tell = true);
// An empty invoice number puts today into the invoice date and runs the payment-terms step.
void Fakdatum_setzen();
// Clears the panel of a slot (1 debtor, 2 sender, 3 delivery, 4 copy) or all four (9).
void Adresse_leeren(int slot);

// One address panel's controls; the sender has no language boxes.
struct Panel {
    QLineEdit* edits[10] = {};  // number, search text, salutation, first name, name, addition, lines 1, 2, postal code, town
    QCheckBox* print = nullptr;
    QRadioButton* window = nullptr;
    QComboBox* title = nullptr;
    QCheckBox* languages[3] = {};
    const char* pkey = "";
    const char* titleKey = "";  // [Adressen]: the title the window preselects, the user's last choice
};
// The panel of slot 1 to 4 (all null without a main window).
Panel PanelOf(int slot);
// 0 German, 1 French, 2 Italian: the interface language.
int InterfaceLanguageIndex();
// Ticks one language box of the panel (-1: none) and unticks the others.
void SetLanguage(const Panel& p, int language);

}  // namespace basisdaten

// Sets the editor hooks of documents/Services.h to the routines above.
void RegisterDocumentEditor();
