/*
 * Converts a number between two units of one category and prepares the selection and texts around
 * that. Most categories go through a table of factors relative to their first unit; temperature
 * goes through Celsius because its scales have offsets. Stored selections may hold illegal ids, so
 * quickConvertX calls repairSelection before convertValue, which merely refuses bad units.
 */
#include "programs/calculators/QuilletConvert.h"

#include "platform/os/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace quillet {

namespace {

// Order matters: the position in a list is the unit id less 200 (source) or 300 (target), and the
// category id less 410. Entries past count are null names and zero factors.
const UnitCategory kCategories[5] = {
    {"Temperature", 3, {"Celsius", "Fahrenheit", "Kelvin"}, {}},
    {"Mass", 10,
     {"Gram", "Kilogram", "Metric tonne", "Ounce", "Pound", "Troy ounce", "Troy pound", "Stone", "Long ton (imp)",
      "Short ton (US)"},
     {1, 1000, 1000000, 28.349523125, 453.59237, 31.1034768, 373.2417216, 6350.29318, 1016046.9088, 907184.74}},
    {"Distance", 9,
     {"Metre", "Centimetre", "Millimetre", "Kilometre", "Inch", "Foot", "Yard", "Mile", "Nautic mile"},
     {1, 0.01, 0.001, 1000, 0.0254, 0.3048, 0.9144, 1609.344, 1852}},
    {"Area", 10,
     {"Sq metre", "Sq centimetre", "Sq millimetre", "Sq kilometre", "Sq inch", "Sq foot", "Sq yard", "Sq mile",
      "Sq nautic mile", "Acre"},
     {1, 0.0001, 0.000001, 1000000, 0.00064516, 0.09290304, 0.83612736, 2589988.110336, 3429904, 4046.8564224}},
    {"Volume", 10,
     {"Litre", "Fl.oz (imp)", "Fl.oz (US)", "Metric cup", "Cup (imp)", "Cup (US)", "Pint (imp)", "Pint (US)",
      "Gallon (imp)", "Gallon (US)"},
     {1, 0.0284130625, 0.0295735295625, 0.25, 0.2273045, 0.2365882365, 0.56826125, 0.473176, 4.54609, 3.785}}};

// The temperature constants are the double values, not the extended ones.
constexpr double kNinth = 1.0 / 9;
constexpr double kKelvin = 273.15;
constexpr double kFifth = 0.2;

// With 3 units the legal ids are 200..202 and 300..302; any other falls back to the first unit, so
// 203 becomes 200.
void repairPair(int count, int16_t& from, int16_t& to) {
    if (from < 200 || from > 199 + count) from = 200;
    if (to < 300 || to > 299 + count) to = 300;
}

}  // namespace

const UnitCategory& unitCategory(int id) {
    return kCategories[id >= kFirstCategory && id <= kLastCategory ? id - kFirstCategory : 0];
}

bool convertValue(const ConversionSelection& sel, long double v, long double& result) {
    const int from = sel.fromUnit - 200, to = sel.toUnit - 300;
    const UnitCategory& cat = unitCategory(sel.category);
    // Keeps the unused table entries out of reach; a zero factor as target would mean a division
    // by zero.
    if (from < 0 || from >= cat.count || to < 0 || to >= cat.count) return false;
    long double r;
    // First to Celsius, then to the target: 212 Fahrenheit gives 180 * 5 / 9 = 100, and to Kelvin
    // 373.15.
    if (sel.category == kFirstCategory) {
        long double c = v;
        if (from == 1) c = (v - 32) * 5 * static_cast<long double>(kNinth);
        else if (from == 2) c = v - static_cast<long double>(kKelvin);
        r = c;
        if (to == 1) r = c * 9 * static_cast<long double>(kFifth) + 32;
        else if (to == 2) r = c + static_cast<long double>(kKelvin);
    } else {
        // Through the category's first unit: 2 kilograms to pounds is 2 * 1000 / 453.59237, about
        // 4.409.
        r = v * static_cast<long double>(cat.factors[from]) / static_cast<long double>(cat.factors[to]);
    }
    // r != r holds only for NaN. On this path result is left untouched.
    if (r != r || Engine::isBeyondRange(r)) return false;
    result = (r < kTinyLimit && r > -kTinyLimit) ? 0 : r;
    return true;
}

void repairSelection(ConversionSelection& sel) {
    if (sel.category < kFirstCategory || sel.category > kLastCategory) sel.category = kFirstCategory;
    // The category has to be legal by now, since its unit count sets the limits for the pair.
    repairPair(unitCategory(sel.category).count, sel.fromUnit, sel.toUnit);
    for (int i = 0; i < 5; ++i) repairPair(kCategories[i].count, sel.rememberedFrom[i], sel.rememberedTo[i]);
}

std::string formatInput(long double v) { return os::numberText(v, 'g', 15); }

std::string formatResult(long double v) { return os::numberText(v, 'g', 6); }

bool parseConversionInput(const std::string& text, long double& value) {
    std::string t = text.substr(0, 31);
    for (char& c : t)
        if (c == ',') c = '.';
    // Beginnings of a number still being typed count as 0, so the user can go on typing.
    if (t == "." || t == "-" || t == "-.") {
        value = 0;
        return true;
    }
    // One number, blanks before it as the formatted reading allows, nothing after it.
    std::size_t used = 0;
    const long double v = os::parseLongNumber(t, &used);
    // "12a" is rejected because characters remain after the number, an empty text because nothing
    // was read.
    if (used == 0 || used != t.size()) return false;
    value = v;
    return true;
}

bool quickConvertX(Engine& e) {
    repairSelection(e.conversion);
    long double r = 0;
    if (!convertValue(e.conversion, e.x().re, r)) {
        e.errorKind = 2;
        return false;
    }
    e.x().re = r;
    // The converted value is real, so an imaginary part of X is dropped; on failure above, both
    // parts stay.
    e.x().im = 0;
    return true;
}

}  // namespace quillet
