#pragma once
// Decisions of the main window's start-up that need no window: resize-kit lists, the text-column
// width, the window-size menu, the spell checker's language and the BackUp Maker command.
#include <array>
#include <string>

namespace mainwindow_logic {

// The maker's updater in the program folder (the Windows image name; absent on Linux).
inline constexpr const char* kUpdaterProgram = "RududUpdate.exe";

// Controls the resize kit leaves at their design size / whose font it does not scale, each
// followed by ";".
std::string ResizeExcludedControls();
std::string ResizeExcludedFonts();

// The width of the positions text column: a stored width of 200 or more as it is, else by the
// main window's width (a width between 1921 and 2659 keeps the stored value).
int TextColumnWidth(int stored, int windowWidth);

// The part of a registry command up to and including its last double quote ("" without one).
std::string QuotedCommand(const std::string& value);

enum ItemState { Keep, On, Off };
struct WindowSizeChoice {
    int displayClass = 0;              // 1..7, 0 for a screen wider than 3840
    std::array<ItemState, 7> enabled{};  // 1024x768 .. 3840x2160
    int ticked = 0;                    // 1..7, 0 none
};
// stored: "gesetzt" of "Auflösung" (width and height as digits, 0 none chosen).
WindowSizeChoice WindowSizeMenu(int screenWidth, int screenHeight, int stored);

// The spell checker's dialog language for the installation's default language; others keep current.
std::string SpellLanguageFor(int languageId, const std::string& current);

}  // namespace mainwindow_logic
