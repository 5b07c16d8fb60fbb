#include "exchange/AppRapLog.h"

#include <cmath>

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/excel/Workbook.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenSpalten.h"

namespace applog {

bool AppRapLog_SeiteProArtikel = false;

namespace {

using report::ValueType;

double number(const std::string& text) {
    const double v = JoxStrings::ToNumber(text, false);
    return std::isfinite(v) ? v : 0;
}

std::int64_t whole(const std::string& text) {
    const double v = std::trunc(number(text));
    return v > 2147483647.0 ? 2147483647 : v < -2147483647.0 ? -2147483647 : static_cast<std::int64_t>(v);
}

// The log file, its table made when missing; false with what failed.
bool openLog(db::Connection& c, std::string& error) {
    const auto path = TpSQLitefrm::DatabasePath(42, "", "");
    if (!path) {
        error = "AppRapLog.3db";
        return false;
    }
    const std::filesystem::path file = os::toHostPath(*path);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string create = tablekinds::creationText(42);
    if (create.rfind("CREATE TABLE ", 0) == 0 && create.find("IF NOT EXISTS") == std::string::npos)
        create = "CREATE TABLE IF NOT EXISTS " + create.substr(13);
    if (!c.open(file, db::OpenMode::CreateIfMissing) || !c.execScript(create)) {
        error = c.lastError();
        return false;
    }
    return true;
}

// "(AL_X LIKE ?n OR AL_X LIKE ?n+1 ...)" with the values bound from `next` on.
std::string anyOf(const char* column, const std::vector<std::string>& values, db::Params& params, int& next) {
    std::string s;
    for (const std::string& v : values) {
        s += (s.empty() ? "(" : " OR ") + std::string(column) + " LIKE ?" + std::to_string(next);
        params.set(next++, v);
    }
    return s.empty() ? s : s + ")";
}

std::string periodCondition(const Period& p, db::Params& params, int& next) {
    if (p.all) return {};
    const std::string s = "AL_RAPDAT >= ?" + std::to_string(next) + " AND AL_RAPDAT <= ?" + std::to_string(next + 1);
    params.set(next++, JoxDatum::ConvertDate(p.from, 1));
    params.set(next++, JoxDatum::ConvertDate(p.to, 1));
    return s;
}

std::string where(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts)
        if (!p.empty()) s += (s.empty() ? " WHERE " : " AND ") + p;
    return s;
}

std::string text(const db::Value& v) { return v.isNull() ? std::string() : v.toString(); }

}  // namespace

std::string XlsName(const std::string& field) {
    const std::string n = JoxStrings::NormalizePath(field);
    const std::size_t slash = n.rfind('\\');
    return slash == std::string::npos ? n : n.substr(slash + 1);
}

std::string LogDate(const std::string& period) {
    const std::string d = JoxDatum::ConvertDate(period, 1);
    // A period of no date shape keeps its text rather than being lost.
    return d.size() > 10 || (d.empty() && !period.empty()) ? period : d;
}

bool WriteLog(const appimport::List& list, const std::string& sourceField, std::string& error) {
    if (!appimport::HasRows(list)) return true;
    const std::string file = XlsName(sourceField);
    // Every site of the workbook loses the rows an earlier run wrote under this file name, so a
    // workbook of several sites logged twice is not counted twice.
    std::string lastSite, lastSiteName;
    std::vector<std::string> sites;
    for (std::size_t r = 1; r < list.size(); ++r)
        if (list[r].kind == "B") {
            lastSite = list[r].cell[3], lastSiteName = list[r].cell[4];
            sites.push_back(lastSite);
        }
    if (sites.empty()) sites.push_back(std::string());

    db::Connection c;
    if (!openLog(c, error)) return false;
    db::Transaction tx(c);
    if (!tx.ok()) {
        error = c.lastError();
        return false;
    }
    for (const std::string& site : sites)
        if (!c.exec("DELETE FROM JoxAppRapLog WHERE AL_BSKBEZ = ?1 AND AL_XLSNAME = ?2", {{1, site}, {2, file}})) {
            error = c.lastError();
            return false;
        }
    db::Query insert(c, TpSQLitefrm::InsertSqlJoxAppRapLog());
    std::int64_t rapnr = 0;
    std::string rapdat, rapkbez, site = lastSite, siteName = lastSiteName;
    for (std::size_t r = 1; r < list.size(); ++r) {
        const appimport::ListRow& row = list[r];
        if (row.cell[2].empty()) continue;
        if (row.kind == "B") {
            site = row.cell[3];
            siteName = row.cell[4];
        } else if (row.kind == "R") {
            rapnr = whole(row.cell[3]);
            rapdat = LogDate(row.cell[4]);
            rapkbez = row.cell[5];
        } else if (row.kind == "P") {
            insert.clearParams();
            insert.setParam("AL_RAPNR", rapnr);
            insert.setParam("AL_RAPDAT", rapdat);
            insert.setParam("AL_RAPKBEZ", rapkbez);
            insert.setParam("AL_BSKBEZ", site);
            insert.setParam("AL_BSBEZ", siteName);
            insert.setParam("AL_POSNR", row.cell[3]);
            insert.setParam("AL_POSTXT", row.cell[4]);
            insert.setParam("AL_SPTXT", row.cell[6]);
            insert.setParam("AL_MEH", row.cell[7]);
            insert.setParam("AL_MENGE", number(row.cell[8]));
            insert.setParam("AL_FAKTOR", row.cell[9].empty() ? 0.0 : number(row.cell[9]));
            insert.setParam("AL_ROWNR", std::int64_t(r));
            insert.setParam("AL_XLSNAME", file);
            if (!insert.exec()) {
                error = insert.lastError();
                return false;
            }
        }
    }
    if (!tx.commit()) {
        error = c.lastError();
        return false;
    }
    return true;
}

