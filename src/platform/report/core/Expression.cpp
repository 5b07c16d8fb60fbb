/*
 * Parses an expression once into a tree of nodes and evaluates that tree as often as needed
 * against an EvalContext. The parser's grammar methods each handle one level of precedence, from
 * or as the weakest down to single values, and call the next tighter one. Syntax errors are not
 * thrown: the first one is remembered, the loops stop on it, and the parse yields no tree.
 * Evaluation reports no errors; an undeclared name or a missing argument gives an empty text and a
 * division by zero gives 0.
 */
#include "platform/report/core/Expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/ini/Cp1252.h"
#include "platform/os/NumberText.h"

namespace report {

// Nodes are const once parsed and shared between copies of an Expr, so a copy duplicates only the
// pointer and the source text.
struct Expr::Node {
    enum class Op { Literal, Name, Unary, Binary, Call };
    Op op = Op::Literal;
    EValue literal;
    std::string name;   // Name, Call (lower case), Unary/Binary operator
    std::vector<std::shared_ptr<const Node>> args;
    int height = 1;     // the longest path to a leaf: what the evaluation and the release recurse
};

namespace {
using NodeP = std::shared_ptr<const Expr::Node>;
using Node = Expr::Node;

// A pair of parentheses costs three levels, as orExpr, notExpr and unary each count one: 20 nested
// pairs reach 63 and fit, the 21st is refused.
constexpr int kMaxDepth = 64;
// The tree a chain of operators builds is as deep as the chain is long, and the evaluation, the
// look-ups and the release recurse through it: a longer one is refused, not run out of stack.
constexpr int kMaxHeight = 256;

// Recursive descent over a view, so the source text must outlive the parser. pos_ is the next
// unread character and never passes the end of s_; word() and sym() rely on that. An instance
// serves one parseAll() call, as position and error are not reset.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}
    // Text left after a complete expression is an error: 1 2 gives "unexpected '2' at column 3". A
    // null result means failure, and error is written only then.
    NodeP parseAll(std::string& error) {
        NodeP n = orExpr();
        skip();
        if (error_.empty() && pos_ < s_.size()) setError("unexpected '" + std::string(1, s_[pos_]) + "'");
        if (!error_.empty()) {
            error = error_ + " at column " + std::to_string(errPos_ + 1);
            return nullptr;
        }
        return n;
    }

private:
    // Later errors are consequences of the first and are dropped. The position is kept at once
    // because parsing may still move on; "1 +" reports column 4.
    void setError(std::string m) {
        if (error_.empty()) { error_ = std::move(m); errPos_ = pos_; }
    }
    void skip() { while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_; }
    // Matches a whole word without regard to case, so order is not read as or. The word passed in
    // must be in lower case; a failed match consumes only blanks.
    bool word(std::string_view w) {
        skip();
        if (s_.size() - pos_ < w.size()) return false;
        for (size_t i = 0; i < w.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s_[pos_ + i])) != w[i]) return false;
        const size_t e = pos_ + w.size();
        if (e < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[e])) || s_[e] == '_')) return false;
        pos_ = e;
        return true;
    }
    bool sym(std::string_view t) {
        skip();
        if (s_.substr(pos_, t.size()) == t) { pos_ += t.size(); return true; }
        return false;
    }
    NodeP bin(std::string op, NodeP a, NodeP b) {
        auto n = std::make_shared<Node>();
        n->op = Node::Op::Binary;
        n->name = std::move(op);
        n->args = {std::move(a), std::move(b)};
        measure(*n);
        return n;
    }
    // Must run after the arguments are set. Chains lean to the left, so a + b + c has height 3 and
    // a chain of plain operands fits up to 256 of them.
    void measure(Node& n) {
        for (const NodeP& a : n.args) n.height = std::max(n.height, a->height + 1);
        if (n.height > kMaxHeight) setError("expression too long");
    }
    // The destructor gives the level back on every return path. Going too deep only sets the
    // error; primary() then returns without descending, which ends the recursion.
    struct Depth {
        Parser& p;
        explicit Depth(Parser& pp) : p(pp) { if (++p.depth_ > kMaxDepth) p.setError("expression nested too deep"); }
        ~Depth() { --p.depth_; }
    };
    // Groups from the left, as do the loops for and, &, + - and * /: 10 - 4 - 3 is (10 - 4) - 3 =
    // 3.
    NodeP orExpr() {
        Depth d(*this);
        NodeP a = andExpr();
        while (error_.empty() && word("or")) a = bin("or", a, andExpr());
        return a;
    }
    NodeP andExpr() {
        NodeP a = notExpr();
        while (error_.empty() && word("and")) a = bin("and", a, notExpr());
        return a;
    }
    // Stands above the comparison, so not a = b means not (a = b).
    NodeP notExpr() {
        Depth d(*this);
        if (error_.empty() && word("not")) {
            auto n = std::make_shared<Node>();
            n->op = Node::Op::Unary;
            n->name = "not";
            n->args = {notExpr()};
            measure(*n);
            return n;
        }
        return compare();
    }
    NodeP compare() {
        NodeP a = concat();
        // The two-character operators come first, since sym() accepts a matching prefix and <
        // would otherwise split <=. Only one comparison is taken: in a = b = c the second = is
        // left over and refused, while (a = b) = c parses.
        for (std::string_view op : {"<>", "<=", ">=", "=", "<", ">"})
            if (error_.empty() && sym(op)) return bin(std::string(op), a, concat());
        return a;
    }
    // Binds weaker than + and tighter than a comparison: "n" & 1 + 2 joins the text with the sum.
    NodeP concat() {
        NodeP a = additive();
        while (error_.empty() && sym("&")) a = bin("&", a, additive());
        return a;
    }
    NodeP additive() {
        NodeP a = term();
        while (error_.empty()) {
            if (sym("+")) a = bin("+", a, term());
            else if (sym("-")) a = bin("-", a, term());
            else break;
        }
        return a;
    }
    NodeP term() {
        NodeP a = unary();
        while (error_.empty()) {
            if (sym("*")) a = bin("*", a, unary());
            else if (sym("/")) a = bin("/", a, unary());
            else break;
        }
        return a;
    }
    // The sign binds tighter than * and /, so -a * b is (-a) * b.
    NodeP unary() {
        Depth d(*this);
        if (error_.empty() && sym("-")) {
            auto n = std::make_shared<Node>();
            n->op = Node::Op::Unary;
            n->name = "-";
            n->args = {unary()};
            measure(*n);
            return n;
        }
        return primary();
    }
    // Returns a node even after an error, never null, because bin() and measure() read the height
    // of what they get.
    NodeP primary() {
        skip();
        auto n = std::make_shared<Node>();
        if (!error_.empty()) return n;
        if (pos_ >= s_.size()) { setError("value expected"); return n; }
        const char c = s_[pos_];
        if (c == '(') {
            ++pos_;
            NodeP inner = orExpr();
            if (!sym(")")) setError("')' expected");
            return inner;
        }
        if (c == '"') {
            ++pos_;
            std::string t;
            for (;;) {
                if (pos_ >= s_.size()) { setError("text not closed"); break; }
                if (s_[pos_] == '"') {
                    // A doubled quote is one quote character of the text and does not close it.
                    if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '"') { t.push_back('"'); pos_ += 2; continue; }
                    ++pos_;
                    break;
                }
                t.push_back(s_[pos_++]);
            }
            n->literal = EValue::ofText(std::move(t));
            return n;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
            // Sign and exponent are not part of a number: -5 is a unary minus on 5, and 1e5 stops
            // at the e as unexpected.
            const size_t b = pos_;
            while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.')) ++pos_;
            n->literal = EValue::ofNumber(numberValue(s_.substr(b, pos_ - b)));
            return n;
        }
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '@') {
            const size_t b = pos_;
            while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                        s_[pos_] == '@' || s_[pos_] == '.'))
                ++pos_;
            std::string id(s_.substr(b, pos_ - b));
            // Only true, false and function names ignore case. A declared name keeps its spelling,
            // as the declaration maps compare exactly.
            std::string lower;
            for (char ch : id) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
            if (lower == "true" || lower == "false") { n->literal = EValue::ofBool(lower == "true"); return n; }
            // The bracket alone makes a call, with blanks allowed before it; page without one is a
            // declared name.
            if (sym("(")) {
                n->op = Node::Op::Call;
                n->name = lower;
                if (!sym(")")) {
                    do { n->args.push_back(orExpr()); } while (error_.empty() && sym(";"));
                    if (!sym(")")) setError("')' expected");
                }
                measure(*n);
                // This list must agree with the branches of evalNode(): a function missing here is
                // refused, one missing there yields an empty text. The number of arguments is not
                // checked.
                static const char* known[] = {"page", "pages", "lastpage", "fmt", "str", "num", "if", "upper",
                                              "lower", "trim", "len", "empty"};
                bool ok = false;
                for (const char* k : known) ok = ok || lower == k;
                if (!ok) setError("unknown function " + id);
                return n;
            }
            n->op = Node::Op::Name;
            n->name = std::move(id);
            return n;
        }
        setError("unexpected '" + std::string(1, c) + "'");
        return n;
    }

    std::string_view s_;
    size_t pos_ = 0;
    int depth_ = 0;
    std::string error_;
    size_t errPos_ = 0;
};

