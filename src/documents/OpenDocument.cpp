/*
 * Holds the process-wide pointer behind Dokument() and resets a document's selection texts and
 * change flags.
 */
#include "documents/OpenDocument.h"

namespace {
OpenDocument& fallback() {
    static OpenDocument d;
    return d;
}
OpenDocument*& current() {
    static OpenDocument* d = nullptr;
    return d;
}
}  // namespace

void OpenDocument::ClearSelection() {
    aKBezOrdner.clear();
    aBezOrdner.clear();
    aKBezDoku.clear();
    aBezDoku.clear();
    aAliasOrdner.clear();
    aAliasDoku.clear();
    Unlesbar = false;
}

void OpenDocument::ClearChangeFlags() {
    BasisGeaendert = VortextGeaendert = SchlusstextGeaendert = DeckblattGeaendert = 0;
    AdressenGeaendert = KondiGeaendert = RapporttextGeaendert = PosiZeileGeaendert = 0;
    BezDatumGeaendert = AdrNrGeaendert = NeueSeiteGeaendert = false;
}

// The pointer is not owned: SetDokument(nullptr) has to run before the object handed over is
// destroyed, and from then on callers get the static fallback again.
OpenDocument& Dokument() { return current() ? *current() : fallback(); }
void SetDokument(OpenDocument* document) { current() = document; }
