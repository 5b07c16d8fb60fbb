#include "documents/Werkzeuge.h"

#include "foundation/IniTexte.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/Utf8.h"
#include "platform/os/Paths.h"

#include <fnmatch.h>

#include <exception>
#include <filesystem>
#include <string>

namespace {

// Every occurrence, letters compared without regard to case (dates hold none).
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

RegionaleZahlen& regional() {
    static RegionaleZahlen r;
    return r;
}

}  // namespace

void Monatsnamen_zu_Datum(std::string& date) {
    for (int m = 1; m <= 12; ++m) {
        const std::string two = (m < 10 ? ".0" : ".") + std::to_string(m) + ".";
        ReplaceAll(date, two, IniTexte::Text("T_" + std::to_string(1170 + m), "", 99));
    }
    for (int m = 1; m <= 9; ++m)
        ReplaceAll(date, "." + std::to_string(m) + ".", IniTexte::Text("T_" + std::to_string(1170 + m), "", 99));
}

void Dateien_loeschen_rekursiv(const std::string& folder, const std::string& pattern) {
    namespace fs = std::filesystem;
    const fs::path root = os::toHostPath(folder);
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.is_directory(ec) && !entry.is_symlink(ec))
            Dateien_loeschen_rekursiv(os::toWindowsPath(entry.path()) + "\\", pattern);
    for (const auto& entry : fs::directory_iterator(root, ec)) {
        if (entry.is_directory(ec)) continue;
        if (fnmatch(pattern.c_str(), entry.path().filename().c_str(), FNM_CASEFOLD) == 0) fs::remove(entry.path(), ec);
    }
}

void ReadRegionalNumberFormat() {
    // The Windows profile's section "intl" lies in the system's copy of the regional settings.
    const ini::IniFile f(os::configFolder() / "regional.ini");
    auto zahl = [&](const char* key, int def) {
        const std::string t = f.readString("intl", key, "");
        try {
            std::size_t end = 0;
            const int v = std::stoi(t, &end);
            return end == t.size() ? v : def;
        } catch (const std::exception&) {
            return def;
        }
    };
    auto text = [&](const char* key, const char* def, int chars) {
        const std::string t = f.readString("intl", key, def);
        return t.substr(0, utf8::offsetOfChar(t, chars));
    };
    RegionaleZahlen r;
    r.iLzero = zahl("iLzero", 1);
    r.iDigits = zahl("iDigits", 2);
    r.iMeasure = zahl("iMeasure", 0);
    r.sThousand = text("sThousand", ".", 1);
    r.sDecimal = text("sDecimal", ",", 1);
    r.sCurrency = text("sCurrency", "Fr.", 3);
    regional() = r;
}

const RegionaleZahlen& RegionalNumberFormat() { return regional(); }
