/*
 * Checks that regional settings are filled once from the locale variables of the process, kept in
 * regional.ini below the configuration folder, and read again whenever that file or the folder
 * changes. The tests that use settings first point XDG_CONFIG_HOME at a fresh folder and set the
 * locale, since os::regional() takes both from the environment. They then go through
 * os::regional() and its setters and compare the result with what ini::IniFile finds in, or puts
 * into, the same file. Two layers on top are covered as well: a hold on one thread's snapshot, and
 * a process format that leaves the file as it is.
 */
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/ini/IniFile.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// A fresh configuration folder and a chosen process locale.
struct Locale {
    // Declared before cfg, which is initialised from it; members are built in the order of their
    // declaration, so swapping the two would read an unbuilt path.
    fs::path base = testenv::freshDir("regional");
    testenv::ScopedEnv cfg{"XDG_CONFIG_HOME", base.string()};
    // All five get a value even where a test names none (""), so that the locale of the machine
    // running the tests doesn't decide a result.
    testenv::ScopedEnv all, numeric, messages, lang, time;
    Locale(const char* lcAll, const char* lcNumeric, const char* lcMessages, const char* language,
           const char* lcTime = "")
        : all("LC_ALL", lcAll), numeric("LC_NUMERIC", lcNumeric), messages("LC_MESSAGES", lcMessages),
          lang("LANG", language), time("LC_TIME", lcTime) {}
    fs::path file() const { return base / "Rudud/regional.ini"; }
};

TEST(RegionalTest, LocaleNamesGiveWindowsIdentifiers) {
    struct Case { const char* name; int id; };
    // Encoding and modifier are ignored, and "-" counts like "_". An unlisted region falls back to
    // its language, so de_BE gives 1031 like de_DE and fr_CA gives 1036 like fr_FR. A name without
    // a known language gives 1033.
    const Case cases[] = {
        {"de_CH.UTF-8", 2055}, {"fr_CH", 4108}, {"it-CH", 2064}, {"de_DE@euro", 1031}, {"fr_FR.UTF-8", 1036},
        {"it_IT", 1040}, {"en_US.UTF-8", 1033}, {"de_AT", 3079}, {"de_BE", 1031}, {"fr_CA.UTF-8", 1036},
        {"C", 1033}, {"POSIX", 1033}, {"", 1033}, {"xx_YY", 1033},
    };
    for (const auto& c : cases) EXPECT_EQ(os::localeIdFromName(c.name), c.id) << c.name;
}

