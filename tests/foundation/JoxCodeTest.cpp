#include "foundation/JoxCode.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

namespace {

TEST(JoxCode, IncrementNumber) {
    struct Case {
        const char* in;
        int step;
        const char* out;
    };
    const Case cases[] = {
        {"RE-0042", 1, "RE-0043"},
        {"2024/015", 1, "2024/016"},
        {"OF 7", 1, "OF 8"},
        {"000123", 1, "000124"},
        {"RE99", 1, "RE100"},
        {"RE-0043", -1, "RE-0042"},
        {"", 1, "1"},
        {"0099", 1, "0100"},
        {"9", 1, "10"},
        {"2024-0815-007", 1, "2024-0815-008"},
        {"AB/12-3", 1, "AB/12-4"},
        {"RE-12/5", 1, "RE-0001"},
        {"A1B005", 1, "A10001"},
        {"Nr. 5,9", 1, "Nr. 5,10"},     // "," wins over "." and " "
        {"Kunde's 41", 2, "Kunde'0002"},  // "'" wins over " ": the number part "s 41" reads as 0
        {"Ü-09", 1, "Ü-10"},
        // The prefix stays as it stands even when the value outgrows its width.
        {"2024-999", 1, "2024-1000"},
        {"RE-", 1, "RE-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxCode::IncrementNumber(c.in, c.step), c.out) << c.in;
}

TEST(JoxCode, VersionTexts) {
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.6", 1), "1.2.345");
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.0", 2), "1.2.345");
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.1", 2), "1.2.345 (a)");
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.2", 2), "1.2.345 (b)");
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.26", 2), "1.2.345 (z)");
    EXPECT_EQ(JoxCode::VersionTextOf("1.2.345.6", 0), "1.2.345.6");
    EXPECT_EQ(JoxCode::VersionTextOf("12", 1), "");
    EXPECT_EQ(JoxCode::VersionTextOf("12", 2), "");
    EXPECT_EQ(JoxCode::ReleaseNumberOf("1.2.345.6"), 345);
    // The program's own version has four parts and kind 1 is its first three.
    const std::string v = JoxCode::ProgramVersion();
    EXPECT_EQ(std::count(v.begin(), v.end(), '.'), 3);
    EXPECT_EQ(JoxCode::VersionText(1), v.substr(0, v.rfind('.')));
}

TEST(JoxCode, DelayWaitsUnitsTimesPoint864Seconds) {
    using clock = std::chrono::steady_clock;
    auto t0 = clock::now();
    JoxCode::Delay(0.1);
    const double waited = std::chrono::duration<double>(clock::now() - t0).count();
    EXPECT_GE(waited, 0.0864);
    EXPECT_LT(waited, 1.0);
    t0 = clock::now();
    JoxCode::Delay(-3);
    EXPECT_LT(std::chrono::duration<double>(clock::now() - t0).count(), 0.05);
}

}  // namespace
