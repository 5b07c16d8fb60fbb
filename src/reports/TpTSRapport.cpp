#include "reports/TpTSRapport.h"

TpTSRapport::TpTSRapport(OpenDocument& d, QWidget* parent) : DocumentTab("pTSRapport", parent), document(d) {
    TPTSRAPPORT_CONTROLS(DOCUMENT_TAB_MAKE)
}
