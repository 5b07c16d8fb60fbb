/*
 * Registers a factory under the class name of each condition dialog, so that a window can be
 * created from its name alone.
 */
#include "conditions/Mengenrabatt.h"
#include "conditions/Mwst.h"
#include "conditions/Rabatttexte.h"
#include "conditions/RegisterConditions.h"
#include "conditions/Staffelrabatt.h"
#include "conditions/Suchrabatt.h"
#include "conditions/Waehrung.h"
#include "conditions/Zahlkond.h"
#include "foundationui/DialogPlacement.h"

namespace {
// Form must derive from QDialog and be constructible from just an owner. The dialog is created
// only when the factory is called.
template <typename Form>
void Offer(const char* formClass) {
    RegisterDialog(formClass, [](QWidget* owner) -> QDialog* { return new Form(owner); });
}
}  // namespace

void RegisterConditionForms() {
    Offer<TpFrmMwst>("TpFrmMwst");
    Offer<TpFrmMengenrabatt>("TpFrmMengenrabatt");
    Offer<TpFrmStaffelrabatt>("TpFrmStaffelrabatt");
    Offer<TpFrmRabatttexte>("TpFrmRabatttexte");
    Offer<TpFrmSuchRabatt>("TpFrmSuchRabatt");
    Offer<TpFrmWaehrung>("TpFrmWaehrung");
    Offer<TpFrmZahlKond>("TpFrmZahlKond");
}
