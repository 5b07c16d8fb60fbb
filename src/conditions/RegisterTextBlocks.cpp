#include "conditions/RegisterConditions.h"
#include "conditions/Textbau.h"
#include "conditions/TextbausteinEinfuegen.h"
#include "conditions/Textbausuch.h"
#include "conditions/Textbauueber.h"
#include "conditions/Zahlkond.h"
#include "documents/Services.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/MainSpelling.h"
#include "platform/widgets/RichEdit.h"

void RegisterTextBlockForms() {
    RegisterDialog("TpFrmTextbau", [](QWidget* owner) -> QDialog* { return new TpFrmTextbau(owner); });
    RegisterDialog("TpFrmTextbauSuch", [](QWidget* owner) -> QDialog* { return new TpFrmTextbauSuch(owner, 'n', ""); });
    RegisterDialog("TpFrmTextbauUeber", [](QWidget* owner) -> QDialog* { return new TpFrmTextbauUeber(owner); });
    TpFrmTextbau::SetSpellHook([](widgets::RichEdit* editor) { mainspell::CheckWholeText(editor, editor ? editor->window() : nullptr); });
}
