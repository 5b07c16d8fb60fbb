#include "foundation/JoxDatum.h"

#include <chrono>
#include <ctime>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(JoxDatum, IsLeapYear) {
    EXPECT_TRUE(JoxDatum::IsLeapYear(2000));
    EXPECT_TRUE(JoxDatum::IsLeapYear(2024));
    EXPECT_FALSE(JoxDatum::IsLeapYear(1900));
    EXPECT_FALSE(JoxDatum::IsLeapYear(2023));
}

TEST(JoxDatum, DayOfWeek) {
    struct Case {
        unsigned d, m, y;
        int expected;
    };
    const Case cases[] = {
        {1, 1, 2024, 1}, {29, 2, 2024, 4}, {31, 12, 1999, 5}, {1, 3, 1900, 4}, {29, 2, 2000, 2},
        {17, 5, 2024, 5}, {1, 1, 2023, 0},
        {31, 2, 2024, 6},  // counts on into March: 2 March 2024 is a Saturday
        {0, 1, 2024, -1}, {1, 13, 2024, -1}, {32, 1, 2024, -1}, {1, 0, 2024, -1}, {1, 1, 0, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxDatum::DayOfWeek(c.d, c.m, c.y), c.expected) << c.d << "." << c.m << "." << c.y;
}

TEST(JoxDatum, DayOfWeekMatchesTheCalendarOverYears) {
    for (int y = 1901; y <= 2100; y += 7)
        for (int m = 1; m <= 12; ++m) {
            std::tm tm{};
            tm.tm_year = y - 1900;
            tm.tm_mon = m - 1;
            tm.tm_mday = 13;
            tm.tm_hour = 12;
            std::mktime(&tm);
            ASSERT_EQ(JoxDatum::DayOfWeek(13, static_cast<unsigned>(m), static_cast<unsigned>(y)), tm.tm_wday) << y << "-" << m;
        }
}

TEST(JoxDatum, ConvertDate) {
    struct Case {
        const char* in;
        const char* mode2;
        const char* mode1;
    };
    const Case cases[] = {
        {"", "01.01.1900", "1900.01.01"},
        {"5.3.2024", "05.03.2024", "2024.03.05"},
        {"5.03.2024", "05.03.2024", "2024.03.05"},
        {"05.3.2024", "05.03.2024", "2024.03.05"},
        {"05.03.2024", "05.03.2024", "2024.03.05"},
        {"2024.3.5", "05.03.2024", "2024.03.05"},
        {"2024.03.05", "05.03.2024", "2024.03.05"},
        {"32.13.2024", "32.13.2024", "2024.13.32"},
        {"1.1.24", "01.01.0024", "0024.01.01"},
        {"xx.01.2024", "00.01.2024", "2024.01.00"},
        {"1.1.123456", "01.01.123456", "123456.01.01"},
        {"5/3/2024", "", ""},
        {"5.3", "", ""},
        {" 05.03.2024", "", ""},
        {"05.03.2024 ", "05.03.2024", "2024.03.05"},
        {"2024", "", ""},
        // a part beyond any number is no date, not a wrapped one
        {"05.03.99999999999999999999", "", ""},
        {"04.00.-9223372036854775809", "", ""},
        {"99999999999.3.2024", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JoxDatum::ConvertDate(c.in, 2), c.mode2) << '"' << c.in << '"';
        EXPECT_EQ(JoxDatum::ConvertDate(c.in, 1), c.mode1) << '"' << c.in << '"';
    }
    EXPECT_EQ(JoxDatum::ConvertDate("5.3.2024", 0), "05.03.2024");
}

// After midnight a code that began with the hour's 0 no longer matched itself once a numeric column
// had stored it ("061950" came back as 61950).
TEST(JoxDatum, TimeCodeIsTheTextOfItsNumber) {
    const struct {
        int h, m, s, ms;
        const char* code;
    } cases[] = {{9, 5, 3, 7, "9537"}, {14, 30, 0, 250, "14300250"}, {0, 6, 19, 50, "61950"},
                 {0, 0, 5, 1, "51"}, {0, 0, 0, 0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(JoxDatum::TimeCode(c.h, c.m, c.s, c.ms), c.code) << c.code;
}

TEST(JoxDatum, UniqueTimeCodeNeverRepeatsTheLastOne) {
    std::string last = JoxDatum::UniqueTimeCode();
    for (int i = 0; i < 50; ++i) {
        const std::string next = JoxDatum::UniqueTimeCode();
        ASSERT_NE(next, last);
        ASSERT_TRUE(std::regex_match(next, std::regex("[0-9]+")));
        last = next;
    }
}

// A burst of codes, as new rows draw them: each is the time code of a later millisecond than the one
// before, and none of them far ahead of the clock.
TEST(JoxDatum, UniqueTimeCodesOfABurstAreInTimeOrder) {
    using namespace std::chrono;
    const auto msNow = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    const auto codeAt = [](long long ms) {
        const std::time_t tt = static_cast<std::time_t>(ms / 1000);
        std::tm tm{};
        localtime_r(&tt, &tm);
        return JoxDatum::TimeCode(tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    };
    constexpr int kCodes = 300;
    const long long before = msNow();
    std::vector<std::string> codes;
    for (int i = 0; i < kCodes; ++i) codes.push_back(JoxDatum::UniqueTimeCode());
    const long long last = msNow() + kCodes + 1000;
    long long at = before - 1;
    for (const std::string& code : codes) {
        do ++at;
        while (at <= last && codeAt(at) != code);
        ASSERT_LE(at, last) << code << " is no time code of a later millisecond";
    }
}

TEST(JoxDatum, NowTextAndToday) {
    EXPECT_TRUE(std::regex_match(JoxDatum::NowText(),
                                 std::regex(R"([1-9][0-9]?\.[1-9][0-9]?\.[0-9]{4} - [0-9]{2}\.[0-9]{2}\.[0-9]{2})")))
        << JoxDatum::NowText();
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(JoxDatum::TodayDayOfWeek(), tm.tm_wday);
}

}  // namespace
