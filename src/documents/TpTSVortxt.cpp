#include "documents/TpTSVortxt.h"

#include "documents/OpenDocument.h"

TpTSVortxt::TpTSVortxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSVortxt", parent), document(d) {
    TPTSVORTXT_CONTROLS(DOCUMENT_TAB_MAKE)
    connect(pLMDREVortxt, &QTextEdit::textChanged, this, [this] { document.VortextGeaendert = 1; });
}
