/*
 * Checks how backup archives are named and which of them are pruned, with lists of names alone and
 * no files on disk. Helpers build runs of full and incremental names at fixed times; the tests
 * feed these to the name checks and to PruneTenant. PruneTenant answers with the names to delete
 * and leaves the list it was given as it is. The tenant and the stamp are read back out of the
 * name, so the exact spelling of a name carries the whole logic.
 */
#include "programs/backup/BackupNames.h"

#include "TestTime.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace backupnames;

namespace {

using testenv::calendarTime;
constexpr auto At = calendarTime;

// One archive a day from 1 January 2024, oldest first. The count has to stay within the 31 days of
// the month.
std::vector<std::string> Fulls(const std::string& tenant, int count) {
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(FullName(tenant, At(2024, 1, 1 + i, 12, 15, 0)));
    return v;
}

// Numbers go round from 1 to 6 and days from 1 to 28; the minute keeps the names apart, as i = 0
// and i = 28 both fall on 1 February. That works for up to 60 names.
std::vector<std::string> Incrementals(const std::string& tenant, int count) {
    std::vector<std::string> v;
    // Older than the full archives: the pruning may take them.
    for (int i = 0; i < count; ++i) v.push_back(IncrementalName(1 + i % 6, tenant, At(2023, 2, 1 + i % 28, 12, i, 0)));
    return v;
}

}  // namespace

TEST(BackupNames, NamesCarryTenantNumberAndStamp) {
    EXPECT_EQ(FullName("Muster", At(2024, 3, 5, 12, 15, 40)), "SicbanoFull_Muster_2024.03.05_12.15.40.zip");
    EXPECT_EQ(IncrementalName(3, "Muster", At(2024, 3, 8, 12, 16, 2)), "SicbanoInkre(3)_Muster_2024.03.08_12.16.02.zip");
}

TEST(BackupNames, TenantMustMatchAsAWhole) {
    // The stamp has a fixed form, so all between the prefix and the stamp is the tenant: "Firma_2"
    // is a tenant of its own and not "Firma" with something added. Empty brackets and a tail after
    // .zip are refused too.
    struct Row {
        const char* name;
        bool full, incremental;
    } rows[] = {
        {"SicbanoFull_Firma_2024.03.05_12.15.40.zip", true, false},
        {"SicbanoInkre(12)_Firma_2024.03.05_12.15.40.zip", false, true},
        {"SicbanoFull_Firma2_2024.03.05_12.15.40.zip", false, false},
        {"SicbanoInkre(1)_Firma2_2024.03.05_12.15.40.zip", false, false},
        {"SicbanoFull_Firma_2_2024.03.05_12.15.40.zip", false, false},
        {"SicbanoInkre()_Firma_2024.03.05_12.15.40.zip", false, false},
        {"SicbanoFull_Firma_2024.03.05_12.15.40.zip.bak", false, false},
        {"BackupAgenda.jxt", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(IsFullOf(r.name, "Firma"), r.full);
        EXPECT_EQ(IsIncrementalOf(r.name, "Firma"), r.incremental);
    }
}

TEST(BackupNames, PruningKeepsFiveFullAndTwentyFiveIncremental) {
    // The limits are five full and 25 incremental archives, and the second applies only once a
    // full archive goes: 7 and 30 lose 2 and 5, while 5 and 40 lose nothing.
    struct Row {
        int full, incremental, fullDeleted, incrementalDeleted;
    } rows[] = {
        {4, 40, 0, 0},   // too few full archives: nothing at all
        {5, 40, 0, 0},   // exactly five: the incremental ones stay too
        {7, 30, 2, 5},
        {7, 25, 2, 0},
        {6, 3, 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.full) + "/" + std::to_string(r.incremental));
        std::vector<std::string> files = Fulls("Firma", r.full);
        for (const std::string& n : Incrementals("Firma", r.incremental)) files.push_back(n);
        // Another tenant whose name begins with the same letters. Its nine archives would raise
        // fullCount if the comparison stopped at the prefix.
        for (const std::string& n : Fulls("Firma2", 9)) files.push_back(n);
        files.push_back("BackupAgenda.jxt");
        const Pruning p = PruneTenant(files, "Firma");
        EXPECT_EQ(p.fullCount, r.full);
        EXPECT_EQ(p.incrementalCount, r.incremental);
        ASSERT_EQ(static_cast<int>(p.full.size()), r.fullDeleted);
        ASSERT_EQ(static_cast<int>(p.incremental.size()), r.incrementalDeleted);
        for (const std::string& n : p.full) EXPECT_TRUE(IsFullOf(n, "Firma")) << n;
        if (r.fullDeleted) {
            // The oldest archive heads the list of deletions.
            EXPECT_EQ(p.full.front(), FullName("Firma", At(2024, 1, 1, 12, 15, 0)));
        }
    }
}

