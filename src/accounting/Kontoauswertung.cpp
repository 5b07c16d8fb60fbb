/*
 * Adds up what was invoiced per article over a period and prints the result. Evaluate first
 * collects the documents of the period from the index, then opens their working databases one
 * after another and merges matching positions into one line per article. The functions reach their
 * databases through the same TpSQLitefrm connection and data set, so each one finishes reading and
 * closes before another database is opened. Print takes finished texts from the caller and does
 * not query anything itself.
 */
#include "accounting/Kontoauswertung.h"

#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxDatum.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/Cp1252.h"
#include "platform/os/Numbers.h"
#include "platform/os/Paths.h"
#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"
#include "printing/ListenSpalten.h"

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
    // The list is emptied before any check, so a false result never leaves the articles of the
    // previous catalogue behind.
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
    // Turns the date into year-first form and drops the dots, so that comparing numbers compares
    // days: "31.12.2023" becomes 20231231 and "01.01.2024" becomes 20240101. Equal dates pass,
    // which allows a period of one day.
    const auto number = [](const std::string& day) {
        std::string t = JoxDatum::ConvertDate(day, 1);
        t.erase(std::remove(t.begin(), t.end(), '.'), t.end());
        return os::toInteger<long long>(JoxStrings::ToNumber(t, false));
    };
    const auto a = number(from), b = number(to);
    return a && b && *a <= *b;  // a date beyond any number is no period
}

std::vector<Line> Evaluate(const std::string& from, const std::string& to, const std::set<int>& statuses,
                           const std::vector<Article>& selected,
                           const std::function<void(int, int, const std::string&)>& progress) {
    struct Doc {
        std::string alias, group;
        int status = 0;
    };
    // The index rows are copied out in full because the loop below uses the same data set for the
    // positions of each document.
    std::vector<Doc> docs;
    if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "")) {
        TpSQLitefrm::CreateTable(14);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.close();
        ds.clearParams();
        // BETWEEN works on text here. It follows the calendar only because the dates are year
        // first with leading zeros: "2023.09.30" sorts before "2023.10.01".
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
    // Adds to the article's line or starts a new one. Case is ignored, so "a10" and "A10" share a
    // line, and search text and unit stay those of the first position found. Note the order: the
    // parameters take amount before quantity, whereas Line stores quantity first.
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
        // Progress is reported before the status and file checks, so skipped documents count as
        // well and the last call reaches the full number.
        if (progress) progress(++done, static_cast<int>(docs.size()), d.alias);
        if (!statuses.count(d.status)) continue;
        const auto path = TpSQLitefrm::DatabasePath(30, d.group, d.alias);
        std::error_code ec;
        // A document listed in the index but without a database file is passed over, and the
        // evaluation goes on with the next.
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
                    // A position with FALL above 800 loses its amount and is then dropped by the
                    // next check together with its quantity. At FALL 801, a TOTAL of 50 and a
                    // MENGE of 2 add nothing; at 800 both count.
                    if (ds.fieldByName("FALL").asInteger() > 800) amount = 0;
                    if (amount != 0)
                        add(posnr, a.search, ds.fieldByName("MEH").asString(), amount, ds.fieldByName("MENGE").asFloat());
                }
            }
        ds.close();
        TpSQLitefrm::CloseDataBase();
    }
    // Article numbers are compared as text in lower case, so "1000" comes before "200".
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return cp1252::lower(a.article) < cp1252::lower(b.article);
    });
    return lines;
}

void DesignSamples(report::Engine& ll) {
    Liste_PrintSetup(ll);
    Liste_Design(ll);
    ll.defineVariable("vTUebertrag", IniTexte::Text("T_463"), report::ValueType::Text);
}

std::string PeriodTitle(const std::string& from, const std::string& to) {
    return IniTexte::Text("T_2711") + " " + IniTexte::Text("T_1367") + ": " + from + " - " + to;
}

std::filesystem::path PrintLayout() {
    return os::toHostPath(JoxStrings::NormalizePath(JoxPfade().ProgramPath() + "\\Listen\\Konto1.lst"));
}

int Print(report::Engine& ll, const std::filesystem::path& layout, const std::string& periodTitle,
          const std::vector<std::array<std::string, 5>>& rows, const std::string& medium,
          const std::filesystem::path& file) {
    using report::ValueType;
    Liste_PrintSetup(ll);
    Liste_DefinePage(ll);
    Liste_DefineHeader(ll);
    Liste_DefineColumns(ll);
    // Like the page, header and columns above, this variable is declared before the job starts;
    // the titles and contents follow after it.
    ll.defineVariable("vTUebertrag", IniTexte::Text("T_463"), ValueType::Text);
    if (const int rc = ll.start(layout, "RUDUD KE-Auswertung"); rc < 0) return rc;
    if (const int rc = ll.printSetOptionString(2, medium); rc < 0) return rc;
    // Only a medium that writes to a file of its own needs the path; with the default empty path
    // the option is left untouched.
    if (!file.empty())
        if (const int rc = ll.setOptionString(28, file.string()); rc < 0) return rc;
    Liste_FillPage(ll);
    Liste_FillHeader(ll, "Auswertung", periodTitle);
    ll.defineField("bSeitenwechsel", "false", ValueType::Bool);
    const char* titles[6] = {"T_112", "T_380", "T_44", "T_121", "T_468", "T_123"};
    for (int i = 0; i < 6; ++i)
        ll.defineField("vTSpalte_" + std::to_string(i + 1), IniTexte::Text(titles[i]), ValueType::Text);
    ll.print();
    for (const auto& row : rows) {
        // The grid hands over its blank rows too, and the first of them ends the output.
        if (row[0].empty()) break;
        for (int i = 0; i < 5; ++i)
            ll.defineField("vInhalt_" + std::to_string(i + 1), row[static_cast<std::size_t>(i)], ValueType::Text);
        // The amount goes out twice, as text in vInhalt_5 and as a number in dInhalt_6, so the
        // layout has a value it can calculate with.
        ll.defineField("dInhalt_6", report::numberText(JoxStrings::ToNumber(row[4], false)), ValueType::Number);
        while (ll.printFields() == report::kPageFull) ll.print();
    }
    while (ll.printFieldsEnd() == report::kPageFull) ll.print();
    return ll.printEnd();
}

}  // namespace kontoauswertung
