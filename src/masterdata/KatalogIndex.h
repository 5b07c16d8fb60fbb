#pragma once
// The tenant's catalogue index (Kataloge\Katalog.3db, table JoxTable) and the catalogue files
// Kataloge\ART_<number>.3db beside it: listing, creating, changing, copying, the difference
// catalogue and deleting. Each operation that writes checks first and changes nothing when a check
// fails; files are prepared under a temporary name and take their place only when the index row is
// written, so a failure never leaves a row without its file or half a catalogue.
#include "documents/DocumentState.h"  // Dokument().aKatalogTyp: KT_KATTYP of the current catalogue

#include <filesystem>
#include <string>
#include <vector>

// What the catalogue windows hand on; the current catalogue itself is Dokument().aKatalogNr and
// aAktKatName.
struct KatalogUebergabe {
    std::string aKatalogNrNeu;   // the number saved last by new, change, copy or difference
    // The catalogue selected in the catalogue manager's list, for the one-catalogue backup.
    std::string AktKatalogNr;
    std::string AktKatalogName;
};
KatalogUebergabe& KatalogWahl();

namespace katalog {

struct Eintrag {
    std::string nr;
    std::string name;
    int typ = 0;      // 1 association catalogue
    int archiv = 0;
};

// The index rows ordered by number or by name (SQLite's order of the texts). The table is
// created when missing and create is set; without it a missing table gives an empty list.
std::vector<Eintrag> Liste(bool nachName, bool create = true);
// The row whose number matches (ASCII case ignored, taken literally); false when none.
bool Finden(const std::string& nr, Eintrag& out);
bool NameVorhanden(const std::string& name);  // the same comparison on KT_KATNAME
// KT_KATNAME of the number, "" when the index has none.
std::string Katalogname_lesen(const std::string& nr);

// Windows-form path of the catalogue file of a number; "" for a number that cannot name a file.
std::string DateiPfad(const std::string& nr);
std::filesystem::path HostPfad(const std::string& nr);

// The result of a writing operation: empty key when done, else the message key of the refusal and
// the field it concerns (1 number, 2 name, 0 none).
struct Ergebnis {
    std::string textKey;
    int feld = 0;
    std::string detail;  // what failed, for the log and the message
    bool ok() const { return textKey.empty(); }
};

// A new, empty catalogue. The number is the one the dialog already made file-name safe.
Ergebnis Neu(const std::string& nr, const std::string& name, int typ);

// Changes number, name, type and archive mark of the catalogue altNr; the file follows the number.
// A new number that names another catalogue is refused ("T_175"); a file that cannot be renamed
// leaves everything as it was ("T_KAT01").
Ergebnis Aendern(const std::string& altNr, const std::string& nr, const std::string& name, int typ, int archiv);

// A copy of the catalogue quelle under a new number and name; with differenz the copy loses the
// association's articles, those with second-set prices 1 to 6 and those numbered "1.",
// and every remaining article is marked as not of the association (the type is then 0).
Ergebnis Kopieren(const std::string& quelle, const std::string& nr, const std::string& name, int typ,
                  bool differenz);

// Deletes index row and file; the main catalogue is refused ("T_1504").
Ergebnis Loeschen(const std::string& nr, const std::string& hauptkatalog);

// Helpers shared by the catalogue units.
// A LIKE pattern that matches the text literally (ASCII case ignored), with ESCAPE '\\'.
std::string LiteralLike(const std::string& text);
// A temporary file name beside the file, not in use.
std::filesystem::path TempBeside(const std::filesystem::path& file, const std::string& tag);
// Moves a prepared file into its place (replacing a file there).
bool Ersetzen(const std::filesystem::path& temp, const std::filesystem::path& file, std::string& error);

}  // namespace katalog
