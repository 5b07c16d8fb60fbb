/*
 * Loads and stores the small condition tables through the one connection and data set that
 * TpSQLitefrm holds. A load opens the file of its kind, turns the rows of JoxTable into plain
 * values or display texts and closes the connection again. A store first cleans the editor's rows,
 * then hands Rewrite an insert statement, a row count and a lambda that binds the parameters of
 * one row. Because connection and data set are shared, one operation has to finish before the next
 * one opens its file.
 */
#include "conditions/ConditionTables.h"

#include "conditions/KondiRaster.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxStrings.h"
#include "positions/Zahlformat.h"

#include <cmath>
#include <cstdint>

namespace conditiontables {

namespace {

constexpr int kPaymentKind = 1;
constexpr int kCurrencyKind = 4;
constexpr int kDiscountTextKind = 5;
constexpr int kVatKind = 11;

// Runs CreateTable on each successful open, so the queries that follow do not depend on an earlier
// setup of the table. Closing is left to the caller.
bool OpenKind(int kind) {
    if (!TpSQLitefrm::JoxSqlConnect_DB(kind, "", "")) return false;
    TpSQLitefrm::CreateTable(kind);
    return true;
}

// Runs select * on the open file and hands each row to the reader, in stored order.
template <typename Reader>
void ReadAll(Reader&& read) {
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText("select * from JoxTable");
    // The reader cannot end the loop: a return inside it skips just the current row. It works on
    // the shared data set, so it must not run another query from there.
    if (ds.open())
        for (; !ds.eof(); ds.next()) read(ds);
    ds.close();
}

// Empties the table and inserts the rows; the whole rewrite is one transaction, so a failure
// anywhere leaves the table as it was.
template <typename Binder>
bool Rewrite(int kind, const std::string& insertSql, std::size_t rows, Binder&& bind) {
    bool ok = OpenKind(kind);
    // The inner block ends the transaction's life before CloseDataBase runs, so whatever the
    // transaction does on leaving still finds an open connection.
    if (ok) {
        db::Transaction tx(TpSQLitefrm::connection());
        ok = tx.ok() && TpSQLitefrm::connection().exec("DELETE FROM JoxTable");
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        for (std::size_t i = 0; ok && i < rows; ++i) {
            ds.setCommandText(insertSql);
            bind(ds, i);
            ok = ds.execSql();
        }
        ds.close();
        // The commit is reached only when the delete and each insert worked. With rows at 0 the
        // loop does not run, and the commit leaves an empty table.
        ok = ok && tx.commit();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

// A number cell as stored: empty stays empty text, anything else the number it reads as, so that
// a thousands separator or a decimal comma does not turn into a wrong value in the file.
db::Value NumberCell(const std::string& cell) {
    if (JoxStrings::Trim(cell).empty()) return std::string();
    return JoxStrings::ToNumber(cell, false);
}
db::Value WholeCell(const std::string& cell) {
    if (JoxStrings::Trim(cell).empty()) return std::string();
    return static_cast<std::int64_t>(JoxStrings::ToInteger(cell));
}

// Only an exact 0 becomes empty text. An unset percent or amount is thus shown as an empty cell,
// which NumberCell stores as empty text again.
std::string FormatOrEmpty(const char* picture, double value) {
    return value == 0.0 ? std::string() : FormatNumber(picture, value);
}

}  // namespace

std::string FormatNumber(const char* picture, double value) {
    // No picture is the general form: the shortest text of the value.
    if (!picture || !*picture) return kondi::Zahltext(value);
    // A picture of optional digits alone still shows a value that rounds to 0.
    std::string text = posi::Format(picture, value);
    return text.empty() ? "0" : text;
}

// --- quantity and graduated discounts ------------------------------------------------------------

const DiscountTable& QuantityDiscounts() {
    // The column names serve twice, as field names when reading and as parameter names when
    // binding, so they must match both the table and the insert statement.
    static const DiscountTable t{2, "MR_BETRAG", "MR_PROZENT", 10, &TpSQLitefrm::InsertSqlMengenrabatt};
    return t;
}
const DiscountTable& GraduatedDiscounts() {
    static const DiscountTable t{3, "SR_BETRAG", "SR_PROZENT", 49, &TpSQLitefrm::InsertSqlStaffelrabatt};
    return t;
}

// A file that cannot be opened gives an empty list, just as an empty table does.
std::vector<DiscountStep> LoadDiscounts(const DiscountTable& table) {
    std::vector<DiscountStep> steps;
    if (OpenKind(table.kind))
        ReadAll([&](SqlDataSet& ds) {
            steps.push_back({ds.fieldByName(table.amountColumn).asFloat(), ds.fieldByName(table.percentColumn).asFloat()});
        });
    TpSQLitefrm::CloseDataBase();
    return steps;
}

std::vector<DiscountStep> DiscountsFromGrid(const std::vector<std::pair<std::string, std::string>>& cells,
                                            int gridRows) {
    std::vector<DiscountStep> steps;
    for (const auto& [amountText, percentText] : cells) {
        if (static_cast<int>(steps.size()) >= gridRows) break;
        const double amount = JoxStrings::ToNumber(amountText, false);
        // An amount of 0 ends the list, so rows below a gap are not taken. Amounts "1000", "" and
        // "5000" with a percent each give one step, the one for 1000.
        if (amount == 0.0) break;
        steps.push_back({amount, JoxStrings::ToNumber(percentText, false)});
    }
    return steps;
}

bool StoreDiscounts(const DiscountTable& table, const std::vector<DiscountStep>& steps) {
    return Rewrite(table.kind, table.insertSql(), steps.size(), [&](SqlDataSet& ds, std::size_t i) {
        ds.setParam(table.amountColumn, steps[i].amount).setParam(table.percentColumn, steps[i].percent);
    });
}

// --- VAT rates --------------------------------------------------------------------------------------

void LoadVat(VatFields& f) {
    struct Slot {
        const char* type;
        std::string* rate;
        std::string* alias;
    };
    // The order matters for the aliases: AN comes after A and BN after B, and each pair writes the
    // same field, so the alias of the new-rate row wins where both rows exist. Class C has no rate
    // field, hence the null pointer.
    const Slot slots[] = {{"A", &f.rateA, &f.aliasA},
                          {"AN", &f.rateAnew, &f.aliasA},
                          {"B", &f.rateB, &f.aliasB},
                          {"BN", &f.rateBnew, &f.aliasB},
                          {"C", nullptr, &f.aliasC}};
    if (OpenKind(kVatKind)) {
        for (const Slot& s : slots) {
            if (!TpSQLitefrm::SelectRecord("MW_TYP", s.type, "JoxTable")) continue;
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            if (s.rate) *s.rate = FormatNumber("#,###,##0.00", ds.fieldByName("MW_SATZ").asFloat());
            *s.alias = ds.fieldByName("MW_ALIAS").asString();
            ds.close();
        }
    }
    TpSQLitefrm::CloseDataBase();
}

bool StoreVat(const VatFields& f) {
    struct Row {
        const char* type;
        double rate;
        const std::string& alias;
    };
    // Each alias goes into the old and the new row of its class, which keeps the two in step for
    // LoadVat. All five rows are written even when a rate is 0; MwstAlias_lesen skips such zero
    // rates of A and B.
    const Row rows[] = {{"A", JoxStrings::ToNumber(f.rateA, false), f.aliasA},
                        {"AN", JoxStrings::ToNumber(f.rateAnew, false), f.aliasA},
                        {"B", JoxStrings::ToNumber(f.rateB, false), f.aliasB},
                        {"BN", JoxStrings::ToNumber(f.rateBnew, false), f.aliasB},
                        {"C", 0.0, f.aliasC}};
    return Rewrite(kVatKind, TpSQLitefrm::InsertSqlMwSt(), std::size(rows), [&](SqlDataSet& ds, std::size_t i) {
        ds.setParam("MW_TYP", rows[i].type).setParam("MW_SATZ", rows[i].rate).setParam("MW_ALIAS", rows[i].alias);
    });
}

bool VatRateAccepted(const std::string& field) { return JoxStrings::ToNumber(field, false) != 0.0; }

// --- discount texts ----------------------------------------------------------------------------------

std::vector<DiscountText> LoadDiscountTexts() {
    std::vector<DiscountText> rows;
    if (OpenKind(kDiscountTextKind))
        ReadAll([&](SqlDataSet& ds) {
            if (static_cast<int>(rows.size()) >= kDiscountTextRows) return;
            rows.push_back({ds.fieldByName("RT_TEXT").asString(),
                            FormatOrEmpty("##0.00", ds.fieldByName("RT_PROZENT").asFloat()),
                            FormatOrEmpty("##0.00", ds.fieldByName("RT_FESTBETR").asFloat())});
        });
    TpSQLitefrm::CloseDataBase();
    return rows;
}

bool StoreDiscountTexts(const std::vector<DiscountText>& all) {
    std::vector<const DiscountText*> rows;
    for (const DiscountText& r : all)
        if (!r.text.empty() && static_cast<int>(rows.size()) < kDiscountTextRows) rows.push_back(&r);
    return Rewrite(kDiscountTextKind, TpSQLitefrm::InsertSqlRabatttext(), rows.size(),
                   [&](SqlDataSet& ds, std::size_t i) {
                       // The number comes from the shortened list, not from the grid row: texts
                       // "a", "" and "b" are stored as numbers 1 and 2.
                       ds.setParam("RT_NR", static_cast<int>(i + 1))
                           .setParam("RT_TEXT", rows[i]->text)
                           .setParam("RT_PROZENT", NumberCell(rows[i]->percent))
                           .setParam("RT_FESTBETR", NumberCell(rows[i]->fixedAmount));
                   });
}

// --- currencies ----------------------------------------------------------------------------------------

std::vector<std::string> LoadCurrencies() {
    std::vector<std::string> labels;
    if (OpenKind(kCurrencyKind))
        ReadAll([&](SqlDataSet& ds) { labels.push_back(ds.fieldByName("WA_WAEHRUNG").asString()); });
    TpSQLitefrm::CloseDataBase();
    if (labels.empty()) labels = {"SFr", "€"};
    if (labels.size() > static_cast<std::size_t>(kCurrencyRows)) labels.resize(kCurrencyRows);
    return labels;
}

bool StoreCurrencies(const std::vector<std::string>& labels) {
    // Counts the leading run of labels to store. With "SFr", "€", "" and "USD" it stops at 2, and
    // "USD" is not stored.
    std::size_t n = 0;
    while (n < labels.size() && n < static_cast<std::size_t>(kStoredCurrencies) && !labels[n].empty()) ++n;
    return Rewrite(kCurrencyKind, TpSQLitefrm::InsertSqlWaehrung(), n, [&](SqlDataSet& ds, std::size_t i) {
        ds.setParam("WA_NR", static_cast<int>(i + 1)).setParam("WA_WAEHRUNG", labels[i]);
    });
}

// An empty row may not move up: it would open a gap above a filled label, and StoreCurrencies
// stops at the first gap. Index 10 may move to 9, which brings its label into the ten that are
// stored.
bool MoveCurrencyUp(std::vector<std::string>& labels, int index) {
    if (index < 1 || index >= static_cast<int>(labels.size()) || labels[static_cast<std::size_t>(index)].empty())
        return false;
    std::swap(labels[static_cast<std::size_t>(index)], labels[static_cast<std::size_t>(index - 1)]);
    return true;
}

// Mirror of MoveCurrencyUp: here the row below must be filled. Its index is checked against the
// list size first, since the list may be shorter than 20 rows.
bool MoveCurrencyDown(std::vector<std::string>& labels, int index) {
    if (index < 0 || index + 1 >= kCurrencyRows || index + 1 >= static_cast<int>(labels.size()) ||
        labels[static_cast<std::size_t>(index + 1)].empty())
        return false;
    std::swap(labels[static_cast<std::size_t>(index)], labels[static_cast<std::size_t>(index + 1)]);
    return true;
}

// --- payment conditions ------------------------------------------------------------------------------

namespace {
const char* const kDaysColumns[3] = {"ZK_TAGE1", "ZK_TAGE2", "ZK_TAGE3"};
const char* const kPercentColumns[3] = {"ZK_PROZ1", "ZK_PROZ2", "ZK_PROZ3"};

// Expects the payment file to be open and leaves it open, so LoadPaymentConditions can read,
// insert the default and read again on one connection.
std::vector<PaymentCondition> ReadPaymentConditions() {
    std::vector<PaymentCondition> rows;
    ReadAll([&](SqlDataSet& ds) {
        if (static_cast<int>(rows.size()) >= kPaymentRows) return;
        PaymentCondition c;
        c.text = ds.fieldByName("ZK_TEXT").asString();
        for (int s = 0; s < 3; ++s) {
            const std::int64_t days = ds.fieldByName(kDaysColumns[s]).asInteger();
            c.days[s] = days == 0 ? std::string() : std::to_string(days);
            c.percent[s] = FormatOrEmpty("##0.00", ds.fieldByName(kPercentColumns[s]).asFloat());
        }
        c.accountKey = ds.fieldByName("ZK_BHALIAS").asString();
        rows.push_back(std::move(c));
    });
    return rows;
}

// Works on the connection the caller has opened. The unused stages and the account key are bound
// as empty text, the same form StorePaymentConditions writes for empty cells.
bool InsertDefaultPaymentCondition() {
    SqlDataSet& ds = TpSQLitefrm::dataSet();
    ds.setCommandText(TpSQLitefrm::InsertSqlZahlkond());
    ds.setParam("ZK_NR", 1).setParam("ZK_TEXT", IniTexte::Text("T_2717", "", 99)).setParam("ZK_TAGE1", 30);
    for (const char* c : {"ZK_TAGE2", "ZK_TAGE3", "ZK_PROZ1", "ZK_PROZ2", "ZK_PROZ3", "ZK_BHALIAS"})
        ds.setParam(c, std::string());
    const bool ok = ds.execSql();
    ds.close();
    return ok;
}
}  // namespace

std::vector<PaymentCondition> LoadPaymentConditions() {
    std::vector<PaymentCondition> rows;
    if (OpenKind(kPaymentKind)) {
        rows = ReadPaymentConditions();
        // After the insert the table is read again, so the default row passes through the same
        // formatting as stored rows. If the insert fails, the result stays empty.
        if (rows.empty() && InsertDefaultPaymentCondition()) rows = ReadPaymentConditions();
    }
    TpSQLitefrm::CloseDataBase();
    return rows;
}

bool StorePaymentConditions(std::vector<PaymentCondition>& all) {
    // Rows without text go before the cut to 25, so they do not use up places: 27 rows with 3
    // empty ones keep all 24 others. The caller's list keeps these changes even when the store
    // then fails.
    std::erase_if(all, [](const PaymentCondition& c) { return c.text.empty(); });
    if (all.size() > static_cast<std::size_t>(kPaymentRows)) all.resize(kPaymentRows);
    for (PaymentCondition& c : all)
        if (JoxStrings::Trim(c.days[0]).empty()) c.days[0] = "30";
    return Rewrite(kPaymentKind, TpSQLitefrm::InsertSqlZahlkond(), all.size(), [&](SqlDataSet& ds, std::size_t i) {
        const PaymentCondition& c = all[i];
        ds.setParam("ZK_NR", static_cast<int>(i + 1)).setParam("ZK_TEXT", c.text).setParam("ZK_BHALIAS", c.accountKey);
        for (int s = 0; s < 3; ++s)
            ds.setParam(kDaysColumns[s], WholeCell(c.days[s])).setParam(kPercentColumns[s], NumberCell(c.percent[s]));
    });
}

bool WriteDefaultPaymentCondition() { return OpenKind(kPaymentKind) && InsertDefaultPaymentCondition(); }

}  // namespace conditiontables

// Stops at the first match in stored order, which StoreVat makes A, AN, B, BN, C. If the file
// cannot be opened, the answer is empty text.
std::string MwstAlias_lesen(double rate) {
    std::string alias;
    bool found = false;
    if (TpSQLitefrm::JoxSqlConnect_DB(11, "", "")) {
        TpSQLitefrm::CreateTable(11);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText("select * from JoxTable");
        if (ds.open())
            for (; !ds.eof() && !found; ds.next()) {
                const std::string type = ds.fieldByName("MW_TYP").asString();
                const double stored = ds.fieldByName("MW_SATZ").asFloat();
                // An unset rate of class A or B is no rate of that class; 0 belongs to class C.
                if (stored == 0.0 && type != "C") continue;
                // Half a hundredth either way counts as equal, which absorbs floating-point noise:
                // 8.104 finds a stored 8.1, 8.106 does not.
                if (std::fabs(stored - rate) < 0.005) {
                    alias = ds.fieldByName("MW_ALIAS").asString();
                    found = true;
                }
            }
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return alias;
}
