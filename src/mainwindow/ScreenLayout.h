#pragma once
// The main window's layout by its width: after every rescale of the resize kit the document tabs
// get explicit sizes chosen by a band of the window width, and the window-size presets of the menu
// "Auflösung". Plain values here; TpMainfrmLayout.cpp puts them on the controls.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace screen_layout {

// Bands of the window width; a width under 1024 has none.
enum class Band { None, W1024, W1280, W1680, W1920, W2560 };
Band BandOf(int width);

struct GridValues {
    int rowHeight = 0;          // default row height and fixed-row height
    int fontSize = 0;           // font and fixed font
    std::vector<int> columns;   // widths from column 0
};

// What one band sets; an empty optional is a value the band leaves alone.
struct BandValues {
    // pPVorTxt and pPSchlussTxt2: align margins left / top, and (widest band only) width.
    int textMarginLeft = 0;
    std::optional<int> textMarginTop;
    std::optional<int> textPanelWidth;
    // pPDeckTxt: align margins left / top.
    int deckMarginLeft = 0, deckMarginTop = 0;
    // pLMDREVortxt and pLMDRESchlusstxt: width; left, also of their tool bars.
    int editWidth = 0, editLeft = 0;
    // pLMDREDecktxt: width; left, also of pTBDeckblatt.
    int deckEditWidth = 0, deckEditLeft = 0;
    std::optional<int> posiNeueSeiteTop;          // pCBPosiaufneuerSeite
    int tabWidth = 0, tabFontSize = 0;            // pPCDokument
    std::optional<int> kondLeft, kondTop;         // pAdvSGKond
    // pLMD2PaneSplitCtrl1: width; align margins left and top; top.
    std::optional<int> splitWidth, splitMarginLeft, splitMarginTop, splitTop;
    std::optional<int> splitterPane3Top;          // pLMDSplitterPane3
    int nettoPosWidth = 0;                        // pCBoxNettoPos
    int rabAbTotWidth = 0, rabAbTotTop = 0;       // pCBoxRabAbTot2
    std::optional<int> kostAnalyseWidth;          // pBBKostAnalyse
    GridValues kond;                              // pAdvSGKond, columns 0-10
    GridValues rapportListe;                      // pAdvSGRapportListeK, columns 0-3
    int rapKopfWidth = 0;                         // pPRapKopf1
    // pLMDBPRapBearb: button width (also the maximum width), height and font size.
    int rapButtonWidth = 0, rapButtonHeight = 0, rapButtonFont = 0;
    std::optional<int> rapTextButtonWidth;        // pBBTxtBauRapKopf, pLMDBRapTxtDel
    int regieMarginLeft = 0;                      // pTBRegie: align margin left
    GridValues ausPos;                            // pAdvSGAusPos, columns 0-9
    GridValues aus;                               // pAdvSGAus, columns 0-11
};

// The values of a band; nullptr for Band::None.
const BandValues* ValuesOf(Band band);

// Widths of the grids after the band: the sum of the named columns plus the frame.
int KondGridWidth(const std::vector<int>& columns);    // columns 0-10, + 18
int AusPosGridWidth(const std::vector<int>& columns);  // columns 0-7, + 23
int AusGridWidth(const std::vector<int>& columns);     // columns 0-9, + 23

// The conditions grid at a small scale (the resize kit's second factor): row height and font,
// or nothing when the band's values stay (1.76 and more).
struct SmallScale {
    int rowHeight = 0;
    int fontSize = 0;
};
std::optional<SmallScale> SmallScaleOf(double scale);

// The right page margin of the three text editors from "Vortxt"/"RechterRand": a value under 1
// becomes 34, and is to be stored.
struct RightMargin {
    int value = 34;
    bool store = false;
};
RightMargin RightMarginOf(int stored);

// The presets of the menu "Auflösung", in menu order.
struct Preset {
    const char* item;   // "pN1280x720"
    int width, height;
    int stored;         // "Auflösung"/"gesetzt": the digits of width and height run together
};
inline constexpr std::array<Preset, 7> kPresets = {{
    {"pN1024x768", 1024, 768, 1024768},
    {"pN1280x720", 1280, 720, 1280720},
    {"pN1280x1024", 1280, 1024, 12801024},
    {"pN1680x1050", 1680, 1050, 16801050},
    {"pN1920x1080", 1920, 1080, 19201080},
    {"pN2660x1600", 2660, 1600, 26601600},
    {"pN3840x2160", 3840, 2160, 38402160},
}};
// The stored value of a width and height (1280, 720 -> 1280720).
int PresetValue(int width, int height);

}  // namespace screen_layout
