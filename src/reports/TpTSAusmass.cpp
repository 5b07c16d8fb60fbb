#include "reports/TpTSAusmass.h"

TpTSAusmass::TpTSAusmass(OpenDocument& d, QWidget* parent) : DocumentTab("pTSAusmass", parent), document(d) {
    TPTSAUSMASS_CONTROLS(DOCUMENT_TAB_MAKE)
}
