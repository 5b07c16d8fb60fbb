// The toolbar commands "Ende", "Adressen", "Kataloge" and "Update", the unbound close command,
// and the steps they share before a dialog or another program opens.
#include "mainwindow/DialogPlacement.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MainWindowLogic.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxUpdate.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Regional.h"
#include "platform/widgets/ResizeKit.h"

#include <QApplication>
#include <QDate>

#include <sstream>

namespace mainsetup {

std::string UpdaterParameters(bool beta, bool forced, const std::string& versionText) {
    if (beta) return "/2 /6101.0.0";
    if (forced) return "/0 /6101.0.0";
    return "/0 /" + versionText;
}

std::vector<std::string> SplitParameters(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string part; in >> part;) out.push_back(part);
    return out;
}

std::string UpdateDateText(int day, int month, int year) {
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

}  // namespace mainsetup

namespace {

// Ends the text editing of the positions grid: the cursor leaves the position-text column.
void LeaveTextColumn(TpMainfrm& w) {
    if (!w.pAdvSGPosiB || !w.pPCDokument) return;
    if (w.pAdvSGPosiB->col() == 4 && w.pPCDokument->currentWidget() == w.pTSPositionen)
        w.pAdvSGPosiB->setCurrentCell(1, w.pAdvSGPosiB->row());
}

// Moving the focus runs the exit handlers of the control and tab that had it.
void TakeFocus(TpMainfrm& w, QWidget* button) {
    QWidget* before = QApplication::focusWidget();
    if (button) button->setFocus(Qt::OtherFocusReason);
    // Offscreen or before the window is shown the toolkit moves no focus: run the tab's exit step.
    if (before && before != button && QApplication::focusWidget() != button && w.pPCDokument) {
        QWidget* page = w.pPCDokument->currentWidget();
        if (page && page->isAncestorOf(before)) {
            if (page == w.pTSAdressen) w.pTSAdressenExit(page);
            else if (page == w.pTSPositionen) w.pTSPositionenExit(page);
            else if (page == w.pTSKonditionen) w.pTSKonditionenExit(page);
        }
    }
}

}  // namespace

void TpMainfrm::pTBEndeClick(QObject*) {
    if (pResizeKit1) pResizeKit1->setEnabled(false);
    LeaveTextColumn(*this);
    // The closing sequence runs from the timer, after this click has returned.
    pTimerClose->start();
}

void TpMainfrm::pTBAdressenClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBAdressen);
    SaveOpenDocument(0);
    OpenPlacedDialog(this, "TpFrmAdressen", "pFrmAdressen", true);
}

void TpMainfrm::pTBTarifClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBTarif);
    SaveOpenDocument(0);
    JoxAppData().WriteInteger("Katalog", "Filter", true, 0);
    FehlerStatus = 0;
    // The manager keeps its designed size.
    OpenPlacedDialog(this, "TpFrmKatVerwaltung", "pFrmKatVerwaltung", false);
}

void TpMainfrm::pTBUpdateClick(QObject*) {
    LeaveTextColumn(*this);
    TakeFocus(*this, pTBUpdate);
    SaveOpenDocument(1);
    if (!JoxUpdate().TenantUpdateEnabled(aMandant)) {
        JoxMessage::Show(1, 3, IniTexte::Text("T_2934", "", 99), x(), y(), width(), height());
        return;
    }
    // The program's short dates keep this form for the rest of the run.
    os::setProcessShortDateFormat("d.M.yyyy");
    os::setProcessDateSeparator(".");
    const QDate today = QDate::currentDate();
    JoxAppData().WriteString("Rudud", "Update", true,
                             mainsetup::UpdateDateText(today.day(), today.month(), today.year()));

    pLMDStarter1.defaultDir.clear();
    pLMDStarter1.program = JoxPfade().ProgramPath() + "\\" + mainwindow_logic::kUpdaterProgram;
    pLMDStarter1.parameters =
        mainsetup::SplitParameters(mainsetup::UpdaterParameters(UpdateBeta, UpdateErzwingen, JoxCode::VersionText(1)));
    pLMDStarter1.hidden = false;
    pLMDStarter1.wait = false;
    pLMDStarter1.Execute();
}

void TpMainfrm::pTBExit1Click(QObject*) { close(); }
