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
    // The code of one time of day: hour, minute, second and millisecond run together without
    // leading zeros. After midnight the hour's 0 is dropped too, so the text is its number's text
    // and reads back the same from a numeric column.
    static std::string TimeCode(int hour, int minute, int second, int millisecond);
    // 5.3.2024 - 09.07.04
    static std::string NowText();
    // mode 1: "yyyy.mm.dd", any other mode "dd.mm.yyyy"; empty for a text of no known shape;
    // an empty text counts as 01.01.1900.
    static std::string ConvertDate(const std::string& text, int mode);
};
