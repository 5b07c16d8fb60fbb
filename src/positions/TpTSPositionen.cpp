#include "positions/TpTSPositionen.h"

TpTSPositionen::TpTSPositionen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSPositionen", parent), document(d) {
    TPTSPOSITIONEN_CONTROLS(DOCUMENT_TAB_MAKE)
    if (Einrichten) Einrichten(*this);
}

std::function<void(TpTSPositionen&)> TpTSPositionen::Einrichten;
