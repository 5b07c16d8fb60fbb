#include "mainwindow/TpMainfrm.h"

#include "conditions/Zahlkond.h"
#include "documents/Services.h"
#include "documents/OpenDocument.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxProcess.h"
#include "foundation/JoxRegistry.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainWindowLogic.h"
#include "platform/os/Processes.h"
#include "platform/os/Regional.h"
#include "platform/widgets/GridFormat.h"
#include "editor/TpTSBasisdaten.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>
#include <vector>

// The one-shot timers after the start (backup, after-activation) and the automatic update.

namespace {

std::string VatCaption(double rate) {
    const os::RegionalSettings f = os::processFormat();
    widgets::NumberSigns signs;
    signs.decimal = f.decimalSign.empty() ? '.' : f.decimalSign[0];
    signs.thousands = f.thousandsSeparator;
    return widgets::formatNumber("#,###,##0.00", rate, signs);
}

}  // namespace

void TpMainfrm::pTimerSicherungTimer(QObject*) {
    pTimerSicherung->stop();
    if (JoxProcess::FindProcessId("Sarnet.exe") != 0) return;
    if (JoxRegistry::ReadBool("JoX", "testen")) return;
    pLMDStarterTagSicherung.program = "Sarnet.exe";
    pLMDStarterTagSicherung.parameters = {"1"};
    pLMDStarterTagSicherung.defaultDir = JoxPfade().ProgramPath();
    pLMDStarterTagSicherung.hidden = true;
    pLMDStarterTagSicherung.wait = false;
    JoxLogfile::WriteLog("Sicherungsaufruf", "DefaultDir", pLMDStarterTagSicherung.defaultDir);
    pLMDStarterTagSicherung.Execute();
}

void TpMainfrm::pTimerNachActivateTimer(QObject*) {
    pTimerNachActivate->stop();
    // A document opened since the activation owns its flags.
    if (pPProjekt->isHidden()) {
        OpenDocument& d = Dokument();
        d.BezDatumGeaendert = d.AdrNrGeaendert = d.NeueSeiteGeaendert = false;
        d.VortextGeaendert = d.DeckblattGeaendert = 0;
    }

    const double rateNew = MwstSatz_lesen("AN");
    ShowVatRates(VatCaption(MwstSatz_lesen("A")), VatCaption(rateNew), rateNew != 0.0);

    TpSQLitefrm::CloseDataBase();
    RefillHeaderLists();

    JoxAppData settings;
    const int shown = settings.ReadInteger("Hinweis", "AusgabeNr", 0);
    const int release = JoxCode::ReleaseNumber();
    settings.WriteInteger("Hinweis", "AusgabeNr", true, release);
    // The maker's viewers are outside programs: started on their own only where they are installed, so a
    // workstation without them is not greeted by a message at every start (the menu commands still report it).
    const auto installed = [](const char* program) { return !os::resolveProgram(program).empty(); };
    if (shown != 11 && shown < release && installed(maincommands::kFilmViewer)) pMMenuSupportUpdateInfosClick(this);
    if (!settings.ReadBool("Einstieghilfe", "NoAnzeigen", false) && installed(maincommands::kStartHelp))
        pMMEinstiegClick(this);
}

void TpMainfrm::RefillHeaderLists() {
    if (!pTSBasisdaten) return;
    // An open document's header keeps its choices: each loader keeps what the document stores for
    // its list (the status and the term by their row, the type by its text) and marks nothing.
    Status_Liste_laden();
    Zahlkond_Liste_laden();
    DokTypen_laden();
}

void TpMainfrm::RunAutoUpdate() {
    const bool ticked = pMMenuVoreinstAutoUpdate->isChecked();
    JoxLogfile::WriteLog("Main _AutoUpdate", "Menü AutoUpdate", ticked ? "true" : "false");
    if (!ticked) return;
    JoxLogfile::WriteLog("Main _AutoUpdate", "Aufruf RududUpdate", "");
    JoxPfade paths;
    const std::string version = JoxCode::VersionText(1);
    pLMDStarterUpdata.defaultDir = paths.ProgramPath();
    pLMDStarterUpdata.program = paths.ProgramPath() + "\\" + mainwindow_logic::kUpdaterProgram;
    // "/1 /<version>" as one command line is these two arguments.
    pLMDStarterUpdata.parameters = {"/1", "/" + version};
    pLMDStarterUpdata.wait = false;
    JoxLogfile::WriteLog(mainwindow_logic::kUpdaterProgram, "/1 /" + version, "");
    pLMDStarterUpdata.Execute();
}
