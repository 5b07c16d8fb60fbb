#pragma once
// A number as the conditions grid shows it, read back for a comparison.
#include "foundation/JoxStrings.h"

#include <string>

inline double N(const std::string& s) { return JoxStrings::ToNumber(s, false); }
