#pragma once
// The document picker's rows and result values. The picker lists index rows (all, those of one
// project, or that project's time-and-material documents) and hands the chosen one to its caller
// through the open-document globals and the flags below.
#include <string>
#include <vector>

// Results of the pickers, read by their callers after the window closed.
struct PickerResult {
    int PickState = 0;                     // callers set 99 before showing a picker; 0 after a pick, 1 after a copy
    int DokuGewaehlt = 0;                  // 1 when the user confirmed a document
    unsigned char DokuPicked = 0;          // 1 when a document was taken; 0 when the list was empty
    unsigned char DokuPickedRegie = 0;     // the taken document is a time-and-material document
    std::string GrpSuchText;               // preset search text of the project picker
};
PickerResult& DokuPicker();

namespace dokupicker {

enum Mode { kAll = 0, kProject = 1, kProjectRegie = 2 };

struct Row {
    bool regie = false;  // "DK_REGIE" = 1
    std::string kbez, bez, gruppe, aliasDoku, aliasInt;
};

// The mode from its decimal text; 0 for anything else.
int ModeFromText(const std::string& text);

// The index rows of the mode, ordered by project. The project matches the whole value, case
// ignored; a "%" or "_" in it is a plain character. Opens and closes the document index (in
// cloud mode its local copy).
std::vector<Row> Load(int mode, const std::string& project);

// What the open-document globals and flags become when the user takes a row.
void Take(const Row& row);

}  // namespace dokupicker
