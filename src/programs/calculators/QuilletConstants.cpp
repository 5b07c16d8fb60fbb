/*
 * Holds the store's work on twenty name/value pairs: reading them from the settings file, writing
 * them back, and one step of undo per slot. Text travels as "name;value": loadOnce takes the
 * file's entry or the factory text and hands it to splitConstantText, and save joins the two parts
 * again. checkConstantEdit is separate from ConstantStore::edit, which only shortens texts, so a
 * caller has to run the check first. Slot numbers index the array unchecked and must lie in 0..19.
 */
#include "programs/calculators/QuilletConstants.h"

#include <cmath>
#include <cstdlib>

#include "platform/ini/IniFile.h"
#include "platform/os/NumberText.h"
#include "programs/calculators/QuilletEngine.h"

namespace quillet {

namespace {

const char* const kDefaults[9] = {"Planck's &h, Js;6.6260755e-34",
                                  "&Avogadro's number;6.0221367e+23",
                                  "Electron charge, &q, C;1.602177330e-19",
                                  "Electron &mass, kg;9.1093897e-31",
                                  "&Proton mass, kg;1.6726231e-27",
                                  "Permittivity, &E0, F/m;8.85418781762037e-12",
                                  "Permeability, &u0, H/m;1.25663706143592e-6",
                                  "Speed of light, &c0, m/s;2.99792458e+8",
                                  "Boltzmann's &k, J/K;1.380658e-23"};

std::string limit(const std::string& s, size_t n) { return s.substr(0, n); }

}  // namespace

std::string defaultConstantText(int slot) { return slot >= 0 && slot < 9 ? kDefaults[slot] : ""; }

// Runs of ";" count as one separator and a third part is ignored: "a;;5;x" gives "a" and "5". A
// leading ";" is skipped too, so ";5" gives the name "5" and no value.
void splitConstantText(const std::string& text, std::string& name, std::string& value) {
    name.clear();
    value.clear();
    size_t p = text.find_first_not_of(';');
    if (p == std::string::npos) return;
    size_t e = text.find(';', p);
    name = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
    if (e == std::string::npos) return;
    p = text.find_first_not_of(';', e);
    if (p == std::string::npos) return;
    e = text.find(';', p);
    value = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
}

// Unlike checkConstantEdit this does not ask that the whole text was read; only a text with no
// number at its start, or one out of range, becomes 0.
long double constantValueOf(const std::string& value) {
    std::size_t used = 0;
    const long double v = os::parseLongNumber(value, &used);
    // "inf", "nan" or a value past the calculator's range (a file edited by hand) is no number it
    // can hold.
    return used == 0 || Engine::isBeyondRange(v) ? 0 : v;
}

EditRefusal checkConstantEdit(const std::string& name, const std::string& value) {
    // A value without a name could not be stored: written as ";5" it would come back as the name
    // "5".
    if (name.empty() && !value.empty()) return {true, 0, 0, 0};
    // The separator inside a name would split the entry at the wrong place on the next load; the
    // selection covers that one character.
    if (const size_t semi = name.find(';'); semi != std::string::npos)
        return {true, 0, static_cast<int>(semi), 1};
    std::size_t read = 0;
    const long double v = os::parseLongNumber(value, &read);
    const int used = static_cast<int>(read);
    // Selects the unread tail: if 3 characters of "1.5x" are read, the selection starts at 3 with
    // length 1.
    if (used != static_cast<int>(value.size()))
        return {true, 1, used, static_cast<int>(value.size()) - used};
    const long double a = std::fabs(v);
    // Written as a negated "inside the range" so that NaN, for which both comparisons are false,
    // is refused as well.
    if (!(a >= kTinyLimit && a <= kRangeLimit)) return {true, 1, 0, static_cast<int>(value.size())};
    return {};
}

void ConstantStore::loadOnce(const std::filesystem::path& file) {
    if (loaded) return;
    const ini::IniFile f(file);
    for (int i = 0; i < 20; ++i) {
        auto& s = entries[static_cast<size_t>(i)];
        // 64 characters leave room for two parts of 31 and the separator; the cut comes before the
        // split, so an overlong name can push the value out.
        const std::string text = limit(f.readString("Constants", std::to_string(i), defaultConstantText(i)), 64);
        splitConstantText(text, s.name, s.value);
        s.name = limit(s.name, 31);
        s.value = limit(s.value, 31);
        s.undoName.clear();
        s.undoValue.clear();
        s.edited = false;
    }
    // Set last: if reading throws, the flag stays false and the next call tries again.
    loaded = true;
}

bool ConstantStore::save(const std::filesystem::path& file) const {
    try {
        ini::IniFile f(file);
        for (int i = 0; i < 20; ++i) {
            const auto& s = entries[static_cast<size_t>(i)];
            // An empty slot is written as ";", which splits into two empty parts, so a cleared
            // slot loads as empty.
            f.writeString("Constants", std::to_string(i), s.name + ";" + s.value);
        }
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

// The texts in force move to the undo pair before they are overwritten; an earlier undo pair is
// lost, so there is one step back.
void ConstantStore::edit(int i, const std::string& name, const std::string& value) {
    auto& s = entries[static_cast<size_t>(i)];
    s.edited = true;
    s.undoName = s.name;
    s.undoValue = s.value;
    s.name = limit(name, 31);
    s.value = limit(value, 31);
}

// Goes through edit, so a cleared slot can be brought back by undo.
void ConstantStore::clear(int i) { edit(i, "", ""); }

// Swaps instead of copying: a second undo brings the undone edit back.
void ConstantStore::undo(int i) {
    auto& s = entries[static_cast<size_t>(i)];
    std::swap(s.name, s.undoName);
    std::swap(s.value, s.undoValue);
}

bool ConstantStore::undoAvailable(int i) const {
    const auto& s = entries[static_cast<size_t>(i)];
    // The flag alone is enough, because the first edit of an empty slot leaves empty undo texts
    // and must still be undoable.
    return s.edited || (!s.undoName.empty() && !s.undoValue.empty());
}

std::string ConstantStore::infoText(int i) const {
    const auto& s = entries[static_cast<size_t>(i)];
    return s.value.empty() ? "(empty)" : "(Value: " + s.value + ")";
}

}  // namespace quillet
