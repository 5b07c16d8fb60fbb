#include "conditions/TextbausteinEinfuegen.h"

#include "conditions/TextbauStore.h"
#include "conditions/Textbausuch.h"
#include "foundation/JoxAppData.h"
#include "mainwindow/DialogPlacement.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/RichEdit.h"

widgets::RichEdit* TextbausteinZiel(int target) {
    if (!pMainfrm) return nullptr;
    switch (target) {
    case 1: return pMainfrm->pLMDREVortxt;
    case 2: return pMainfrm->pLMDRESchlusstxt;
    case 3: return pMainfrm->pLMDREDecktxt;
    case 4: return pMainfrm->pLMDRETiterg;
    case 5: return pMainfrm->pLMDRERaptxt;
    case 6: {
        // The work-report print dialog's text passes through a hidden editor of the main window.
        auto* temp = pMainfrm->findChild<widgets::RichEdit*>("pLMDRichEditTemp");
        if (!temp) {
            temp = new widgets::RichEdit(pMainfrm);
            temp->setObjectName("pLMDRichEditTemp");
            temp->hide();
        }
        return temp;
    }
    default: return nullptr;
    }
}

bool TextbausteinInEditor(widgets::RichEdit* editor, int target) {
    if (!editor) return false;
    const std::optional<textbau::Block> block = textbau::Lesen(aTextbauNr);
    if (!block) return false;
    if (target == 4) {
        editor->clearText();
        editor->setFocus();
    }
    editor->insertRtf(block->text);
    return true;
}

void Textbaustein_einfuegen(int target) {
    {
        TpFrmTextbauSuch search(nullptr, 'n', "");
        ShowPlacedDialog(&search);
    }
    if (!DialogOk) return;
    widgets::RichEdit* editor = TextbausteinZiel(target);
    if (TextbausteinInEditor(editor, target) && target == 6)
        JoxAppData().WriteString("Rapport", "TextbausteinNr", true, aTextbauNr);
    if (editor && target >= 1 && target <= 4) editor->setFocus();
}