TEST(BackupNames, IncrementalArchivesArePrunedByDateAndTheChainAfterTheNewestFullStays) {
    // Six full archives of January; number (2) of November, number (1) of December: by name the
    // (1) of December would go first, by date the (2) of November go.
    std::vector<std::string> files = Fulls("Firma", 6);
    // Two groups of 13 make 26 incremental archives, one more than the limit, so exactly one has
    // to go.
    for (int i = 0; i < 13; ++i) files.push_back(IncrementalName(2, "Firma", At(2023, 11, 1 + i, 12, 0, 0)));
    for (int i = 0; i < 13; ++i) files.push_back(IncrementalName(1, "Firma", At(2023, 12, 1 + i, 12, 0, 0)));
    Pruning p = PruneTenant(files, "Firma");
    ASSERT_EQ(p.full.size(), 1u);
    EXPECT_EQ(p.full[0], FullName("Firma", At(2024, 1, 1, 12, 15, 0)));
    ASSERT_EQ(p.incremental.size(), 1u);
    EXPECT_EQ(p.incremental[0], IncrementalName(2, "Firma", At(2023, 11, 1, 12, 0, 0)));

    // 30 incremental archives after a newest full one of 10 February: beyond the 25 newest, yet
    // all of them stay; every older one goes.
    files.push_back(FullName("Firma", At(2024, 2, 10, 9, 0, 0)));
    // The list now holds 56 incremental archives. The 30 after the newest full one stay although
    // that is more than 25, because a restore from that full archive needs them; the 26 older ones
    // go, and none of them fills up the 25.
    for (int i = 0; i < 30; ++i) files.push_back(IncrementalName(4, "Firma", At(2024, 2, 11, 9, i, 0)));
    p = PruneTenant(files, "Firma");
    ASSERT_EQ(p.incremental.size(), 26u);
    EXPECT_EQ(p.incremental.front(), IncrementalName(2, "Firma", At(2023, 11, 1, 12, 0, 0)));
    // Stamps run from year to second in fixed width, so comparing them as text compares the times.
    for (const std::string& n : p.incremental) EXPECT_LT(StampOf(n), "2024.02.10_09.00.00") << n;
}

TEST(BackupNames, SortIgnoresCase) {
    // By byte value the order would be A, B1, a2, b.
    std::vector<std::string> names = {"b", "A", "a2", "B1"};
    SortNames(names);
    EXPECT_EQ(names, (std::vector<std::string>{"A", "a2", "b", "B1"}));
}

TEST(BackupNames, TemporariesOfAnArchiveNameTheirWriter) {
    // A temporary is a dot, the archive name, the writer's process number, a hyphen, a counter and
    // ".tmp~", with one more ending allowed after it. The answer is 0 when a part is missing, when
    // the number does not fit, or when the inner name is not an archive's, as for Fremd.zip.
    struct Row {
        const char* name;
        long pid;
        bool archive;
    } rows[] = {
        {".SicbanoFull_Firma_2024.03.05_12.15.40.zip.4711-1.tmp~", 4711, false},
        {".SicbanoFull_Firma_2024.03.05_12.15.40.zip.4711-0.tmp~.a1B2c3", 4711, false},
        {".SicbanoInkre(3)_Firma_2024.03.05_12.15.40.zip.12-7.tmp~", 12, false},
        {".SicbanoFull_Firma_2024.03.05_12.15.40.zip.4711-1.tmp", 0, false},
        {".SicbanoFull_Firma_2024.03.05_12.15.40.zip.-1.tmp~", 0, false},
        {".SicbanoFull_Firma_2024.03.05_12.15.40.zip.99999999999999999999-1.tmp~", 0, false},
        {".Fremd.zip.4711-1.tmp~", 0, false},
        {"SicbanoFull_Firma_2024.03.05_12.15.40.zip", 0, true},
        {"SicbanoInkre(3)_Firma_2_2024.03.05_12.15.40.zip", 0, true},
        {"SicbanoFull_Firma_2024.03.05_12.15.zip", 0, false},
        {"BackupAgenda.jxt", 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(WriterOfTemporary(r.name), r.pid);
        EXPECT_EQ(IsArchiveName(r.name), r.archive);
    }
}
