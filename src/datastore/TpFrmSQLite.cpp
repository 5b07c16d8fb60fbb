#include "datastore/TpFrmSQLite.h"

#include "datastore/TableKinds.h"
#include "datastore/TpSQLitefrm.h"

std::string TpFrmSQLite::ArticleColumnList() {
    std::string s;
    for (const auto& c : tablekinds::columnNames(80)) s += (s.empty() ? "" : ",") + c;
    return s;
}

std::string TpFrmSQLite::ArticleSelectSql() { return "SELECT " + ArticleColumnList() + " FROM ART_JoxRudud order by ARTNR1"; }

std::string TpFrmSQLite::ArticleSelectAscSql() {
    return "select " + ArticleColumnList() + " from ART_JoxRudud order by ARTNR1 asc";
}

std::string TpFrmSQLite::ArticleListSql() {
    std::string s = "SELECT ARTNR1,ARTNR2,SUCHTXT,ARTTXT,";
    for (int i = 1; i <= 10; ++i) s += "MEH" + std::to_string(i) + ",";
    for (int i = 1; i <= 10; ++i) s += "VK" + std::to_string(i) + ",";
    for (int i = 1; i <= 9; ++i) s += "STXT" + std::to_string(i) + ",";
    return s + "STXT10 FROM ART_JoxRudud order by ARTNR1";
}

std::string TpFrmSQLite::ArticlePrefixSql(const std::string& prefix) {
    return "SELECT ARTNR1,SUCHTXT FROM ART_JoxRudud WHERE ARTNR1 LIKE " + TpSQLitefrm::QuoteLiteral(prefix + "%") +
           " ORDER BY ARTNR1";
}

std::string TpFrmSQLite::InsertSqlArticle() { return TpSQLitefrm::InsertSqlArticle(); }

std::string TpFrmSQLite::CreateArticleTable() { return tablekinds::creationText(80); }
