#pragma once
// What the table lists (addresses, articles) share: the table's margins, the column titles, the
// head line of an entry, the progress box, and the job that runs title block and table lines.
#include <filesystem>
#include <functional>
#include <string>

namespace report {
class Engine;
}

namespace listen {

// The table's left and right margin and the page width: the designer's samples, or the list
// settings of the first page.
void tabellenRand(report::Engine& ll, bool muster);
// The five column titles, then line type 1 (the column header).
void spaltenTitel(report::Engine& ll);
// The head line of an entry: the identifier of the order first, the other one second; `mehr`
// declares the list's own head fields before the line is printed.
void kopfZeile(report::Engine& ll, int sortierung, const std::string& nr, const std::string& such,
               const std::function<void()>& mehr);
// The progress box: the share of `total` done.
void fortschritt(report::Engine& ll, int erledigt, double total);
// A job on a layout and a medium ("PRV" the preview file, "PDF" into `datei`, "PRN"), after the
// declarations: `kopf` fills the page and title block, printed once, then `zeilen` prints the
// table lines, then the table and the job end. 0 or the engine's error.
int lauf(report::Engine& ll, const std::filesystem::path& project, const std::string& medium,
         const std::filesystem::path& datei, const std::function<void()>& kopf, const std::function<void()>& zeilen);

}  // namespace listen
