#pragma once
// Date texts: "dd.mm.yyyy" for display and storage, "yyyy.mm.dd" for comparing in SQL.
#include <cstdint>
#include <string>

class JoxDatum {
public:
    static bool IsLeapYear(unsigned year);
    // 0 Sunday .. 6 Saturday; -1 for a day 0 or above 31, a month 0 or above 12, or year 0.
    static int16_t DayOfWeek(unsigned day, unsigned month, unsigned year);
    static int16_t TodayDayOfWeek();
    // Hour, minute, second and millisecond run together; never the same as the previous call's.
    static std::string UniqueTimeCode();
    // 5.3.2024 - 09.07.04
    static std::string NowText();
    // mode 1: "yyyy.mm.dd", any other mode "dd.mm.yyyy"; empty for a text of no known shape;
    // an empty text counts as 01.01.1900.
    static std::string ConvertDate(const std::string& text, int mode);
};
