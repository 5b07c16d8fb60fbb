#pragma once
// The import and exchange windows offered to the main window and the catalogue manager by class name.
void RegisterImportForms();