TEST(RegionalTest, FirstUseFillsTheFileFromTheProcessLocale) {
    struct Case {
        const char *all, *numeric, *messages, *lang;
        int locale, language;
        const char *decimal, *thousands, *shortDate, *dateSep, *longDate;
    };
    // LC_ALL wins over the rest, then LC_NUMERIC gives the locale id and LC_MESSAGES the language,
    // with LANG behind both. In the third row the numbers are de_DE and the language it_CH; with
    // LC_TIME empty the dates follow the number locale too, hence "d." in the long date, where
    // fr_CH from LANG would give "d". C and POSIX count as no locale here and give 2055, although
    // localeIdFromName turns them into 1033.
    const Case cases[] = {
        {"", "", "", "de_CH.UTF-8", 2055, 2055, ".", "'", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
        {"", "", "", "fr_CH.UTF-8", 4108, 4108, ".", "'", "dd.MM.yyyy", ".", "dddd, d MMMM yyyy"},
        {"", "de_DE.UTF-8", "it_CH.UTF-8", "fr_CH", 1031, 2064, ",", ".", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
        {"it_IT.UTF-8", "de_CH", "de_CH", "de_CH", 1040, 1040, ",", ".", "dd/MM/yyyy", "/", "dddd d MMMM yyyy"},
        {"", "", "", "fr_FR", 1036, 1036, ",", "\u00A0", "dd/MM/yyyy", "/", "dddd d MMMM yyyy"},
        {"", "", "", "en_US.UTF-8", 1033, 1033, ".", ",", "M/d/yyyy", "/", "dddd, MMMM d, yyyy"},
        {"", "", "", "de_DE.UTF-8", 1031, 1031, ",", ".", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
        // A host that names no locale: Swiss German, as the print shows amounts.
        {"", "", "", "", 2055, 2055, ".", "'", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
        {"C", "", "", "", 2055, 2055, ".", "'", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
        {"", "POSIX", "C.UTF-8", "C.UTF-8", 2055, 2055, ".", "'", "dd.MM.yyyy", ".", "dddd, d. MMMM yyyy"},
    };
    for (const auto& c : cases) {
        // A new environment for each row: with the regional.ini of the row before still in place,
        // the settings would be kept and not filled again.
        Locale env(c.all, c.numeric, c.messages, c.lang);
        const os::RegionalSettings s = os::regional();
        EXPECT_EQ(s.localeId, c.locale) << c.lang;
        EXPECT_EQ(s.defaultLanguageId, c.language) << c.lang;
        EXPECT_EQ(s.decimalSign, c.decimal) << c.lang;
        EXPECT_EQ(s.thousandsSeparator, c.thousands) << c.lang;
        EXPECT_EQ(s.shortDateFormat, c.shortDate) << c.lang;
        EXPECT_EQ(s.dateSeparator, c.dateSep) << c.lang;
        EXPECT_EQ(s.longDateFormat, c.longDate) << c.lang;
        // Written down, read back the same from the file alone.
        ini::IniFile f(env.file());
        // "?" is none of the expected values, so a key missing from the file fails the check.
        EXPECT_EQ(f.readString("International", "sThousand", "?"), c.thousands) << c.lang;
        EXPECT_EQ(f.readString("International", "Locale", "?"), std::to_string(c.locale)) << c.lang;
        EXPECT_FALSE(f.valueExists("International", "sLongDate")) << "the locale's own, not kept in the file";
    }
}

TEST(RegionalTest, NumbersFollowLcNumericAndDatesLcTime) {
    Locale env("", "de_CH.UTF-8", "", "C.UTF-8", "en_US.UTF-8");
    const os::RegionalSettings s = os::regional();
    EXPECT_EQ(s.decimalSign, ".");
    EXPECT_EQ(s.thousandsSeparator, "'");
    // The id belongs to the number locale, de_CH, even though the dates come from en_US.
    EXPECT_EQ(s.localeId, 2055);
    EXPECT_EQ(s.shortDateFormat, "M/d/yyyy");
    EXPECT_EQ(s.dateSeparator, "/");
    EXPECT_EQ(s.longTimeFormat, "h:mm:ss tt");
    // Set on top of env and destroyed before it. Now French numbers meet Swiss dates, the reverse
    // mix, so neither part can have been taken from the other.
    Locale swissTime("", "fr_FR.UTF-8", "", "", "de_CH.UTF-8");
    const os::RegionalSettings f = os::regional();
    EXPECT_EQ(f.decimalSign, ",");
    EXPECT_EQ(f.thousandsSeparator, "\u00A0");
    EXPECT_EQ(f.shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(f.dateSeparator, ".");
}

TEST(RegionalTest, KeptOnceFilledAndChangedOnlyByTheSystem) {
    Locale env("", "", "", "de_CH.UTF-8");
    // This first call fills the file; the changed LANG below is then ignored because the values
    // are already there.
    ASSERT_EQ(os::regional().localeId, 2055);
    {
        testenv::ScopedEnv other("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(os::regional().localeId, 2055);
    }
    EXPECT_TRUE(os::setThousandsSeparator(" "));
    EXPECT_TRUE(os::setDecimalSign(","));
    // A new id doesn't refill the signs from that locale: the thousands separator set just before
    // stays " ", where a fill from fr_FR gives a no-break space.
    EXPECT_TRUE(os::setLocaleId(1036));
    EXPECT_TRUE(os::setDefaultLanguageId(4108));
    EXPECT_TRUE(os::setShortDateFormat("dd/MM/yy"));
    EXPECT_TRUE(os::setDateSeparator("/"));
    EXPECT_TRUE(os::setLongTimeFormat("H:mm"));
    const os::RegionalSettings s = os::regional();
    EXPECT_EQ(s.thousandsSeparator, " ");
    EXPECT_EQ(s.decimalSign, ",");
    EXPECT_EQ(s.localeId, 1036);
    EXPECT_EQ(s.defaultLanguageId, 4108);
    EXPECT_EQ(s.shortDateFormat, "dd/MM/yy");
    EXPECT_EQ(s.dateSeparator, "/");
    EXPECT_EQ(s.longTimeFormat, "H:mm");
}

TEST(RegionalTest, AChangeByAnotherProcessIsSeen) {
    Locale env("", "", "", "de_CH.UTF-8");
    ASSERT_EQ(os::regional().decimalSign, ".");
    // The inner quotes belong to the value in the file and are dropped on reading. A sign of two
    // characters comes back whole.
    ini::IniFile(env.file()).writeString("International", "sDecimal", "\",,\"");
    EXPECT_EQ(os::regional().decimalSign, ",,");
    // With the file gone, the next read fills it from the locale again and writes it anew, so the
    // ",," is lost.
    fs::remove(env.file());
    EXPECT_EQ(os::regional().decimalSign, ".");
    EXPECT_TRUE(fs::exists(env.file()));
}

TEST(RegionalTest, ARewriteOfTheSameSizeAndAnotherFolderAreSeenAndAHandedOutSnapshotStays) {
    Locale env("", "", "", "de_CH.UTF-8");
    const auto before = os::regionalSnapshot();
    ASSERT_EQ(before->decimalSign, ".");
    // Signs of one byte keep the file the same size from one write to the next, so a reader that
    // looked only at the size would miss the change. The last one is ".", which the final check
    // finds again after the return to this folder.
    for (const std::string sign : {",", ";", "."}) {
        ini::IniFile(env.file()).writeString("International", "sDecimal", "\"" + sign + "\"");
        EXPECT_EQ(os::regional().decimalSign, sign);
    }
    EXPECT_EQ(before->decimalSign, ".");
    const fs::path other = testenv::freshDir("regional-other");
    fs::create_directories(other / "Rudud");
    ini::IniFile(other / "Rudud/regional.ini").writeString("International", "sDecimal", "\",\"");
    {
        // The configuration folder is looked up again at each call: the other file counts while
        // this is set, and the first one afterwards.
        testenv::ScopedEnv cfg("XDG_CONFIG_HOME", other.string());
        EXPECT_EQ(os::processFormat().decimalSign, ",");
    }
    EXPECT_EQ(os::processFormat().decimalSign, ".");
}

// A hold keeps its thread's snapshot through a change by another process, but not through its own
// setters; other threads and the time after it see the file as it is.
TEST(RegionalTest, AHoldKeepsItsThreadsSnapshotButNotOverItsOwnChanges) {
    Locale env("", "", "", "de_CH.UTF-8");
    ASSERT_EQ(os::regional().decimalSign, ".");
    {
        const os::RegionalHold hold;
        const auto held = os::regionalSnapshot();
        ini::IniFile(env.file()).writeString("International", "sDecimal", "\",\"");
        EXPECT_EQ(os::regionalSnapshot(), held);
        EXPECT_EQ(os::processFormat().decimalSign, ".");
        std::string elsewhere;
        // Joined before the string is read, so the two threads never touch it at once. The hold
        // belongs to the outer thread, hence this one already sees the new ",".
        std::thread([&] { elsewhere = os::regional().decimalSign; }).join();
        EXPECT_EQ(elsewhere, ",");
        { const os::RegionalHold inner; }
        EXPECT_EQ(os::regionalSnapshot(), held);  // the inner hold's end leaves the outer one's
        // The thread's own setter ends its held view even though "'" is the value it already had.
        // The next read takes the whole file, and with it the "," written from outside.
        ASSERT_TRUE(os::setThousandsSeparator("'"));
        EXPECT_EQ(os::regional().thousandsSeparator, "'");
        EXPECT_EQ(os::regional().decimalSign, ",");
    }
    ini::IniFile(env.file()).writeString("International", "sDecimal", "\";\"");
    EXPECT_EQ(os::regional().decimalSign, ";");
}

TEST(RegionalTest, TheProcessFormatChangesNothingOnDisk) {
    Locale env("", "", "", "fr_CH.UTF-8");
    ASSERT_EQ(os::regional().thousandsSeparator, "'");
    // Kept as raw bytes, to show further down that the process setters didn't rewrite the file.
    const std::string before = testenv::readFile(env.file());
    os::setProcessThousandsSeparator(" ");
    os::setProcessDateSeparator("/");
    os::setProcessShortDateFormat("dd/MM/yyyy");
    os::setProcessLongDateFormat("d.MMMM.yyyy");
    const os::RegionalSettings p = os::processFormat();
    EXPECT_EQ(p.longDateFormat, "d.MMMM.yyyy");
    EXPECT_EQ(os::regional().longDateFormat, "dddd, d MMMM yyyy");
    EXPECT_EQ(p.thousandsSeparator, " ");
    EXPECT_EQ(p.dateSeparator, "/");
    EXPECT_EQ(p.shortDateFormat, "dd/MM/yyyy");
    EXPECT_EQ(p.decimalSign, ".");  // not set for the process: the regional value
    EXPECT_EQ(os::regional().thousandsSeparator, "'");
    EXPECT_EQ(testenv::readFile(env.file()), before);
    // A regional change shows through where the process set nothing.
    ASSERT_TRUE(os::setDecimalSign(","));
    EXPECT_EQ(os::processFormat().decimalSign, ",");
    // The overrides last for the whole process, so leaving them set would carry them into later
    // tests that read processFormat().
    os::clearProcessFormat();
    EXPECT_EQ(os::processFormat().thousandsSeparator, "'");
    EXPECT_EQ(os::processFormat().longDateFormat, "dddd, d MMMM yyyy");
}

TEST(RegionalTest, ABrokenFileKeepsWhatIsReadableAndFillsTheRest) {
    Locale env("", "", "", "de_CH.UTF-8");
    // The id isn't a number and is filled from the locale. The single byte a0 isn't valid UTF-8 on
    // its own but is still read as a no-break space. The unclosed header and the stray line do no
    // harm.
    testenv::writeFile(env.file(), "\xff\x01\r\n[International]\r\nLocale=abc\r\nsThousand=\"\xa0\"\r\n[International\r\nx\r\n");
    const os::RegionalSettings s = os::regional();
    EXPECT_EQ(s.localeId, 2055);
    EXPECT_EQ(s.thousandsSeparator, "\u00A0");
    EXPECT_EQ(s.decimalSign, ".");
    // The sign missing from the damaged file was also written into it, not just returned.
    EXPECT_EQ(ini::IniFile(env.file()).readString("International", "sDecimal", "?"), ".");
}

TEST(RegionalTest, AnUnwritableFolderStillGivesTheLocaleValues) {
    // A regular file where a folder is needed: nothing can be created below it, whatever rights
    // the user running the tests has.
    const fs::path blocker = testenv::freshDir("block") / "datei";
    testenv::writeFile(blocker, "x");
    testenv::ScopedEnv cfg("XDG_CONFIG_HOME", blocker.string());
    testenv::ScopedEnv all("LC_ALL", "fr_CH.UTF-8");
    EXPECT_EQ(os::regional().localeId, 4108);
    EXPECT_FALSE(os::setDecimalSign(","));
    EXPECT_EQ(os::regional().decimalSign, ".");
}

}  // namespace