// Declared content is stored as text and converted at each use; types other than Number and Bool
// stay text.
EValue fromValue(const Value& v) {
    switch (v.type) {
    case ValueType::Number: return EValue::ofNumber(numberValue(v.content));
    case ValueType::Bool: return EValue::ofBool(boolValue(v.content));
    default: return EValue::ofText(v.content);
    }
}

std::string trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t b = 0;
    while (b < s.size() && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    return s.substr(b);
}

bool bothNumeric(const EValue& a, const EValue& b) {
    return a.kind != EValue::Kind::Text && b.kind != EValue::Kind::Text;
}

// Looks names up in the context at each call, so one parsed tree follows the current row and page.
EValue evalNode(const Node& n, const EvalContext& ctx) {
    switch (n.op) {
    case Node::Op::Literal: return n.literal;
    case Node::Op::Name: {
        const Value* v = ctx.decl ? ctx.decl->lookup(n.name) : nullptr;
        return v ? fromValue(*v) : EValue::ofText("");
    }
    case Node::Op::Unary: {
        const EValue a = evalNode(*n.args[0], ctx);
        if (n.name == "not") return EValue::ofBool(!a.asBool());
        return EValue::ofNumber(-a.asNumber());
    }
    case Node::Op::Binary: {
        const std::string& op = n.name;
        // The right side is evaluated only when the left side leaves the result open.
        if (op == "and") return EValue::ofBool(evalNode(*n.args[0], ctx).asBool() && evalNode(*n.args[1], ctx).asBool());
        if (op == "or") return EValue::ofBool(evalNode(*n.args[0], ctx).asBool() || evalNode(*n.args[1], ctx).asBool());
        const EValue a = evalNode(*n.args[0], ctx);
        const EValue b = evalNode(*n.args[1], ctx);
        if (op == "&") return EValue::ofText(a.asText() + b.asText());
        if (op == "+") {
            // Only two texts are joined: "1" + "2" is "12". With any other pair both sides become
            // numbers, a Bool counting as 1 or 0, so true + 1 is 2.
            if (a.kind == EValue::Kind::Text && b.kind == EValue::Kind::Text) return EValue::ofText(a.text + b.text);
            return EValue::ofNumber(a.asNumber() + b.asNumber());
        }
        if (op == "-") return EValue::ofNumber(a.asNumber() - b.asNumber());
        if (op == "*") return EValue::ofNumber(a.asNumber() * b.asNumber());
        if (op == "/") {
            const double d = b.asNumber();
            return EValue::ofNumber(d == 0 ? 0 : a.asNumber() / d);
        }
        int c = 0;
        // One Number is enough to compare as numbers, so 10 > "9" is numeric. Two texts, or a text
        // and a Bool, compare as text byte by byte: "10" < "9" holds, and true = "true" does too.
        if (bothNumeric(a, b) || (a.kind == EValue::Kind::Number || b.kind == EValue::Kind::Number)) {
            const double x = a.asNumber(), y = b.asNumber();
            c = x < y ? -1 : x > y ? 1 : 0;
        } else {
            const std::string x = a.asText(), y = b.asText();
            c = x < y ? -1 : x > y ? 1 : 0;
        }
        if (op == "=") return EValue::ofBool(c == 0);
        if (op == "<>") return EValue::ofBool(c != 0);
        if (op == "<") return EValue::ofBool(c < 0);
        if (op == ">") return EValue::ofBool(c > 0);
        if (op == "<=") return EValue::ofBool(c <= 0);
        return EValue::ofBool(c >= 0);
    }
    case Node::Op::Call: {
        const std::string& f = n.name;
        // Arguments are evaluated on request, and one that was not given reads as an empty text.
        auto arg = [&](size_t i) { return i < n.args.size() ? evalNode(*n.args[i], ctx) : EValue::ofText(""); };
        if (f == "page") return EValue::ofNumber(ctx.page);
        // The result is the marker text and not a number, so Len(Pages()) is 3 whatever the page
        // count.
        if (f == "pages") return EValue::ofText(std::string(kPagesMarker));
        if (f == "lastpage") return EValue::ofBool(ctx.lastPage);
        // Only the chosen branch is evaluated.
        if (f == "if") return arg(0).asBool() ? arg(1) : arg(2);
        if (f == "fmt") {
            // Decimals come from the layout: beyond what the format shows they are cut to it,
            // before the conversion, which a huge number would leave undefined.
            const double want = n.args.size() > 1 ? arg(1).asNumber() : 2;
            // NaN is tested first because clamp would pass it on to the conversion. The fraction
            // is cut, not rounded: 3.9 gives 3 decimals.
            const int d = std::isnan(want) ? 2 : static_cast<int>(std::clamp(want, 0.0, 10.0));
            return EValue::ofText(formatNumber(arg(0).asNumber(), d, ctx.decimalSign, ctx.thousandsSeparator));
        }
        if (f == "str") return EValue::ofText(arg(0).asText());
        if (f == "num") return EValue::ofNumber(arg(0).asNumber());
        if (f == "upper") return EValue::ofText(cp1252::upper(arg(0).asText()));
        if (f == "lower") return EValue::ofText(cp1252::lower(arg(0).asText()));
        if (f == "trim") return EValue::ofText(trim(arg(0).asText()));
        if (f == "len") return EValue::ofNumber(static_cast<double>(arg(0).asText().size()));
        // Blanks are trimmed first, so a text of spaces alone counts as empty.
        if (f == "empty") return EValue::ofBool(trim(arg(0).asText()).empty());
        return EValue::ofText("");
    }
    }
    return EValue::ofText("");
}

