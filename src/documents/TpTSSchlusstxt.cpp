#include "documents/TpTSSchlusstxt.h"

TpTSSchlusstxt::TpTSSchlusstxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSSchlusstxt", parent), document(d) {
    TPTSSCHLUSSTXT_CONTROLS(DOCUMENT_TAB_MAKE)
}
