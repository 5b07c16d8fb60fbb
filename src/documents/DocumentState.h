#pragma once
// The open document's state beside documents/OpenDocument.h: the current catalogue's name and type
// (its number is aKatalogNr), the current VAT rates and the positions grid's set-up flag.
#include <functional>
#include <string>

extern std::string aKatalogName;
extern int aKatalogTyp;  // KT_KATTYP of the current catalogue
extern double aMwstSatzA, aMwstSatzB, aMwstSatzC;
// 0: the next set-up of the positions grid is a full one.
extern int PosiGridEingerichtet;

namespace services {
// The work-report tab of a new document: report number "0", no period; set by the work reports.
extern std::function<void()> ResetReportDisplay;
}  // namespace services

// Clears the change flags of the open document, so nothing of the previous document is stored over
// a new one.
void ClearDocumentChangeMarks();
void ResetReportDisplay();
