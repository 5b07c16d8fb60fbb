#pragma once
// The sixteen facts of the PC information window, gathered without a window.
#include <string>
#include <vector>

namespace pcinfo {

struct Facts {
    std::string windowsVersion;   // major.minor
    std::string windowsFolder;
    std::string tempFolder;       // without trailing backslash
    std::string screen;           // 1920x1080
    std::string pixelsPerInch;
    std::string processor;
    std::string product;
    std::string thousandsSeparator;
    std::string decimalSign;
    std::string currency;
    std::string shortDateFormat;
    std::string language;
    std::string systemUser;
    std::string computer;
    std::string networkUser;
    std::string settingsFolder;
};

struct Row {
    std::string caption;
    std::string value;
};

// Captions from the language texts; a value the system cannot give reads "(Unbekannt)".
std::vector<Row> Rows(const Facts& facts);
// This PC's facts; the screen is the caller's (a window knows it).
Facts Gather(int screenWidth, int screenHeight, int pixelsPerInch);
// The currency symbol and the language name of a locale identifier (2055, 4108, ...).
std::string CurrencyOf(int localeId);
std::string LanguageOf(int localeId);

}  // namespace pcinfo
