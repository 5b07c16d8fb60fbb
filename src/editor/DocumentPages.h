#pragma once
// The document page control's guards and set-up on a change of tab: a time-and-material document
// opens its positions and conditions only while it has work reports (the positions tell the user
// why), the address tab checks the sender, and each tab announces its training topic.
class QTabWidget;

namespace documentpages {

enum class Wechsel { Erlaubt, MitHinweis, Still };
// The change from one tab to another, by the tabs' names ("pTSPositionen", "pTSKonditionen" ...).
Wechsel Seitenwechsel(const char* toPage, bool regie, int reportCount);
// The work-report headers of the open document (JoxRapKopf); the table is made when missing.
int Rapportkoepfe_zaehlen();
// The sender check of the address tab: true when the sender is incomplete (the three edits are
// coloured and "T_764" is shown).
bool Absender_pruefen();
// Guards the window's page control: a refused change puts the previous tab back.
void InstallPageGuard(QTabWidget* pages);

}  // namespace documentpages
