#include "documents/TpTSSchlusstxt.h"

#include "documents/OpenDocument.h"

TpTSSchlusstxt::TpTSSchlusstxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSSchlusstxt", parent), document(d) {
    TPTSSCHLUSSTXT_CONTROLS(DOCUMENT_TAB_MAKE)
    connect(pLMDRESchlusstxt, &QTextEdit::textChanged, this, [this] { document.SchlusstextGeaendert = 1; });
    connect(pCBaufneueSeite, &QCheckBox::clicked, this, [this] { document.SchlusstextGeaendert = 1; });
}
