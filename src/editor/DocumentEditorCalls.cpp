// The document editor's side of documents/DocumentEditor.h: it composes the subsystems and calls
// them directly.
#include "conditions/KondiService.h"
#include "documents/DocumentEditor.h"
#include "editor/Basisdaten.h"
#include "positions/PosiAktiv.h"
#include "reports/RapportAktiv.h"
#include "reports/RapportDaten.h"

namespace {
// Each override forwards to a free function that often has the same name. The leading :: is what
// reaches that function; without it the member would call itself without end.
class DocumentEditorCalls final : public DocumentEditor {
public:
    void Posi_Grid_einrichten() override { ::Posi_Grid_einrichten(); }
    void Posi_Zeile_anhaengen(int rowCount, int flag) override { ::Posi_Zeile_anhaengen(rowCount, flag); }
    void Posi_Katalog_waehlen() override { ::Posi_Katalog_bestimmen(1); }
    std::int64_t CurrentReportNumber() override { return rapport::CurrentReportNumber(); }
    void NeuerRapport() override { ::NeuerRapport(); }
    void SetRegieMode(int on) override { ::SetRegieMode(on); }
    void LoadReportHeaders() override { ::LoadReportHeaders(); }
    void BuildReportNumberList() override { ::BuildReportNumberList(); }
    // Number 0 is shown first and the display is reset after it, so a caller of the interface gets
    // both steps from one call.
    void ResetReportDisplay() override {
        ::ShowReportNumber(0);
        ::ResetReportDisplay();
    }
    void Kondi_neu_berechnen() override { Kondi_neu_berechnen_Hauptfenster(); }
    void BasisdatenFromDokWerte() override { basisdaten::BasisdatenFromDokWerte(); }
    void Ablaufdatum_anzeigen() override { basisdaten::Ablaufdatum_anzeigen(); }
};
}  // namespace

void RegisterDocumentEditor() {
    // Built on the first call and kept until the program ends, so the pointer handed over stays
    // valid; a repeated call registers the same object again.
    static DocumentEditorCalls calls;
    SetDocumentEditor(&calls);
}
