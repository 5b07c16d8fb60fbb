#include "reports/RegisterReports.h"

#include "documents/DocumentState.h"
#include "documents/DocumentWindow.h"
#include "documents/Services.h"
#include "foundation/JoxLogfile.h"
#include "foundationui/DialogPlacement.h"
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
        if (auto* t = tab())
            for (int r = 1; r < t->pAdvSGRapportListeK->rowCount() && !t->pAdvSGRapportListeK->cell(1, r).empty(); ++r)
                rows.emplace_back(t->pAdvSGRapportListeK->cell(1, r), t->pAdvSGRapportListeK->cell(2, r));
        return new TpFrmRapportAuswahlPrn(owner, rows);
    });
    services::CurrentReportNumber = [] { return rapport::CurrentReportNumber(); };
    services::SetRegieMode = [](int on) { if (auto* t = tab()) t->SetRegieMode(on); };
    services::LoadReportHeaders = [] { if (auto* t = tab()) t->LoadReportHeaders(); };
    services::LastReportNumberText = []() -> std::string { auto* t = tab(); return t ? t->LastReportNumberText() : ""; };
    services::SelectReportInList = [](int n) { if (auto* t = tab()) t->SelectReportInList(n); };
    services::ShowReportNumber = [](int n) { if (auto* t = tab()) t->ShowReportNumber(n); };
    services::SaveReportText = [](int row) { if (auto* t = tab()) t->SaveReportText(row); };
    services::BuildReportNumberList = [] { if (auto* t = tab()) t->BuildReportNumberList(); };
    services::ShowRapNrDurchnummerieren = [] { if (auto* t = tab()) t->ShowRapNrDurchnummerieren(); };
    services::NeuerRapport = [] {
        DocumentWindow* w = CurrentDocumentWindow();
        TpTSRapport* t = tab();
        if (!t) return;
        JoxLogfile::ShowVideoTopic("REG03");
        if (QTabWidget* pages = w->DocumentPages()) pages->setCurrentWidget(t);
        t->NewReport(0);
    };
    services::AusmassPercentCaption = [](int p) {
        DocumentWindow* w = CurrentDocumentWindow();
        if (auto* t = w ? w->Tab<TpTSAusmass>() : nullptr) t->AusmassPercentCaption(p);
    };
    services::ResetReportDisplay = [] {
        if (auto* t = tab()) {
            t->pPRapPeriode->clear();
            t->ShowReportNumber(0);
        }
    };
}
