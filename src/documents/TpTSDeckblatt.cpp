#include "documents/TpTSDeckblatt.h"

TpTSDeckblatt::TpTSDeckblatt(OpenDocument& d, QWidget* parent) : DocumentTab("pTSDeckblatt", parent), document(d) {
    TPTSDECKBLATT_CONTROLS(DOCUMENT_TAB_MAKE)
}
