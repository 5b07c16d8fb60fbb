#include "programs/calculators/QuilletSettings.h"

#include <cctype>
#include <cstdlib>

#include "platform/ini/IniFile.h"

namespace quillet {

namespace {

const char* const kColourKeys[11] = {"BACKGROUND", "BORDER", "3DBRIGHT", "3DDARK", "BUTTONTEXT", "GRAYBUTTONTEXT",
                                     "SELECTEDBUTTON", "MESSAGE", "CAPTION", "KEYCAPS", "DIGITS"};

// As the Windows profile reads an integer: optional blanks and sign, then the leading digits; a value
// without digits reads as 0, a missing key as the default.
int readInt(const ini::IniFile& f, const char* section, const char* key, int def) {
    if (!f.valueExists(section, key)) return def;
    const std::string v = f.readString(section, key, "");
    size_t i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) { neg = v[i] == '-'; ++i; }
    long long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        if (n > 0x7FFFFFFF) n = 0x7FFFFFFF;
    }
    return static_cast<int>(neg ? -n : n);
}

Rgb parseRgb(const std::string& text, Rgb def) {
    const char* p = text.c_str();
    unsigned long v[3];
    for (auto& c : v) {
        char* end = nullptr;
        c = std::strtoul(p, &end, 10);
        if (end == p) return def;
        p = end;
    }
    return Rgb{static_cast<uint8_t>(v[0] & 0xFF), static_cast<uint8_t>(v[1] & 0xFF), static_cast<uint8_t>(v[2] & 0xFF)};
}

}  // namespace

std::array<Rgb, 11> defaultColours() {
    return {Rgb{128, 128, 128}, Rgb{128, 128, 128}, Rgb{192, 192, 192}, Rgb{20, 20, 20}, Rgb{255, 255, 255},
            Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 255, 0}, Rgb{0, 255, 255}};
}

const char* colourKey(int index) { return index >= 0 && index < 11 ? kColourKeys[index] : ""; }

Settings readSettings(const std::filesystem::path& file, const std::string& windowsDecimal) {
    const ini::IniFile f(file);
    Settings s;
    const char* sec = "TANSY";
    s.mini = readInt(f, sec, "Mini", 0);
    s.mode = readInt(f, sec, "Mode", 529);
    s.dr = readInt(f, sec, "DR", 512);
    s.fix = readInt(f, sec, "Fix", -1);
    s.sound = readInt(f, sec, "Sound", 1);
    s.saveRegs = readInt(f, sec, "SaveRegs", 1);
    s.thousandSep = readInt(f, sec, "ThousandSep", 1);
    s.memOn = readInt(f, sec, "MemOn", 1);
    s.showTitle = readInt(f, sec, "ShowTitle", 1);
    for (int i = 0; i < 5; ++i) s.showPane[i] = readInt(f, sec, ("ShowPane" + std::to_string(i + 1)).c_str(), 1);
    s.x = readInt(f, sec, "X", 10);
    s.y = readInt(f, sec, "Y", 10);
    s.size = readInt(f, sec, "Size", 100);
    s.displayStkSiz = readInt(f, sec, "DisplayStkSiz", 4);
    if (s.displayStkSiz < 1 || s.displayStkSiz > 8) s.displayStkSiz = 4;
    s.showMemoryPopup = readInt(f, sec, "ShowMemoryPopup", 0);
    s.memCols = readInt(f, sec, "MemCols", 2) == 1 ? 1 : 2;
    s.popupX = readInt(f, sec, "PopupX", 10);
    s.popupY = readInt(f, sec, "PopupY", 393);
    s.popupSize = readInt(f, sec, "PopupSize", 100);
    if (s.popupSize < 10 || s.popupSize > 1000) s.popupSize = 100;
    const int commaDefault = windowsDecimal.substr(0, 4) == "," ? 1 : 0;
    s.kUseComma = readInt(f, sec, "k_useComma", commaDefault);
    s.dUseComma = readInt(f, sec, "d_useComma", commaDefault);
    s.cUseComma = readInt(f, sec, "c_useComma", commaDefault);
    const auto defaults = defaultColours();
    for (int i = 0; i < 11; ++i)
        s.colours[i] = parseRgb(f.readString("Colours", kColourKeys[i], ""), defaults[i]);
    return s;
}

bool writeExitSettings(const std::filesystem::path& file, const Settings& s) {
    try {
        ini::IniFile f(file);
        f.writeString("TANSY", "Mini", std::to_string(s.mini));
        f.writeString("TANSY", "Mode", std::to_string(s.mode));
        f.writeString("TANSY", "DR", std::to_string(s.dr));
        f.writeString("TANSY", "Fix", std::to_string(s.fix));
        f.writeString("TANSY", "X", std::to_string(s.x));
        f.writeString("TANSY", "Y", std::to_string(s.y));
        f.writeString("TANSY", "Size", std::to_string(s.size));
        f.writeString("TANSY", "PopupX", std::to_string(s.popupX));
        f.writeString("TANSY", "PopupY", std::to_string(s.popupY));
        f.writeString("TANSY", "PopupSize", std::to_string(s.popupSize));
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

}  // namespace quillet
