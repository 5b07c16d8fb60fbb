#include "foundation/ColourText.h"

#include "foundation/JoxAppData.h"
#include "platform/ini/Cp1252.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace colourtext {

namespace {

struct NamedColour {
    const char* name;
    unsigned bgr;
};

// The colour constants with a name; the system colours are shown in their usual look.
const NamedColour kColours[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},   {"clGreen", 0x008000},   {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},   {"clTeal", 0x808000},    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},      {"clLime", 0x00FF00},    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},  {"clAqua", 0xFFFF00},    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},  {"clCream", 0xF0FBFF},   {"clMedGray", 0xA4A0A0},
};
const NamedColour kSystemColours[] = {
    {"clInfoBk", 0xE1FFFF},  {"clWindow", 0xFFFFFF},   {"clBtnFace", 0xF0F0F0}, {"clWindowText", 0x000000},
    {"clHighlight", 0xD77800}, {"clActiveBorder", 0xB4B4B4}, {"clInfoText", 0x000000}, {"clNone", 0xFFFFFF},
};
// A system colour's number is 0xFF000000 and its index.
struct SystemIndex {
    int index;
    unsigned bgr;
};
const SystemIndex kSystemIndexes[] = {
    {24, 0xE1FFFF}, {5, 0xFFFFFF}, {15, 0xF0F0F0}, {8, 0x000000}, {13, 0xD77800}, {10, 0xB4B4B4}, {23, 0x000000},
};

}  // namespace

std::string Text(unsigned bgr) {
    for (const NamedColour& c : kColours)
        if (c.bgr == bgr) return c.name;
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", bgr);
    return buf;
}

bool Parse(const std::string& text, unsigned& bgr) {
    for (const auto* table : {kColours, kSystemColours}) {
        const std::size_t n = table == kColours ? std::size(kColours) : std::size(kSystemColours);
        for (std::size_t i = 0; i < n; ++i)
            if (cp1252::equalsNoCase(text, table[i].name)) return bgr = table[i].bgr, true;
    }
    std::int32_t v = 0;
    if (!JoxAppData::ParseIniInteger(text, v)) return false;
    if (v < 0) {
        const auto u = static_cast<std::uint32_t>(v);
        if ((u & 0xFF000000u) != 0xFF000000u) return false;
        for (const SystemIndex& s : kSystemIndexes)
            if (static_cast<std::uint32_t>(s.index) == (u & 0xFFu)) return bgr = s.bgr, true;
        return false;
    }
    bgr = static_cast<unsigned>(v) & 0xFFFFFFu;
    return true;
}

unsigned ParseOr(const std::string& text, unsigned fallback) {
    unsigned bgr = 0;
    return Parse(text, bgr) ? bgr : fallback;
}

}  // namespace colourtext
