/*
 * Registers factories for the text-block dialogs by class name. The search dialog takes two more
 * constructor arguments, which its factory fixes at 'n' and an empty text.
 */
#include "conditions/RegisterConditions.h"
#include "conditions/Textbau.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbausuch.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlkond.h"
#include "documents/Services.h"
#include "foundationui/DialogPlacement.h"

void RegisterTextBlockForms() {
    RegisterDialog("TpFrmTextbau", [](QWidget* owner) -> QDialog* { return new TpFrmTextbau(owner); });
    RegisterDialog("TpFrmTextbauSuch", [](QWidget* owner) -> QDialog* { return new TpFrmTextbauSuch(owner, 'n', ""); });
    RegisterDialog("TpFrmTextbauUeber", [](QWidget* owner) -> QDialog* { return new TpFrmTextbauUeber(owner); });
}
