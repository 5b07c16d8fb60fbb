#include "reports/AusmassDaten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxStrings.h"
#include "platform/formula/Formula.h"
#include "platform/os/NumberText.h"
#include "platform/os/Regional.h"

namespace ausmass {
namespace {

// Opens the working database with its measurement table; closes it on leaving.
struct Open {
    bool ok;
    explicit Open(const Doc& d) : ok(TpSQLitefrm::JoxSqlConnect_DB(40, d.ordner, d.alias)) {
        if (ok) TpSQLitefrm::CreateTable(41);
    }
    ~Open() { TpSQLitefrm::CloseDataBase(); }
    db::Connection& c() { return TpSQLitefrm::connection(); }
};

const char* kColumns = "PKEY, IFOLGE, BLATT, LAGE, MASSA, MASSB, MASSC, FAKTOR, TOTAL, AUSDAT, BEMERKUNG, FREIEERF";

Zeile fromRow(const std::vector<db::Value>& r) {
    Zeile z;
    z.ifolge = r[1].toInteger();
    z.blatt = r[2].toInteger();
    z.lage = r[3].toString();
    z.massA = r[4].toFloat();
    z.massB = r[5].toFloat();
    z.massC = r[6].toFloat();
    z.faktor = r[7].toFloat();
    z.total = r[8].toFloat();
    z.ausdat = r[9].toString();
    z.bemerkung = r[10].toString();
    z.freieErf = r[11].toString();
    return z;
}

db::Params params(const std::string& key, const Zeile& z, long long ifolge) {
    const bool f = z.formel();
    return {{"PKEY", key},
            {"IFOLGE", ifolge},
            {"BLATT", z.blatt},
            {"LAGE", z.lage},
            {"MASSA", f ? 0.0 : z.massA},
            {"MASSB", f ? 0.0 : z.massB},
            {"MASSC", f ? 0.0 : z.massC},
            {"FAKTOR", z.faktor},
            {"TOTAL", z.total},
            {"AUSDAT", z.ausdat},
            {"BEMERKUNG", z.bemerkung},
            {"FREIEERF", z.freieErf}};
}

// The filter's conditions behind "WHERE ..." with their bound values from index next on.
std::string filterSql(const Filter& f, db::Params& p, int& next) {
    std::string sql = " AUSDAT >= ?" + std::to_string(next) + " AND AUSDAT <= ?" + std::to_string(next + 1);
    p.set(next, f.von);
    p.set(next + 1, f.bis);
    next += 2;
    if (!f.lagen.empty()) {
        sql += " AND LAGE IN (";
        for (std::size_t i = 0; i < f.lagen.size(); ++i) {
            sql += (i ? ", ?" : "?") + std::to_string(next);
            p.set(next++, f.lagen[i]);
        }
        sql += ")";
    }
    if (!f.blaetter.empty()) {
        sql += " AND BLATT IN (";
        for (std::size_t i = 0; i < f.blaetter.size(); ++i) {
            sql += (i ? ", ?" : "?") + std::to_string(next);
            p.set(next++, f.blaetter[i]);
        }
        sql += ")";
    }
    return sql;
}

}  // namespace

double DimensionTotal(std::optional<double> a, std::optional<double> b, std::optional<double> c,
                      std::optional<double> f) {
    if (!a && !b && !c) return 0;
    double r = 1;
    for (const auto& v : {a, b, c, f})
        if (v) r *= *v;
    return r;
}

FormelErgebnis FormulaTotal(const std::string& formula, std::optional<double> faktor, char decimalSign) {
    FormelErgebnis e;
    const formula::Result r = formula::Evaluate(formula, decimalSign);
    if (!r.value) return e;
    const double t = *r.value * (faktor ? *faktor : 1.0);
    if (!std::isfinite(t)) return e;
    e.total = t;
    e.gueltig = true;
    return e;
}

FormelErgebnis FormulaTotal(const std::string& formula, std::optional<double> faktor) {
    const std::string sign = os::processFormat().decimalSign;
    return FormulaTotal(formula, faktor, sign == "," ? ',' : '.');
}

std::string FormatTotal(double total) {
    // Rounded to the three decimals the cell shows; what rounds to 0 is no line.
    const double r = std::round(total * 1000.0) / 1000.0;
    if (r == 0 || !std::isfinite(r)) return "";
    const auto fmt = os::processFormat();
    const std::string s = os::numberText(std::fabs(r), 'f', 3);
    const auto dot = s.find('.');
    std::string whole = s.substr(0, dot), frac = s.substr(dot + 1);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i && (whole.size() - i) % 3 == 0) grouped += fmt.thousandsSeparator;
        grouped += whole[i];
    }
    return (r < 0 ? "-" : "") + grouped + (fmt.decimalSign.empty() ? "." : fmt.decimalSign) + frac;
}

double ReadCell(const std::string& text) { return JoxStrings::ToNumber(text, false); }

