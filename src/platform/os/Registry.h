#pragma once
// The registry of the current user, kept in registry.ini of the configuration folder: one section per
// key path ("Software\Orvel RUDUD\Fenster"), one entry per value. The stored text carries the type
// ("s:", "i:", "b:"), so a read of another type is told apart from a missing value.
// Every call reads or rewrites the file; nothing is cached, so two instances see each other's writes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace os {

enum class RegType { String, Integer, Bool };

class Registry {
public:
    Registry();  // registry.ini of the configuration folder
    explicit Registry(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }

    // A key exists when it holds values or has a subkey. Key paths compare without regard to case;
    // "\" and "/" both separate, leading and trailing separators are ignored.
    bool keyExists(std::string_view key) const;
    bool valueExists(std::string_view key, std::string_view name) const;
    std::optional<RegType> valueType(std::string_view key, std::string_view name) const;

    // A missing value or one of another type gives the default.
    std::string readString(std::string_view key, std::string_view name, std::string_view def = {}) const;
    std::int32_t readInteger(std::string_view key, std::string_view name, std::int32_t def = 0) const;
    bool readBool(std::string_view key, std::string_view name, bool def = false) const;

    // Writes return false when the file cannot be written. A profile value holds 2047 characters, of
    // which the type takes two and a line break, '%' or a character outside Windows-1252 three per byte,
    // so a longer string is cut, at a whole character.
    bool writeString(std::string_view key, std::string_view name, std::string_view value);
    bool writeInteger(std::string_view key, std::string_view name, std::int32_t value);
    bool writeBool(std::string_view key, std::string_view name, bool value);

    bool deleteValue(std::string_view key, std::string_view name);
    // Deletes the key with all its values and subkeys; false when there was nothing to delete.
    bool deleteKey(std::string_view key);

    // Names of the values of a key and of its direct subkeys, in file order.
    std::vector<std::string> valueNames(std::string_view key) const;
    std::vector<std::string> subkeyNames(std::string_view key) const;

private:
    std::filesystem::path file_;
};

}  // namespace os
