#include "documents/TpTSAdressen.h"

TpTSAdressen::TpTSAdressen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSAdressen", parent), document(d) {
    TPTSADRESSEN_CONTROLS(DOCUMENT_TAB_MAKE)
}
