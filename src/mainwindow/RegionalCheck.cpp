#include "mainwindow/RegionalCheck.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"

namespace regional_check {
namespace {
std::string runDecimal;
std::string runThousands;

bool IsSwissLanguage(int id) { return id == 2055 || id == 5125 || id == 4108 || id == 2064; }
}  // namespace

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
}

bool Apply(const std::function<void(const std::string&)>& showMessage) {
    const os::RegionalSettings r = os::regional();
    JoxAppData settings;
    const Decision d = Decide(r.defaultLanguageId, r.decimalSign, r.thousandsSeparator,
                              settings.ReadBool("Ländereinstellung", "Komma", false),
                              settings.ReadFloat("Positionen", "PosAbstand"));
    if (d.frenchRun) {
        SetRunSeparators(".", " ");
        os::setDecimalSign(".");
        os::setThousandsSeparator(" ");
        return false;
    }
    if (d.changeWindows) {
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        settings.WriteBool("Ländereinstellung", "Komma", true, true);
        showMessage(IniTexte::Text("T_2910", "", 99));
        return true;
    }
    if (d.eraseMark) {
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
