// The import windows are reached by the class names the menus and the catalogue manager use.
#include "exchange/RegisterImports.h"

#include "ImportFormsFixture.h"
#include "foundationui/DialogPlacement.h"

#include <QDialog>

TEST_F(ImportFormsTest, MenusReachTheImportWindowsByName) {
    RegisterImportForms();
    std::vector<std::string> opened;
    SetDialogShowHook([&](QDialog* d) {
        opened.push_back(d->objectName().toStdString());
        return int(QDialog::Rejected);
    });
    for (const char* name : {"TpFrmAppImpExp", "TpFrmAnzeigenIni", "TpFrmArtImportCloud", "TpFrmDataSelectXML", "TpFrmSIAImport"})
        OpenPlacedDialog(nullptr, name, std::string("p") + (name + 2), true);
    SetDialogShowHook(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"pFrmAppImpExp", "pFrmAnzeigenIni", "pFrmArtImportCloud", "pFrmDataSelectXML", "pFrmSIAImport"}));
}
