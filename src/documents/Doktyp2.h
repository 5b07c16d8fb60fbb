#pragma once
// The document-type table as its editor holds it: 49 rows of three designations and two flags,
// numbered by position. Saving rewrites the table whole, so its stored order is the number order.
#include <array>
#include <string>
#include <vector>

namespace doktyp {

constexpr int kMaxTypes = 49;  // grid rows below the title row

struct Row {
    std::array<std::string, 3> names;  // German, French, Italian
    bool bs = false;                   // payment slip ("DT_BS")
    bool po = false;                   // alternative work-report wording ("DT_PO")
    bool empty() const { return names[0].empty() && names[1].empty() && names[2].empty(); }
};

// Rows 1..49 of the editor at index 0..48.
using Grid = std::array<Row, kMaxTypes>;

// The stored rows in stored order, at most 49; the table is created when missing. `stored`
// tells how many rows the table had (before the cut).
Grid Load(int* stored = nullptr);

// An empty table in monolingual mode shows the default designation in the language's column
// (0 de, 1 fr, 2 it); multilingual mode keeps the grid empty.
void ApplyEmptyDefault(Grid& grid, int storedRows, bool multilingual, int language, const std::string& text);

// Writes the rows up to the first empty one as types 1, 2, ...; flags as 2 or 0. The table gets
// its language columns when missing. The old rows are replaced in one transaction, so a failure
// leaves the table as it was. Returns false (after logging) when nothing could be written.
bool Save(const Grid& grid);

// Row moves and deletion, rows 1-based as in the grid. The moves give the new current row, or
// the old one when nothing moved.
int MoveUp(Grid& grid, int row);
int MoveDown(Grid& grid, int row);
void DeleteRow(Grid& grid, int row);

// The interface language as a column index from the main window's language menu (de when none).
int LanguageIndex(const std::string& languageCode);

}  // namespace doktyp
