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
    // --- the work reports ---
    virtual std::int64_t CurrentReportNumber() = 0;  // the work report the positions show
    // A new work report (F5 in the positions): the work-report tab comes to the front and asks for
    // the report's number.
    virtual void NeuerRapport() = 0;
    virtual void SetRegieMode(int on) = 0;
    virtual void LoadReportHeaders() = 0;
    virtual void BuildReportNumberList() = 0;
    // The work-report tab of a new document: report number "0", no period.
    virtual void ResetReportDisplay() = 0;
    // --- the conditions ---
    virtual void Kondi_neu_berechnen() = 0;  // the conditions grid of the open document
    // --- the base data ---
    virtual void BasisdatenFromDokWerte() = 0;  // header and addresses into the tabs
    virtual void Ablaufdatum_anzeigen() = 0;    // the due date in the header
};

DocumentEditor* CurrentDocumentEditor();
void SetDocumentEditor(DocumentEditor* editor);
