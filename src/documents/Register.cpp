#include "documents/Register.h"

#include "documents/Basisdaten.h"

void RegisterDocumentForms() {
    RegisterDocumentMasterForms();
    RegisterDocumentDialogs();
    RegisterProjectBrowser();
    RegisterDocumentTypeForms();
    RegisterDocumentEditor();
}
