#pragma once
// The account evaluation without its window: per marked article of one catalogue, the quantity and
// the amount invoiced in a period by documents of the ticked statuses.
#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace report {
class Engine;
}

namespace kontoauswertung {

struct Catalogue {
    std::string number;
    std::string name;
};
// The tenant's catalogue index in stored order.
std::vector<Catalogue> LoadCatalogues();

struct Article {
    std::string number;  // ARTNR1
    std::string search;  // SUCHTXT
};
// The articles of the catalogue, by article number; false when its file is missing or unreadable.
bool LoadArticles(const std::string& catalogueNumber, std::vector<Article>& articles);

// "dd.mm.yyyy" start not after end.
bool PeriodValid(const std::string& from, const std::string& to);

struct Line {
    std::string article, search, unit;
    double quantity = 0;
    double amount = 0;
};

// Reads every index document invoiced from..to ("yyyy.mm.dd", both included) whose status is in
// statuses and sums its positions of the selected articles; progress gets each alias in turn.
// The lines come sorted by article number.
std::vector<Line> Evaluate(const std::string& from, const std::string& to, const std::set<int>& statuses,
                           const std::vector<Article>& selected,
                           const std::function<void(int done, int count, const std::string& alias)>& progress = {});

// The designer's samples of the layout.
void DesignSamples(report::Engine& ll);
// The title line of the print: "T_2711 T_1367: from - to".
std::string PeriodTitle(const std::string& from, const std::string& to);
// The layout of the print in the program's Listen folder (host path).
std::filesystem::path PrintLayout();
// The result grid's rows as they print: article, search text, unit, quantity, amount; the rows end
// at the first without an article. The whole job on a medium ("PRV" the preview file, "PDF" into
// `file`); 0 or the engine's error.
int Print(report::Engine& ll, const std::filesystem::path& layout, const std::string& periodTitle,
          const std::vector<std::array<std::string, 5>>& rows, const std::string& medium = "PRV",
          const std::filesystem::path& file = {});

}  // namespace kontoauswertung
