#include "foundation/JoxAppData.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "foundation/IniMandant.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

namespace {

// The process-wide accessor: the settings file of the latest construction, in its Windows form and
// as the host path that names it. The host path is found at each construction (a tenant switch or
// another drive map moves it there), so a read only opens the file.
struct Accessor {
    std::string windows;
    std::filesystem::path host;
};
Accessor& shared() {
    static Accessor a;
    return a;
}

ini::IniFile accessor() { return ini::IniFile(shared().host); }

// A tenant name becomes part of a file name: characters that would change the path (or cannot
// stand in a Windows file name) become "_", so a name from the shared tenant list can never point
// the settings file into another folder. Ordinary names pass unchanged.
std::string fileNamePart(const std::string& tenant) {
    std::string out = tenant;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || c == '\\' || c == '/' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|')
            c = '_';
    }
    return out;
}

bool parseFloat(const std::string& text, const std::string& decimalSign, float& value) {
    const std::string s = JoxStrings::Trim(text);
    std::string canon;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) canon += s[i++];
    if (!canon.empty() && canon[0] == '+') canon.clear();
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; digits = true; }
    if (!decimalSign.empty() && s.compare(i, decimalSign.size(), decimalSign) == 0) {
        canon += '.';
        i += decimalSign.size();
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; digits = true; }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        canon += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) canon += s[i++];
        bool expDigits = false;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') { canon += s[i++]; expDigits = true; }
        if (!expDigits) return false;
    }
    if (i != s.size()) return false;
    double d = 0;
    const auto r = std::from_chars(canon.data(), canon.data() + canon.size(), d);
    if (r.ec != std::errc() || r.ptr != canon.data() + canon.size()) return false;
    // A value beyond float is no float ("1e300"): it reads as the default, not as a cast out of range.
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    value = static_cast<float>(d);
    return true;
}

}  // namespace

bool JoxAppData::ParseIniInteger(const std::string& text, int32_t& value) {
    const std::string s = JoxStrings::Trim(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (s.compare(i, 2, "0x") == 0 || s.compare(i, 2, "0X") == 0) {
        base = 16;
        i += 2;
    } else if (i < s.size() && s[i] == '$') {
        base = 16;
        i += 1;
    }
    if (i >= s.size()) return false;
    uint64_t v = 0;
    const auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, base);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    if (base == 16) {
        if (v > 0xFFFFFFFFull) return false;
        const auto bits = static_cast<uint32_t>(v);  // hexadecimal spells the 32 bits
        value = static_cast<int32_t>(negative ? 0u - bits : bits);
        return true;
    }
    if (negative ? v > 2147483648ull : v > 2147483647ull) return false;
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}

namespace {
// The general format of the store from significant digits and the decimal exponent: fixed unless
// the exponent is too large or the value below 0.00001.
std::string FloatLayout(bool negative, std::string digits, int exponent, double magnitude) {
    const auto regional = os::regionalSnapshot();
    const std::string& dec = regional->decimalSign;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || magnitude < 0.00001) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += dec + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent >= 0) {
        const auto intLen = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intLen) {
            out += digits + std::string(intLen - digits.size(), '0');
        } else {
            out += digits.substr(0, intLen) + dec + digits.substr(intLen);
        }
    } else {
        out += "0" + dec + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

// "d.ddde+xx" into its digits and exponent.
void SplitScientific(const std::string& sci, std::string& digits, int& exponent) {
    const std::size_t ePos = sci.find('e');
    digits = sci.substr(0, 1) + (ePos > 2 ? sci.substr(2, ePos - 2) : std::string());
    exponent = std::stoi(sci.substr(ePos + 1));
}
}  // namespace

std::string JoxAppData::FloatText(float value) {
    const double v = value;  // widened without rounding
    if (v == 0) return "0";
    if (!std::isfinite(v)) return std::isnan(v) ? "NAN" : (v > 0 ? "INF" : "-INF");
    // 15 significant digits.
    std::string digits;
    int exponent = 0;
    SplitScientific(fmt::format("{:.14e}", std::fabs(v)), digits, exponent);
    return FloatLayout(v < 0, digits, exponent, std::fabs(v));
}

std::string JoxAppData::ShortFloatText(float value) {
    if (value == 0) return "0";
    if (!std::isfinite(value)) return FloatText(value);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string digits;
    int exponent = 0;
    SplitScientific(std::string(buf, r.ptr), digits, exponent);
    return FloatLayout(value < 0, digits, exponent, std::fabs(static_cast<double>(value)));
}

