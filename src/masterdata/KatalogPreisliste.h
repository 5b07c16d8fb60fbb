#pragma once
// An outside price list (CSV, .xls or .xlsx) read as a table of texts, and its import into a
// catalogue through a column mapping (article field -> heading of the list). The reader is bounded
// and never throws on hostile input; the import checks every line before it writes, writes into a
// copy of the catalogue file in one transaction and puts the copy in place only when all went in.
#include "masterdata/KatalogIndex.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace katalog {

struct Preisliste {
    std::vector<std::string> kopf;                 // the headings of the first line, trimmed
    std::vector<std::vector<std::string>> zeilen;  // the data lines, each as long as kopf
    std::vector<std::size_t> dateizeile;           // the file's line (1-based) of each data line
};

// Why a list could not be read or imported: a message key, the line and column (1-based, 0 when
// the failure has none) and the offending text.
struct ListenFehler {
    std::string textKey;
    std::size_t zeile = 0;
    std::size_t spalte = 0;
    std::string text;
    bool ok() const { return textKey.empty(); }
};

// CSV bytes: UTF-8 (with or without BOM) or Windows-1252; the separator (";", "," or tab) is the
// one the heading line uses. Quoted fields may hold separators, doubled quotes and line breaks.
bool LeseCsv(std::string_view bytes, Preisliste& out, ListenFehler& fehler);
// A file by its content: a workbook (first sheet shown last, its first line the headings) or CSV.
// A file named .xls/.xlsx that is no workbook is refused.
bool LeseDatei(const std::filesystem::path& file, Preisliste& out, ListenFehler& fehler);

// The 34 article fields an import fills, in the mapping window's order.
const std::vector<std::string>& ImportFelder();
bool IstPreisfeld(const std::string& field);   // VK1 .. VK10

// A price as an outside list writes it: "12.50", "12,50", "1'234.50", "SFr. 12.50", "12.50 Fr.".
// False for a text that is no number; an empty text is 0.
bool PreisLesen(std::string_view text, double& value);

struct ImportErgebnis {
    ListenFehler fehler;
    std::size_t importiert = 0;
    std::size_t uebersprungen = 0;  // lines without an article number
    bool abgebrochen = false;
};

// Imports the lines into the catalogue's file. zuordnung: field -> heading ("" or missing: not
// imported); the article number, search text and article text must be mapped. Existing articles
// keep the columns the mapping does not name. fortschritt(done, total) false cancels.
ImportErgebnis Importieren(const std::string& katalogNr, const Preisliste& liste,
                           const std::map<std::string, std::string>& zuordnung,
                           const std::function<bool(std::size_t, std::size_t)>& fortschritt = {});

}  // namespace katalog
