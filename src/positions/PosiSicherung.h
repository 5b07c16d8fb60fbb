#pragma once
// Numbered copies of a document's working database beside it: DokWerte.3db_000001, ... ; the newest
// can be put back over the working database.
#include <filesystem>
#include <string>
#include <vector>

#include "positions/Positionen.h"

namespace posi {

// The document folder (in the data folder, also in cloud mode) as a host path.
std::filesystem::path Dokumentordner(const Dokument& doc);

// The snapshots of the folder (names holding ".3db_"), sorted by name: the last is the newest.
std::vector<std::string> DokWerte_Sicherungen(const std::filesystem::path& ordner);

// Takes the next snapshot and deletes the oldest earlier ones until "Allgemein"/"DebugAnz3DB"
// (default 5) of them remain. Returns the name of the new snapshot, empty when the copy failed.
std::string DokWerte_Sicherung_anlegen(const Dokument& doc);

// Puts the newest snapshot back over DokWerte.3db and reloads the positions. The snapshot is first
// copied beside the working database and then renamed over it, so a failed copy leaves the
// working database as it was. False when there is no snapshot or the copy failed. The menu item
// calls it only while the positions tab is the active page.
bool DokWerte_Sicherung_laden(Positionen& e);

}  // namespace posi
