#pragma once
// The small expression language of our layouts: texts in double quotes ("" for a quote), numbers,
// true/false, declared names (a field before a variable, a sum or a user variable), the operators
// & (join texts), + - * /, = <> < > <= >=, and, or, not, and the functions Page(), Pages(),
// LastPage() (true while the section's last page is finished), Fmt(number; decimals), Str(x), Num(x), If(condition; then; else), Upper, Lower, Trim, Len,
// Empty. Arguments are separated by ";" so that "," can separate the values of a layout key.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/core/Declarations.h"

namespace report {

struct EValue {
    enum class Kind { Text, Number, Bool };
    Kind kind = Kind::Text;
    std::string text;
    double number = 0;
    bool flag = false;
    static EValue ofText(std::string t) { EValue v; v.text = std::move(t); return v; }
    static EValue ofNumber(double n) { EValue v; v.kind = Kind::Number; v.number = n; return v; }
    static EValue ofBool(bool b) { EValue v; v.kind = Kind::Bool; v.flag = b; return v; }
    std::string asText() const;
    double asNumber() const;
    bool asBool() const;
};

// Stands for the page count in a text until the section's pages are known.
inline constexpr std::string_view kPagesMarker = "\x01#\x01";

struct EvalContext {
    const Declarations* decl = nullptr;
    int page = 1;
    char decimalSign = '.';
    std::string thousandsSeparator = "'";
    bool lastPage = false;
};

class Expr {
public:
    Expr() = default;
    // False with a message (and the column) on a syntax error.
    static bool parse(std::string_view source, Expr& out, std::string& error);
    bool empty() const { return !root_; }
    EValue eval(const EvalContext& ctx) const;
    // The names the expression refers to (the designer lists them).
    void names(std::vector<std::string>& out) const;
    // True when the expression calls the function (name in lower case).
    bool calls(std::string_view function) const;
    const std::string& source() const { return source_; }

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    std::string source_;
};

// Formats a number with the given decimals, decimal sign and thousands separator ("1'234.50").
std::string formatNumber(double v, int decimals, char decimalSign = '.', const std::string& thousandsSeparator = "'");

}  // namespace report
