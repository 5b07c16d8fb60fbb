/*
 * Turns the settings file into a Settings value and writes chosen parts of it back. Reading gives
 * each key a default and forces some values into range, while each writer names only the keys it
 * covers. The writers return false on an IniError instead of letting it out. The eleven-entry
 * colour tables share one index order, on which the key names, the defaults and the painting code
 * rely.
 */
#include "programs/calculators/QuilletSettings.h"

#include <cctype>
#include <cstdlib>

#include "platform/ini/IniFile.h"

namespace quillet {

namespace {

// The index order is shared with defaultColours and Settings::colours; moving an entry here alone
// would load a stored colour into another slot.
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
    // The running value is capped after each digit, so a long digit string cannot overflow:
    // "99999999999" gives 2147483647, and with a minus sign -2147483647.
    long long n = 0;
    for (; i < v.size() && std::isdigit(static_cast<unsigned char>(v[i])); ++i) {
        n = n * 10 + (v[i] - '0');
        if (n > 0x7FFFFFFF) n = 0x7FFFFFFF;
    }
    return static_cast<int>(neg ? -n : n);
}

std::string cut(std::string v, size_t max) {
    if (v.size() > max) v.resize(max);
    return v;
}

void put(ini::IniFile& f, const char* key, int v) { f.writeString("TANSY", key, std::to_string(v)); }

}  // namespace

Rgb parseRgb(const std::string& text, Rgb def) {
    // One pointer walks through the text: each round skips blanks, demands a digit and moves on to
    // where strtoul stopped. "10 20" meets the end of the text in the third round and gives `def`;
    // text after a third number is not looked at.
    const char* p = text.c_str();
    unsigned long v[3];
    for (auto& c : v) {
        while (*p == ' ' || *p == '\t') ++p;
        // A sign would make strtoul wrap; the profile reads unsigned numbers only.
        if (*p < '0' || *p > '9') return def;
        char* end = nullptr;
        c = std::strtoul(p, &end, 10);
        p = end;
    }
    // The mask wraps instead of clamping: 300 becomes 44.
    return Rgb{static_cast<uint8_t>(v[0] & 0xFF), static_cast<uint8_t>(v[1] & 0xFF), static_cast<uint8_t>(v[2] & 0xFF)};
}