// Searches the whole tree, including branches of If that an evaluation would not take.
bool callsFunction(const Node& n, std::string_view f) {
    if (n.op == Node::Op::Call && n.name == f) return true;
    for (const auto& a : n.args)
        if (a && callsFunction(*a, f)) return true;
    return false;
}

// Appends in reading order and keeps duplicates: A + B + A adds three names. What out already
// holds stays.
void collect(const Node& n, std::vector<std::string>& out) {
    if (n.op == Node::Op::Name) out.push_back(n.name);
    for (const auto& a : n.args)
        if (a) collect(*a, out);
}
}  // namespace

std::string EValue::asText() const {
    switch (kind) {
    case Kind::Number: return numberText(number);
    case Kind::Bool: return flag ? "true" : "false";
    case Kind::Text: break;
    }
    return text;
}
double EValue::asNumber() const {
    switch (kind) {
    case Kind::Number: return number;
    case Kind::Bool: return flag ? 1 : 0;
    case Kind::Text: break;
    }
    return numberValue(text);
}
bool EValue::asBool() const {
    switch (kind) {
    case Kind::Number: return number != 0;
    case Kind::Bool: return flag;
    case Kind::Text: break;
    }
    return boolValue(text);
}

// On failure out keeps its former expression. On success error is left as it was, so the return
// value decides.
bool Expr::parse(std::string_view source, Expr& out, std::string& error) {
    Parser p(source);
    NodeP root = p.parseAll(error);
    if (!root) return false;
    out.root_ = std::move(root);
    out.source_.assign(source);
    return true;
}

