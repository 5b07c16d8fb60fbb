/*
 * Keeps the rows of one select in memory and moves a cursor over them. The constructor or failed()
 * settles the content; first(), last(), next() and prior() then change only the position and the
 * two end flags. Field views are built from that position, and a lookup by name first becomes a
 * lookup by index.
 */
#include "platform/db/DataSet.h"

#include "platform/db/NoCase.h"

#include <stdexcept>

namespace db {

namespace {

using detail::equalsNoCase;

const Value& nullValue()
{
    static const Value v;
    return v;
}

}  // namespace

const Value& Field::value() const { return value_ ? *value_ : nullValue(); }

DataSet::DataSet(std::vector<std::string> names, std::vector<std::vector<Value>> rows)
    : names_(std::move(names)), rows_(std::move(rows)), ok_(true)
{
    // Pads short rows with NULL and cuts long ones, so the index check in field(), made against
    // the names, holds for each row too.
    for (auto& row : rows_) row.resize(names_.size());
    first();
}

DataSet DataSet::failed(std::string error)
{
    DataSet d;
    d.error_ = std::move(error);
    return d;
}

void DataSet::first()
{
    pos_ = 0;
    bof_ = true;
    eof_ = rows_.empty();
}

void DataSet::last()
{
    pos_ = rows_.empty() ? 0 : rows_.size() - 1;
    bof_ = rows_.empty();
    eof_ = true;
}

void DataSet::next()
{
    bof_ = false;
    if (rows_.empty() || pos_ + 1 >= rows_.size()) {
        eof_ = true;
        return;
    }
    ++pos_;
}

void DataSet::prior()
{
    // With three rows, next() at index 2 stays there and sets eof_; prior() then clears it and
    // moves to 1.
    eof_ = rows_.empty();
    if (pos_ == 0) {
        bof_ = true;
        return;
    }
    --pos_;
    bof_ = false;
}

int DataSet::findField(std::string_view name) const
{
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (equalsNoCase(names_[i], name)) return static_cast<int>(i);
    }
    return -1;
}

Field DataSet::field(int index) const
{
    if (index < 0 || index >= fieldCount()) {
        throw std::out_of_range("db::DataSet: no field number " + std::to_string(index));
    }
    // Without rows the view gets a null pointer and reads as NULL.
    const Value* v = rows_.empty() ? nullptr : &rows_[pos_][static_cast<std::size_t>(index)];
    return Field(names_[static_cast<std::size_t>(index)], v);
}

Field DataSet::fieldByName(std::string_view name) const
{
    const int i = findField(name);
    if (i < 0) throw std::out_of_range("db::DataSet: no field \"" + std::string(name) + "\"");
    return field(i);
}

}  // namespace db