std::string formatRgb(Rgb c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

ViewProfile Settings::miniDefaults(const ScreenMetrics& m) {
    ViewProfile p;
    // Counts back from the right screen edge by three caption buttons: with the default metrics
    // 1024 - 54 - 338 = 632, and 1024 - 54 - 466 = 504 for the popup below.
    p.x = m.screenWidth - 3 * m.captionButtonWidth - 338;
    p.y = -1;
    p.size = 100;
    p.showMemoryPopup = 0;
    p.memCols = 2;
    p.popupX = m.screenWidth - 3 * m.captionButtonWidth - 466;
    p.popupY = 22;
    p.popupSize = 70;
    p.iconStart = 0;
    p.keepInFront = 1;
    p.enableMouseMove = 0;
    p.useFonts = 0;
    p.bold = 0;
    p.bitmapName = "DIGITS8";
    p.fontName = "Courier New";
    p.displayStkSiz = 1;
    p.showTitle = 0;
    p.showPane = {0, 0, 0, 0, 0};
    return p;
}

// The mini copy is forced to one line without title and panes whatever miniView holds, so a caller
// that edits the copy never starts from other values there. view() hands out the stored fields
// without this step.
ViewProfile Settings::profile(bool mini) const {
    if (mini) {
        ViewProfile p = miniView;
        p.displayStkSiz = 1;
        p.showTitle = 0;
        p.showPane = {0, 0, 0, 0, 0};
        return p;
    }
    return normalView;
}

void Settings::setProfile(bool mini, const ViewProfile& p) {
    // The same three fields are forced on the way in, so an edited mini profile cannot bring a
    // title, panes or a taller stack into the stored view.
    if (mini) {
        miniView = p;
        miniView.displayStkSiz = 1;
        miniView.showTitle = 0;
        miniView.showPane = {0, 0, 0, 0, 0};
        return;
    }
    normalView = p;
}

std::array<Rgb, 11> defaultColours() {
    return {Rgb{128, 128, 128}, Rgb{128, 128, 128}, Rgb{192, 192, 192}, Rgb{20, 20, 20}, Rgb{255, 255, 255},
            Rgb{0, 0, 0}, Rgb{255, 0, 0}, Rgb{0, 255, 0}, Rgb{0, 0, 255}, Rgb{255, 255, 0}, Rgb{0, 255, 255}};
}

const char* colourKey(int index) { return index >= 0 && index < 11 ? kColourKeys[index] : ""; }

Settings readSettings(const std::filesystem::path& file, const std::string& windowsDecimal,
                      const ScreenMetrics& screen) {
    const ini::IniFile f(file);
    Settings s;
    // The mini defaults must be in place before the "m_" keys are read, because each of those
    // reads passes the current field as its default.
    s.miniView = Settings::miniDefaults(screen);
    const char* sec = "TANSY";
    s.mini = readInt(f, sec, "Mini", 0);
    s.mode = readInt(f, sec, "Mode", 529);
    s.dr = readInt(f, sec, "DR", 512);
    s.fix = readInt(f, sec, "Fix", -1);
    s.sound = readInt(f, sec, "Sound", 1);
    s.saveRegs = readInt(f, sec, "SaveRegs", 1);
    s.thousandSep = readInt(f, sec, "ThousandSep", 1);
    s.memOn = readInt(f, sec, "MemOn", 1);
    ViewProfile& n = s.normalView;
    n.showTitle = readInt(f, sec, "ShowTitle", 1);
    // The keys count from 1 and the array from 0: "ShowPane1" fills showPane[0].
    for (int i = 0; i < 5; ++i) n.showPane[i] = readInt(f, sec, ("ShowPane" + std::to_string(i + 1)).c_str(), 1);
    n.x = readInt(f, sec, "X", 10);
    n.y = readInt(f, sec, "Y", 10);
    n.size = readInt(f, sec, "Size", 100);
    n.displayStkSiz = readInt(f, sec, "DisplayStkSiz", 4);
    // A size out of range falls back to the default, not to the nearest limit: 9 gives 4, not 8.
    if (n.displayStkSiz < 1 || n.displayStkSiz > 8) n.displayStkSiz = 4;
    n.showMemoryPopup = readInt(f, sec, "ShowMemoryPopup", 0);
    // Only 1 selects one column; 0, 3 or a value without digits all give 2.
    n.memCols = readInt(f, sec, "MemCols", 2) == 1 ? 1 : 2;
    n.popupX = readInt(f, sec, "PopupX", 10);
    n.popupY = readInt(f, sec, "PopupY", 393);
    n.popupSize = readInt(f, sec, "PopupSize", 100);
    if (n.popupSize < 10 || n.popupSize > 1000) n.popupSize = 100;
    n.iconStart = readInt(f, sec, "IconStart", 0);
    n.keepInFront = readInt(f, sec, "KeepInFront", 0);
    n.enableMouseMove = readInt(f, sec, "EnableMouseMove", 1);
    n.useFonts = readInt(f, sec, "UseFonts", 0);
    n.bold = readInt(f, sec, "Bold", 0);
    n.bitmapName = cut(f.readString(sec, "BitmapName", "DIGITS1"), 31);
    n.fontName = cut(f.readString(sec, "FontName", "Courier New"), 63);
    ViewProfile& m = s.miniView;
    m.x = readInt(f, sec, "m_X", m.x);
    m.y = readInt(f, sec, "m_Y", m.y);
    m.size = readInt(f, sec, "m_Size", m.size);
    m.showMemoryPopup = readInt(f, sec, "m_ShowMemoryPopup", m.showMemoryPopup);
    m.memCols = readInt(f, sec, "m_MemCols", m.memCols) == 1 ? 1 : 2;
    m.popupX = readInt(f, sec, "m_PopupX", m.popupX);
    m.popupY = readInt(f, sec, "m_PopupY", m.popupY);
    m.popupSize = readInt(f, sec, "m_PopupSize", m.popupSize);
    // The mini popup has its own fallback, the 70 that miniDefaults gives; both 5 and 2000 end
    // there.
    if (m.popupSize < 10 || m.popupSize > 1000) m.popupSize = 70;
    m.iconStart = readInt(f, sec, "m_IconStart", m.iconStart);
    m.keepInFront = readInt(f, sec, "m_KeepInFront", m.keepInFront);
    m.enableMouseMove = readInt(f, sec, "m_EnableMouseMove", m.enableMouseMove);
    m.useFonts = readInt(f, sec, "m_UseFonts", m.useFonts);
    m.bold = readInt(f, sec, "m_Bold", m.bold);
    m.bitmapName = cut(f.readString(sec, "m_BitmapName", m.bitmapName), 31);
    m.fontName = cut(f.readString(sec, "m_FontName", m.fontName), 63);
    // A Windows decimal sign that is a lone comma sets all three comma defaults to 1; a key
    // present in the file overrides its own default.
    const int commaDefault = windowsDecimal.substr(0, 4) == "," ? 1 : 0;
    s.kUseComma = readInt(f, sec, "k_useComma", commaDefault);
    s.dUseComma = readInt(f, sec, "d_useComma", commaDefault);
    s.cUseComma = readInt(f, sec, "c_useComma", commaDefault);
    const auto defaults = defaultColours();
    // An absent or damaged entry takes the default of its own index, so one bad colour leaves the
    // other ten as stored.
    for (int i = 0; i < 11; ++i)
        s.colours[i] = parseRgb(f.readString("Colours", kColourKeys[i], ""), defaults[i]);
    return s;
}

// `s` must already hold the engine's mode, dr and fix; endWindowSet copies them in before it
// calls. Both views are written, whichever is in force, so a position changed before a switch of
// view is kept.
bool writeExitSettings(const std::filesystem::path& file, const Settings& s) {
    try {
        ini::IniFile f(file);
        f.writeString("TANSY", "Mini", std::to_string(s.mini));
        f.writeString("TANSY", "Mode", std::to_string(s.mode));
        f.writeString("TANSY", "DR", std::to_string(s.dr));
        f.writeString("TANSY", "Fix", std::to_string(s.fix));
        f.writeString("TANSY", "X", std::to_string(s.normalView.x));
        f.writeString("TANSY", "Y", std::to_string(s.normalView.y));
        f.writeString("TANSY", "Size", std::to_string(s.normalView.size));
        f.writeString("TANSY", "PopupX", std::to_string(s.normalView.popupX));
        f.writeString("TANSY", "PopupY", std::to_string(s.normalView.popupY));
        f.writeString("TANSY", "PopupSize", std::to_string(s.normalView.popupSize));
        put(f, "m_X", s.miniView.x);
        put(f, "m_Y", s.miniView.y);
        put(f, "m_Size", s.miniView.size);
        put(f, "m_PopupX", s.miniView.popupX);
        put(f, "m_PopupY", s.miniView.popupY);
        put(f, "m_PopupSize", s.miniView.popupSize);
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

std::array<Rgb, 16> defaultPalette() {
    return {Rgb{0, 0, 0},     Rgb{20, 20, 20},  Rgb{64, 64, 64},  Rgb{128, 128, 128}, Rgb{192, 192, 192}, Rgb{255, 255, 255},
            Rgb{255, 0, 0},   Rgb{0, 255, 0},   Rgb{0, 0, 255},   Rgb{255, 255, 0},   Rgb{255, 0, 255},   Rgb{0, 255, 255},
            Rgb{128, 0, 0},   Rgb{0, 128, 0},   Rgb{0, 0, 128},   Rgb{0, 0, 192}};
}

std::array<Rgb, 16> readPalette(const std::filesystem::path& file) {
    const ini::IniFile f(file);
    auto palette = defaultPalette();
    for (int k = 0; k < 16; ++k)
        palette[k] = parseRgb(f.readString("PreDef", std::to_string(k), ""), palette[k]);
    return palette;
}

bool saveColours(const std::filesystem::path& file, const std::array<Rgb, 11>& colours) {
    try {
        ini::IniFile f(file);
        for (int i = 0; i < 11; ++i) f.writeString("Colours", kColourKeys[i], formatRgb(colours[i]));
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

bool writeProfileSettings(const std::filesystem::path& file, const Settings& s, bool mini) {
    try {
        ini::IniFile f(file);
        const ViewProfile p = s.profile(mini);
        const std::string pre = mini ? "m_" : "";
        // Returns a temporary string. The c_str() taken from it below lives only until the end of
        // the put call, so that pointer must not be kept in a variable.
        auto k = [&](const char* key) { return pre + key; };
        put(f, k("KeepInFront").c_str(), p.keepInFront);
        put(f, k("IconStart").c_str(), p.iconStart);
        put(f, k("ShowMemoryPopup").c_str(), p.showMemoryPopup);
        put(f, k("MemCols").c_str(), p.memCols);
        put(f, k("EnableMouseMove").c_str(), p.enableMouseMove);
        // The mini view has no such key: readSettings reads no stack size, title or pane keys with
        // the "m_" prefix and keeps the factory values.
        if (!mini) put(f, "DisplayStkSiz", p.displayStkSiz);
        put(f, k("Size").c_str(), p.size);
        put(f, k("UseFonts").c_str(), p.useFonts);
        f.writeString("TANSY", k("BitmapName"), p.bitmapName);
        f.writeString("TANSY", k("FontName"), p.fontName);
        put(f, k("Bold").c_str(), p.bold);
        if (!mini) {
            put(f, "ShowTitle", p.showTitle);
            for (int i = 0; i < 5; ++i) put(f, ("ShowPane" + std::to_string(i + 1)).c_str(), p.showPane[i]);
        }
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

bool writeGeneralSettings(const std::filesystem::path& file, const Settings& s) {
    try {
        ini::IniFile f(file);
        put(f, "Sound", s.sound);
        put(f, "SaveRegs", s.saveRegs);
        put(f, "ThousandSep", s.thousandSep);
        put(f, "k_useComma", s.kUseComma);
        put(f, "d_useComma", s.dUseComma);
        put(f, "c_useComma", s.cUseComma);
        put(f, "MemOn", s.memOn);
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

}  // namespace quillet
