#pragma once
// The Windows regional settings the system reads and changes, kept for the system alone in
// regional.ini of the configuration folder (section "International"). The file is filled from the
// process locale on first use (numbers from LC_NUMERIC, dates and times from LC_TIME, each overridden
// by LC_ALL and falling back to LANG; Swiss German where the host says C or POSIX or nothing); the
// host's own settings are never touched.
#include <memory>
#include <string>
#include <string_view>

namespace os {

struct RegionalSettings {
    std::string decimalSign;         // "."
    std::string thousandsSeparator;  // "'"
    // Formats in the Windows notation: d, dd, M, MM, yyyy; H, HH, h, hh, m, mm, s, ss, tt. The short date
    // format holds its separator itself ("dd.MM.yyyy"); dateSeparator is kept beside it, as on Windows.
    std::string shortDateFormat;     // "dd.MM.yyyy"
    std::string dateSeparator;       // "."
    std::string longDateFormat;      // "dddd, d. MMMM yyyy": the locale's, set only for the process
    std::string longTimeFormat;      // "HH:mm:ss"
    int localeId = 0;                // the user's locale: 2055 de-CH, 4108 fr-CH, 2064 it-CH, 1031, 1036, 1040, 1033 ...
    int defaultLanguageId = 0;       // the installation's default language (LC_MESSAGES, LANG)
};

// Cheap: the file is read again only when it changed. The snapshot is shared and stays as it is; a
// changed file gives a new one.
std::shared_ptr<const RegionalSettings> regionalSnapshot();
RegionalSettings regional();

// While one lives on a thread, that thread's snapshot is taken once and kept: a print formats
// thousands of amounts, and each look would ask the kernel for the file's change notices. The
// setters below still take effect at once.
class RegionalHold {
public:
    RegionalHold();
    ~RegionalHold();
    RegionalHold(const RegionalHold&) = delete;
    RegionalHold& operator=(const RegionalHold&) = delete;
};

// The factory values of a locale identifier (unknown identifiers give en-US with that identifier).
RegionalSettings regionalDefaultsFor(int localeId);
// "de_CH.UTF-8", "de-CH", "fr_CH@euro" -> 2055, 4108; "C", "POSIX", "" and unknown -> 1033.
int localeIdFromName(std::string_view localeName);

// Each setter rewrites the one value in regional.ini; false when the file cannot be written.
bool setDecimalSign(std::string_view v);
bool setThousandsSeparator(std::string_view v);
bool setShortDateFormat(std::string_view v);
bool setDateSeparator(std::string_view v);
bool setLongTimeFormat(std::string_view v);
bool setLocaleId(int id);
bool setDefaultLanguageId(int id);

// The process-wide format, as a program keeps its own copy of the regional settings: regional() with
// the values this process set for itself. The process setters never touch regional.ini and last
// until the process ends (or clearProcessFormat()).
std::shared_ptr<const RegionalSettings> processFormatSnapshot();
RegionalSettings processFormat();
void setProcessDecimalSign(std::string_view v);
void setProcessThousandsSeparator(std::string_view v);
void setProcessShortDateFormat(std::string_view v);
void setProcessDateSeparator(std::string_view v);
void setProcessLongTimeFormat(std::string_view v);
void setProcessLongDateFormat(std::string_view v);
void clearProcessFormat();

}  // namespace os
