#include "accounting/Kontoauswertung.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Paths.h"

#include <algorithm>
#include <filesystem>

namespace kontoauswertung {

std::vector<Catalogue> LoadCatalogues() {
    std::vector<Catalogue> list;
    if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "")) {
        TpSQLitefrm::CreateTable(15);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT KT_KATNR, KT_KATNAME FROM JoxTable");
        if (ds.open())
            for (; !ds.eof(); ds.next())
                list.push_back({ds.fieldByName("KT_KATNR").asString(), ds.fieldByName("KT_KATNAME").asString()});
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return list;
}

bool LoadArticles(const std::string& catalogueNumber, std::vector<Article>& articles) {
    articles.clear();
    const auto path = TpSQLitefrm::DatabasePath(80, catalogueNumber, "");
    std::error_code ec;
    // A missing catalogue file is told, never created empty.
    if (catalogueNumber.empty() || !path || !std::filesystem::exists(os::toHostPath(*path), ec)) return false;
    bool ok = TpSQLitefrm::JoxSqlConnect_DB(80, catalogueNumber, "");
    if (ok) {
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT ARTNR1, SUCHTXT FROM ART_JoxRudud ORDER BY ARTNR1");
        ok = ds.open();
        if (ok)
            for (; !ds.eof(); ds.next())
                articles.push_back({ds.fieldByName("ARTNR1").asString(), ds.fieldByName("SUCHTXT").asString()});
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
    return ok;
}

bool PeriodValid(const std::string& from, const std::string& to) {
    const auto number = [](const std::string& day) {
        std::string t = JoxDatum::ConvertDate(day, 1);
        t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
        return static_cast<long long>(JoxStrings::ToNumber(t, false));
    };
    return number(from) <= number(to);
}

std::vector<Line> Evaluate(const std::string& from, const std::string& to, const std::set<int>& statuses,
                           const std::vector<Article>& selected,
                           const std::function<void(int, int, const std::string&)>& progress) {
    struct Doc {
        std::string alias, group;
        int status = 0;
    };
    std::vector<Doc> docs;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText(
            "SELECT DK_ALIASDOKU, DK_GRUPPE, DK_STATUS FROM JoxTable WHERE DK_KBEZ LIKE '%' AND DK_FAKDAT BETWEEN :VON "
            "AND :BIS ORDER BY DK_KBEZ ASC");
        ds.setParam("VON", from).setParam("BIS", to);
        if (ds.open())
            for (; !ds.eof(); ds.next())
                docs.push_back({ds.fieldByName("DK_ALIASDOKU").asString(), ds.fieldByName("DK_GRUPPE").asString(),
                                static_cast<int>(ds.fieldByName("DK_STATUS").asInteger())});
        ds.close();
        ds.clearParams();
    }
    TpSQLitefrm::CloseDataBase();

    std::vector<Line> lines;
    const auto add = [&lines](const std::string& article, const std::string& search, const std::string& unit,
                              double amount, double quantity) {
        for (Line& l : lines)
            if (cp1252::equalsNoCase(l.article, article)) {
                l.quantity += quantity;
                l.amount += amount;
                return;
            }
        lines.push_back({article, search, unit, quantity, amount});
    };
    int done = 0;
    for (const Doc& d : docs) {
        if (progress) progress(++done, static_cast<int>(docs.size()), d.alias);
        if (!statuses.count(d.status)) continue;
        const auto path = TpSQLitefrm::DatabasePath(30, d.group, d.alias);
        std::error_code ec;
        if (!path || !std::filesystem::exists(os::toHostPath(*path), ec)) continue;
        if (!TpSQLitefrm::JoxSqlConnect_DB(30, d.group, d.alias)) {
            TpSQLitefrm::CloseDataBase();
            continue;
        }
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        ds.setCommandText("SELECT POSNR, MENGE, MEH, TOTAL, FALL FROM JoxPosi ORDER BY PKEY ASC");
        if (ds.open())
            for (; !ds.eof(); ds.next()) {
                const std::string posnr = ds.fieldByName("POSNR").asString();
                for (const Article& a : selected) {
                    if (a.number != posnr) continue;
                    double amount = ds.fieldByName("TOTAL").asFloat();
                    if (ds.fieldByName("FALL").asInteger() > 800) amount = 0;
                    if (amount != 0)
                        add(posnr, a.search, ds.fieldByName("MEH").asString(), amount, ds.fieldByName("MENGE").asFloat());
                }
            }
        ds.close();
        TpSQLitefrm::CloseDataBase();
    }
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return cp1252::lower(a.article) < cp1252::lower(b.article);
    });
    return lines;
}

}  // namespace kontoauswertung
