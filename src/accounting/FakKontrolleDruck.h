#pragma once
// The print of the invoice control list through the report engine: the control list (all rows or
// the marked ones), the overview with the documents' memos, and the journal of the Topal export.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace report {
class Engine;
}

namespace fakdruck {

// A grid row: cells 1..10 as the list shows them.
struct GridRow {
    std::array<std::string, 11> cells;
    bool marked = false;
};

struct Job {
    int variant = 0;        // 0 every row, 1 the marked rows, 2 every row with the memo layout
    bool groupSums = false;
    bool journal = false;   // the Topal journal title
    std::string from, to;   // "dd.mm.yyyy"
};

// The list file in the program's Listen folder (Windows-form path).
std::string ListFile(const char* name);

// The samples of the control list's layout, for its designer and its printer choice.
void DeclareSamples(report::Engine& engine, bool groupSums);

// Declarations, the job on the layout, the rows, the end; 0 or the engine's error code.
int Print(report::Engine& engine, const std::filesystem::path& layout, const Job& job, const std::vector<GridRow>& rows);

}  // namespace fakdruck