Period PeriodOf(int choice, int year, const std::string& today) {
    auto y4 = [](int y) {
        std::string s = std::to_string(y);
        while (s.size() < 4) s = "0" + s;
        return s;
    };
    switch (choice) {
        case 1: return {false, "01.01." + y4(year), today};
        case 2: return {false, "01.01." + y4(year - 1), "31.12." + y4(year - 1)};
        default: return {true, "01.01.2000", today};
    }
}

std::vector<Site> Sites(const Period& period) {
    std::vector<Site> out;
    db::Connection c;
    std::string error;
    if (!openLog(c, error)) return out;
    db::Params params;
    int next = 1;
    const std::string sql = "SELECT AL_BSKBEZ, AL_BSBEZ FROM JoxAppRapLog" + where({periodCondition(period, params, next)}) +
                            " GROUP BY AL_BSKBEZ, AL_BSBEZ";
    db::DataSet ds = c.select(sql, params);
    for (const auto& row : ds.rows()) out.push_back({text(row[0]), text(row[1])});
    return out;
}

std::vector<Article> Articles(const std::vector<std::string>& sites) {
    std::vector<Article> out;
    if (sites.empty()) return out;
    db::Connection c;
    std::string error;
    if (!openLog(c, error)) return out;
    db::Params params;
    int next = 1;
    const std::string sql = "SELECT AL_POSNR, AL_POSTXT FROM JoxAppRapLog" + where({anyOf("AL_BSKBEZ", sites, params, next)}) +
                            " GROUP BY AL_POSNR ORDER BY AL_POSNR ASC";
    db::DataSet ds = c.select(sql, params);
    for (const auto& row : ds.rows()) out.push_back({text(row[0]), text(row[1])});
    return out;
}

std::vector<Row> Rows(const Period& period, const std::vector<std::string>& sites, const std::vector<std::string>& articles) {
    std::vector<Row> out;
    if (sites.empty() || articles.empty()) return out;
    db::Connection c;
    std::string error;
    if (!openLog(c, error)) return out;
    db::Params params;
    int next = 1;
    const std::string p = periodCondition(period, params, next);
    const std::string s = anyOf("AL_BSKBEZ", sites, params, next);
    const std::string a = anyOf("AL_POSNR", articles, params, next);
    const std::string sql = "SELECT AL_RAPNR, AL_RAPDAT, AL_BSKBEZ, AL_BSBEZ, AL_POSNR, AL_POSTXT, AL_MEH, AL_MENGE FROM JoxAppRapLog" +
                            where({p, s, a}) + " ORDER BY AL_POSNR ASC";
    db::DataSet ds = c.select(sql, params);
    for (const auto& row : ds.rows())
        out.push_back({row[0].isNull() ? 0 : row[0].toInteger(), text(row[1]), text(row[2]), text(row[3]), text(row[4]),
                       text(row[5]), text(row[6]), row[7].isNull() ? 0 : row[7].toFloat()});
    return out;
}

