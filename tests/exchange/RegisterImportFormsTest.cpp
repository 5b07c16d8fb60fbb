// The import windows are reached by the class names the menus and the catalogue manager use.
#include "exchange/RegisterImports.h"

#include "ImportFormsFixture.h"
#include "foundationui/DialogPlacement.h"

#include <QDialog>

// Registers the import windows, then opens each by its class name; a handler notes the dialog's
// object name and rejects it, and the collected names must match in order.
TEST_F(ImportFormsTest, MenusReachTheImportWindowsByName) {
    RegisterImportForms();
    std::vector<std::string> opened;
    for (const char* name : {"TpFrmAppImpExp", "TpFrmAnzeigenIni", "TpFrmArtImportCloud", "TpFrmDataSelectXML", "TpFrmSIAImport"}) {
        modal->when([&](QWidget* d) {
            opened.push_back(d->objectName().toStdString());
            // Queued, so the reject runs from the event loop, after this handler has returned.
            QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
        });
        // "TpFrmSIAImport" loses two letters and gains "p": "pFrmSIAImport".
        OpenPlacedDialog(nullptr, name, std::string("p") + (name + 2), true);
        modal->expectAnswered();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"pFrmAppImpExp", "pFrmAnzeigenIni", "pFrmArtImportCloud", "pFrmDataSelectXML", "pFrmSIAImport"}));
}
