/*
 * Keeps a log of the positions found in app workbooks in a database of its own and answers
 * selections from it. WriteLog replaces what was stored for a workbook's file name and sites;
 * Sites, Articles and Rows read the log back, narrowed by period, site and article number. Each of
 * them opens its own connection through openLog. WriteLog reports a failure in error, while the
 * reading functions return an empty result if the log cannot be opened. The condition builders
 * share one running parameter number, so text and bound values stay in step.
 */
#include "exchange/AppRapLog.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxStrings.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"

namespace applog {

namespace {

// The log file, its table made when missing; false with what failed.
bool openLog(db::Connection& c, std::string& error) {
    const auto path = TpSQLitefrm::DatabasePath(42, "", "");
    if (!path) {
        error = "AppRapLog.3db";
        return false;
    }
    const std::filesystem::path file = os::toHostPath(*path);
    std::error_code ec;
    // Opening can create the file but not its folder. The error code is not looked at, because a
    // folder that is still missing makes the open below fail.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (!c.open(file, db::OpenMode::CreateIfMissing) || !c.execScript(appimport::CreationIfMissing(42))) {
        error = c.lastError();
        return false;
    }
    return true;
}

// "(AL_X LIKE ?n OR AL_X LIKE ?n+1 ...)" with the values bound from `next` on.
std::string anyOf(const char* column, const std::vector<std::string>& values, db::Params& params, int& next) {
    // Two values with next at 3 give "(AL_X LIKE ?3 OR AL_X LIKE ?4)" and leave next at 5. The
    // brackets keep the OR from loosening conditions joined with AND. An empty list gives "",
    // which means no restriction at all, so callers must deal with an empty selection first.
    std::string s;
    for (const std::string& v : values) {
        s += (s.empty() ? "(" : " OR ") + std::string(column) + " LIKE ?" + std::to_string(next);
        params.set(next++, v);
    }
    return s.empty() ? s : s + ")";
}

// Both ends belong to the period. The limits are converted with the same form 1 that LogDate uses
// for storing, because the column is compared with them directly.
std::string periodCondition(const Period& p, db::Params& params, int& next) {
    if (p.all) return {};
    const std::string s = "AL_RAPDAT >= ?" + std::to_string(next) + " AND AL_RAPDAT <= ?" + std::to_string(next + 1);
    params.set(next++, JoxDatum::ConvertDate(p.from, 1));
    params.set(next++, JoxDatum::ConvertDate(p.to, 1));
    return s;
}

// Empty parts are left out, so a period of "all" adds neither a WHERE nor a stray AND.
std::string where(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts)
        if (!p.empty()) s += (s.empty() ? " WHERE " : " AND ") + p;
    return s;
}

std::string text(const db::Value& v) { return v.isNull() ? std::string() : v.toString(); }

}  // namespace

// The name without its folder is the key under which WriteLog replaces rows, so the same file name
// read from another folder replaces the earlier rows too.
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

// Logs every position of the list, marked or not. A list without values succeeds without opening
// the log.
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
    // Without a "B" row the positions are logged under an empty site, so the delete has to cover
    // that site as well.
    if (sites.empty()) sites.push_back(std::string());

    db::Connection c;
    if (!openLog(c, error)) return false;
    // Deleting and inserting share one transaction, so a failed run leaves the earlier rows in
    // place.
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
    // Positions above the first "B" row go under the last site of the list. Report number, date
    // and text carry over from row to row until the next "R".
    std::string rapdat, rapkbez, site = lastSite, siteName = lastSiteName;
    for (std::size_t r = 1; r < list.size(); ++r) {
        const appimport::ListRow& row = list[r];
        if (row.cell[2].empty()) continue;
        if (row.kind == "B") {
            site = row.cell[3];
            siteName = row.cell[4];
        } else if (row.kind == "R") {
            rapnr = appimport::Whole(row.cell[3]);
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
            insert.setParam("AL_MENGE", appimport::Number(row.cell[8]));
            insert.setParam("AL_FAKTOR", row.cell[9].empty() ? 0.0 : appimport::Number(row.cell[9]));
            // The row in the list, not the one in the workbook; the two differ because of the
            // empty rows between blocks.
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

// With year 2024, choice 1 runs from 01.01.2024 to today and choice 2 from 01.01.2023 to
// 31.12.2023. For other choices all is set, and periodCondition then ignores the dates.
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
    // Grouped by both columns, so a site logged under two names is returned once for each name.
    const std::string sql = "SELECT AL_BSKBEZ, AL_BSBEZ FROM JoxAppRapLog" + where({periodCondition(period, params, next)}) +
                            " GROUP BY AL_BSKBEZ, AL_BSBEZ";
    db::DataSet ds = c.select(sql, params);
    for (const auto& row : ds.rows()) out.push_back({text(row[0]), text(row[1])});
    return out;
}

std::vector<Article> Articles(const std::vector<std::string>& sites) {
    std::vector<Article> out;
    // Without this return the site condition would be empty and the query would list the articles
    // of all sites.
    if (sites.empty()) return out;
    db::Connection c;
    std::string error;
    if (!openLog(c, error)) return out;
    db::Params params;
    int next = 1;
    // Grouped by number alone: an article logged with several texts appears once, with the text of
    // one of its rows.
    const std::string sql = "SELECT AL_POSNR, AL_POSTXT FROM JoxAppRapLog" + where({anyOf("AL_BSKBEZ", sites, params, next)}) +
                            " GROUP BY AL_POSNR ORDER BY AL_POSNR ASC";
    db::DataSet ds = c.select(sql, params);
    for (const auto& row : ds.rows()) out.push_back({text(row[0]), text(row[1])});
    return out;
}

std::vector<Row> Rows(const Period& period, const std::vector<std::string>& sites, const std::vector<std::string>& articles) {
    std::vector<Row> out;
    // An empty selection must end here, since anyOf would turn it into no restriction.
    if (sites.empty() || articles.empty()) return out;
    db::Connection c;
    std::string error;
    if (!openLog(c, error)) return out;
    db::Params params;
    int next = 1;
    // The calls pass next along: a limited period takes ?1 and ?2, two sites then take ?3 and ?4,
    // and the first article ?5. With all periods the sites start at ?1.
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

// The counterpart of LogDate: a conversion longer than 10 characters is not taken for a date, and
// the stored text is printed instead.
std::string PrintDate(const std::string& stored) {
    const std::string d = JoxDatum::ConvertDate(stored, 2);
    return d.size() > 10 ? stored : d;
}

std::string PrintReportNumber(std::int64_t n) { return "(" + std::to_string(n) + ")"; }

}  // namespace applog
