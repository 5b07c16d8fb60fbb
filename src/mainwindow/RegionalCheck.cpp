/*
 * Checks the number format at start and adjusts it by the installation's language. Decide only
 * evaluates the values it is given, Apply carries the decision out, and RestoreAtClosing undoes
 * the French one. The Swiss case spans two starts: the first corrects Windows, stores the mark and
 * ends the program, the next finds the mark and erases it. What the French run replaced is held
 * only in this file's variables, so Apply and RestoreAtClosing must run in the same process.
 */
#include "mainwindow/RegionalCheck.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"

namespace regional_check {
namespace {
std::string runDecimal;
std::string runThousands;
// The Windows separators found when this run replaced them for French (France).
std::string replacedDecimal;
std::string replacedThousands;
// Kept apart from the two texts because a separator found at start may itself be empty.
bool replaced = false;

bool IsSwissLanguage(int id) { return id == 2055 || id == 5125 || id == 4108 || id == 2064; }
}  // namespace

// At most one branch applies, and a wrong format comes before the mark, which then stays. With
// language 2055, "." and "'", the mark set and a posAbstand of 15.0, both eraseMark and
// repairLayout are set; at exactly 10.0 only eraseMark.
Decision Decide(int languageId, const std::string& decimalSign, const std::string& thousandsSeparator,
                bool markSet, float posAbstand) {
    Decision d;
    if (languageId == 1036) {
        d.frenchRun = true;
        return d;
    }
    if (!IsSwissLanguage(languageId)) return d;
    if (decimalSign == "," || thousandsSeparator != "'") {
        d.changeWindows = true;
        return d;
    }
    if (markSet) {
        d.eraseMark = true;
        d.repairLayout = posAbstand > 10.0f;
    }
    return d;
}

const std::string& RunDecimalSeparator() { return runDecimal; }
const std::string& RunThousandsSeparator() { return runThousands; }
void SetRunSeparators(const std::string& decimal, const std::string& thousands) {
    runDecimal = decimal;
    runThousands = thousands;
    if (decimal.empty() && thousands.empty()) {
        // Back to the regional settings as at start (tests); nothing to restore then either.
        os::clearProcessFormat();
        replaced = false;
        return;
    }
    // The process format has no way back to "unset" per value; an empty one keeps what it has.
    if (!decimal.empty()) os::setProcessDecimalSign(decimal);
    if (!thousands.empty()) os::setProcessThousandsSeparator(thousands);
}
const std::string& ReplacedDecimalSign() { return replacedDecimal; }
const std::string& ReplacedThousandsSeparator() { return replacedThousands; }

// The language is read again here, and under any other one nothing changes. Call it once per run:
// the flag is down afterwards, so a second call would write "," and " ".
void RestoreAtClosing() {
    if (os::regional().defaultLanguageId != 1036) return;
    // The user's own separators, not fixed ones: a French installation set to "." keeps its ".".
    const std::string decimal = replaced ? replacedDecimal : ",";
    const std::string thousands = replaced ? replacedThousands : " ";
    SetRunSeparators(decimal, thousands);
    os::setDecimalSign(decimal);
    os::setThousandsSeparator(thousands);
    replacedDecimal.clear();
    replacedThousands.clear();
    replaced = false;
}

bool Apply(const std::function<void(const std::string&)>& showMessage) {
    // A copy taken before anything is written, so the French branch records the separators as they
    // were found.
    const os::RegionalSettings r = os::regional();
    JoxAppData settings;
    const Decision d = Decide(r.defaultLanguageId, r.decimalSign, r.thousandsSeparator,
                              settings.ReadBool("Ländereinstellung", "Komma", false),
                              settings.ReadFloat("Positionen", "PosAbstand"));
    if (d.frenchRun) {
        // A second Apply in the same run would otherwise record the run's own "." and " " as the
        // user's.
        if (!replaced) {
            replaced = true;
            replacedDecimal = r.decimalSign;
            replacedThousands = r.thousandsSeparator;
        }
        SetRunSeparators(".", " ");
        os::setDecimalSign(".");
        os::setThousandsSeparator(" ");
        return false;
    }
    if (d.changeWindows) {
        // These are the values Decide accepts, so the next start does not end the program again.
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        settings.WriteBool("Ländereinstellung", "Komma", true, true);
        showMessage(IniTexte::Text("T_2910", "", 99));
        return true;
    }
    if (d.eraseMark) {
        // Removes the mark, so the layout values below are reset once and later changes to them
        // survive the following starts.
        settings.EraseSection("Ländereinstellung");
        if (d.repairLayout) {
            settings.WriteInteger("Seitenrand", "links", true, 20);
            settings.WriteInteger("Positionen", "Delta", true, 20);
            settings.WriteFloat("Positionen", "Breite", true, 82.2f);
            settings.WriteInteger("Positionen", "Meh", true, 16);
            settings.WriteInteger("Positionen", "Menge", true, 20);
            settings.WriteInteger("Positionen", "Preis", true, 18);
            settings.WriteInteger("Positionen", "Total", true, 21);
            settings.WriteInteger("Positionen", "BreiteTab", true, 0);
            settings.WriteFloat("Positionen", "PosAbstand", true, 1.5f);
        }
    }
    return false;
}

}  // namespace regional_check
