#pragma once
// Mass deletion of a project's documents: the list of the project's documents with an invoice
// date in a year (or in any year), and the deletion of one listed document: its index row by its
// exact key and its own folder below the tenant's "Dokumente" folder, nothing else.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace massdel {

struct Row {
    std::string kbez, bez, erfdat, aliasDoku, pfad;
    std::string gruppe;  // "DK_GRUPPE" of the row, half of its key
};

// "yyyy.01.01".."yyyy.12.31" for a year, "1800.01.01".."2999.12.31" for none.
std::pair<std::string, std::string> DateRange(const std::string& year);

// The rows whose project alias equals the alias (case ignored, no wildcards) and whose invoice
// date lies in the range, in database order. Opens and closes the document index.
std::vector<Row> List(const std::string& projectAlias, const std::string& year);

// The document's folder (Windows form): data folder\Dokumente\<safe project name>\<alias>;
// nullopt when either name is empty or could leave its folder.
std::optional<std::string> DocumentFolder(const std::string& dataPath, const std::string& projectShortName,
                                          const std::string& alias);

// Deletes the index row of (alias, group) on the open document index, in cloud mode also as a
// change for the other users. A row without alias deletes nothing. False when the delete failed.
bool DeleteIndexRow(const std::string& alias, const std::string& group);

// Deletes the document's folder with everything in it; nothing when the folder is missing, lies
// outside the tenant's "Dokumente" folder or the names are not plain. True when the folder is gone.
bool DeleteFolder(const std::string& projectShortName, const std::string& alias);

}  // namespace massdel
