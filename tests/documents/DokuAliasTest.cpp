// Aliases of new documents and the three number proposals.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuAlias.h"
#include "foundation/TabEintrag.h"

#include <cctype>

namespace {

using DokuAlias = DokuIndexTenant;

TEST(DokuAliasRule, NextInternalNumber) {
    const struct {
        const char* last;
        int width;
        const char* next;
    } cases[] = {
        {"", 6, "000001"},        {"000041", 6, "000042"},   {"41", 6, "000042"},
        {"ABC", 6, "000001"},     {"2024-007", 6, "2024-008"}, {"2024-999", 6, "2024-1000"},
        {"A.B-12", 6, "A.0001"},  // "." is tried before "-"
        {"A-R12a", 6, "A-0001"},  {"A-", 6, "A-1"},          {"9", 6, "000010"},
        {"12", 3, "013"},         {"7", 14, "0000000008"},  // the mask holds 10 digits
        {"X_0000000009", 6, "X_00000010"},                  // and 8 after a separator
        {"R/5", 6, "R/6"},        {"R\\05", 6, "R\\06"},
    };
    for (const auto& c : cases) EXPECT_EQ(dokualias::NextIntern(c.last, c.width), c.next) << c.last;
}

TEST(DokuAliasRule, AliasIsTheDayCountsDigits) {
    EXPECT_EQ(dokualias::AliasOfDayCount(45500.4375), "455004375");
    EXPECT_EQ(dokualias::AliasOfDayCount(45500.0), "45500");
    EXPECT_EQ(dokualias::AliasOfDayCount(45500.123456789012), "45500123456789");
    const double now = dokualias::NowDayCount();
    EXPECT_GT(now, 45000.0);  // after 2023
    EXPECT_LT(now, 80000.0);
}

TEST_F(DokuAlias, NewAliasesAreDigitsAndFreeOverTheWholeIndex) {
    const std::string a = Doku_new_Alias();
    ASSERT_FALSE(a.empty());
    for (char ch : a) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch))) << a;
    // Taken by a document of another project: the next alias differs.
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('" + a + "', 'Other', 'X')");
    const std::string b = Doku_new_Alias();
    EXPECT_NE(a, b);
    EXPECT_FALSE(b.empty());
}

TEST_F(DokuAlias, InternalProposalUsesTheOpenProjectsLastShortNameInTextOrder) {
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('1', 'Bau', '9'), ('2', 'Bau', '10'), "
         "('3', 'BAU_X', '99'), ('4', 'Bau2', '50')");
    Dokument().aKBezOrdner = "bau";  // the project name matches without regard to case, never as a pattern
    EXPECT_EQ(Doku_next_intern(), "000010");
    EXPECT_EQ(TabEintrag().ReadFloat("Dokument", "DokStellen"), 6.0f);  // stored when missing

    TabEintrag().WriteFloat("Dokument", "DokStellen", 4);
    Dokument().aKBezOrdner = "Leer";
    EXPECT_EQ(Doku_next_intern(), "0001");
    Dokument().aKBezOrdner = "Ba_";  // "_" is no wildcard
    EXPECT_EQ(Doku_next_intern(), "0001");
}

TEST_F(DokuAlias, CounterProposalsStepTheStoredTextAndNeverStoreIt) {
    const TabEintrag tab;
    EXPECT_EQ(Doku_next_DokNr(), "1");
    EXPECT_EQ(Doku_next_FakNr(), "1");
    tab.WriteString("Dokument", "DokNr", false, "000123");
    tab.WriteString("Faktura", "FakNr", false, "RE-2024-0099");
    EXPECT_EQ(Doku_next_DokNr(), "000124");
    EXPECT_EQ(Doku_next_FakNr(), "RE-2024-0100");
    EXPECT_EQ(tab.ReadString("Dokument", "DokNr", false), "000123");
    EXPECT_EQ(tab.ReadString("Faktura", "FakNr", false), "RE-2024-0099");
}

}  // namespace