EValue Expr::eval(const EvalContext& ctx) const {
    return root_ ? evalNode(*root_, ctx) : EValue::ofText("");
}

void Expr::names(std::vector<std::string>& out) const {
    if (root_) collect(*root_, out);
}

bool Expr::calls(std::string_view function) const { return root_ && callsFunction(*root_, function); }

// Splits the fixed-point text at its dot, groups the integer digits and joins the parts with the
// given signs. 1234.5 with 2 decimals becomes 1234 and 50, then 1'234.50.
std::string formatNumber(double v, int decimals, char decimalSign, const std::string& thousandsSeparator) {
    if (decimals < 0) decimals = 0;
    if (decimals > 10) decimals = 10;
    // Infinity, NaN and amounts beyond 1e15 in either direction are shown as 0.
    if (!std::isfinite(v) || std::fabs(v) > 1e15) v = 0;
    std::string s = os::numberText(v, 'f', decimals);
    bool neg = false;
    // The sign comes off first, so that the grouping below counts digits only.
    if (!s.empty() && s[0] == '-') { neg = true; s.erase(0, 1); }
    const size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    std::string grouped;
    for (size_t i = 0; i < intPart.size(); ++i) {
        // A separator goes in where the digits still to come are a multiple of three: in 1234567
        // before the 2 and the 5.
        if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += thousandsSeparator;
        grouped.push_back(intPart[i]);
    }
    // The minus returns only if a digit other than 0 is left after rounding: -0.004 with 2
    // decimals shows 0.00.
    if (neg && (intPart.find_first_not_of('0') != std::string::npos || frac.find_first_not_of('0') != std::string::npos))
        grouped.insert(0, "-");
    // Without decimals the decimal sign is left out too.
    if (!frac.empty()) { grouped.push_back(decimalSign); grouped += frac; }
    return grouped;
}

}  // namespace report
