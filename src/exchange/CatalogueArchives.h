#pragma once
// Catalogue archives without a window: "Logfile.txt" (one line "number;name;type;" per catalogue)
// and the article files ART_<number>.3db, stored without folder. The restore unpacks and checks
// every chosen article file before it touches the tenant's catalogues.
#include "exchange/BackupArchives.h"

#include <ctime>
#include <string>
#include <vector>

namespace catarchive {

struct Catalogue {
    std::string number, name;
    int type = 0;
};

// The index line of a catalogue and its reading back (an empty or unreadable type reads 0).
std::string IndexLine(const Catalogue& c);
Catalogue ParseIndexLine(const std::string& line);
// The catalogues of an index file's text (Windows-1252, CR LF or LF), one per non-empty line, each
// line cut to 499 characters.
std::vector<Catalogue> ParseIndex(const std::string& text);

// <drive>\sic_kataloge_yyyy.mm.dd_hh.mm.ss.zip and <drive>\sic_katalog_<number>_<name>.zip.
std::string ProposeAllCatalogues(const std::string& windowsFolder, const std::tm& when);
std::string ProposeOneCatalogue(const std::string& windowsFolder, const std::string& number, const std::string& name);

// Every catalogue of the index in the order of its number (as text), or only the one of the number
// (its line ";;;" when the index has none). A missing article file is told and left out.
backuparchives::Outcome BackupCatalogues(const std::string& archive, bool all, const std::string& number = {});

// The catalogues an archive's Logfile.txt lists, in its order. Status Broken for an unreadable or
// hostile archive; NoArchive also when the archive holds no Logfile.txt.
backuparchives::Outcome ReadCatalogueIndex(const std::string& archive, std::vector<Catalogue>& listed);

// Writes the index rows of the chosen catalogues (archive flag 0) and replaces their article files
// with those of the archive; a catalogue without an article file in the archive keeps its own.
backuparchives::Outcome RestoreCatalogues(const std::string& archive, const std::vector<Catalogue>& chosen);

}  // namespace catarchive