JoxAppData::JoxAppData() {
    try {
        const std::string folder = JoxPfade().AppDataPath(true);
        const std::string tenant = IniMandant().ActiveTenantIn(folder);
        std::string windows = NormalizePath(folder + "/RududAppData_" + fileNamePart(tenant) + ".jox");
        std::filesystem::path host = os::toHostPathKept(windows);
        Accessor& a = shared();
        a.windows = std::move(windows);
        a.host = std::move(host);
    } catch (...) {
        // The store never reports an error; the accessor keeps its last file.
    }
}

std::string JoxAppData::FilePath() { return shared().windows; }

JoxAppData::Batch::Batch() {
    try {
        if (!shared().host.empty()) batch_ = std::make_unique<ini::IniBatch>(shared().host);
    } catch (...) {
        // Without a batch every write goes to the file by itself.
    }
}

JoxAppData::Batch::~Batch() = default;  // the batch commits; the store reports no error

JoxAppData::JoxAppData(Shared) {}

const JoxAppData& JoxAppData::Current() {
    static const JoxAppData current{Shared{}};
    if (shared().host.empty()) JoxAppData();
    return current;
}

std::string JoxAppData::NormalizePath(const std::string& path) const { return JoxStrings::NormalizePath(path, 0); }

void JoxAppData::WriteString(const std::string& section, const std::string& key, bool always,
                             const std::string& value) const {
    try {
        if (!always && ValueExists(section, key)) return;
        accessor().writeString(section, key, "\"" + value + "\"");
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

std::string JoxAppData::ReadString(const std::string& section, const std::string& key, const std::string& def) const {
    try {
        const std::string v = accessor().readString(section, key, def);
        return v.empty() ? def : v;
    } catch (...) {
        return {};
    }
}

void JoxAppData::WriteBool(const std::string& section, const std::string& key, bool always, bool value) const {
    WriteInteger(section, key, always, value ? 1 : 0);
}

bool JoxAppData::ReadBool(const std::string& section, const std::string& key, bool def) const {
    try {
        int32_t v = 0;
        if (!ParseIniInteger(accessor().readString(section, key, ""), v)) return def;
        return v != 0;
    } catch (...) {
        return false;
    }
}

void JoxAppData::WriteInteger(const std::string& section, const std::string& key, bool always, int32_t value) const {
    try {
        if (!always && ValueExists(section, key)) return;
        accessor().writeString(section, key, std::to_string(value));
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

int32_t JoxAppData::ReadInteger(const std::string& section, const std::string& key, int32_t def) const {
    try {
        int32_t v = 0;
        return ParseIniInteger(accessor().readString(section, key, ""), v) ? v : def;
    } catch (...) {
        return 0;
    }
}

void JoxAppData::WriteFloat(const std::string& section, const std::string& key, bool always, float value) const {
    try {
        if (!always && ValueExists(section, key)) return;
        accessor().writeString(section, key, FloatText(value));
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

void JoxAppData::WriteShortFloat(const std::string& section, const std::string& key, bool always, float value) const {
    try {
        if (!always && ValueExists(section, key)) return;
        accessor().writeString(section, key, ShortFloatText(value));
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

float JoxAppData::ReadFloat(const std::string& section, const std::string& key) const {
    try {
        float v = 0;
        return parseFloat(accessor().readString(section, key, ""), os::regionalSnapshot()->decimalSign, v) ? v : 0.0f;
    } catch (...) {
        return 0.0f;
    }
}

void JoxAppData::EraseSection(const std::string& section) const {
    try {
        accessor().eraseSection(section);
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

void JoxAppData::DeleteKey(const std::string& section, const std::string& key) const {
    try {
        accessor().deleteKey(section, key);
    } catch (const std::exception& e) {
        ini::noteUntoldWriteFailure(e.what());  // told by the window the user acted in
    } catch (...) {
    }
}

bool JoxAppData::ValueExists(const std::string& section, const std::string& key) const {
    try {
        return accessor().valueExists(section, key);
    } catch (...) {
        return false;
    }
}

int JoxAppData::GridRowHeight() const {
    const int32_t h = ReadInteger("RowHight", "Hoehe", 0);
    if (h <= 17) return 18;
    if (h >= 26) return 25;
    return h;
}

std::string JoxAppData::DataPath() const {
    const std::string p = ReadString("Daten", "DatenPfad", "");
    if (!p.empty()) return NormalizePath(p);
    const std::string root = NormalizePath("c:/TessaroData");
    WriteString("Daten", "DatenPfad", true, root);
    return root;
}
