#pragma once
// The work-report and measurement tabs of the open document, for the windows above the work
// reports: each runs on the open document's tab and does nothing without one.
#include <string>

void SetRegieMode(int on);
void LoadReportHeaders();
std::string LastReportNumberText();  // "" without the tab
void SelectReportInList(int report);
void ShowReportNumber(int report);
void SaveReportText(int row);
void BuildReportNumberList();
void ShowRapNrDurchnummerieren();
// A new work report from the positions grid (F5): the work-report tab comes to the front and asks
// for the report's number.
void NeuerRapport();
// The work-report tab of a new document: report number "0", no period.
void ResetReportDisplay();
void AusmassPercentCaption(int position);
