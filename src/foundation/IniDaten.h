#pragma once
// Last choices of a few dialogs, in a file named after the tenant's data folder
// (c:\TessaroData -> c:\TessaroData.ini). Errors of the INI layer reach the caller.
#include <string>

class IniDaten {
public:
    IniDaten();
    void WriteString(const std::string& section, const std::string& key, const std::string& value) const;
    void WriteBool(const std::string& section, const std::string& key, bool value) const;
    const std::string& FilePath() const { return path_; }

private:
    std::string path_;
};
