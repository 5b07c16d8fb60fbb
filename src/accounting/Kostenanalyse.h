#pragma once
// The cost analysis of the open document: per cost type its amount, discount, net amount, net per
// hour of labour and share, from the conditions' cost-type rows and the document's labour hours.
#include <array>
#include <optional>
#include <string>

namespace kostenanalyse {

// A cost type's amount (both base amounts) and its discount, when the conditions have its row.
struct CostType {
    double amount = 0;
    double discount = 0;
};

// Summed MENGE of the positions with the labour letter and the first unit, or with the second unit.
double TotalHours(const std::string& group, const std::string& alias, const std::string& labourLetter,
                  const std::string& hourUnit, const std::string& hourUnit2);

// The currency of the first row of the currency file; EURO in any case becomes the euro sign.
std::string CurrencyText();

// Rows 1..10 the cost types, row 11 the totals; columns 1..6 as the analysis grid shows them.
using Table = std::array<std::array<std::string, 7>, 12>;
Table Compute(const std::array<std::optional<CostType>, 10>& costTypes, double hours);

}  // namespace kostenanalyse