std::string PrintDate(const std::string& stored) {
    const std::string d = JoxDatum::ConvertDate(stored, 2);
    return d.size() > 10 ? stored : d;
}

std::string PrintReportNumber(std::int64_t n) { return "(" + std::to_string(n) + ")"; }

namespace {
std::string quantity(double v) {
    std::string s = excel::numberText(std::isfinite(v) ? v : 0);
    const std::string dec = os::processFormat().decimalSign;
    if (const std::size_t p = s.find('.'); p != std::string::npos && !dec.empty()) s.replace(p, 1, dec);
    return s;
}

void fields(report::Engine& ll, const std::string& nr, const std::string& txt, bool withBreak, const std::string& total,
            const std::string& meh, const std::string& menge, const std::string& datum, const std::string& rapnr,
            const std::string& bsnr, const std::string& bstxt) {
    ll.defineField("vGK_ArtikelNr", nr, ValueType::Text);
    ll.defineField("vGK_ArtikelTxt", txt, ValueType::Text);
    if (withBreak) ll.defineField("bGK_Seitenumnruch", AppRapLog_SeiteProArtikel ? "true" : "false", ValueType::Bool);
    ll.defineField("vGF_Total", total, ValueType::Text);
    ll.defineField("vGF_MEH", meh, ValueType::Text);
    ll.defineField("vGF_Menge", menge, ValueType::Number);
    ll.defineField("vDZ_Datum", datum, ValueType::Text);
    ll.defineField("vDZ_RapNr", rapnr, ValueType::Text);
    ll.defineField("vDZ_BSNr", bsnr, ValueType::Text);
    ll.defineField("vDZ_BSTxt", bstxt, ValueType::Text);
    ll.defineField("vDZ_Meh", meh, ValueType::Text);
    ll.defineField("vDZ_Menge", menge, ValueType::Number);
}
}  // namespace

void Felder_definieren(report::Engine& ll) {
    fields(ll, "x1.123.123", "Maler Muster, Anstrich Wand", true, "xTotal", "xMeh", "999.99", "x10.11.2018", "x1819",
           "x47851", "xSchwimmbad");
}

void Felder_fuellen(report::Engine& ll, const Row& r) {
    const std::string menge = quantity(r.menge);
    fields(ll, r.posnr, r.postxt, false, IniTexte::Text("T_123"), r.meh, menge, PrintDate(r.rapdat),
           PrintReportNumber(r.rapnr), r.bskbez, r.bsbez);
}

void Kopf_fuellen(report::Engine& ll) {
    const JoxAppData s;
    const std::string firma = s.ReadString("Liste", "Firma", "");
    std::string titel = IniTexte::Text("T_1582"), seite = IniTexte::Text("T_162"), datum = IniTexte::Text("T_164");
    if (s.ReadInteger("Rudud", "Kleinschrift", 0) == 1) {
        for (std::string* t : {&titel, &seite, &datum}) *t = cp1252::lower(*t);
    }
    ll.defineVariable("vFirma", firma, ValueType::Text);
    ll.defineVariable("vListenTitel", titel, ValueType::Text);
    ll.defineVariable("vTSeite", seite, ValueType::Text);
    // The caption ends with its colon once, also where the language text brings one.
    const bool colon = !datum.empty() && datum.back() == ':';
    ll.defineVariable("vTDatum", colon ? datum : datum + ":", ValueType::Text);
}

std::filesystem::path Project() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\AppRapLog.lst"));
}

int Liste_drucken(report::Engine& ll, const std::filesystem::path& project, const std::vector<Row>& rows,
                  const std::string& medium, const std::filesystem::path& file) {
    Liste_PrintSetup(ll);
    Liste_DefinePage(ll);
    Liste_DefineHeader(ll);
    Felder_definieren(ll);
    const int started = ll.start(project, "RUDUD");
    if (started < 0) return started;
    if (const int rc = ll.printSetOptionString(2, medium); rc < 0) return rc;
    if (!file.empty())
        if (const int rc = ll.setOptionString(28, file.string()); rc < 0) return rc;
    Liste_FillPage(ll);
    Kopf_fuellen(ll);
    while (ll.print() == report::kPageFull) {
    }
    for (const Row& r : rows) {
        Felder_fuellen(ll, r);
        while (ll.printFields() == report::kPageFull) ll.print();
    }
    // The last lines go out with the end of the table.
    while (ll.printFieldsEnd() == report::kPageFull) ll.print();
    return ll.printEnd();
}

}  // namespace applog
