#pragma once
// Unit conversion of the stack calculator: five categories of units, the conversion of one value, the
// repair of a stored selection and the check of the dialog's input text. Plain C++.
#include <array>
#include <string>

#include "programs/calculators/QuilletEngine.h"

namespace quillet {

inline constexpr int kFirstCategory = 410, kLastCategory = 414;

struct UnitCategory {
    const char* name;
    int count;
    std::array<const char*, 10> units;
    std::array<double, 10> factors;  // size of the unit in the category's first unit (temperature: none)
};

// The category of an id 410..414 (any other id gives the first).
const UnitCategory& unitCategory(int id);

// Converts with the selection's category and units; false when |result| exceeds the range limit.
bool convertValue(const ConversionSelection& sel, long double v, long double& result);

// Brings category, units and the remembered pairs into their legal ranges.
void repairSelection(ConversionSelection& sel);

// The result texts: the input edit ("%.15Lg") and the result field ("%Lg").
std::string formatInput(long double v);
std::string formatResult(long double v);

// Checks a changed input text: "," reads as "."; one number and nothing else, or ".", "-", "-." (0).
// Answers false when the text is to be rejected; `value` then stays as it was.
bool parseConversionInput(const std::string& text, long double& value);

// The quick conversion of X ("V"): converts X's real part with the selection in force; sets
// "Out of range" and leaves X when the result is too large.
bool quickConvertX(Engine& e);

}  // namespace quillet
