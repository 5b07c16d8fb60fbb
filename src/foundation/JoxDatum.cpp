#include "foundation/JoxDatum.h"

#include "foundation/JoxLogfile.h"
#include "foundation/JoxStrings.h"
#include "foundation/TextChars.h"
#include "platform/os/Numbers.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace {

struct Clock {
    int year, month, day, hour, minute, second, millisecond;
};

using Millis = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

Clock at(Millis t) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    const auto ms = t.time_since_epoch().count() % 1000;
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

Clock now() { return at(std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now())); }

// The last value UniqueTimeCode returned and the millisecond it stands for, for the life of the process.
double lastTimeCode = 0;
Millis lastTimeCodeAt{};

}  // namespace

bool JoxDatum::IsLeapYear(unsigned year) {
    if (year % 400 == 0) return true;
    if (year % 100 == 0) return false;
    return year % 4 == 0;
}

int16_t JoxDatum::DayOfWeek(unsigned day, unsigned month, unsigned year) {
    if (day == 0 || day > 31 || month == 0 || month > 12 || year == 0) return -1;
    static const int monthKey[12] = {0, 3, 3, 6, 1, 4, 6, 2, 5, 0, 3, 5};
    const unsigned yy = year % 100;
    const unsigned c = (year / 100) % 4;
    unsigned sum = (day % 7) + monthKey[month - 1] + ((yy + yy / 4) % 7) + 2 * (3 - c);
    if (month <= 2 && IsLeapYear(year)) sum += 6;
    return static_cast<int16_t>(sum % 7);
}

int16_t JoxDatum::TodayDayOfWeek() {
    const Clock c = now();
    return DayOfWeek(static_cast<unsigned>(c.day), static_cast<unsigned>(c.month), static_cast<unsigned>(c.year));
}

std::string JoxDatum::TimeCode(int hour, int minute, int second, int millisecond) {
    std::string code = fmt::format("{}{}{}{}", hour, minute, second, millisecond);
    const std::size_t digit = code.find_first_not_of('0');
    return digit == std::string::npos ? std::string("0") : code.substr(digit);
}

std::string JoxDatum::UniqueTimeCode() {
    // A second code within the same millisecond takes the next one rather than waiting for the
    // clock: the codes stay in time order and a burst of new rows costs no wait.
    Millis t = std::max(std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()),
                        lastTimeCodeAt + std::chrono::milliseconds(1));
    for (;; t += std::chrono::milliseconds(1)) {
        const Clock c = at(t);
        const std::string code = TimeCode(c.hour, c.minute, c.second, c.millisecond);
        const double value = JoxStrings::ToNumber(code, false);
        if (value != lastTimeCode) {
            lastTimeCode = value;
            lastTimeCodeAt = t;
            return code;
        }
    }
}

std::string JoxDatum::NowText() {
    const Clock c = now();
    return fmt::format("{}.{}.{} - {:02}.{:02}.{:02}", c.day, c.month, c.year, c.hour, c.minute, c.second);
}

std::string JoxDatum::ConvertDate(const std::string& input, int mode) {
    const std::string text = input.empty() ? std::string("01.01.1900") : input;
    JoxLogfile::WriteLog("Datum heute", text, "");

    const std::u32string chars = textchars::decode(text);
    const auto first = chars.find(U'.');
    const auto last = chars.rfind(U'.');
    if (first == std::u32string::npos) return {};
    const std::size_t d = first + 1, e = last + 1;  // 1-based, as the shapes are given
    bool yearFirst = false;
    if ((d == 2 && (e == 4 || e == 5)) || (d == 3 && (e == 5 || e == 6))) yearFirst = false;
    else if (d == 5 && (e == 7 || e == 8)) yearFirst = true;
    else return {};

    auto part = [&](std::size_t from, std::size_t count) {
        const std::string t = textchars::encode(chars.substr(from, count));
        return os::toInteger<int>(JoxStrings::ToNumber(t, false));  // truncated
    };
    const auto pa = part(0, first), pm = part(first + 1, last - first - 1), pb = part(last + 1, std::u32string::npos);
    if (!pa || !pm || !pb) return {};  // a part beyond any number: no date
    const long long a = *pa, m = *pm, b = *pb;
    const long long day = yearFirst ? b : a;
    const long long year = yearFirst ? a : b;
    auto pad = [](long long v, int width) {
        if (v < 0) return "-" + fmt::format("{:0{}}", -v, width);
        return fmt::format("{:0{}}", v, width);
    };
    if (mode == 1) return pad(year, 4) + "." + pad(m, 2) + "." + pad(day, 2);
    return pad(day, 2) + "." + pad(m, 2) + "." + pad(year, 4);
}
