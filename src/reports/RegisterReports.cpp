#include "reports/RegisterReports.h"

#include "documents/DocumentState.h"
#include "documents/DocumentWindow.h"
#include "documents/Services.h"
#include "reports/TpTSRapport.h"

namespace {
TpTSRapport* tab() {
    DocumentWindow* w = CurrentDocumentWindow();
    return w ? w->Tab<TpTSRapport>() : nullptr;
}
}  // namespace

void RegisterReports() {
    services::SetRegieMode = [](int on) { if (auto* t = tab()) t->SetRegieMode(on); };
    services::LoadReportHeaders = [] { if (auto* t = tab()) t->LoadReportHeaders(); };
    services::LastReportNumberText = []() -> std::string { auto* t = tab(); return t ? t->LastReportNumberText() : ""; };
    services::SelectReportInList = [](int n) { if (auto* t = tab()) t->SelectReportInList(n); };
    services::ShowReportNumber = [](int n) { if (auto* t = tab()) t->ShowReportNumber(n); };
    services::SaveReportText = [](int row) { if (auto* t = tab()) t->SaveReportText(row); };
    services::BuildReportNumberList = [] { if (auto* t = tab()) t->BuildReportNumberList(); };
    services::ShowRapNrDurchnummerieren = [] { if (auto* t = tab()) t->ShowRapNrDurchnummerieren(); };
    services::ResetReportDisplay = [] {
        if (auto* t = tab()) {
            t->pPRapPeriode->clear();
            t->ShowReportNumber(0);
        }
    };
}
