#include "documents/TpTSBasisdaten.h"

TpTSBasisdaten::TpTSBasisdaten(OpenDocument& d, QWidget* parent) : DocumentTab("pTSBasisdaten", parent), document(d) {
    TPTSBASISDATEN_CONTROLS(DOCUMENT_TAB_MAKE)
}
