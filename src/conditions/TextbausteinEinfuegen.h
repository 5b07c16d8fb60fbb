#pragma once
// Text-block insertion into the document texts: the search window picks a block and its RTF goes
// in at the cursor of the target (1 preface, 2 closing text, 3 cover sheet, 4 title supplement,
// emptied first, 5 work-report text, 6 the hidden editor of the work-report print dialog, which
// also stores the number as "Rapport"/"TextbausteinNr"). Focus goes to targets 1 to 4.
namespace widgets {
class RichEdit;
}

void Textbaustein_einfuegen(int target);
// The editor of a target; nullptr without a main window or for another number.
widgets::RichEdit* TextbausteinZiel(int target);
// Inserts the block aTextbauNr into the editor (target 4 empties it first); false when no block
// has that number.
bool TextbausteinInEditor(widgets::RichEdit* editor, int target);
