// The document editor's side of documents/DocumentEditor.h: it composes the subsystems and calls
// them directly.
#include "documents/DocumentEditor.h"
#include "documents/Services.h"
#include "editor/Basisdaten.h"
#include "positions/PosiAktiv.h"

namespace {
class DocumentEditorCalls final : public DocumentEditor {
public:
    void Posi_Grid_einrichten() override { ::Posi_Grid_einrichten(); }
    void Posi_Zeile_anhaengen(int rowCount, int flag) override { ::Posi_Zeile_anhaengen(rowCount, flag); }
    void Posi_Katalog_waehlen() override { ::Posi_Katalog_bestimmen(1); }
};
}  // namespace

void RegisterDocumentEditor() {
    static DocumentEditorCalls calls;
    SetDocumentEditor(&calls);
    services::BasisdatenFromDokWerte = basisdaten::BasisdatenFromDokWerte;
    services::Basisdaten_speichern = basisdaten::Basisdaten_speichern;
    services::Ablaufdatum_anzeigen = [] { basisdaten::Ablaufdatum_anzeigen(); };
}
