/*
 * Lets the user pick a text block in the modal search window and inserts its RTF into the editor a
 * target number selects. The choice comes back through the globals DialogOk and aTextbauNr, which
 * the search window sets before it closes, so both are read once it is gone. Finding the editor
 * and inserting are separate steps, because other code may need just one of them.
 */
#include "foundation/MainGlobals.h"
#include "conditions/TextbausteinEinfuegen.h"

#include "conditions/TextbauStore.h"
#include "conditions/Textbausuch.h"
#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "documents/DocumentWindow.h"
#include "platform/widgets/RichEdit.h"

widgets::RichEdit* TextbausteinZiel(int target) {
    DocumentWindow* w = CurrentDocumentWindow();
    if (!w) return nullptr;
    switch (target) {
    case 1: return w->Control<widgets::RichEdit>("pLMDREVortxt");
    case 2: return w->Control<widgets::RichEdit>("pLMDRESchlusstxt");
    case 3: return w->Control<widgets::RichEdit>("pLMDREDecktxt");
    case 4: return w->Control<widgets::RichEdit>("pLMDRETiterg");
    case 5: return w->Control<widgets::RichEdit>("pLMDRERaptxt");
    case 6: {
        // The work-report print dialog's text passes through a hidden editor of the main window.
        QWidget* main = w->Widget();
        auto* temp = main->findChild<widgets::RichEdit*>("pLMDRichEditTemp");
        // Made on first use as a child of the main window and found again by its object name, so
        // later calls share it and Qt deletes it with the window.
        if (!temp) {
            temp = new widgets::RichEdit(main);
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
    // Read before anything is emptied: an unknown number leaves the title text of target 4 as it
    // was.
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
