#pragma once
// The three optional diagnostic logs and the topic signal for the training-video player.
// Each log is off unless its switch in section "Allgemein" of the settings is set; every
// entry checks its switch in the current settings file (parsed again only when that file changes). Logs are Windows-1252 on disk, lines end with CR LF.
#include <string>

class JoxLogfile {
public:
    // RududLog.txt in the system temporary folder, when "SchreibeLog" is on.
    static void WriteLog(const std::string& tag, const std::string& key, const std::string& value);
    // Whether WriteLog writes now: a loop of many entries asks once instead of once an entry.
    static bool Logging();
    // MikroLog.txt in the open document's folder, when "MikroDebugPosiTabelle" is on.
    static void WriteMicroLog(const std::string& tag, const std::string& key, const std::string& value);
    // Numbered entry in section "LogZeile" of Log.jxt in the data folder, when "DebugDokNr" is not 0.
    // An INI write error reaches the caller (ini::IniError).
    static void WriteDocLog(const std::string& tag, const std::string& key, const std::string& value);
    // When a window titled "RUDUD Videos" exists: stores the topic ("Point" of "Schulung") and
    // signals the window. Errors are swallowed.
    static void ShowVideoTopic(const std::string& topic);

    // The line layouts (UTF-8 in, Windows-1252 bytes out, no line break): tag at column 1,
    // key at 36, value at 71, each laid over what is there.
    static std::string ActivityLine(const std::string& tag, const std::string& key, const std::string& value);
    // Time stamp at column 1, tag at 24, key at 61, value at 86.
    static std::string MicroLine(const std::string& stamp, const std::string& tag, const std::string& key,
                                 const std::string& value);
    // "dd.mm.yyyy" + blank + the time in the long time format; sets the process-wide date
    // separator to "." and the short date format to "dd/mm/yyyy" and leaves them so.
    static std::string MicroTimeStamp();

    // Message number and title of the training-video player.
    static constexpr unsigned kVideoMessage = 0x17271;
    static constexpr const char* kVideoTitle = "RUDUD Videos";
};
