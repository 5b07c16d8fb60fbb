#pragma once
// The tenant's app report log (Dokumente\AppRapLog.3db, table JoxAppRapLog): every position of a
// workbook loaded in the app import, with its site, report and file name; and what the log
// evaluation reads and prints of it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/AppImport.h"

namespace report {
class Engine;
}

namespace applog {

// The file name of the import window's file field: after the last backslash, normalised.
std::string XlsName(const std::string& sourceField);
// "yyyy.mm.dd" of a period; the period itself when the conversion is longer than 10 characters.
std::string LogDate(const std::string& period);

// Records the positions of the list, marked or not, after removing the rows that an earlier run
// wrote for the list's sites under the same file name. One transaction: false with what
// failed, and the log is as it was. An empty list changes nothing.
bool WriteLog(const appimport::List& list, const std::string& sourceField, std::string& error);

// --- the evaluation ----------------------------------------------------------------------------

struct Period {
    bool all = true;
    std::string from, to;   // "dd.mm.yyyy"
};
// First and last day of a choice: 0 all years, 1 the current year, 2 the previous one.
Period PeriodOf(int choice, int year, const std::string& today);

struct Site {
    std::string shortName, name;
};
struct Article {
    std::string number, text;
};
struct Row {
    std::int64_t rapnr = 0;
    std::string rapdat, bskbez, bsbez, posnr, postxt, meh;
    double menge = 0;
};

// One row per short name and name logged in the period.
std::vector<Site> Sites(const Period& period);
// One row per article number logged for the sites (any period), by ascending number.
std::vector<Article> Articles(const std::vector<std::string>& sites);
// The log rows of the period, the sites and the articles, by ascending article number.
std::vector<Row> Rows(const Period& period, const std::vector<std::string>& sites,
                      const std::vector<std::string>& articles);

// Print values: "dd.mm.yyyy" ("01.01.1900" for none) and "(n)".
std::string PrintDate(const std::string& stored);
std::string PrintReportNumber(std::int64_t n);

// The print mode: one article per page (kept for the program's run).
extern bool AppRapLog_SeiteProArtikel;

void Felder_definieren(report::Engine& ll);   // designer samples
void Kopf_fuellen(report::Engine& ll);
void Felder_fuellen(report::Engine& ll, const Row& row);
std::filesystem::path Project();
// The whole print job on a medium ("PRV" the preview file); the engine's result code.
int Liste_drucken(report::Engine& ll, const std::filesystem::path& project, const std::vector<Row>& rows,
                  const std::string& medium = "PRV", const std::filesystem::path& file = {});

}  // namespace applog
