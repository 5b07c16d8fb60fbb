#pragma once
// The account evaluation without its window: per marked article of one catalogue, the quantity and
// the amount invoiced in a period by documents of the ticked statuses.
#include <functional>
#include <set>
#include <string>
#include <vector>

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

}  // namespace kontoauswertung
