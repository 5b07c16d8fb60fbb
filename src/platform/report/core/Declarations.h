#pragma once
// The names a job knows: variables (whole job or page), fields (the current table row), sum
// variables and user variables. Declaring a name again replaces its content and type.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/core/Types.h"

namespace report {

struct Value {
    ValueType type = ValueType::Text;
    std::string content;
};

class Declarations {
public:
    void clearVariables() { variables_.clear(); }
    void clearFields() { fields_.clear(); }
    void set(DeclKind kind, std::string_view name, std::string_view content, ValueType type);
    const Value* find(DeclKind kind, std::string_view name) const;
    // Lookup as an expression sees it: a field first, then a variable, a sum, a user variable.
    const Value* lookup(std::string_view name) const;
    const std::map<std::string, Value, std::less<>>& all(DeclKind kind) const;
    void clearSums() { sums_.clear(); }
    void clearUser() { user_.clear(); }

private:
    std::map<std::string, Value, std::less<>>& map(DeclKind kind);
    std::map<std::string, Value, std::less<>> variables_, fields_, sums_, user_;
};

// The numbered option store of the engine and of the running job. Values stay until set again.
class OptionStore {
public:
    void set(int n, long long v) { ints_[n] = v; }
    long long get(int n, long long def = 0) const;
    void setString(int n, std::string v) { strings_[n] = std::move(v); }
    std::string getString(int n) const;
    bool hasString(int n) const { return strings_.count(n) != 0; }
    void clear() { ints_.clear(); strings_.clear(); }

private:
    std::map<int, long long> ints_;
    std::map<int, std::string> strings_;
};

// Option numbers that mean something to the engine; all others are kept and read back.
namespace opt {
inline constexpr int kCopies = 0;           // print option: copies the printer makes
inline constexpr int kMedium = 2;           // print option string: PRV, PDF, PRN, RTF, XLS
inline constexpr int kJobName = 3;          // print option string: the printer job's name
inline constexpr int kDecimalSign = 14;     // option string: decimal sign of formatted numbers
inline constexpr int kThousandsSeparator = 15;  // option string: thousands separator of formatted numbers
inline constexpr int kOfferedMedia = 18;    // option string: "PDF;PRN;RTF;XLS;" offered in the preview
inline constexpr int kPreviewZoom = 25;     // option: zoom of the preview in percent
inline constexpr int kExportFile = 28;      // option string: the export file
inline constexpr int kLineSpacing = 79;     // option: extra line spacing of texts in 1/10 points
}  // namespace opt

}  // namespace report
