/*
 * Registers two report dialogs by name and passes free function calls on to a tab of the current
 * document window. The tab is looked up anew at each call, so no pointer is kept that could
 * outlive its window. Without a window or tab a call does nothing, and LastReportNumberText gives
 * an empty text. Most calls go to the work-report tab; AusmassPercentCaption goes to the
 * measurement tab.
 */
#include "reports/RegisterReports.h"

#include "documents/DocumentWindow.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/DialogPlacement.h"
#include "reports/RapportAktiv.h"
#include "reports/RapportDaten.h"
#include "reports/RapportDialoge.h"
#include "reports/TpTSAusmass.h"
#include "reports/TpTSRapport.h"

namespace {
TpTSRapport* tab() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Tab<TpTSRapport>() : nullptr;
}
}  // namespace

void RegisterReports() {
    RegisterDialog("TpFrmRapportNr", [](QWidget* owner) -> QDialog* { return new TpFrmRapportNr(owner); });
    RegisterDialog("TpFrmRapportAuswahlPrn", [](QWidget* owner) -> QDialog* {
        std::vector<std::pair<std::string, std::string>> rows;
        // Row 0 holds the titles, so reading starts at row 1 and stops at the first empty number.
        // Without a tab the dialog still opens, with no rows.
        if (auto* t = tab())
            for (int r = 1; r < t->pAdvSGRapportListeK->rowCount() && !t->pAdvSGRapportListeK->cell(1, r).empty(); ++r)
                rows.emplace_back(t->pAdvSGRapportListeK->cell(1, r), t->pAdvSGRapportListeK->cell(2, r));
        return new TpFrmRapportAuswahlPrn(owner, rows);
    });
}

void SetRegieMode(int on) {
    if (auto* t = tab()) t->SetRegieMode(on);
}
void LoadReportHeaders() {
    if (auto* t = tab()) t->LoadReportHeaders();
}
std::string LastReportNumberText() {
    auto* t = tab();
    return t ? t->LastReportNumberText() : "";
}
void SelectReportInList(int n) {
    if (auto* t = tab()) t->SelectReportInList(n);
}
void ShowReportNumber(int n) {
    if (auto* t = tab()) t->ShowReportNumber(n);
}
void SaveReportText(int row) {
    if (auto* t = tab()) t->SaveReportText(row);
}
void BuildReportNumberList() {
    if (auto* t = tab()) t->BuildReportNumberList();
}
void ShowRapNrDurchnummerieren() {
    if (auto* t = tab()) t->ShowRapNrDurchnummerieren();
}
void NeuerRapport() {
    DocumentWindow* w = CurrentDocumentWindow();
    TpTSRapport* t = tab();
    // A tab was found only if there is a current window, so w needs no check of its own below.
    if (!t) return;
    JoxLogfile::ShowVideoTopic("REG03");
    if (QTabWidget* pages = w->DocumentPages()) pages->setCurrentWidget(t);
    t->NewReport(0);
}
void AusmassPercentCaption(int p) {
    DocumentWindow* w = CurrentDocumentWindow();
    if (auto* t = w ? w->Tab<TpTSAusmass>() : nullptr) t->AusmassPercentCaption(p);
}
void ResetReportDisplay() {
    if (auto* t = tab()) {
        t->pPRapPeriode->clear();
        t->ShowReportNumber(0);
    }
}
