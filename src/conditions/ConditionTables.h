#pragma once
// The small master tables of the commercial conditions, each in its own file of the tenant's
// Stammdaten folder: quantity and graduated discounts, VAT rates, discount texts, currencies and
// payment conditions. Each editor stores its table whole (every row deleted, the grid's rows
// inserted again in grid order) inside one transaction, so a failed insert leaves the old table.
// Readers take the rows back in stored order. Plain C++ over the executor, no windows.
#include <string>
#include <vector>

namespace conditiontables {

// Numbers as the editors show them, with the Windows decimal sign and thousands separator.
std::string FormatNumber(const char* picture, double value);

// --- quantity and graduated discounts ------------------------------------------------------------
struct DiscountTable {
    int kind;              // database kind
    const char* amountColumn;
    const char* percentColumn;
    int gridRows;          // data rows of the editor's grid
    std::string (*insertSql)();
};
const DiscountTable& QuantityDiscounts();   // Mengenrabatt.3db, 10 rows
const DiscountTable& GraduatedDiscounts();  // Staffelrabatt.3db, 49 rows

struct DiscountStep {
    double amount = 0;
    double percent = 0;
};
std::vector<DiscountStep> LoadDiscounts(const DiscountTable& table);
// The grid's (amount, percent) texts of rows 1, 2, ... as they are stored: up to the first row whose
// amount reads as 0, at most gridRows rows. Percents that do not read give 0.
std::vector<DiscountStep> DiscountsFromGrid(const std::vector<std::pair<std::string, std::string>>& cells,
                                            int gridRows);
bool StoreDiscounts(const DiscountTable& table, const std::vector<DiscountStep>& steps);

// --- VAT rates --------------------------------------------------------------------------------------
// The dialog's fields as texts; a missing type leaves its fields as they were.
struct VatFields {
    std::string rateA, rateAnew, rateB, rateBnew;
    std::string aliasA, aliasB, aliasC;
};
void LoadVat(VatFields& fields);
// The five rows "A", "AN", "B", "BN", "C"; a rate field reads as a number (empty gives 0), class C 0.
bool StoreVat(const VatFields& fields);
// A new rate, or the old rate of class B, must not be 0 (also empty or unparsable).
bool VatRateAccepted(const std::string& field);

// --- discount texts ----------------------------------------------------------------------------------
constexpr int kDiscountTextRows = 49;
struct DiscountText {
    std::string text, percent, fixedAmount;  // as the cells show them
};
// Stored texts in list order, percent and amount formatted "##0.00", empty when 0.
std::vector<DiscountText> LoadDiscountTexts();
// Rows without a text are dropped first, so the rest stand together; at most 49 are stored,
// numbered 1, 2, ...; percent and amount are stored as the cells' texts.
bool StoreDiscountTexts(const std::vector<DiscountText>& rows);

// --- currencies ----------------------------------------------------------------------------------------
constexpr int kStoredCurrencies = 10;
constexpr int kCurrencyRows = 20;
// Stored labels in list order; "SFr" and "€" when the table is empty (nothing written then).
std::vector<std::string> LoadCurrencies();
// Rows 1 to 10 up to the first empty label, numbered 1, 2, ...
bool StoreCurrencies(const std::vector<std::string>& labels);
// Moves within the editor's 20 rows (0-based indexes); false when refused, the list unchanged.
bool MoveCurrencyUp(std::vector<std::string>& labels, int index);
bool MoveCurrencyDown(std::vector<std::string>& labels, int index);

// --- payment conditions ------------------------------------------------------------------------------
constexpr int kPaymentRows = 25;
struct PaymentCondition {
    std::string text;
    std::string days[3];     // whole numbers; empty when 0
    std::string percent[3];  // "##0.00"; empty when 0
    std::string accountKey;
};
// Stored conditions in number order; an empty table first gets the default condition.
std::vector<PaymentCondition> LoadPaymentConditions();
// Rows without a text are dropped; an empty stage-1 days cell becomes "30" (in the rows passed
// too, so the editor shows it); the rest numbered 1, 2, ... with the cells' texts.
bool StorePaymentConditions(std::vector<PaymentCondition>& rows);
// Writes condition 1 ("T_2717", 30 days) into the payment-condition file and leaves that file open
// on the connection for the caller, which goes on to read it.
bool WriteDefaultPaymentCondition();

}  // namespace conditiontables

// The accounting alias of a VAT rate: the alias of the first stored type whose rate is that rate
// (to the centime); a zero rate answers only for class C. "" when none matches.
std::string MwstAlias_lesen(double rate);
