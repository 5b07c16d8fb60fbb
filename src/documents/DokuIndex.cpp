#include "documents/DokuIndex.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPCloud.h"
#include "foundation/MainGlobals.h"
#include "platform/os/Regional.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace dokuindex {

namespace {
ChangeWriter& writer() {
    static ChangeWriter w;
    return w;
}

std::tm now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

std::string TodayIndexDate() {
    const std::tm tm = now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d.%02d.%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string TodayHeaderDate() {
    const std::tm tm = now();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return buf;
}

void UseDayFirstDates() { os::setProcessShortDateFormat("dd.MM.yyyy"); }

bool IsProgressInvoice(const std::string& shortName) { return shortName.find("_S0") != std::string::npos; }

std::string NumberText(double value) {
    if (!std::isfinite(value)) return "0";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;  // "%g" in the C locale always writes "."
}

std::string NumberText(long long value) { return std::to_string(value); }

std::string InsertChangeText(const std::vector<std::string>& values) {
    std::string s = TpSQLitefrm::InsertSqlDoku(false);
    for (std::size_t i = 0; i < values.size(); ++i) s += (i ? "," : "") + TpSQLitefrm::QuoteLiteral(values[i]);
    return s + ")";
}

std::string UpdateChangeText(const std::vector<std::pair<std::string, std::string>>& assignments,
                             const std::string& alias, const std::string& group) {
    std::string s = "UPDATE JoxTable SET ";
    for (std::size_t i = 0; i < assignments.size(); ++i)
        s += (i ? ", " : "") + assignments[i].first + " = " + TpSQLitefrm::QuoteLiteral(assignments[i].second);
    return s + " WHERE DK_ALIASDOKU = " + TpSQLitefrm::QuoteLiteral(alias) +
           " AND DK_GRUPPE = " + TpSQLitefrm::QuoteLiteral(group);
}

void SetChangeWriter(ChangeWriter w) { writer() = std::move(w); }

void WriteChange(const std::string& statement) {
    if (writer())
        writer()(statement, 14);
    else
        JoxPCloud::WriteExchangeFile(statement, 14);
}

}  // namespace dokuindex

void Doku_insert_Index(const std::string& alias, const std::string& project, const std::string& shortName,
                       const std::string& description, const std::string& projectAlias, const std::string& path,
                       const std::string& catalogue) {
    using namespace dokuindex;
    const bool opened = TpSQLitefrm::JoxSqlConnect_DB(14, "", "");
    auto& ds = TpSQLitefrm::dataSet();
    ds.close();
    if (shortName.empty()) {
        JoxMessage::Show(1, 0, IniTexte::Text("T_1642", "", 99), 0, 0, 0, 0);
        TpSQLitefrm::CloseDataBase();
        return;
    }
    UseDayFirstDates();
    const std::string today = TodayIndexDate();
    const bool progress = IsProgressInvoice(shortName);
    const std::string regie = RegieModus ? "1" : "0";

    if (CloudModus)
        WriteChange(InsertChangeText({project, shortName, description, "0", projectAlias, alias, today, today,
                                      "1999.01.01", "0", "0", "0", "0", "0", "", regie, "",
                                      progress ? "2" : "0", "", path, catalogue}));

    if (opened) {
        TpSQLitefrm::CreateTable(14);
        ds.setCommandText(TpSQLitefrm::InsertSqlDoku(true));
        ds.setParam("DK_GRUPPE", project)
            .setParam("DK_KBEZ", shortName)
            .setParam("DK_BEZ", description)
            .setParam("DK_ALIASINT", projectAlias)
            .setParam("DK_ALIASDOKU", alias)
            .setParam("DK_PFAD", path)
            .setParam("DK_STATUS", 0)
            .setParam("DK_FAKDAT", today)
            .setParam("DK_ERFDAT", today)
            .setParam("DK_BEZDAT", "1900.01.01")
            .setParam("DK_BRUTTO", 0.0)
            .setParam("DK_NETTO", 0.0)
            .setParam("DK_BRUTTO2", 0.0)
            .setParam("DK_NETTO2", 0.0)
            .setParam("DK_SITRECHNUNG", progress ? 2 : 0)
            .setParam("DK_TAGE", 0)
            .setParam("DK_FAKNR", "")
            .setParam("DK_DOKUTYP", "")
            .setParam("DK_INUSEFROM", "")
            .setParam("DK_KATALOG", catalogue)
            .setParam("DK_REGIE", RegieModus ? 1 : 0);
        ds.execSql();  // a failure is logged by the executor; the caller carries on
        ds.close();
    }
    TpSQLitefrm::CloseDataBase();
}
