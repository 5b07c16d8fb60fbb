// The main window and the project browser reach these forms by class name.
#include "documents/Register.h"
#include "documents/TpFrmDokTyp2.h"
#include "documents/TpFrmDokuAuflisten2.h"
#include "documents/TpFrmDokuUebersicht.h"
#include "documents/TpFrmMassDel.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"

// Hands over one factory per class name and builds no form itself. A factory receives only the
// owner, so the further constructor arguments are fixed here: "0" for TpFrmDokuAuflisten2 and an
// empty text for TpFrmMassDel.
void RegisterDocumentTypeForms() {
    RegisterDialog("TpFrmDokTyp2", [](QWidget* owner) -> QDialog* { return new TpFrmDokTyp2(owner); });
    RegisterDialog("TpFrmDokuAuflisten2",
                   [](QWidget* owner) -> QDialog* { return new TpFrmDokuAuflisten2(owner, "0"); });
    RegisterDialog("TpFrmDokuUebersicht", [](QWidget* owner) -> QDialog* { return new TpFrmDokuUebersicht(owner); });
    RegisterDialog("TpFrmMassDel", [](QWidget* owner) -> QDialog* { return new TpFrmMassDel(owner, ""); });
}
