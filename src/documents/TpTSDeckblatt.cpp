#include "documents/TpTSDeckblatt.h"

#include "documents/OpenDocument.h"

TpTSDeckblatt::TpTSDeckblatt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSDeckblatt", parent), document(d) {
    TPTSDECKBLATT_CONTROLS(DOCUMENT_TAB_MAKE)
    connect(pLMDREDecktxt, &QTextEdit::textChanged, this, [this] { document.DeckblattGeaendert = 1; });
}
