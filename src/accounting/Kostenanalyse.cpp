/*
 * Works out the cost analysis of one document as ready formatted grid texts. The caller fetches
 * the hours with TotalHours and passes them to Compute together with the cost types; Compute
 * itself reads no database. Shares and totals are taken from the formatted cells, so they rest on
 * the rounded figures the user sees.
 */
#include "accounting/Kostenanalyse.h"

#include "conditions/ConditionTables.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"

namespace kostenanalyse {

namespace {
std::string fmt(double v) { return conditiontables::FormatNumber("#,###,##0.00", v); }
// Zero becomes an empty cell instead of "0.00".
std::string nonZero(double v) { return v != 0 ? fmt(v) : std::string(); }
}  // namespace

double TotalHours(const std::string& group, const std::string& alias, const std::string& labourLetter,
                  const std::string& hourUnit, const std::string& hourUnit2) {
    double hours = 0;
    if (TpSQLitefrm::JoxSqlConnect_DB(30, group, alias)) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        // A position that meets both conditions is still one row and is summed once.
        ds.setCommandText("SELECT SUM(MENGE) AS STUNDEN FROM JoxPosi WHERE (KETYP = :KETYP AND MEH = :MEH1) OR MEH = :MEH2");
        ds.setParam("KETYP", labourLetter).setParam("MEH1", hourUnit).setParam("MEH2", hourUnit2);
        if (ds.open() && !ds.eof()) hours = ds.fieldByName("STUNDEN").asFloat();
        ds.close();
        ds.clearParams();
    }
    TpSQLitefrm::CloseDataBase();
    return hours;
}

std::string CurrencyText() {
    std::string currency;
    if (TpSQLitefrm::JoxSqlConnect_DB(4, "", "")) {
        TpSQLitefrm::CreateTable(4);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT WA_WAEHRUNG FROM JoxTable");
        if (ds.open() && !ds.eof()) currency = ds.fieldByName("WA_WAEHRUNG").asString();
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    // A stored "?" is also turned into the euro sign, given here as its UTF-8 bytes.
    if (currency == "?" || cp1252::upper(currency) == "EURO") currency = "\xE2\x82\xAC";
    return currency;
}

Table Compute(const std::array<std::optional<CostType>, 10>& costTypes, double hours) {
    Table t{};
    std::array<double, 10> perHour{};
    double sumPerHour = 0;
    for (int i = 0; i < 10; ++i) {
        const auto& c = costTypes[static_cast<std::size_t>(i)];
        // A missing cost type leaves its row blank, and the rows below keep their places.
        if (!c) continue;
        auto& row = t[static_cast<std::size_t>(i + 1)];
        // Amount 200 with discount 10 gives net 190 and a discount of 5 percent; with 4 hours the
        // net per hour is 47.50.
        const double net = c->amount - c->discount;
        row[1] = nonZero(c->amount);
        if (c->amount != 0) row[2] = nonZero(c->discount / (c->amount * 0.01));
        row[3] = nonZero(c->discount);
        row[4] = nonZero(net);
        // Without hours there is nothing to divide by, so columns 5 and 6 stay empty.
        if (hours != 0) {
            perHour[static_cast<std::size_t>(i)] = net / hours;
            sumPerHour += perHour[static_cast<std::size_t>(i)];
            row[5] = fmt(perHour[static_cast<std::size_t>(i)]);
        }
    }
    if (sumPerHour != 0)
        for (int i = 0; i < 10; ++i) {
            auto& row = t[static_cast<std::size_t>(i + 1)];
            if (row[5].empty()) continue;
            // Net per hour of 47.50 and 142.50 add up to 190, giving shares of 25 and 75.
            row[6] = nonZero(JoxStrings::ToNumber(row[5], false) / (sumPerHour * 0.01));
        }
    for (int c = 1; c <= 6; ++c) {
        double sum = 0;
        for (int r = 1; r <= 10; ++r) sum += JoxStrings::ToNumber(t[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], false);
        t[11][static_cast<std::size_t>(c)] = nonZero(sum);
    }
    return t;
}

}  // namespace kostenanalyse
