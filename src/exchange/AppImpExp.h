#pragma once
// The app catalogue file of one price catalogue: semicolon separated, Windows-1252, CR LF, the
// layout the catalogue app program reads and writes.
#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/db/Value.h"

namespace appexport {

// "P" position, "H" main title, "U" subtitle, by the first unit and the article number.
std::string LineKind(const std::string& meh1, const std::string& articleNumber);
// The article text of a line: plain text cut to 40 characters, backslashes dropped, paragraph
// breaks as blanks, trimmed.
std::string ArticleText(const std::string& rtf);
// A price in the exchange form "#,###,##0.00" with "'" and "."; "" for an empty column.
std::string PriceField(const db::Value& price);

std::string HeaderLine();   // without line end
std::string CatalogueLine(const std::string& number, const std::string& name);

struct Article {
    std::string artnr1, arttxt;
    std::array<std::string, 6> stxt, meh;
    std::array<db::Value, 6> vk;
    db::Value typ;
};
// The line of an article (UTF-8, without line end); `costLetters` are the ten cost-type letters.
std::string ArticleLine(const Article& a, const std::array<std::string, 10>& costLetters);
// Whether an article goes into the file: a number and at least one of the six units.
bool Exported(const Article& a);

struct ExportResult {
    bool ok = false;
    std::string error;
    std::size_t lines = 0;   // article lines written
};
// Writes the whole file over `target` (all or nothing) from the catalogue's article file.
ExportResult ExportCatalogue(const std::filesystem::path& catalogueFile, const std::string& number,
                             const std::string& name, const std::array<std::string, 10>& costLetters,
                             const std::filesystem::path& target,
                             const std::function<void(const std::string&)>& progress = {});

// "ExportPfad": the stored target's folder with its closing backslash, "" without a folder.
std::string ExportFolder(const std::string& normalisedTarget);

}  // namespace appexport
