#include "documents/TpTSVortxt.h"

TpTSVortxt::TpTSVortxt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSVortxt", parent), document(d) {
    TPTSVORTXT_CONTROLS(DOCUMENT_TAB_MAKE)
}
