#pragma once
// The words of the report engine's own windows: the preview's button hints, the title of the
// progress box, the labels of the export's save dialog and what the preview tells when a print or
// an export fails. The program gives them once at its start in the language the user chose; until
// then, and for a language it gives none for, the engine's designed words stand.
#include <string>

namespace report {

struct Texts {
    std::string previousPage = "Previous page";
    std::string nextPage = "Next page";
    std::string zoom = "Zoom";
    std::string copies = "Copies";
    std::string print = "Print";
    std::string exportAs = "Save as %1";  // %1: the medium (PDF, RTF, XLS)
    std::string close = "Close";
    std::string progress = "Printing";
    std::string lookIn = "Look in:";
    std::string fileName = "File name:";
    std::string fileType = "File type:";
    std::string save = "Save";
    std::string cancel = "Cancel";
    std::string printFailed = "The pages could not be printed.";
    std::string exportFailed = "The file could not be written.";
    bool operator==(const Texts&) const = default;
};

// Process-wide, as the program's language is: set at the start, read by every window of the engine.
void setTexts(const Texts& texts);
const Texts& texts();

}  // namespace report
