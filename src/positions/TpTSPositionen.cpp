#include "positions/TpTSPositionen.h"

#include "positions/TpPosiGrid.h"

TpTSPositionen::TpTSPositionen(OpenDocument& d, QWidget* parent) : DocumentTab("pTSPositionen", parent), document(d) {
    TPTSPOSITIONEN_CONTROLS(DOCUMENT_TAB_MAKE)
    new TpPosiGrid(*this);
}

// The grid's handlers watch this tab's events: they go while the tab is still whole, not from the
// base class's destructor, which sends events of its own.
TpTSPositionen::~TpTSPositionen() { delete findChild<TpPosiGrid*>(QString(), Qt::FindDirectChildrenOnly); }
