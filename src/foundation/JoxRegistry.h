#pragma once
// Values below "Software\Orvel RUDUD\" of the current user, key tests below the user's root,
// and the report engine's save-as default.
#include <cstdint>
#include <string>

class JoxRegistry {
public:
    static constexpr const char* kRoot = "Software\\Orvel RUDUD\\";

    // With always false only a value that does not exist yet is written.
    static void WriteString(const std::string& subkey, const std::string& name, const std::string& value, bool always);
    // Empty when the key or value is missing.
    static std::string ReadString(const std::string& subkey, const std::string& name);
    static void WriteBool(const std::string& subkey, const std::string& name, bool value, bool always);
    // false on any error.
    static bool ReadBool(const std::string& subkey, const std::string& name);
    static void WriteInteger(const std::string& subkey, const std::string& name, int32_t value, bool always);
    // 0 on any error.
    static int32_t ReadInteger(const std::string& subkey, const std::string& name);
    static bool ValueExists(const std::string& subkey, const std::string& name);
    // key + "\" + subkey below the current user's root (not below the program's key).
    static bool KeyExists(const std::string& key, const std::string& subkey);
    // Empties the report engine's key of this program and makes PDF its save-as default.
    static void SetReportExportDefault();
};
