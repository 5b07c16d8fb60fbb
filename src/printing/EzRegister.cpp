/*
 * Registers a factory that builds a new dialog for its owner.
 */
#include "printing/EzRegister.h"

#include "foundationui/DialogPlacement.h"
#include "printing/TpFrmEzWerbung.h"

void RegisterEzForms() {
    RegisterDialog("TpFrmEsrWerbung2", [](QWidget* owner) -> QDialog* { return new TpFrmEsrWerbung2(owner); });
}
