#pragma once
// The per-tenant settings store: RududAppData_<tenant>.jox in the roaming folder "Rudud".
// Every read names a default, every write says whether it may replace a stored value, and no
// operation reports an error. Nothing is cached: every call reads or rewrites the file (inside a
// Batch, this thread's writes are gathered and the file is rewritten once at its end).
// One accessor is shared by the process: each construction points it at the file of the tenant
// active at that moment, so every JoxAppData works on the file of the latest construction.
#include <cstdint>
#include <memory>
#include <string>

namespace ini {
class IniBatch;
}

class JoxAppData {
public:
    JoxAppData();

    // Stored in double quotes. With always false only a key that does not exist yet is written.
    void WriteString(const std::string& section, const std::string& key, bool always, const std::string& value) const;
    // The default for a missing key or an empty value.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    void WriteBool(const std::string& section, const std::string& key, bool always, bool value) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    void WriteInteger(const std::string& section, const std::string& key, bool always, int32_t value) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    // Single precision widened to double, up to 15 significant digits, regional decimal sign.
    void WriteFloat(const std::string& section, const std::string& key, bool always, float value) const;
    // The shortest text that reads back as the same single-precision value ("82.2" where
    // WriteFloat gives "82.1999969482422"); both read back alike.
    void WriteShortFloat(const std::string& section, const std::string& key, bool always, float value) const;
    // 0 when missing or unreadable.
    float ReadFloat(const std::string& section, const std::string& key) const;
    void EraseSection(const std::string& section) const;
    void DeleteKey(const std::string& section, const std::string& key) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // Row height of the list grids, 18 to 25 ("Hoehe" of "RowHight").
    int GridRowHeight() const;
    // The data root ("DatenPfad" of "Daten"); writes c:\TessaroData when none is stored.
    std::string DataPath() const;
    std::string NormalizePath(const std::string& path) const;

    // An INI integer as the store reads it: decimal, or hexadecimal after "0x" or "$", with an
    // optional sign; false for anything else (also out of the 32-bit range).
    static bool ParseIniInteger(const std::string& text, int32_t& value);
    // The store's float text: up to 15 significant digits, the regional decimal sign.
    static std::string FloatText(float value);
    // The shortest such text that reads back as the same single-precision value.
    static std::string ShortFloatText(float value);
    // The settings file the shared accessor points at (Windows form; empty before the first construction).
    static std::string FilePath();
    // The store on the file the latest construction chose, without looking up the tenant again
    // (the first call constructs once when none was); for reads made very often.
    static const JoxAppData& Current();

    // While one lives, this thread's writes to the settings file are gathered and reach the file in
    // one rewrite at its end (ini::IniBatch); this thread's reads see them at once, other programs
    // see the whole file as it was. For the many factory values of a first start.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        std::unique_ptr<ini::IniBatch> batch_;
    };

private:
    struct Shared {};
    explicit JoxAppData(Shared);
};
