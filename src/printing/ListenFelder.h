#pragma once
// The small declaration steps every list print repeats: variables and fields by kind, a
// multi-line value, one table line printed across a page break.
#include <string>
#include <vector>

#include "platform/report/core/Engine.h"
#include "platform/report/core/Types.h"

namespace listen {

inline void var(report::Engine& ll, const char* n, const std::string& v,
                report::ValueType t = report::ValueType::Text) {
    ll.defineVariable(n, v, t);
}
inline void varNum(report::Engine& ll, const char* n, int v) {
    ll.defineVariable(n, std::to_string(v), report::ValueType::Number);
}
inline void varBool(report::Engine& ll, const char* n, bool v) {
    ll.defineVariable(n, v ? "true" : "false", report::ValueType::Bool);
}
inline void fld(report::Engine& ll, const char* n, const std::string& v,
                report::ValueType t = report::ValueType::Text) {
    ll.defineField(n, v, t);
}
inline void fldNum(report::Engine& ll, const char* n, int v) {
    ll.defineField(n, std::to_string(v), report::ValueType::Number);
}
inline void fldBool(report::Engine& ll, const char* n, bool v) {
    ll.defineField(n, v ? "true" : "false", report::ValueType::Bool);
}

// A multi-line value: every line ends with CR, and LF for the layout engine's line break.
inline std::string lines(const std::vector<std::string>& ls) {
    std::string out;
    for (const std::string& l : ls) out += l + "\r\n";
    return out;
}

// One table line, printed again on the next page while the page is full.
inline void printLine(report::Engine& ll) {
    while (ll.printFields() == report::kPageFull) ll.print();
}

}  // namespace listen
