/*
 * Converts stored SQL values between types and keeps a statement's parameters by name or number.
 * Each conversion switches on type(), which is the variant's index, so the Type enum and the
 * variant's alternatives must keep the same order. Texts and blobs reach a number through
 * toString() and parseNumber(). Parameter names lose their prefix when a key is built, and both
 * lookups and replacement rest on the ParamKey match rules.
 */
#include "platform/db/Value.h"

#include "platform/db/NoCase.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace db {

namespace {

using detail::equalsNoCase;

// Drops one prefix character at most; the result still points into the caller's text.
std::string_view stripPrefix(std::string_view name)
{
    if (!name.empty() && (name[0] == ':' || name[0] == '@' || name[0] == '$')) name.remove_prefix(1);
    return name;
}

// The number at the start of a text, as SQLite reads it: blanks, a sign, digits, a fraction
// and an exponent. Nothing numeric gives 0.
struct Number {
    bool isInteger = true;
    std::int64_t i = 0;
    double d = 0.0;
};

Number parseNumber(std::string_view s)
{
    Number n;
    std::size_t p = 0;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t' || s[p] == '\n' || s[p] == '\r')) ++p;
    // The sign is taken by hand because from_chars accepts no leading plus.
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    const std::string_view body = s.substr(p);
    // Turns away what from_chars would otherwise accept as a double: "inf", "nan" and a second
    // minus, as in "--5".
    if (body.empty() || !((body[0] >= '0' && body[0] <= '9') || body[0] == '.')) return n;

    double d = 0.0;
    auto [dEnd, dErr] = std::from_chars(body.data(), body.data() + body.size(), d, std::chars_format::general);
    if (dErr == std::errc::invalid_argument) return n;
    std::int64_t i = 0;
    auto [iEnd, iErr] = std::from_chars(body.data(), body.data() + body.size(), i);
    // An integer only when both parses stop at the same place: "12abc" gives integer 12, while
    // "1.5" and "1e3" stay floats. Digits too large for 64 bits fail the integer parse and also
    // stay a float.
    if (iErr == std::errc() && iEnd == dEnd) {
        n.i = negative ? -i : i;
        n.d = static_cast<double>(n.i);
        return n;
    }
    n.isInteger = false;
    n.d = negative ? -d : d;
    return n;
}

std::int64_t truncateToInteger(double d)
{
    if (std::isnan(d)) return 0;
    // As a double this rounds up to 2^63, one past the largest integer. Values at or beyond the
    // limits are clamped first, because casting a double out of range is undefined.
    constexpr double kMax = 9223372036854775807.0;
    if (d >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (d <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

std::string formatFloat(double d)
{
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

Value::Value(const char* s)
{
    if (s) v_ = std::string(s);
}

std::string Value::toString() const
{
    switch (type()) {
    case Type::Null: return {};
    case Type::Integer: return std::to_string(std::get<std::int64_t>(v_));
    case Type::Float: return formatFloat(std::get<double>(v_));
    case Type::Text: return std::get<std::string>(v_);
    case Type::Blob: {
        const Blob& b = std::get<Blob>(v_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

std::int64_t Value::toInteger() const
{
    switch (type()) {
    case Type::Null: return 0;
    case Type::Integer: return std::get<std::int64_t>(v_);
    case Type::Float: return truncateToInteger(std::get<double>(v_));
    case Type::Text:
    case Type::Blob: {
        const Number n = parseNumber(toString());
        // A text float is truncated as well, so "2.9" gives 2 and "-2.9" gives -2.
        return n.isInteger ? n.i : truncateToInteger(n.d);
    }
    }
    return 0;
}

double Value::toFloat() const
{
    switch (type()) {
    case Type::Null: return 0.0;
    case Type::Integer: return static_cast<double>(std::get<std::int64_t>(v_));
    case Type::Float: return std::get<double>(v_);
    case Type::Text:
    case Type::Blob: return parseNumber(toString()).d;
    }
    return 0.0;
}

Blob Value::toBlob() const
{
    if (type() == Type::Blob) return std::get<Blob>(v_);
    // Anything but a blob becomes the bytes of its text: integer 12 gives the two characters '1'
    // and '2', and NULL gives no bytes.
    const std::string s = toString();
    return Blob(s.begin(), s.end());
}

ParamKey::ParamKey(std::string_view name) : name_(stripPrefix(name)) {}

ParamKey::ParamKey(int index) : index_(index)
{
    if (index < 1) throw std::invalid_argument("db::ParamKey: parameter numbers start at 1");
}

bool ParamKey::matches(const ParamKey& other) const
{
    // A named key has index 0 and a numbered one at least 1, so the two kinds never match each
    // other.
    if (isIndex() || other.isIndex()) return index_ == other.index_;
    return equalsNoCase(name_, other.name_);
}

bool ParamKey::matchesName(std::string_view statementName) const
{
    return !isIndex() && equalsNoCase(name_, stripPrefix(statementName));
}

Params::Params(std::initializer_list<Param> list)
{
    // Goes through set(), so a repeated key keeps one entry with the last value: "A" with 1, then
    // ":a" with 2, leaves 2.
    for (const Param& p : list) set(p.key, p.value);
}

Params& Params::set(ParamKey key, Value value)
{
    for (Param& p : items_) {
        if (p.key.matches(key)) {
            // The entry keeps its place and the spelling of its first key; only the value changes.
            p.value = std::move(value);
            return *this;
        }
    }
    items_.push_back(Param{std::move(key), std::move(value)});
    return *this;
}

const Value* Params::find(const ParamKey& key) const
{
    for (const Param& p : items_) {
        if (p.key.matches(key)) return &p.value;
    }
    // Null means that no such key was set; a key set to NULL gives a pointer to a null Value
    // instead.
    return nullptr;
}

const Value* Params::findName(std::string_view statementName) const
{
    for (const Param& p : items_) {
        if (p.key.matchesName(statementName)) return &p.value;
    }
    return nullptr;
}

}  // namespace db
