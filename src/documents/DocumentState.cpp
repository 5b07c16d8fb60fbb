#include "documents/DocumentState.h"

#include "documents/Services.h"
#include "mainwindow/TpMainfrm.h"

std::string aKatalogName;
int aKatalogTyp = 0;
double aMwstSatzA = 0, aMwstSatzB = 0, aMwstSatzC = 0;
int PosiGridEingerichtet = 0;

namespace services {
std::function<void()> ClearChangeMarks;
std::function<void()> ResetReportDisplay;
}  // namespace services

void ClearDocumentChangeMarks() {
    SchlusstextGeaendert = false;
    if (pMainfrm) {
        pMainfrm->VortxtGeaendert = false;
        pMainfrm->DeckblattGeaendert = false;
        pMainfrm->BezDatumGeaendert = false;
        pMainfrm->AdrNrGeaendert = false;
    }
    if (services::ClearChangeMarks) services::ClearChangeMarks();
}

void ResetReportDisplay() {
    if (services::ResetReportDisplay) services::ResetReportDisplay();
}
