/*
 * Checks the backup agenda in two parts: calendar times turned into text and back under given
 * regional formats, and the last backup time and tenant counters kept in a file. The first part
 * calls static functions with formats built here, so the desktop's own settings play no role. The
 * second works on an agenda in a fresh folder and reads the defaults before it writes anything.
 */
#include "programs/backup/BackupAgenda.h"

#include <gtest/gtest.h>

#include "TestEnv.h"
#include "platform/os/Paths.h"

namespace {

os::RegionalSettings Format(const char* date, const char* time) {
    os::RegionalSettings f;
    f.shortDateFormat = date;
    f.longTimeFormat = time;
    return f;
}

}  // namespace

TEST(BackupAgenda, DateTimeTextFollowsTheRegionalFormats) {
    std::tm t{};
    // tm counts years from 1900 and months from 0, so 124 and 2 stand for March 2024.
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    EXPECT_EQ(BackupAgenda::DateTimeText(t, Format("dd.MM.yyyy", "HH:mm:ss")), "05.03.2024 14:07:09");
    EXPECT_EQ(BackupAgenda::DateTimeText(t, Format("M/d/yyyy", "h:mm:ss tt")), "3/5/2024 2:07:09 PM");
    EXPECT_EQ(BackupAgenda::DateTimeText(t, Format("yyyy-MM-dd", "HH:mm:ss")), "2024-03-05 14:07:09");
}

TEST(BackupAgenda, ParseAcceptsEverySeparatorAndRefusesNonsense) {
    // The date format decides the order of the parts, not their separator: "5/3/24" under
    // dd.MM.yyyy and "3/5/2024" under M/d/yyyy both give 5 March 2024. Time parts left out become
    // 0, and 12 AM becomes hour 0.
    struct Row {
        const char* text;
        const char* date;
        bool ok;
        int year, month, day, hour, minute, second;
    } rows[] = {
        {"05.03.2024 14:07:09", "dd.MM.yyyy", true, 2024, 3, 5, 14, 7, 9},
        {"05-03-2024 14:07:09", "dd.MM.yyyy", true, 2024, 3, 5, 14, 7, 9},
        {"5/3/24 14:07", "dd.MM.yyyy", true, 2024, 3, 5, 14, 7, 0},
        {"05.03.2024", "dd.MM.yyyy", true, 2024, 3, 5, 0, 0, 0},
        {"3/5/2024 2:07:09 PM", "M/d/yyyy", true, 2024, 3, 5, 14, 7, 9},
        {"2024.03.05 12:00:00 AM", "yyyy-MM-dd", true, 2024, 3, 5, 0, 0, 0},
        {"29.02.2023 10:00:00", "dd.MM.yyyy", false, 0, 0, 0, 0, 0, 0},
        {"05.03.2024 25:00:00", "dd.MM.yyyy", false, 0, 0, 0, 0, 0, 0},
        {"gestern", "dd.MM.yyyy", false, 0, 0, 0, 0, 0, 0},
        {"", "dd.MM.yyyy", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        std::tm t{};
        // The time format is the 24-hour one for each row, so an AM or PM in the text has to count
        // without the format asking for it.
        ASSERT_EQ(BackupAgenda::ParseDateTime(r.text, Format(r.date, "HH:mm:ss"), t), r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(t.tm_year + 1900, r.year);
        EXPECT_EQ(t.tm_mon + 1, r.month);
        EXPECT_EQ(t.tm_mday, r.day);
        EXPECT_EQ(t.tm_hour, r.hour);
        EXPECT_EQ(t.tm_min, r.minute);
        EXPECT_EQ(t.tm_sec, r.second);
    }
}

TEST(BackupAgenda, DefaultsAndRoundTrip) {
    const std::filesystem::path dir = testenv::freshDir("agenda");
    const BackupAgenda agenda(os::toWindowsPath(dir / "BackupAgenda.jxt"));
    // Nothing has been stored yet: 1 January 2000 is the answer for a last time that is not there.
    const std::tm none = agenda.LastTime();
    EXPECT_EQ(none.tm_year + 1900, 2000);
    EXPECT_EQ(none.tm_mon, 0);
    EXPECT_EQ(none.tm_mday, 1);
    EXPECT_EQ(agenda.Counter("Muster"), BackupAgenda::kNoBackup);

    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 11;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 58;
    agenda.SetLastTime(t);
    agenda.SetCounter("Muster", 3);
    const std::tm back = agenda.LastTime();
    EXPECT_EQ(back.tm_mday, 31);
    EXPECT_EQ(back.tm_hour, 23);
    EXPECT_EQ(back.tm_sec, 58);
    EXPECT_EQ(agenda.Counter("Muster"), 3);
    EXPECT_EQ(agenda.Counter("muster"), 3);  // sections compare without regard to case
}
