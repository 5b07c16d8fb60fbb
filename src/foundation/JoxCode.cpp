#include "foundation/JoxCode.h"

#include "foundation/JoxStrings.h"
#include "foundation/TextChars.h"
#include "platform/os/Numbers.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

#ifndef TESSARO_VERSION_TEXT
#define TESSARO_VERSION_TEXT "1.0.0.0"
#endif

namespace {

// The value written with at least width digits; a wider value is written in full.
std::string padded(double value, std::size_t width) {
    const double r = std::round(value);
    std::string digits = fmt::format("{:.0f}", std::fabs(r));
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return (r < 0 ? "-" : "") + digits;
}

}  // namespace

std::string JoxCode::IncrementNumber(const std::string& text, int step) {
    // The separator: the last of these, by this priority, that occurs in the text.
    static const char seps[] = {'/', '-', ' ', '\\', '\'', '.', ','};
    char sep = 0;
    for (char c : seps)
        if (text.find(c) != std::string::npos) sep = c;

    const std::u32string chars = textchars::decode(text);
    std::size_t p = 0;  // characters of the prefix
    if (sep != 0) {
        p = chars.rfind(static_cast<char32_t>(sep)) + 1;
    } else {
        for (char32_t c : chars)
            if (c < U'0' || c > U'9') ++p;
    }
    const std::u32string prefix = chars.substr(0, p);
    const std::u32string numberPart = chars.substr(p);
    const double value = JoxStrings::ToNumber(textchars::encode(numberPart.substr(0, 50)), false) + step;

    // The prefix is kept as it stands: its characters never take part in the number's format,
    // so digits or pattern signs in it cannot be overwritten by a value that outgrows its width.
    return textchars::encode(prefix) + padded(value, numberPart.size());
}

std::string JoxCode::ProgramVersion() { return TESSARO_VERSION_TEXT; }

std::string JoxCode::VersionTextOf(const std::string& version, int kind) {
    if (kind != 1 && kind != 2) return version;
    const auto dot = version.rfind('.');
    if (dot == std::string::npos) return {};
    std::string result = version.substr(0, dot);
    if (kind == 2) {
        const int build = os::toInteger<int>(JoxStrings::ToNumber(version.substr(dot + 1), false)).value_or(0);
        // Builds 1 to 26 are letters; a later build has no letter and shows its number.
        if (build >= 1 && build <= 26) result += " (" + std::string(1, static_cast<char>(96 + build)) + ")";
        else if (build != 0) result += " (" + std::to_string(build) + ")";
    }
    return result;
}

std::string JoxCode::VersionText(int kind) { return VersionTextOf(ProgramVersion(), kind); }

int JoxCode::ReleaseNumberOf(const std::string& version) {
    std::size_t start = 0;
    for (int i = 0; i < 2; ++i) {
        const auto dot = version.find('.', start);
        if (dot == std::string::npos) return 0;
        start = dot + 1;
    }
    const auto end = version.find('.', start);
    return os::toInteger<int>(JoxStrings::ToNumber(version.substr(start, end - start), false)).value_or(0);
}

int JoxCode::ReleaseNumber() { return ReleaseNumberOf(ProgramVersion()); }

void JoxCode::Delay(double units) {
    if (units < 0) return;
    const auto start = std::chrono::steady_clock::now();
    // days passed x 1 000 000 > units x 10, that is units x 0.864 seconds
    const double limit = units * 0.864;
    for (;;) {
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - start;
        if (passed.count() > limit) return;
    }
}
