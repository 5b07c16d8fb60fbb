#pragma once
// The open document's state that the main window keeps beside the globals of foundation/MainGlobals.h:
// the current catalogue's name and type (its number is aKatalogNr), the current VAT rates, the
// positions grid's set-up flag and the editor's change marks.
#include <functional>
#include <string>

extern std::string aKatalogName;
extern int aKatalogTyp;  // KT_KATTYP of the current catalogue
extern double aMwstSatzA, aMwstSatzB, aMwstSatzC;
// 0: the next set-up of the positions grid is a full one.
extern int PosiGridEingerichtet;

namespace services {
// The editor's own change marks (positions, header, addresses, conditions, ...); set by the editor.
extern std::function<void()> ClearChangeMarks;
// The work-report tab of a new document: report number "0", no period; set by the work reports.
extern std::function<void()> ResetReportDisplay;
}  // namespace services

// Clears the seven change marks of the open document (positions, header, preface, addresses,
// closing text, cover sheet, conditions), so nothing of the previous document is stored over a new one.
void ClearDocumentChangeMarks();
void ResetReportDisplay();
