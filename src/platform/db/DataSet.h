#pragma once
// The rows of a select, held in memory and walked with a cursor.
// The system's selects are small (a table of master data, one document's rows), so every row is
// read when the select runs, as the original driver did with fetching all rows at once.
#include "platform/db/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace db {

// One field of the current row; a view that is valid while its data set lives and is not changed.
class Field {
public:
    Field(std::string_view name, const Value* value) : name_(name), value_(value) {}

    std::string_view name() const { return name_; }
    const Value& value() const;
    bool isNull() const { return value().isNull(); }
    std::string asString() const { return value().toString(); }  // NULL gives ""
    std::int64_t asInteger() const { return value().toInteger(); }
    double asFloat() const { return value().toFloat(); }
    Blob asBlob() const { return value().toBlob(); }

private:
    std::string_view name_;
    const Value* value_;  // null while there is no current row
};

class DataSet {
public:
    DataSet() = default;  // closed: no fields, no rows, not ok
    DataSet(std::vector<std::string> names, std::vector<std::vector<Value>> rows);
    static DataSet failed(std::string error);

    // True when the select ran; false with error() set when it failed.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Cursor, with the original data set's flags: a fresh data set stands on its first row with
    // bof(); eof() is true on an empty data set, after last() and after next() from the last row,
    // the cursor then staying on the last row; prior() from the first row sets bof().
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const { return rows_.empty(); }
    std::size_t recordCount() const { return rows_.size(); }
    std::size_t recNo() const { return pos_; }  // 0-based index of the current row

    // Field names compare without regard to ASCII case. fieldByName throws std::out_of_range for a
    // name the select lacks (a programming error); findField gives -1 instead.
    Field fieldByName(std::string_view name) const;
    int findField(std::string_view name) const;
    bool hasField(std::string_view name) const { return findField(name) >= 0; }
    Field field(int index) const;
    int fieldCount() const { return static_cast<int>(names_.size()); }
    const std::vector<std::string>& fieldNames() const { return names_; }

    const std::vector<std::vector<Value>>& rows() const { return rows_; }

private:
    std::vector<std::string> names_;
    std::vector<std::vector<Value>> rows_;
    std::size_t pos_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    bool ok_ = false;
    std::string error_;
};

}  // namespace db
