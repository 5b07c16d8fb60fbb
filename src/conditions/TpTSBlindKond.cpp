/*
 * Makes the tab's listed controls and keeps a reference to the document.
 */
#include "conditions/TpTSBlindKond.h"

TpTSBlindKond::TpTSBlindKond(OpenDocument& d, QWidget* parent) : DocumentTab("pTSBlindKond", parent), document(d) {
    TPTSBLINDKOND_CONTROLS(DOCUMENT_TAB_MAKE)
}
