#pragma once
// The save of a catalogue's number and name that the change and the copy dialog share.
#include <functional>
#include <string>

#include "masterdata/KatalogIndex.h"

class QDialog;
class QLineEdit;

namespace katalogui {

// The typed number made a valid file name and shown so in its field, then `speichern(nr)`; a
// fault is told with the focus on the field it names, a success closes the dialog with OK.
void NummerSpeichern(QDialog* d, QLineEdit* nummer, QLineEdit* name,
                     const std::function<katalog::Ergebnis(const std::string& nr)>& speichern);

}  // namespace katalogui
