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

struct Settings {
    int mini = 0;
    int mode = 529;
    int dr = 512;
    int fix = -1;
    int sound = 1;
    int saveRegs = 1;
    int thousandSep = 1;
    int memOn = 1;
    int showTitle = 1;
    std::array<int, 5> showPane{1, 1, 1, 1, 1};
    int x = 10, y = 10;
    int size = 100;
    int displayStkSiz = 4;
    int showMemoryPopup = 0;
    int memCols = 2;
    int popupX = 10, popupY = 393;
    int popupSize = 100;
    int kUseComma = 0, dUseComma = 0, cUseComma = 0;
    std::array<Rgb, 11> colours{};
};

// The factory colour table (Background, Border, Bright 3D edge, Dark 3D edge, Button text, Gray button
// text, Selected button, Message, Caption, Keycap text, Digits).
std::array<Rgb, 11> defaultColours();
// Key names of the colour table in section "Colours".
const char* colourKey(int index);

// Reads the file; `windowsDecimal` is the Windows decimal symbol that gives the comma defaults.
Settings readSettings(const std::filesystem::path& file, const std::string& windowsDecimal);
// Writes what the calculator writes at the end of a window set (Mini, Mode, DR, Fix, X, Y, Size and the
// memory popup's PopupX, PopupY, PopupSize);
// false when the file cannot be written.
bool writeExitSettings(const std::filesystem::path& file, const Settings& s);

}  // namespace quillet
