/*
 * Runs the statements of SqlDataSet and SqlQuery through two shared helpers, one for selects and
 * one for statements without rows. Both classes close before each run, so rows of an earlier
 * select never outlast a new one, and a failure leaves its reason in the error text.
 */
#include "datastore/SqlComponents.h"

namespace {

// Runs the select of a closed data set or query; a failure leaves it closed, with the reason.
bool openRows(db::Connection& connection, const std::string& sql, const db::Params& params, db::DataSet& rows,
              std::string& error, bool& active) {
    rows = connection.select(sql, params);
    if (!rows.ok()) {
        error = rows.error();
        // Drops the failed result once its error is copied; active stays false from the close()
        // before.
        rows = db::DataSet();
        return false;
    }
    error.clear();
    active = true;
    return true;
}

bool execute(db::Connection& connection, const std::string& sql, const db::Params& params, std::string& error) {
    const bool ok = connection.exec(sql, params);
    error = ok ? std::string() : connection.lastError();
    return ok;
}

}  // namespace

void SqlDataSet::setCommandText(std::string sql) {
    close();
    sql_ = std::move(sql);
    // Parameters belong to one statement, so they must be set after the text.
    params_.clear();
}

SqlDataSet& SqlDataSet::setParam(const db::ParamKey& key, db::Value value) {
    params_.set(key, std::move(value));
    return *this;
}

bool SqlDataSet::open() {
    close();
    return openRows(connection_, sql_, params_, rows_, error_, active_);
}

bool SqlDataSet::execSql() {
    close();
    return execute(connection_, sql_, params_, error_);
}

// Text, parameters and last error stay, so the same statement can be opened again.
void SqlDataSet::close() {
    rows_ = db::DataSet();
    active_ = false;
}

// Unlike setCommandText, this keeps the parameters; clearParams() drops them.
void SqlQuery::clear() {
    close();
    lines_.clear();
}

void SqlQuery::add(std::string line) {
    close();
    lines_.push_back(std::move(line));
}

std::string SqlQuery::text() const {
    std::string s;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // The break keeps words of neighbouring lines apart and ends a "--" comment with its line.
        if (i) s += '\n';
        s += lines_[i];
    }
    return s;
}

SqlQuery& SqlQuery::setParam(const db::ParamKey& key, db::Value value) {
    params_.set(key, std::move(value));
    return *this;
}

bool SqlQuery::open() {
    close();
    return openRows(connection_, text(), params_, rows_, error_, active_);
}

bool SqlQuery::execSql() {
    close();
    return execute(connection_, text(), params_, error_);
}

void SqlQuery::close() {
    rows_ = db::DataSet();
    active_ = false;
}
