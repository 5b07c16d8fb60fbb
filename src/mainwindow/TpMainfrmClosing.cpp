#include "mainwindow/TpMainfrm.h"

#include "documents/DokuIndexStatus.h"
#include "documents/DokuInUse.h"
#include "documents/ProjektBrowser.h"
#include "documents/Services.h"
#include "documents/OpenDocument.h"

#include "editor/Basisdaten.h"
#include "editor/DokuOeffnen.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "foundationui/UntoldWrites.h"
#include "mainwindow/RegionalCheck.h"
#include "platform/db/Connection.h"
#include "platform/os/Environment.h"
#include "platform/widgets/EditEnding.h"
#include "positions/PosiAktiv.h"
#include "positions/TpPosiGrid.h"
#include "positions/TpTSPositionen.h"
#include "reports/RapportAktiv.h"
#include "reports/TpTSRapport.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <exception>

// The closing sequence and the store of the open document's status into the document index.
// Closing asks nothing: a failing step is logged and the next one runs. Only a value typed that the
// checks refuse stops it, before anything is stored, and keeps the window open with the value.

namespace {

int dayOfMonthOverride = 0;

int DayOfMonth() {
    if (dayOfMonthOverride > 0) return dayOfMonthOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

template <class F>
void Step(const char* name, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        JoxLogfile::WriteLog("Main Close", name, e.what());
    } catch (...) {
        JoxLogfile::WriteLog("Main Close", name, "unknown error");
    }
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

void TpMainfrm::SetDayOfMonthOverride(int day) { dayOfMonthOverride = day; }

void TpMainfrm::pTimerCloseTimer(QObject*) {
    pTimerClose->stop();
    close();
}

bool TpMainfrm::SaveOpenDocument(int cloudFlag) {
    if (pPProjekt->isHidden() || editor::Dokument_unlesbar()) return true;
    // An empty status box has no item chosen: that is status 0, none.
    const int status = std::max(0, pTSBasisdaten->pCBStatus->currentIndex());
    const double received = Dokument().RegieModus ? 0.0 : JoxStrings::ToNumber(pTSBasisdaten->pEerhalten->text().toStdString(), false);
    if (!Doku_set_Status(1, status, "", received)) return false;
    if (Tenant().CloudModus && cloudFlag == 1) CopyDocumentBack();
    return true;
}

// The copy back to the cloud drive; a failure (sent at the next copy down) or a version of another
// workstation set aside is told.
void TpMainfrm::CopyDocumentBack() {
    const JoxPCloud::CopyResult r = JoxPCloud::CopyDocumentBack(Dokument().aAliasDoku, Dokument().aKBezOrdner);
    if (!r.message.empty()) ShowNotice(2, r.message);
}

bool TpMainfrm::EndWindowEdits() {
    // Before the tabs are built nothing can be open. A handler that fails on the way is logged as
    // a closing step is: the way out goes on, the program is never kept from ending by it.
    bool ended = true;
    if (DocumentTabsBuilt()) Step("Eingaben", [&] { ended = widgets::EndEdits(this); });
    return ended;
}

void TpMainfrm::StoreEditedRow() {
    TpPosiGrid* g = AktivesPosiGrid();
    if (!g || pPProjekt->isHidden()) return;
    widgets::StringGrid* grid = pTSPositionen->pAdvSGPosiB;
    // A text left open goes through the text column's own exit first, as a click beside it would.
    if (grid && grid->col() == 4 && pPCDokument->currentWidget() == pTSPositionen) grid->setCurrentCell(1, grid->row());
    g->Lasche_verlassen();
}

void TpMainfrm::LeaveActiveTab() {
    Step("Zeile", [&] { StoreEditedRow(); });
    Step("Lasche verlassen", [&] {
        QWidget* tab = pPCDokument->currentWidget();
        if (tab == pTSRapport) {
            SaveReportText(pTSRapport->pAdvSGRapportListeK->row());
        } else if (tab == pTSKonditionen) {
            pTSKonditionenExit(this);
        } else if (tab == pTSAusmass) {
            // The quantities carried in reach the positions, their totals and the cascade.
            pTSAusmass->Leave();
        }
    });
}

bool TpMainfrm::StoreOpenDocument() {
    // A document that cannot be read stores nothing, neither here nor for the other workstations.
    if (pPProjekt->isHidden() || closingSavesNothing_ || editor::Dokument_unlesbar()) return true;
    if (!EndWindowEdits()) return false;
    LeaveActiveTab();
    // The flags can be set by filling the tabs without a document open; the alias then names
    // only the browser's last row, a document that was never opened here.
    Step("Basisdaten", [&] { basisdaten::Basisdaten_speichern(); });
    if (Dokument().RegieModus) Step("Rapportnummern", [&] { BuildReportNumberList(); });
    Step("Status", [&] { SaveOpenDocument(0); });
    return true;
}

bool TpMainfrm::LeaveDocument(bool release) {
    if (pPProjekt->isHidden() || closingSavesNothing_) return true;
    if (!StoreOpenDocument()) return false;
    // The copy after every store: it takes the document as the tabs left it.
    Step("Cloud", [&] {
        if (Tenant().CloudModus && !editor::Dokument_unlesbar()) CopyDocumentBack();
    });
    if (release) {
        Step("inUse", [&] { Doku_set_inUse(true); });
        // What the positions tab kept of this document (its search, a pending copy, its rows and
        // modes) goes with it, whichever way it was left.
        Step("Positionen", [&] {
            if (TpPosiGrid* g = AktivesPosiGrid()) g->Dokument_verlassen();
        });
    }
    return true;
}

void TpMainfrm::FormCloseQuery(QObject*, bool& canClose) {
    // After a full restore the open document and master data are older than the restored files:
    // the leave stores nothing then. A value refused keeps the window open with it.
    canClose = LeaveDocument(false);
    if (!canClose) return;
    Step("inUse", [&] {
        Doku_set_inUse(true);
    });
    // The program ends: the document is left, and every window opened for it goes with it.
    Step("Positionen", [&] {
        if (TpPosiGrid* g = AktivesPosiGrid()) g->Dokument_verlassen();
    });
    if (!closingSavesNothing_)
        Step("Aktiv", [&] {
            projektbrowser::AktivDoku_speichern();
            projektbrowser::AktivOrdner_speichern();
        });
    Step("CloudSW", [&] {
        if (Upper(JoxAppData().ReadString("Allgemein", "CloudSW", "")) != "DROPBOX.EXE") return;
        const std::string appData = os::getEnv("APPDATA");
        if (appData.empty()) return;
        pLMDStarter1.program = appData + "\\Dropbox\\bin\\Dropbox.exe";
        pLMDStarter1.parameters.clear();
        pLMDStarter1.wait = false;
        pLMDStarter1.Execute();
    });
    Step("Regional", [] { regional_check::RestoreAtClosing(); });
    Step("Cloud Temp", [] {
        const int day = DayOfMonth();
        if (Tenant().CloudModus && (day == 30 || day == 31)) JoxPCloud::RemoveWorkingCopies();
    });
    // The last chance to hear of a setting that did not reach its file (the closing steps write some).
    Step("Einstellungen", [this] {
        if (untoldWrites_) untoldWrites_->TellNow();
    });
    db::closeIdleConnections();
}