std::string NumberCell(double v) {
    if (v == 0) return "";
    std::string s = os::numberText(v, 'g', 15);
    const std::string sign
 = os::processFormat().decimalSign;
    if (sign == ",") std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

int LinesToWrite(const std::vector<bool>& hasTotal) {
    // Row 1 is hasTotal[0]; the last row with a total ends the lines.
    for (int i = static_cast<int>(hasTotal.size()) - 1; i >= 0; --i)
        if (hasTotal[i]) return i + 1;
    return 0;
}

std::vector<Zeile> LoadLines(const Doc& d, const std::string& key) {
    std::vector<Zeile> out;
    Open o(d);
    if (!o.ok) return out;
    db::DataSet s = o.c().select(std::string("SELECT ") + kColumns +
                                     " FROM JoxAusmass WHERE PKEY = ?1 ORDER BY CAST(IFOLGE AS INTEGER)",
                                 {{1, key}});
    for (const auto& r : s.rows()) out.push_back(fromRow(r));
    return out;
}

bool SaveLine(const Doc& d, const std::string& key, const Zeile& z) {
    Open o(d);
    if (!o.ok) return false;
    return o.c().exec(TpSQLitefrm::InsertSqlJoxAusmass(), params(key, z, z.ifolge));
}

bool SaveLines(const Doc& d, const std::string& key, const std::vector<Zeile>& lines) {
    if (lines.empty()) return true;
    Open o(d);
    if (!o.ok || !o.c().begin()) return false;
    bool ok = o.c().exec("DELETE FROM JoxAusmass WHERE PKEY = ?1", {{1, key}});
    for (std::size_t i = 0; ok && i < lines.size(); ++i)
        ok = o.c().exec(TpSQLitefrm::InsertSqlJoxAusmass(), params(key, lines[i], static_cast<long long>(i + 1)));
    if (ok) return o.c().commit();
    o.c().rollback();
    return false;
}

bool DeleteLines(const Doc& d, const std::string& key) {
    Open o(d);
    return o.ok && o.c().exec("DELETE FROM JoxAusmass WHERE PKEY = ?1", {{1, key}});
}

double MeasuredSum(const Doc& d, const std::string& key) {
    Open o(d);
    if (!o.ok) return 0;
    db::DataSet s = o.c().select("SELECT SUM(TOTAL) FROM JoxAusmass WHERE PKEY LIKE ?1", {{1, key}});
    return s.rows().empty() ? 0 : s.rows()[0][0].toFloat();
}

bool HasLines(const Doc& d, const std::string& key) {
    Open o(d);
    if (!o.ok) return false;
    db::DataSet s = o.c().select("SELECT 1 FROM JoxAusmass WHERE PKEY = ?1 LIMIT 1", {{1, key}});
    return !s.rows().empty();
}

std::vector<std::string> DistinctKeys(const Doc& d) {
    std::vector<std::string> out;
    Open o(d);
    if (!o.ok) return out;
    db::DataSet s = o.c().select("SELECT DISTINCT PKEY FROM JoxAusmass");
    for (const auto& r : s.rows()) out.push_back(r[0].toString());
    return out;
}

std::vector<long long> DistinctSheets(const Doc& d) {
    std::vector<long long> out;
    Open o(d);
    if (!o.ok) return out;
    db::DataSet s = o.c().select("SELECT DISTINCT BLATT FROM JoxAusmass ORDER BY BLATT ASC");
    for (const auto& r : s.rows())
        if (r[0].toInteger() > 0) out.push_back(r[0].toInteger());
    return out;
}

std::vector<std::string> DistinctLocations(const Doc& d) {
    std::vector<std::string> out;
    Open o(d);
    if (!o.ok) return out;
    db::DataSet s = o.c().select("SELECT DISTINCT LAGE FROM JoxAusmass ORDER BY LAGE ASC");
    for (const auto& r : s.rows())
        if (!r[0].toString().empty()) out.push_back(r[0].toString());
    return out;
}

std::vector<Zeile> FilteredLines(const Doc& d, const std::string& key, const Filter& f) {
    std::vector<Zeile> out;
    Open o(d);
    if (!o.ok) return out;
    db::Params p{{1, key}};
    int next = 2;
    const std::string sql = std::string("SELECT ") + kColumns + " FROM JoxAusmass WHERE PKEY = ?1 AND" +
                            filterSql(f, p, next);
    db::DataSet s = o.c().select(sql, p);
    for (const auto& r : s.rows()) out.push_back(fromRow(r));
    return out;
}

double PeriodSum(const Doc& d, const std::string& key, const Filter& f) {
    Open o(d);
    if (!o.ok) return 0;
    db::Params p;
    int next = 1;
    std::string sql = "SELECT SUM(TOTAL) FROM JoxAusmass WHERE" + filterSql(f, p, next) + " AND TOTAL <> 0";
    if (!key.empty()) {
        sql += " AND PKEY = ?" + std::to_string(next);
        p.set(next, key);
    }
    db::DataSet s = o.c().select(sql, p);
    return s.rows().empty() ? 0 : s.rows()[0][0].toFloat();
}

double PrintedDimensionTotal(const Zeile& z) {
    double r = 1;
    for (double v : {z.massA, z.massB, z.massC, z.faktor}) r *= (v == 0 ? 1 : v);
    return r;
}

}  // namespace ausmass
