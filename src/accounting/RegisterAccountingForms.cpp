#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmBankV11c.h"
#include "accounting/TpFrmZugferdStamm.h"
#include "foundationui/DialogPlacement.h"

void RegisterAccountingForms() {
    RegisterDialog("TpFrmBankV11c", [](QWidget* owner) -> QDialog* { return new TpFrmBankV11c(owner); });
    RegisterDialog("TpFrmZUGFeRDStamm", [](QWidget* owner) -> QDialog* { return new TpFrmZUGFeRDStamm(owner); });
}
