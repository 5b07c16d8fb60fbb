#pragma once
// The documents library offers its dialogs to the main window, which cannot link it, by class name
// (see foundationui/DialogPlacement.h). The program entry calls RegisterDocumentForms once.

void RegisterDocumentForms();

// Each group of forms registers its own; RegisterDocumentForms calls them all.
void RegisterDocumentDialogs();      // new, copy and rename dialogs
void RegisterProjectBrowser();       // the project browser and the project picker
void RegisterDocumentTypeForms();    // document types, document picker and overview, mass deletion
void RegisterDocumentMasterForms();  // status texts and number counters
