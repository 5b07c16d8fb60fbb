#pragma once
// The e-invoice master data in the data store: the tenant's code lists (ZUGFeRD.3db) and the one
// row of the open document (DokWerte.3db). Each call opens its file, works and closes it; values
// are always bound.
#include <optional>
#include <string>
#include <vector>

#include "accounting/ZugferdStammdaten.h"

// The texts of a list (by its letter) in the order the table returns them; nullopt when the
// code-list file cannot be opened or read.
std::optional<std::vector<std::string>> ZugferdEintraegeLaden(char buchstabe);
// Saves the trimmed text as an entry of the list; false for an empty text or a failed write.
bool ZugferdEintragSpeichern(char buchstabe, const std::string& text);
// Deletes the entry of the list that the trimmed text names; false when nothing was run.
bool ZugferdEintragLoeschen(char buchstabe, const std::string& text);

// The document's row; nullopt without one (or when it cannot be read).
std::optional<ZugferdFall> ZugferdFallLaden(const std::string& ordner, const std::string& alias);
// Stores the document's row in place of an earlier one.
bool ZugferdFallSpeichern(const std::string& ordner, const std::string& alias, const ZugferdFall& fall);
