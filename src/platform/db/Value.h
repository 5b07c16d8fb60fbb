#pragma once
// A typed SQL value and the parameter list of a statement.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace db {

using Blob = std::vector<std::uint8_t>;

class Value {
public:
    enum class Type { Null, Integer, Float, Text, Blob };

    Value() = default;
    Value(std::nullptr_t) {}
    // bool binds as 0/1, as SQLite stores it.
    template <std::integral T>
    Value(T v) : v_(static_cast<std::int64_t>(v)) {}
    template <std::floating_point T>
    Value(T v) : v_(static_cast<double>(v)) {}
    Value(const char* s);  // a null pointer is NULL
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(Blob b) : v_(std::move(b)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions follow SQLite's own: NULL gives "", 0, 0.0 and an empty blob; a text gives the
    // number at its start (0 when none); a float gives an integer by truncation; numbers become
    // text in C form with a dot and the shortest digits that read back the same.
    std::string toString() const;
    std::int64_t toInteger() const;
    double toFloat() const;
    Blob toBlob() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> v_;
};

// A parameter is named ("NAME"; a leading ':', '@' or '$' is dropped) or numbered (1 for "?1").
class ParamKey {
public:
    ParamKey(const char* name) : ParamKey(std::string_view(name ? name : "")) {}
    ParamKey(const std::string& name) : ParamKey(std::string_view(name)) {}
    ParamKey(std::string_view name);
    ParamKey(int index);  // throws std::invalid_argument when below 1

    bool isIndex() const { return index_ > 0; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    // Names compare without regard to ASCII case, as the parameters of the original data sets did.
    bool matches(const ParamKey& other) const;
    bool matchesName(std::string_view statementName) const;

private:
    std::string name_;
    int index_ = 0;
};

struct Param {
    ParamKey key;
    Value value;
};

class Params {
public:
    Params() = default;
    Params(std::initializer_list<Param> list);

    // Sets or replaces the value of a key.
    Params& set(ParamKey key, Value value);
    const Value* find(const ParamKey& key) const;
    const Value* findName(std::string_view statementName) const;  // ":NAME" as SQLite gives it
    void clear() { items_.clear(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Param> items_;
};

}  // namespace db
