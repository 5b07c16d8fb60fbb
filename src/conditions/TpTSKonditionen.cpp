#include "conditions/TpTSKonditionen.h"

TpTSKonditionen::TpTSKonditionen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSKonditionen", parent), document(d) {
    TPTSKONDITIONEN_CONTROLS(DOCUMENT_TAB_MAKE)
}
