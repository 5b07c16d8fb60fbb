#include "foundation/TabEintrag.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/NumberText.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <fmt/format.h>

namespace {

std::string valuesFile;  // the file the shared accessor points at

ini::IniFile file() { return ini::IniFile(os::toHostPath(valuesFile)); }

std::string sectionOf(const std::string& group) { return "global" + group; }

std::string languageKey(const std::string& key, bool perLanguage) {
    if (!perLanguage) return key;
    const std::string lang = JoxAppData().ReadString("Orvel Rudud", "Sprache", "");
    return lang == "de" ? key : key + "-" + lang;
}

char decimalSign() {
    const std::string s = os::processFormat().decimalSign;
    return s.empty() ? '.' : s[0];
}

// A float as the platform's strict conversion reads it: blanks around, one sign, digits with at
// most one decimal sign, an optional exponent; nothing else.
bool parseStrict(const std::string& raw, char sign, double& out) {
    std::string t = JoxStrings::Trim(raw);
    if (t.empty()) return false;
    for (char& c : t) {
        if (c == sign) c = '.';
        else if (c == '.' || c == ',') return false;
    }
    const char* begin = t.c_str();
    char* end = nullptr;
    errno = 0;
    const double v = os::parseNumber(begin, &end);
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    for (char c : t)  // strtod also reads "inf", "nan" and hex floats
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    out = v;
    return true;
}

// Up to 15 significant digits in the general form, with the current decimal sign.
std::string floatText(float value) {
    std::string s = fmt::format("{:.15g}", static_cast<double>(value));
    const auto e = s.find('e');
    if (e != std::string::npos) {  // 1e-05 -> 1E-5, 1e+20 -> 1E20
        const std::string mant = s.substr(0, e);
        const int exp = std::atoi(s.c_str() + e + 1);
        s = mant + "E" + std::to_string(exp);
    }
    const char sign = decimalSign();
    for (char& c : s)
        if (c == '.') c = sign;
    return s;
}

}  // namespace

std::string TabEintrag::FilePath() { return JoxStrings::NormalizePath(JoxPfade().DataPath() + "\\Rudud2.ini"); }

TabEintrag::TabEintrag() { valuesFile = FilePath(); }

void TabEintrag::WriteString(const std::string& group, const std::string& key, bool perLanguage,
                             const std::string& value) const {
    file().writeString(sectionOf(group), languageKey(key, perLanguage), value);
}

std::string TabEintrag::ReadString(const std::string& group, const std::string& key, bool perLanguage) const {
    const std::string k = languageKey(key, perLanguage);
    if (!ValueExists(group, k, false)) return {};
    return file().readString(sectionOf(group), k, "");
}

void TabEintrag::WriteFloat(const std::string& group, const std::string& key, float value) const {
    file().writeString(sectionOf(group), key, floatText(value));
}

float TabEintrag::ReadFloat(const std::string& group, const std::string& key) const {
    const ini::IniFile f = file();
    if (!f.valueExists(sectionOf(group), key)) return 0.0f;
    const std::string text = f.readString(sectionOf(group), key, "0");
    // The file is shared by workstations whose decimal signs may differ: a value written under the
    // other sign is read as what it says and left as it stands, never rewritten as a new number.
    double v = 0;
    const char sign = decimalSign();
    if (!parseStrict(text, sign, v) && !parseStrict(text, sign == ',' ? '.' : ',', v)) v = JoxStrings::ToNumber(text, false);
    // A value no float can hold reads as 0, as one that cannot be read.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : 0.0f;
}

bool TabEintrag::ValueExists(const std::string& group, const std::string& key, bool perLanguage) const {
    return file().valueExists(sectionOf(group), languageKey(key, perLanguage));
}
