/*
 * Hooks up every form group of the documents library in turn.
 */
#include "documents/Register.h"

void RegisterDocumentForms() {
    RegisterDocumentMasterForms();
    RegisterDocumentDialogs();
    RegisterProjectBrowser();
    RegisterDocumentTypeForms();
}
