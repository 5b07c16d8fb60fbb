#pragma once
// Arithmetic of a typed formula ("2*3.5", "(1+2)*4") over muparser. No variables, no functions
// beyond muparser's own; a text that does not give exactly one finite number is refused.
#include <optional>
#include <string>

namespace formula {

enum class Fault { None, Syntax, UnknownName, NotFinite, Several };

struct Result {
    std::optional<double> value;  // set exactly when fault is None
    Fault fault = Fault::None;
};

// Evaluates the text with the given decimal sign ("." or ","). With "," as decimal sign the
// argument separator is ";"; with "." a comma is no number sign at all, so "3,5" is refused
// instead of giving two results. Division by zero and overflow give NotFinite. Never throws.
Result Evaluate(const std::string& text, char decimalSign = '.');

}  // namespace formula
