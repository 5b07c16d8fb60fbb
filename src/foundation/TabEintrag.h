#pragma once
// The global values of a tenant's data (document and invoice counters and their widths) in
// Rudud2.ini of the data folder; section "global" + group, key as named. Shared by every
// workstation of the tenant; nothing is cached.
#include <string>

class TabEintrag {
public:
    // Points the shared accessor at the active tenant's Rudud2.ini.
    TabEintrag();
    // perLanguage: the key gets "-" + the language setting when that setting is not "de".
    void WriteString(const std::string& group, const std::string& key, bool perLanguage, const std::string& value) const;
    // Empty when the key does not exist.
    std::string ReadString(const std::string& group, const std::string& key, bool perLanguage) const;
    // Up to 15 significant digits, the current decimal sign.
    void WriteFloat(const std::string& group, const std::string& key, float value) const;
    // 0 when missing, unreadable or beyond what a float holds (NaN, infinite, past +-3.4e38). Either
    // decimal sign is understood; the stored text is never rewritten here.
    float ReadFloat(const std::string& group, const std::string& key) const;
    bool ValueExists(const std::string& group, const std::string& key, bool perLanguage) const;

    // The file, Windows form.
    static std::string FilePath();
};
