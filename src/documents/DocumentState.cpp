#include "documents/DocumentState.h"

#include "documents/OpenDocument.h"

std::string aKatalogName;
int aKatalogTyp = 0;
double aMwstSatzA = 0, aMwstSatzB = 0, aMwstSatzC = 0;
int PosiGridEingerichtet = 0;

namespace services {
std::function<void()> ResetReportDisplay;
}  // namespace services

void ClearDocumentChangeMarks() { Dokument().ClearChangeFlags(); }

void ResetReportDisplay() {
    if (services::ResetReportDisplay) services::ResetReportDisplay();
}
