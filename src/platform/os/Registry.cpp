#include "platform/os/Registry.h"

#include "platform/os/Paths.h"
#include "platform/ini/Cp1252.h"
#include "platform/ini/IniFile.h"

#include <charconv>
#include <system_error>

namespace os {
namespace fs = std::filesystem;
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

std::size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// A profile file cannot hold line breaks, characters without a Windows-1252 byte, or (in names) the
// characters that structure the file, so those are stored as %XX of their UTF-8 bytes.
// At most maxChars characters come out; a character is never cut in half.
std::string escape(std::string_view s, std::string_view special, std::size_t maxChars = std::string::npos) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = std::min(utf8Length(c), s.size() - i);
        const std::string_view ch = s.substr(i, n);
        const bool plain = c >= 0x20 && c != 0x7F && c != '%' && special.find(static_cast<char>(c)) == std::string_view::npos &&
                           (c < 0x80 ? true : (n > 1 && cp1252::representable(ch)));
        const std::size_t width = plain ? 1 : 3 * n;
        if (chars + width > maxChars) break;
        chars += width;
        if (plain) {
            out += ch;
        } else {
            for (std::size_t k = 0; k < n; ++k) {
                const auto b = static_cast<unsigned char>(s[i + k]);
                out += '%';
                out += kHex[b >> 4];
                out += kHex[b & 15];
            }
        }
        i += n;
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string unescape(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// "\Software/Orvel RUDUD\\x\" -> "Software\Orvel RUDUD\x"
std::string normalizeKey(std::string_view key) {
    std::string out;
    std::size_t i = 0;
    while (i < key.size()) {
        while (i < key.size() && (key[i] == '\\' || key[i] == '/')) ++i;
        std::size_t j = i;
        while (j < key.size() && key[j] != '\\' && key[j] != '/') ++j;
        if (j > i) {
            if (!out.empty()) out += '\\';
            out += key.substr(i, j - i);
        }
        i = j;
    }
    return out;
}

std::string sectionOf(std::string_view key) { return escape(normalizeKey(key), "[]"); }

// The unnamed (default) value is "@", as in exported registry files.
std::string entryOf(std::string_view name) {
    if (name.empty()) return "@";
    std::string e = escape(name, "=[];@\"");
    if (e.front() == ' ' || e.front() == '\t') e = "%" + std::string(e.front() == ' ' ? "20" : "09") + e.substr(1);
    if (e.back() == ' ' || e.back() == '\t') e = e.substr(0, e.size() - 1) + "%" + (e.back() == ' ' ? "20" : "09");
    return e;
}

std::string nameOfEntry(std::string_view entry) { return entry == "@" ? std::string() : unescape(entry); }

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && cp1252::equalsNoCase(s.substr(0, prefix.size()), prefix);
}

// The stored text is quoted, so that surrounding blanks of a string survive the profile-file read.
std::optional<std::pair<RegType, std::string>> readRaw(const fs::path& file, std::string_view key, std::string_view name) {
    const ini::IniFile f(file);
    const std::string section = sectionOf(key), entry = entryOf(name);
    // Every stored value has its type mark, so an empty read is a missing value unless written by hand.
    const std::string v = f.readString(section, entry, "");
    if (v.empty() && !f.valueExists(section, entry)) return std::nullopt;
    if (v.size() >= 2 && v[1] == ':') {
        const std::string body = v.substr(2);
        switch (v[0]) {
            case 's': return std::pair{RegType::String, unescape(body)};
            case 'i': return std::pair{RegType::Integer, body};
            case 'b': return std::pair{RegType::Bool, body};
            default: break;
        }
    }
    return std::pair{RegType::String, v};  // a line edited by hand, without a type mark: a string as it stands
}

bool writeRaw(const fs::path& file, std::string_view key, std::string_view name, char type, const std::string& body) {
    if (normalizeKey(key).empty()) return false;
    try {
        std::error_code ec;
        if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
        ini::IniFile(file).writeString(sectionOf(key), entryOf(name), "\"" + std::string(1, type) + ":" + body + "\"");
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

}  // namespace

Registry::Registry() : file_(configFolder() / "registry.ini") {}
Registry::Registry(fs::path file) : file_(std::move(file)) {}

bool Registry::keyExists(std::string_view key) const {
    const std::string k = normalizeKey(key);
    for (const auto& s : ini::IniFile(file_).readSections()) {
        const std::string name = unescape(s);
        if (k.empty() || cp1252::equalsNoCase(name, k) || startsWithNoCase(name, k + "\\")) return true;
    }
    return false;
}

bool Registry::valueExists(std::string_view key, std::string_view name) const {
    return readRaw(file_, key, name).has_value();
}

std::optional<RegType> Registry::valueType(std::string_view key, std::string_view name) const {
    if (auto v = readRaw(file_, key, name)) return v->first;
    return std::nullopt;
}

std::string Registry::readString(std::string_view key, std::string_view name, std::string_view def) const {
    auto v = readRaw(file_, key, name);
    return v && v->first == RegType::String ? v->second : std::string(def);
}

std::int32_t Registry::readInteger(std::string_view key, std::string_view name, std::int32_t def) const {
    auto v = readRaw(file_, key, name);
    if (!v || v->first != RegType::Integer) return def;
    std::int32_t out = 0;
    const char* end = v->second.data() + v->second.size();
    auto [p, ec] = std::from_chars(v->second.data(), end, out);
    return ec == std::errc() && p == end ? out : def;
}

bool Registry::readBool(std::string_view key, std::string_view name, bool def) const {
    auto v = readRaw(file_, key, name);
    if (!v || v->first != RegType::Bool) return def;
    if (v->second == "1") return true;
    if (v->second == "0") return false;
    return def;
}

bool Registry::writeString(std::string_view key, std::string_view name, std::string_view value) {
    return writeRaw(file_, key, name, 's', escape(value, "", ini::kMaxValueLength - 2));
}

bool Registry::writeInteger(std::string_view key, std::string_view name, std::int32_t value) {
    return writeRaw(file_, key, name, 'i', std::to_string(value));
}

bool Registry::writeBool(std::string_view key, std::string_view name, bool value) {
    return writeRaw(file_, key, name, 'b', value ? "1" : "0");
}

bool Registry::deleteValue(std::string_view key, std::string_view name) {
    ini::IniFile f(file_);
    const std::string section = sectionOf(key), entry = entryOf(name);
    if (!f.valueExists(section, entry)) return false;
    try {
        f.deleteKey(section, entry);
        return true;
    } catch (const ini::IniError&) {
        return false;
    }
}

bool Registry::deleteKey(std::string_view key) {
    const std::string k = normalizeKey(key);
    if (k.empty()) return false;
    ini::IniFile f(file_);
    bool any = false;
    try {
        for (const auto& s : f.readSections()) {
            const std::string name = unescape(s);
            if (cp1252::equalsNoCase(name, k) || startsWithNoCase(name, k + "\\")) {
                f.eraseSection(s);
                any = true;
            }
        }
    } catch (const ini::IniError&) {
        return false;
    }
    return any;
}

std::vector<std::string> Registry::valueNames(std::string_view key) const {
    std::vector<std::string> out;
    for (const auto& e : ini::IniFile(file_).readSection(sectionOf(key))) out.push_back(nameOfEntry(e));
    return out;
}

std::vector<std::string> Registry::subkeyNames(std::string_view key) const {
    const std::string k = normalizeKey(key);
    const std::string prefix = k.empty() ? std::string() : k + "\\";
    std::vector<std::string> out;
    for (const auto& s : ini::IniFile(file_).readSections()) {
        const std::string name = unescape(s);
        if (name.empty() || !startsWithNoCase(name, prefix)) continue;
        std::string child = name.substr(prefix.size());
        child = child.substr(0, child.find('\\'));
        bool seen = false;
        for (const auto& o : out) seen = seen || cp1252::equalsNoCase(o, child);
        if (!seen && !child.empty()) out.push_back(child);
    }
    return out;
}

}  // namespace os
