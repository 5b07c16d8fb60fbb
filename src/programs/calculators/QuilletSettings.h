#pragma once
// The settings file of the stack calculator ("TANSY.INI" in the Windows folder): the keys of section
// "TANSY" the calculator uses and the colour table. Every value has a default; reading never fails.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace quillet {

inline constexpr char kSettingsFileName[] = "TANSY.INI";

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The window keys of one view: `Settings::normalView` (keys without prefix) and `Settings::miniView`
// (keys "m_..."); the mini view has no stack size and no panes: it always shows one line.
struct ViewProfile {
    int x = 10, y = 10;
    int size = 100;
    int showMemoryPopup = 0;
    int memCols = 2;
    int popupX = 10, popupY = 393;
    int popupSize = 100;
    int iconStart = 0;
    int keepInFront = 0;
    int enableMouseMove = 1;
    int useFonts = 0;
    int bold = 0;
    std::string bitmapName = "DIGITS1";
    std::string fontName = "Courier New";
    int displayStkSiz = 4;
    int showTitle = 1;
    std::array<int, 5> showPane{1, 1, 1, 1, 1};
    bool operator==(const ViewProfile&) const = default;
};

// Screen metrics the mini view's default positions depend on.
struct ScreenMetrics {
    int screenWidth = 1024;
    int captionButtonWidth = 18;
};

struct Settings {
    int mini = 0;
    int mode = 529;
    int dr = 512;
    int fix = -1;
    int sound = 1;
    int saveRegs = 1;
    int thousandSep = 1;
    int memOn = 1;
    ViewProfile normalView;
    int kUseComma = 0, dUseComma = 0, cUseComma = 0;
    std::array<Rgb, 11> colours{};
    ViewProfile miniView = miniDefaults(ScreenMetrics{});

    // The factory mini view for a screen.
    static ViewProfile miniDefaults(const ScreenMetrics& m);
    // The keys of a view as stored, and of the view in force.
    ViewProfile& view(bool mini) { return mini ? miniView : normalView; }
    const ViewProfile& view(bool mini) const { return mini ? miniView : normalView; }
    ViewProfile& active() { return view(mini != 0); }
    // A copy of a view's keys; the mini copy has the panes off and one stack line.
    ViewProfile profile(bool mini) const;
    // Stores a view's keys (the mini view keeps no stack size and no panes).
    void setProfile(bool mini, const ViewProfile& p);
};

// The factory colour table (Background, Border, Bright 3D edge, Dark 3D edge, Button text, Gray button
// text, Selected button, Message, Caption, Keycap text, Digits).
std::array<Rgb, 11> defaultColours();
// Key names of the colour table in section "Colours".
const char* colourKey(int index);

// Reads the file; `windowsDecimal` is the Windows decimal symbol that gives the comma defaults.
Settings readSettings(const std::filesystem::path& file, const std::string& windowsDecimal,
                      const ScreenMetrics& screen = ScreenMetrics{});
// Three numbers for red, green and blue (only the low byte of each counts); a text with fewer than three
// numbers gives `def` whole, so that a damaged entry never mixes with a half-read colour.
Rgb parseRgb(const std::string& text, Rgb def);
// "R G B" with single blanks.
std::string formatRgb(Rgb c);

// The sixteen swatches the colours dialog offers (section "PreDef", only read).
std::array<Rgb, 16> defaultPalette();
std::array<Rgb, 16> readPalette(const std::filesystem::path& file);
// Writes the eleven keys of section "Colours"; false when the file cannot be written.
bool saveColours(const std::filesystem::path& file, const std::array<Rgb, 11>& colours);
// Writes the keys of one view that the settings dialog's OK writes.
bool writeProfileSettings(const std::filesystem::path& file, const Settings& s, bool mini);
// Writes Sound, SaveRegs, ThousandSep, the three comma keys and MemOn.
bool writeGeneralSettings(const std::filesystem::path& file, const Settings& s);
// Writes what the calculator writes at the end of a window set (Mini, Mode, DR, Fix, and of both views
// X, Y, Size and the memory popup's PopupX, PopupY, PopupSize);
// false when the file cannot be written.
bool writeExitSettings(const std::filesystem::path& file, const Settings& s);

}  // namespace quillet
