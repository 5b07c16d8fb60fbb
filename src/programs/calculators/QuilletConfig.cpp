/*
 * Decides what the settings dialog may store, working on plain values so that no widget is needed.
 * A form is filled by openForm(), its view part can be swapped by loadProfile(), and applyConfig()
 * checks it, moves it into Settings and writes the file. Edits arrive as text and pass through
 * wholeNumber().
 */
#include "programs/calculators/QuilletConfig.h"

#include <algorithm>
#include <cstdint>

namespace quillet {

// Works on magnitudes, adding half the divisor before dividing, and puts the sign back last: -5 *
// 1 / 2 gives (5 + 1) / 2 = 3, so -3.
int mulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const int64_t p = static_cast<int64_t>(a) * b;
    const bool neg = (p < 0) != (c < 0);
    const int64_t ap = p < 0 ? -p : p, ac = c < 0 ? -static_cast<int64_t>(c) : c;
    const int64_t q = (ap + ac / 2) / ac;
    return static_cast<int>(neg ? -q : q);
}

// With 400 pixels at 100 percent and a minimum of 120, 29 gives 116 and 30 gives 120, so 30 is
// returned. A stored size of 0 would make mulDiv() return -1 at each step, so it counts as 100.
int minimumSize(int outerWidth, int storedSize, int minWindowWidth) {
    if (storedSize <= 0) storedSize = 100;
    for (int p = 1; p < 1000; ++p)
        if (mulDiv(outerWidth, p, storedSize) >= minWindowWidth) return p;
    return 1000;
}

namespace {

// Returns the raw step, which may be out of range; the callers hold it.
int spin(int v, SpinAction a, int page, int top) {
    switch (a) {
    case SpinAction::LineUp: return v + 1;
    case SpinAction::LineDown: return v - 1;
    case SpinAction::PageUp: return v + page;
    case SpinAction::PageDown: return v - page;
    case SpinAction::Top: return top;
    case SpinAction::Bottom: return 1;
    }
    return v;
}

// The cap comes last, so it wins even over a minSize above 1000.
int heldSize(int v, int minSize) { return std::min(std::max(std::max(v, 1), minSize), 1000); }

}  // namespace

int spinStackLines(int value, SpinAction a) { return std::clamp(spin(value, a, 2, 8), 1, 8); }

int spinSize(int value, SpinAction a, int minSize) { return heldSize(spin(value, a, 10, 1000), minSize); }

// " 42 " gives 42, while "4 2" and "+5" are refused. The limit is tested after each digit, so n
// cannot overflow.
std::optional<int> wholeNumber(const std::string& text) {
    const auto b = text.find_first_not_of(" \t");
    if (b == std::string::npos) return std::nullopt;
    const auto e = text.find_last_not_of(" \t");
    long long n = 0;
    for (size_t i = b; i <= e; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + (text[i] - '0');
        if (n > 0x7FFFFFFF) return std::nullopt;
    }
    return static_cast<int>(n);
}

ConfigForm openForm(const Settings& s) {
    ConfigForm f;
    f.sound = s.sound;
    f.saveRegs = s.saveRegs;
    f.thousandSep = s.thousandSep;
    f.memOn = s.memOn;
    f.kUseComma = s.kUseComma;
    f.dUseComma = s.dUseComma;
    f.cUseComma = s.cUseComma;
    loadProfile(f, s, s.mini != 0);
    return f;
}

// Leaves the general options in the form alone, so switching views keeps their unsaved changes.
void loadProfile(ConfigForm& f, const Settings& s, bool mini) {
    const ViewProfile p = s.profile(mini);
    f.editMini = mini;
    f.iconStart = p.iconStart;
    f.keepInFront = p.keepInFront;
    f.enableMouseMove = p.enableMouseMove;
    f.showMemoryPopup = p.showMemoryPopup;
    f.memCols = p.memCols == 1 ? 1 : 2;
    f.useFonts = p.useFonts;
    f.bold = p.bold;
    f.showTitle = p.showTitle;
    f.showPane = p.showPane;
    f.sizeText = std::to_string(p.size);
    f.stackText = std::to_string(p.displayStkSiz);
    f.bitmapName = p.bitmapName;
    f.fontName = p.fontName.substr(0, 63);
}

ConfigOutcome applyConfig(Settings& s, ConfigForm& f, int minSize, const std::filesystem::path& file) {
    ConfigOutcome out;
    // Compared before s is overwritten below.
    out.thousandSepChanged = (s.thousandSep != 0) != (f.thousandSep != 0);
    s.sound = f.sound;
    s.saveRegs = f.saveRegs;
    s.memOn = f.memOn;
    s.thousandSep = f.thousandSep;
    s.kUseComma = f.kUseComma;
    s.dUseComma = f.dUseComma;
    s.cUseComma = f.cUseComma;

    const auto size = wholeNumber(f.sizeText);
    if (!size || *size < minSize || *size > 1000) {
        out.result = ConfigOutcome::IllegalSize;
        out.warning = "Illegal size.\nLegal values are " + std::to_string(minSize) + " through 1000";
        // With a minimum of 30, both "12" and unreadable text become "30".
        f.sizeText = std::to_string(heldSize(size.value_or(0), minSize));
        return out;
    }
    int lines = 1;
    if (!f.editMini) {
        const auto n = wholeNumber(f.stackText);
        if (!n || *n < 1 || *n > 8) {
            out.result = ConfigOutcome::IllegalStackSize;
            out.warning = "Illegal stack display size.\nLegal values are 1 through 8.";
            f.stackText = std::to_string(std::clamp(n.value_or(0), 1, 8));
            return out;
        }
        lines = *n;
    }

    // Starts from the stored view, so in the mini view the lines, title and panes keep their
    // stored values. The comparisons must come before p is overwritten.
    ViewProfile p = s.profile(f.editMini);
    const int columns = f.memCols == 1 ? 1 : 2;
    out.columnsChanged = columns != (p.memCols == 1 ? 1 : 2);
    out.showPopup = f.showMemoryPopup != 0;
    if (p.size != *size || (p.useFonts != 0) != (f.useFonts != 0) || (p.bold != 0) != (f.bold != 0) ||
        p.bitmapName != f.bitmapName || p.fontName != f.fontName)
        out.restart = true;
    if (!f.editMini && (p.displayStkSiz != lines || p.showTitle != f.showTitle || p.showPane != f.showPane))
        out.restart = true;

    p.size = *size;
    p.useFonts = f.useFonts;
    p.bold = f.bold;
    p.bitmapName = f.bitmapName;
    p.fontName = f.fontName.substr(0, 63);
    p.showMemoryPopup = f.showMemoryPopup;
    p.memCols = columns;
    p.keepInFront = f.keepInFront;
    p.iconStart = f.iconStart;
    p.enableMouseMove = f.enableMouseMove;
    if (!f.editMini) {
        p.displayStkSiz = lines;
        p.showTitle = f.showTitle;
        p.showPane = f.showPane;
    }
    s.setProfile(f.editMini, p);
    writeProfileSettings(file, s, f.editMini);
    out.keepInFront = p.keepInFront != 0;
    out.enableMouseMove = p.enableMouseMove != 0;
    writeGeneralSettings(file, s);
    // Switching views needs a rebuild too; tested before s.mini takes the new value.
    if (f.editMini != (s.mini != 0)) out.restart = true;
    s.mini = f.editMini ? 1 : 0;
    return out;
}

}  // namespace quillet
