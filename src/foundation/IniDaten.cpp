#include "foundation/IniDaten.h"

#include "foundation/JoxPfade.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"

IniDaten::IniDaten() {
    std::string folder = JoxPfade().DataPath();
    // The file lies beside the data folder, also when the stored folder ends with a separator.
    while (folder.size() > 1 && folder.back() == '\\') folder.pop_back();
    path_ = folder + ".ini";
}

void IniDaten::WriteString(const std::string& section, const std::string& key, const std::string& value) const {
    ini::IniFile(os::toHostPath(path_)).writeString(section, key, value);
}

void IniDaten::WriteBool(const std::string& section, const std::string& key, bool value) const {
    WriteString(section, key, value ? "1" : "0");
}
