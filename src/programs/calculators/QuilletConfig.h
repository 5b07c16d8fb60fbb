#pragma once
// The rules of the settings dialog without its widgets: the controls as values, the minimum size, the
// spin steps and what OK checks, stores and writes, and when the window set has to be rebuilt.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "programs/calculators/QuilletSettings.h"

namespace quillet {

// Multiply-divide as the platform does it: 64-bit product, rounded half away from zero; -1 for c == 0.
int mulDiv(int a, int b, int c);
// The smallest percentage from 1 up for which the window, now `outerWidth` wide at `storedSize` percent,
// is at least `minWindowWidth` wide; at most 1000.
int minimumSize(int outerWidth, int storedSize, int minWindowWidth);

enum class SpinAction { LineUp, LineDown, PageUp, PageDown, Top, Bottom };
// Stack lines: page step 2, top 8, held in 1..8.
int spinStackLines(int value, SpinAction a);
// Size: page step 10, top 1000, held at least 1, then at least `minSize`, at most 1000.
int spinSize(int value, SpinAction a, int minSize);

// A whole decimal number, blanks around allowed, no sign (as the dialog reads an unsigned number).
std::optional<int> wholeNumber(const std::string& text);

// The dialog's controls.
struct ConfigForm {
    int sound = 1, saveRegs = 1, thousandSep = 1, memOn = 1;
    int kUseComma = 0, dUseComma = 0, cUseComma = 0;
    bool editMini = false;  // "Setting": Normal or Mini
    // The edited view.
    int iconStart = 0, keepInFront = 0, enableMouseMove = 1;
    int showMemoryPopup = 0, memCols = 2;
    int useFonts = 0, bold = 0;
    int showTitle = 1;
    std::array<int, 5> showPane{1, 1, 1, 1, 1};
    std::string sizeText = "100", stackText = "4";
    std::string bitmapName = "DIGITS1", fontName = "Courier New";
};

// The controls as the dialog opens: the settings in force and the view in force.
ConfigForm openForm(const Settings& s);
// "Normal" or "Mini" chosen: the view's keys fill the view controls (the mini view: panes off, one line).
void loadProfile(ConfigForm& f, const Settings& s, bool mini);

struct ConfigOutcome {
    enum Result { Accepted, IllegalSize, IllegalStackSize } result = Accepted;
    std::string warning;       // the message for a refused value (titled "TANSY Warning")
    bool restart = false;      // the window set must be rebuilt
    bool thousandSepChanged = false;
    bool columnsChanged = false;
    bool showPopup = false;    // the edited view's popup flag
    bool keepInFront = false;  // the edited view's flag, applied at once
    bool enableMouseMove = false;
};

// OK. The general options are taken into `s` first and stay even when a value is refused; a refused
// value is replaced in `f` by the value held into its range and nothing else changes. On success the
// edited view is stored and its keys and the general keys written to `file`; the edited view becomes the
// view in force.
ConfigOutcome applyConfig(Settings& s, ConfigForm& f, int minSize, const std::filesystem::path& file);

}  // namespace quillet
