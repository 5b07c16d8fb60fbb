#pragma once
// Opening the document of aKBezOrdner and aAliasDoku into the editor's tabs: its base data, the
// time-and-material layout with the work reports, the positions, the catalogue and the stored
// switches of the conditions. The browser, the print run and the invoice control reach it through
// their document window.
namespace editor {

// mode 1 from the browser's list (the open browser's row and progress bar, when there is one),
// 2 from the print run, 3 from the invoice control; regie 1 when the row is known to be a
// time-and-material document. False when the document's working database is missing.
bool Doku_oeffnen(int mode, int regie);

}  // namespace editor
