#pragma once
// Renaming a document: its short and long name in the document index row (found by alias) and, in
// cloud mode, the same change for the other users. The folder, alias and working database stay.
#include <functional>
#include <string>

namespace dokuaendern {

enum class Outcome {
    Renamed,
    EmptyShortName,  // as typed; the dialog stays open
    EmptyLongName,
    UpdateFailed,    // the dialog stays open, the globals keep the old names
};

struct Result {
    Outcome outcome = Outcome::Renamed;
    std::string error;
};

// The change text for the other users: the row of alias and project, every value quoted.
std::string CloudChangeText(const std::string& alias, const std::string& project, const std::string& shortName,
                            const std::string& longName);

// Checks the names as typed, stores them trimmed in the row of aAliasDoku, hands the change to the
// cloud exchange in cloud mode and sets aKBezDoku and aBezDoku.
Result RenameDocument(const std::string& shortTyped, const std::string& longTyped,
                      const std::function<void(const std::string& text)>& notice);

}  // namespace dokuaendern
