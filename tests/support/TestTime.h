#pragma once
// A calendar time for the tests that build names and stamps from the clock.
#include <ctime>

namespace testenv {

// Year, month (1-12), day, hour, minute, second; no day of week or daylight saving set.
inline std::tm calendarTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

}  // namespace testenv
