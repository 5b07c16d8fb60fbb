#pragma once
// The check of the Windows number format at start. Under the Swiss and Liechtenstein languages a
// decimal comma or a thousands separator other than "'" is changed for good and the program ends;
// under French (France) the separators are "." and " " for the run and go back at closing. The
// program's own separators are the process format of platform/os. The decision is a plain
// function; ApplyRegionalCheck carries it out on platform/os's regional settings and the settings store.
#include <functional>
#include <string>

namespace regional_check {

struct Decision {
    bool frenchRun = false;         // program and Windows separators "." and " " for this run
    bool changeWindows = false;     // Windows gets "." and "'", the mark is set, message, end
    bool eraseMark = false;         // the format was changed at the last start: erase the mark
    bool repairLayout = false;      // ... and the layout values were stored with the wrong sign
};

// languageId: the installation's default language (1036, 2055, 4108, 2064, 5125, ...).
Decision Decide(int languageId, const std::string& decimalSign, const std::string& thousandsSeparator,
                bool markSet, float posAbstand);

// The separators the program itself uses for this run (empty: those of the regional settings).
const std::string& RunDecimalSeparator();
const std::string& RunThousandsSeparator();
// Both empty: the program goes back to the regional settings and forgets what it replaced.
void SetRunSeparators(const std::string& decimal, const std::string& thousands);

// Runs the check; true when the program must end now (the caller ends it). showMessage gets the
// text of "T_2910" before that.
bool Apply(const std::function<void(const std::string&)>& showMessage);

// At closing under French (France): the separators the run replaced go back, in Windows and in the
// program. Those found at the start when this run replaced them; "," and " " when it did not.
void RestoreAtClosing();
// The Windows separators found before the French run replaced them (empty: not replaced).
const std::string& ReplacedDecimalSign();
const std::string& ReplacedThousandsSeparator();

}  // namespace regional_check
