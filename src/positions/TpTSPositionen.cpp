#include "positions/TpTSPositionen.h"

#include "positions/TpPosiGrid.h"

TpTSPositionen::TpTSPositionen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSPositionen", parent), document(d) {
    TPTSPOSITIONEN_CONTROLS(DOCUMENT_TAB_MAKE)
    new TpPosiGrid(*this);
}
