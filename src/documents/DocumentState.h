#pragma once
// The open document's change marks beside documents/OpenDocument.h, which holds its state (the
// current catalogue, the VAT rates, the positions grid's set-up flag among it).
#include "documents/OpenDocument.h"

// Clears the change flags of the open document, so nothing of the previous document is stored over
// a new one.
void ClearDocumentChangeMarks();
