/*
 * Reads and writes typed values through an os::Registry object that each call makes for itself.
 * The writers share one path: keyOf puts the subkey below the program's root, an existing value
 * can end the call early, and check turns a failed write into an exception. Reading a bool or
 * integer and the two existence tests swallow exceptions instead, so their callers get false or 0.
 * KeyExists and SetReportExportDefault bypass keyOf and name their keys from the user's root.
 */
#include "foundation/JoxRegistry.h"

#include "platform/ini/Cp1252.h"
#include "platform/os/Registry.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace {

// kRoot already ends with a backslash, so the subkey is given without a leading one: "Aktiv"
// becomes "Software\Orvel RUDUD\Aktiv".
std::string keyOf(const std::string& subkey) { return std::string(JoxRegistry::kRoot) + subkey; }

void check(bool written, const std::string& key, const std::string& name) {
    if (!written) throw std::runtime_error("registry value " + key + "\\" + name + " cannot be written");
}

std::string programName() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("Tessaro") : exe.stem().string();
}

}  // namespace

void JoxRegistry::WriteString(const std::string& subkey, const std::string& name, const std::string& value,
                              bool always) {
    os::Registry reg;
    const std::string key = keyOf(subkey);
    if (!always && reg.valueExists(key, name)) return;
    check(reg.writeString(key, name, value), key, name);
}

std::string JoxRegistry::ReadString(const std::string& subkey, const std::string& name) {
    // A value of another type reads as empty instead of ending the caller with an error.
    return os::Registry().readString(keyOf(subkey), name, "");
}

void JoxRegistry::WriteBool(const std::string& subkey, const std::string& name, bool value, bool always) {
    os::Registry reg;
    const std::string key = keyOf(subkey);
    if (!always && reg.valueExists(key, name)) return;
    check(reg.writeBool(key, name, value), key, name);
}

bool JoxRegistry::ReadBool(const std::string& subkey, const std::string& name) {
    try {
        return os::Registry().readBool(keyOf(subkey), name, false);
    } catch (...) {
        return false;
    }
}

void JoxRegistry::WriteInteger(const std::string& subkey, const std::string& name, int32_t value, bool always) {
    os::Registry reg;
    const std::string key = keyOf(subkey);
    if (!always && reg.valueExists(key, name)) return;
    check(reg.writeInteger(key, name, value), key, name);
}

int32_t JoxRegistry::ReadInteger(const std::string& subkey, const std::string& name) {
    try {
        return os::Registry().readInteger(keyOf(subkey), name, 0);
    } catch (...) {
        return 0;
    }
}

bool JoxRegistry::ValueExists(const std::string& subkey, const std::string& name) {
    try {
        return os::Registry().valueExists(keyOf(subkey), name);
    } catch (...) {
        return false;
    }
}

bool JoxRegistry::KeyExists(const std::string& key, const std::string& subkey) {
    try {
        return os::Registry().keyExists(key + "\\" + subkey);
    } catch (...) {
        return false;
    }
}

void JoxRegistry::SetReportExportDefault() {
    const std::string key = "Software\\combit\\cmbtls\\" + cp1252::upper(programName());
    constexpr std::string_view name = "LSConfig.LastChoice.SaveAs.Format";
    os::Registry reg;
    // Every export sets it; a key that holds just this value already is left alone, so that
    // registry.ini is not rewritten twice for nothing.
    try {
        const std::vector<std::string> names = reg.valueNames(key);
        // The size test comes first because names[0] needs an element. A leftover subkey also
        // rules out the shortcut, since the key is meant to hold nothing but this value.
        if (names.size() == 1 && cp1252::equalsNoCase(names[0], name) && reg.readString(key, name) == "PDF" &&
            reg.subkeyNames(key).empty())
            return;
    } catch (...) {
    }
    // A failed delete does not end the call: the write below still runs, and only its failure
    // reaches the caller.
    try {
        reg.deleteKey(key);
    } catch (...) {
    }
    check(reg.writeString(key, name, "PDF"), key, std::string(name));
}
