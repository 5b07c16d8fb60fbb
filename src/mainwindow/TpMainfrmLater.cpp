/*
 * Completes the main window's set of event handlers: nearly all bodies are empty, so their events
 * have no effect, while the rest stop a timer or hand the event on to the positions grid or the
 * conditions page. The exit handlers of the tabs are also called directly by TakeFocus in
 * TpMainfrmCommands.cpp when the toolkit moves no focus, so they must work without a real focus
 * event behind them.
 */
#include "mainwindow/TpMainfrm.h"

#include "positions/TpPosiGrid.h"

#include "foundationui/DialogPlacement.h"

// Handlers and services that later subsystems fill; each is present and does nothing yet.

void TpMainfrm::pTimerPreise1_6Timer(QObject*) { pTimerPreise1_6->stop(); }
// The timer stops itself at its first tick, so it does not go on firing with nothing to do.
void TpMainfrm::pTimerPosTabSicherungTimer(QObject*) { pTimerPosTabSicherung->stop(); }
void TpMainfrm::pLMDRETitergChange(QObject*) {}
void TpMainfrm::PosiEditorEnter(QObject*) {}
void TpMainfrm::PosiEditorExit(QObject*) {}
void TpMainfrm::PosiEditorChange(QObject*) {}
void TpMainfrm::PosiEditorSelChange(QObject*) {}
void TpMainfrm::pTSAdressenExit(QObject*) {}
void TpMainfrm::pTSPositionenExit(QObject*) {
    // There may be no active grid; leaving the tab then does nothing.
    if (TpPosiGrid* g = AktivesPosiGrid()) g->Lasche_verlassen();
}
// The page does the work here and in the two tax menu handlers below. The pointer is used
// untested, so the document tabs must have been built.
void TpMainfrm::pTSKonditionenExit(QObject*) { pTSKonditionen->pTSKonditionenExit(); }
void TpMainfrm::pPopMenuMWStAltClick(QObject*) { pTSKonditionen->pPopMenuMWStAltClick(); }
void TpMainfrm::pPopMenuMWStNeuClick(QObject*) { pTSKonditionen->pPopMenuMWStNeuClick(); }
void TpMainfrm::ShowMessageDialog(const std::string&) {}
void TpMainfrm::PosiEditorKeyDown(QObject*, int&, Qt::KeyboardModifiers) {}
void TpMainfrm::PosiEditorResizeRequest(QObject*, const QRect&) {}

void TpMainfrm::N1Click(QObject*) {}
void TpMainfrm::N17Click(QObject*) {}
void TpMainfrm::N19Click(QObject*) {}
void TpMainfrm::N2Click(QObject*) {}
void TpMainfrm::N20Click(QObject*) {}
void TpMainfrm::N21Click(QObject*) {}
void TpMainfrm::N22Click(QObject*) {}
void TpMainfrm::N23Click(QObject*) {}
void TpMainfrm::N24Click(QObject*) {}
void TpMainfrm::N25Click(QObject*) {}
void TpMainfrm::N26Click(QObject*) {}
void TpMainfrm::N27Click(QObject*) {}
void TpMainfrm::N3Click(QObject*) {}
void TpMainfrm::N4Click(QObject*) {}
void TpMainfrm::N5Click(QObject*) {}
void TpMainfrm::N6Click(QObject*) {}
void TpMainfrm::N7Click(QObject*) {}
void TpMainfrm::N9Click(QObject*) {}
void TpMainfrm::pMMenuClick(QObject*) {}
void TpMainfrm::pMMenuAufloesungClick(QObject*) {}
void TpMainfrm::pMMenuDateiClick(QObject*) {}
void TpMainfrm::pMMenuDateiSpracheClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenClick(QObject*) {}
void TpMainfrm::pMMenuGrunddatenRabatteClick(QObject*) {}
void TpMainfrm::pMMenuMandantClick(QObject*) {}
void TpMainfrm::pMMenuSicherungClick(QObject*) {}
void TpMainfrm::pMMenuStammdatenClick(QObject*) {}
void TpMainfrm::pMMenuSupportClick(QObject*) {}
void TpMainfrm::pMMenuVoreinstClick(QObject*) {}
void TpMainfrm::pMMeunEinlesenClick(QObject*) {}
void TpMainfrm::pMMFilmeClick(QObject*) {}
void TpMainfrm::pMMLastDokWerteDbClick(QObject*) {
    // Only over the positions tab: the snapshot replaces the rows the user is looking at.
    if (pPCDokument->currentWidget() != pTSPositionen) return;
    // Without an active grid the command ends silently, just as it does over another tab.
    if (TpPosiGrid* g = AktivesPosiGrid()) g->Letzte_Sicherung_laden();
}
void TpMainfrm::pMMLiveSchulungClick(QObject*) {}
