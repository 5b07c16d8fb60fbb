#pragma once
// Opening the document of aKBezOrdner and aAliasDoku into the editor's tabs: its base data, the
// time-and-material layout with the work reports, the positions, the catalogue and the stored
// switches of the conditions. The browser, the print run and the invoice control reach it through
// their document window.
namespace editor {

// mode 1 from the browser's list (the open browser's row and progress bar, when there is one),
// 2 from the print run, 3 from the invoice control; regie 1 when the row is known to be a
// time-and-material document. False when the document's working database is missing or cannot
// be read (no SQLite database, an empty file included, or one that fails SQLite's check): the
// document is then not opened and the file stays as it is, told but in mode 2 (the print run tells).
bool Doku_oeffnen(int mode, int regie);

// True when nothing of the open document may be stored: its opening found it unreadable, or its
// working database has since gone or lost its SQLite header (emptied, overwritten), so that a store
// would make a new database over it and, in cloud mode, send that. The loss is told once.
bool Dokument_unlesbar();

}  // namespace editor
