#pragma once
// Statement texts of the article table ART_JoxRudud for the catalogue code, which runs them on its
// own catalogue connection. No state: every operation is static and only composes text.
#include <string>

class TpFrmSQLite {
public:
    static std::string ArticleColumnList();   // the 77 column names, comma separated
    static std::string ArticleSelectSql();
    static std::string ArticleSelectAscSql();
    static std::string ArticleListSql();
    // Articles whose number begins with the prefix (LIKE: "%" and "_" stay wildcards, ASCII case
    // ignored); the prefix enters the text as a quoted literal.
    static std::string ArticlePrefixSql(const std::string& prefix);
    static std::string InsertSqlArticle();
    static std::string CreateArticleTable();
};
