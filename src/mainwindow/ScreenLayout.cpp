/*
 * Holds the sizes for each band of window width as plain tables and does the arithmetic around
 * them. BandOf turns a width into a band, ValuesOf hands out that band's table, and the grid width
 * functions add up the columns of the table that was chosen. The tables are built once and then
 * only read, so the functions keep no changing state. Controls are not touched here.
 */
#include "mainwindow/ScreenLayout.h"

#include <numeric>
#include <string>

namespace screen_layout {
namespace {

// These vectors are filled during static initialisation and copied into the band tables at the
// first ValuesOf call. That call must therefore not come from another file's static initialiser,
// where they could still be empty. KondGridWidth of this list is 1276 + 18 = 1294.
const std::vector<int> kKondWide = {25, 21, 340, 70, 130, 40, 130, 130, 130, 130, 130};
const std::vector<int> kRapport = {18, 80, 290, 350};
// Twelve widths, of which AusGridWidth counts the first ten: 1138 + 23 = 1161 here, 956 + 23 = 979
// for the narrow list.
const std::vector<int> kAusWide = {18, 70, 90, 95, 95, 95, 80, 100, 115, 380, 40, 40};
const std::vector<int> kAusNarrow = {18, 70, 80, 85, 85, 85, 70, 95, 83, 285, 40, 40};
// Differs from the list below only in columns 5 to 7, which makes the grid 75 wider: 941 against
// 866 by AusPosGridWidth.
const std::vector<int> kAusPos125 = {18, 90, 30, 320, 85, 125, 125, 125, 90, 90};
const std::vector<int> kAusPos100 = {18, 90, 30, 320, 85, 100, 100, 100, 90, 90};

// An optional that a band function does not assign stays empty, and the control keeps what it had;
// here that holds for textMarginTop, splitTop, kostAnalyseWidth and rapTextButtonWidth.
BandValues Band2560() {
    BandValues v;
    v.textMarginLeft = 1200;
    v.textPanelWidth = 280;
    v.deckMarginLeft = 1200, v.deckMarginTop = 280;
    v.editWidth = 767, v.editLeft = 230;
    v.deckEditWidth = 767, v.deckEditLeft = 230;
    v.posiNeueSeiteTop = 660;
    v.tabWidth = 150, v.tabFontSize = 12;
    v.kondLeft = 130, v.kondTop = 30;
    v.splitWidth = 350, v.splitMarginLeft = 1590, v.splitMarginTop = 30;
    v.splitterPane3Top = 200;
    v.nettoPosWidth = 230, v.rabAbTotWidth = 230, v.rabAbTotTop = 50;
    v.kond = {27, 11, kKondWide};
    v.rapportListe = {24, 11, kRapport};
    v.rapKopfWidth = 140;
    v.rapButtonWidth = 250, v.rapButtonHeight = 35, v.rapButtonFont = 11;
    v.regieMarginLeft = 80;
    v.ausPos = {24, 11, {18, 90, 30, 320, 85, 110, 110, 110, 90, 90}};
    v.aus = {24, 11, kAusWide};
    return v;
}

BandValues Band1920() {
    BandValues v;
    v.textMarginLeft = 1000, v.textMarginTop = 100;
    v.deckMarginLeft = 1000, v.deckMarginTop = 100;
    v.editWidth = 767, v.editLeft = 130;
    v.deckEditWidth = 767, v.deckEditLeft = 130;
    v.tabWidth = 150, v.tabFontSize = 12;
    // Width and top of the split control stay empty in this band, as do kondLeft and kondTop.
    v.splitMarginLeft = 1500;
    v.nettoPosWidth = 230, v.rabAbTotWidth = 230, v.rabAbTotTop = 50;
    v.kostAnalyseWidth = 115;
    v.kond = {24, 11, kKondWide};
    v.rapportListe = {24, 11, kRapport};
    v.rapKopfWidth = 140;
    v.rapButtonWidth = 250, v.rapButtonHeight = 35, v.rapButtonFont = 11;
    v.regieMarginLeft = 80;
    v.ausPos = {24, 11, kAusPos125};
    v.aus = {24, 11, kAusWide};
    return v;
}

BandValues Band1680() {
    BandValues v;
    v.textMarginLeft = 1000, v.textMarginTop = 80;
    v.deckMarginLeft = 1000, v.deckMarginTop = 80;
    v.editWidth = 767, v.editLeft = 130;
    v.deckEditWidth = 767, v.deckEditLeft = 130;
    v.tabWidth = 150, v.tabFontSize = 11;
    v.kondLeft = 80, v.kondTop = 30;
    v.splitWidth = 220, v.splitMarginLeft = 1150, v.splitMarginTop = 30;
    v.nettoPosWidth = 200, v.rabAbTotWidth = 200, v.rabAbTotTop = 50;
    // The columns add up to 1032, so the grid becomes 1050 wide.
    v.kond = {25, 9, {23, 19, 300, 60, 100, 30, 100, 100, 100, 100, 100}};
    v.rapportListe = {22, 10, kRapport};
    v.rapKopfWidth = 140;
    v.rapButtonWidth = 250, v.rapButtonHeight = 35, v.rapButtonFont = 11;
    v.regieMarginLeft = 80;
    v.ausPos = {22, 10, kAusPos125};
    v.aus = {22, 10, kAusWide};
    return v;
}

BandValues Band1280() {
    BandValues v;
    v.textMarginLeft = 900, v.textMarginTop = 80;
    v.deckMarginLeft = 900, v.deckMarginTop = 80;
    v.editWidth = 767, v.editLeft = 80;
    v.deckEditWidth = 767, v.deckEditLeft = 80;
    v.tabWidth = 110, v.tabFontSize = 10;
    v.kondLeft = 80, v.kondTop = 20;
    // Sets the control's own top; splitMarginTop stays empty, so the align margin is left alone.
    v.splitWidth = 350, v.splitMarginLeft = 1000, v.splitTop = 30;
    v.nettoPosWidth = 240, v.rabAbTotWidth = 330, v.rabAbTotTop = 50;
    // Column 1 is 19 wide, not 17: its title "KT" needs 19 in the header at this font.
    v.kond = {23, 8, {20, 19, 270, 45, 80, 25, 80, 80, 80, 85, 85}};
    v.rapportListe = {22, 9, kRapport};
    v.rapKopfWidth = 140;
    v.rapButtonWidth = 200, v.rapButtonHeight = 32, v.rapButtonFont = 10;
    v.rapTextButtonWidth = 160;
    v.regieMarginLeft = 80;
    v.ausPos = {22, 9, kAusPos100};
    v.aus = {22, 9, kAusNarrow};
    return v;
}

BandValues Band1024() {
    BandValues v;
    v.textMarginLeft = 845, v.textMarginTop = 70;
    v.deckMarginLeft = 845, v.deckMarginTop = 70;
    v.editWidth = 750, v.editLeft = 80;
    v.deckEditWidth = 760, v.deckEditLeft = 80;
    v.tabWidth = 110, v.tabFontSize = 9;
    v.kondLeft = 55, v.kondTop = 20;
    v.splitWidth = 130, v.splitMarginLeft = 870, v.splitMarginTop = 30;
    v.nettoPosWidth = 105, v.rabAbTotWidth = 105, v.rabAbTotTop = 59;
    // Column 1 as in the band above.
    v.kond = {22, 8, {18, 19, 200, 45, 78, 25, 78, 78, 78, 80, 83}};
    v.rapportListe = {19, 8, kRapport};
    v.rapKopfWidth = 140;
    v.rapButtonWidth = 160, v.rapButtonHeight = 30, v.rapButtonFont = 8;
    v.rapTextButtonWidth = 160;
    v.regieMarginLeft = 30;
    v.ausPos = {21, 8, kAusPos100};
    v.aus = {21, 8, kAusNarrow};
    return v;
}

// The count is capped at the list's length, so a short list is summed whole instead of being read
// past its end.
int SumOf(const std::vector<int>& columns, std::size_t count) {
    const std::size_t n = std::min(count, columns.size());
    return std::accumulate(columns.begin(), columns.begin() + static_cast<long>(n), 0);
}

}  // namespace

// Tested from the widest down, so the first bound reached wins: 1919 gives W1680, 1024 gives W1024
// and 1023 gives None. Reordering the tests would let a smaller bound catch the wide windows.
Band BandOf(int width) {
    if (width >= 2560) return Band::W2560;
    if (width >= 1920) return Band::W1920;
    if (width >= 1680) return Band::W1680;
    if (width >= 1280) return Band::W1280;
    if (width >= 1024) return Band::W1024;
    return Band::None;
}

// All five tables are built at the first call and live until the program ends, so the pointer may
// be kept. Callers must test it, as Band::None gives null.
const BandValues* ValuesOf(Band band) {
    static const BandValues b2560 = Band2560(), b1920 = Band1920(), b1680 = Band1680(), b1280 = Band1280(),
                            b1024 = Band1024();
    switch (band) {
    case Band::W2560: return &b2560;
    case Band::W1920: return &b1920;
    case Band::W1680: return &b1680;
    case Band::W1280: return &b1280;
    case Band::W1024: return &b1024;
    case Band::None: break;
    }
    return nullptr;
}

int KondGridWidth(const std::vector<int>& columns) { return SumOf(columns, 11) + 18; }
// Columns 8 and 9 are left out of the sum although the band sets their widths.
int AusPosGridWidth(const std::vector<int>& columns) { return SumOf(columns, 8) + 23; }
int AusGridWidth(const std::vector<int>& columns) { return SumOf(columns, 10) + 23; }

// Both bounds matter: 1.76 already keeps the band's values, 1.5 gives row height 19, and exactly
// 1.3 still gives 18.
std::optional<SmallScale> SmallScaleOf(double scale) {
    if (scale >= 1.76) return std::nullopt;
    if (scale > 1.3) return SmallScale{19, 8};
    return SmallScale{18, 8};
}

// A stored 0 gives 34 with the store flag set; a stored 1 is kept as it is.
RightMargin RightMarginOf(int stored) {
    if (stored < 1) return {34, true};
    return {stored, false};
}

// Joins the digits, it does not calculate: 1920 and 1080 become 19201080. std::stoi throws once
// the joined number exceeds an int, which two four-digit values cannot reach.
int PresetValue(int width, int height) { return std::stoi(std::to_string(width) + std::to_string(height)); }

}  // namespace screen_layout
