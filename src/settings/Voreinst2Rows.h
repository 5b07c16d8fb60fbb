#pragma once
// The rows of the settings window and the rules that store them, without a window: each tab is a
// list of heading rows and settings rows (caption, unit, section, key, kind, restart mark, second
// mark and the value shown); every change the user makes is checked and written at once into the
// active tenant's settings file. The window (TpFrmVoreinst2) only shows rows and collects input.
#include <array>
#include <string>
#include <vector>

namespace voreinst2 {

// The settings window's values for the whole run.
struct Laufwerte {
    // A stored change needs a program restart. Set here, cleared by the opener.
    int RestartRequired = 0;
    // Code of the tab last set up (0-10, 100-109); read by the caption-bar help.
    int ShownTabCode = 0;
    // Rows keyed "ServerNeu" stay read-only until a right click on a value cell; never locked again.
    bool ServerNeuEditing = false;
};
Laufwerte& Lauf();

// Kind codes of the value cell.
enum Kind : int {
    kWhole = 1,    // positive whole number
    kCheck = 2,    // check box
    kText = 3,     // plain text
    kOption = 4,   // option button of a group
    kCombo = 5,    // drop-down list
    kDecimal = 6,  // decimal number
    kPicked = 7,   // no editor: a double click picks a colour or a font
    kButton = 8,   // a cell button opens a picker
};

// Languages: 0 German, 1 French, 2 Italian; -1 none chosen.
std::string LanguageSuffix(int language);

struct GridRow {
    int row = 0;
    bool heading = false;
    std::string label;         // column 0 (the field labels "1)" of the payment slip)
    std::string caption;       // column 1
    std::string unit;          // column 2
    std::string value;         // column 3 text (the heading text on the address tab)
    std::string section, key;  // columns 4 and 5
    int kind = 0, restart = 0, second = 0;
    bool box = false;          // column 3 holds a check box (kind 2) or an option button (kind 4)
    bool checked = false;
    std::string button;        // caption of the cell button of a kind-8 row
    int buttonWidth = 70, buttonHeight = 17;
    std::string colour;        // colour text painting column 3 (colour rows)
    int captionColour = -1;    // background of column 1 as 0xRRGGBB, -1 none
    std::vector<std::string> items;  // drop-down entries
};

struct FillContext {
    int interfaceLanguage = 0;  // the language of the program (its language menu)
    int textLanguage = -1;      // the window's language buttons (print text constants)
};

// Codes 0-9 and 100-109; false where the tab has no rows yet.
bool HasFiller(int code);
// The rows of a tab from grid row 1 on. Reads the settings file; the fillers of the position
// table and the general options write the few keys their Parts lay down when missing.
std::vector<GridRow> FillTab(int code, const FillContext& context);

// The row an event works on, as the grid's hidden columns hold it.
struct RowRef {
    int tab = 0;  // code of the shown tab
    std::string section, key, caption;
    int kind = 0, restart = 0;
};

struct Outcome {
    bool stored = false;
    std::string message;  // text to show the user (already in the user's language); empty: none
};

// A typed value (kinds 1, 3 and 6). A number that does not read as one, or a text row that holds
// a whole number given as something else, is refused with a message and nothing is written.
// textLanguage: the window's language buttons; "D" becomes chosen when none is.
Outcome StoreTyped(const RowRef& row, const std::string& text, int& textLanguage, int interfaceLanguage);
// A check box (kind 2; kind 4 is left to StoreOption), with the side work of its special rows.
// Not stored (with the reason) when that side work refuses: the shared address file switched on
// while the one there is not whole, or the tenant's address files could not be brought there.
Outcome StoreCheck(const RowRef& row, bool state);
// At the start: what a first copy of the shared address file killed midway left in the folder above
// the data folders (its partial snapshot and journal), once its writer is gone and it is old.
void SweepSharedAddressFolder();
// An option button: the whole group is written again.
void StoreOption(const RowRef& row);
// A drop-down choice, as a number.
void StoreCombo(const RowRef& row, const std::string& text);
// A colour picked for a colour row of section "Positionen" (colour as 0x00BBGGRR).
void StoreColour(const RowRef& row, unsigned bgr);

struct FontGroup {
    std::string face;
    int size = 0;
    bool bold = false, italic = false, underline = false;
};
// A style counts only when it reads exactly 1.
FontGroup ReadFontGroup(const std::string& section, const std::string& defaultFace, int defaultSize);
// Writes the five keys of the group and sets RestartRequired.
void StoreFont(const std::string& section, const FontGroup& font);
// A font confirmed in the font dialog: refused, and nothing written, when its face is not one of
// the installed faces (compared without regard to case).
Outcome StorePickedFont(const std::string& section, const FontGroup& font,
                        const std::vector<std::string>& installedFaces);

// Kind-8 rows: what the button picks and where the choice is stored.
struct Picker {
    enum What { None, PictureFile, Folder } what = None;
    std::string section, key;
};
Picker PickerOf(const RowRef& row);
// A plain click into the value cell runs the row's button as well.
bool OpensOnCellClick(const RowRef& row);
void StorePicked(const Picker& picker, const std::string& windowsPath);
// The hint of a cell; empty for none.
std::string RowHint(const RowRef& row);
// What moving onto a row shows in the remark line; false: the line stays as it is.
bool RemarkForRow(const RowRef& row, std::string& remark);
// The training-video topic of a row, empty for none.
std::string VideoTopicOfRow(const RowRef& row);

// The Standard button: runs the factory writer of the tab; false for a tab without one.
bool RunFactoryWriter(int tag);
bool HasFactoryValues(int code);

// Colour texts: a constant's name where the colour has one, else "0x" and eight hex digits.
std::string ColourText(unsigned bgr);
// Names, "0x"/"$" hexadecimal and decimal numbers; false for anything else.
bool ParseColour(const std::string& text, unsigned& bgr);

// The column picture of the position table from the values of grid rows 2 to 8 (millimetres).
struct ColumnPanel {
    std::array<int, 7> widths{};       // pixels, twice the value, truncated
    std::array<std::string, 7> texts;  // the values
    std::string remainder;             // 210 minus the sum, "###.#"
};
ColumnPanel ComputeColumnPanel(const std::array<double, 7>& millimetres);

// Numbers as the grid shows them: general format (up to 15 digits) and "0.0".
std::string GeneralText(double value);

}  // namespace voreinst2
