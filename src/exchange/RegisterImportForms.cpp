/*
 * Registers the import and exchange dialogs by name, each with a function that builds the window
 * only when it is called with an owner.
 */
#include "exchange/RegisterImports.h"

#include "exchange/TpFrmAnzeigenIni.h"
#include "exchange/TpFrmAppImport.h"
#include "exchange/TpFrmAppRapLog.h"
#include "exchange/TpFrmAppImpExp.h"
#include "exchange/TpFrmArtImportCloud.h"
#include "exchange/TpFrmDataSelectXML.h"
#include "exchange/TpFrmSIAImport.h"
#include "foundationui/DialogPlacement.h"

namespace {
// Form must accept a single QWidget* in its constructor; the quoted name is not checked against
// the type.
template <typename Form>
void Offer(const char* formClass) {
    RegisterDialog(formClass, [](QWidget* owner) -> QDialog* { return new Form(owner); });
}
}  // namespace

void RegisterImportForms() {
    Offer<TpFrmAppImpExp>("TpFrmAppImpExp");
    Offer<TpFrmAppImport>("TpFrmAppImport");
    Offer<TpFrmAppRapLog>("TpFrmAppRapLog");
    Offer<TpFrmAnzeigenIni>("TpFrmAnzeigenIni");
    Offer<TpFrmArtImportCloud>("TpFrmArtImportCloud");
    Offer<TpFrmDataSelectXML>("TpFrmDataSelectXML");
    Offer<TpFrmSIAImport>("TpFrmSIAImport");
}
