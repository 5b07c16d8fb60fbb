#include "datastore/SqlComponents.h"

void SqlDataSet::setCommandText(std::string sql) {
    close();
    sql_ = std::move(sql);
    params_.clear();
}

SqlDataSet& SqlDataSet::setParam(const db::ParamKey& key, db::Value value) {
    params_.set(key, std::move(value));
    return *this;
}

bool SqlDataSet::open() {
    close();
    rows_ = connection_.select(sql_, params_);
    if (!rows_.ok()) {
        error_ = rows_.error();
        rows_ = db::DataSet();
        return false;
    }
    error_.clear();
    active_ = true;
    return true;
}

bool SqlDataSet::execSql() {
    close();
    bool ok = connection_.exec(sql_, params_);
    error_ = ok ? std::string() : connection_.lastError();
    return ok;
}

void SqlDataSet::close() {
    rows_ = db::DataSet();
    active_ = false;
}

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
    rows_ = connection_.select(text(), params_);
    if (!rows_.ok()) {
        error_ = rows_.error();
        rows_ = db::DataSet();
        return false;
    }
    error_.clear();
    active_ = true;
    return true;
}

bool SqlQuery::execSql() {
    close();
    bool ok = connection_.exec(text(), params_);
    error_ = ok ? std::string() : connection_.lastError();
    return ok;
}

void SqlQuery::close() {
    rows_ = db::DataSet();
    active_ = false;
}
