#pragma once
// Sets the document services' work-report hooks to the work-report tab of the document window.
void RegisterReports();
