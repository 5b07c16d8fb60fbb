#pragma once
// What the libraries below the document editor ask of the subsystems above them while a document
// is open (its positions grid, work reports, conditions and base data). The editor implements it
// and hands it over once at start-up (RegisterDocumentEditor, checked then); without it (a form's
// test alone) the callers leave those subsystems alone.
#include <cstdint>

class DocumentEditor {
public:
    virtual ~DocumentEditor() = default;
    // --- the positions grid ---
    virtual void Posi_Grid_einrichten() = 0;
    virtual void Posi_Zeile_anhaengen(int rowCount, int flag) = 0;
    virtual void Posi_Katalog_waehlen() = 0;  // the user picks the catalogue
};

DocumentEditor* CurrentDocumentEditor();
void SetDocumentEditor(DocumentEditor* editor);
