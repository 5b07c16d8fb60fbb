/*
 * Forwards to the open document, which resets its own flags.
 */
#include "documents/DocumentState.h"

#include "documents/OpenDocument.h"

void ClearDocumentChangeMarks() { Dokument().ClearChangeFlags(); }
