#pragma once
// The executor's data set and query on its one connection: what every data subsystem puts its
// statements on. The data set runs a statement with named parameters, or a select whose rows stay
// open for the caller (read by field name); the query holds SQL lines. Neither throws for SQL
// failures: the call returns false and lastError() says why.
#include "platform/db/Connection.h"

#include <string>
#include <string_view>
#include <vector>

class SqlDataSet {
public:
    explicit SqlDataSet(db::Connection& connection) : connection_(connection) {}

    // Closes the data set and drops the parameters.
    void setCommandText(std::string sql);
    const std::string& commandText() const { return sql_; }

    // Named (":NAME" in the text) or numbered parameters, bound with a type.
    SqlDataSet& setParam(const db::ParamKey& key, db::Value value);
    const db::Params& params() const { return params_; }
    const db::Value* param(const db::ParamKey& key) const { return params_.find(key); }
    void clearParams() { params_.clear(); }

    bool open();     // runs the select; the rows stay until close()
    bool execSql();  // runs a statement without rows
    void close();
    bool active() const { return active_; }

    // The rows of the open select (an empty, closed set when not active).
    db::DataSet& rows() { return rows_; }
    const db::DataSet& rows() const { return rows_; }
    bool eof() const { return rows_.eof(); }
    void next() { rows_.next(); }
    void first() { rows_.first(); }
    std::size_t recordCount() const { return rows_.recordCount(); }
    db::Field fieldByName(std::string_view name) const { return rows_.fieldByName(name); }

    const std::string& lastError() const { return error_; }

private:
    db::Connection& connection_;
    std::string sql_;
    db::Params params_;
    db::DataSet rows_;
    bool active_ = false;
    std::string error_;
};

class SqlQuery {
public:
    explicit SqlQuery(db::Connection& connection) : connection_(connection) {}

    // SQL lines; the statement is the lines joined with line breaks. Changing them closes the query.
    void clear();
    void add(std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    std::string text() const;

    SqlQuery& setParam(const db::ParamKey& key, db::Value value);
    void clearParams() { params_.clear(); }

    bool open();  // runs the select; rows stay until close()
    bool execSql();
    void close();
    bool active() const { return active_; }

    db::DataSet& rows() { return rows_; }
    const db::DataSet& rows() const { return rows_; }
    bool hasField(std::string_view name) const { return rows_.hasField(name); }
    db::Field fieldByName(std::string_view name) const { return rows_.fieldByName(name); }

    const std::string& lastError() const { return error_; }

private:
    db::Connection& connection_;
    std::vector<std::string> lines_;
    db::Params params_;
    db::DataSet rows_;
    bool active_ = false;
    std::string error_;
};
