// The in-use mark: its form, where it is stored, and what cloud users receive.
#include "DokuIndexTenant.h"
#include "documents/OpenDocument.h"

#include "documents/DokuInUse.h"
#include "foundation/JoxPCloud.h"

namespace {

using DokuInUse = DokuIndexTenant;

TEST(DokuInUseMark, NameTakesExactlyTwentyCharactersThenTheTime) {
    const std::string when = "05.03.2024 09:07:04";
    const struct {
        std::string user, mark;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrst" + when},
        {"bob", "bob" + std::string(17, ' ') + when},
        {"Jürg Müller", "Jürg Müller" + std::string(9, ' ') + when},  // characters, not bytes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dokuinuse::LockValue(c.user, when), c.mark);
        EXPECT_EQ(dokuinuse::Holder(c.mark), c.user.substr(0, 20));
    }
    EXPECT_EQ(dokuinuse::NowText().size(), 19u);
    EXPECT_TRUE(dokuinuse::HeldByOther("1", "anna"));
    EXPECT_TRUE(dokuinuse::HeldByOther(dokuinuse::LockValue("bob", when), "anna"));
    EXPECT_FALSE(dokuinuse::HeldByOther(dokuinuse::LockValue("anna", when), "anna"));
    EXPECT_FALSE(dokuinuse::HeldByOther("", "anna"));
}

TEST_F(DokuInUse, TenantUserNameWinsOverTheLogonName) {
    EXPECT_EQ(dokuinuse::UserName(), "anna");
    tenantList("");
    testenv::ScopedEnv user("USERNAME", "winuser");
    EXPECT_EQ(dokuinuse::UserName(), "winuser");
}

TEST_F(DokuInUse, LockAndReleaseTheRowOfAliasAndProject) {
    cloud();
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('55', 'Bau', 'A')");
    const std::string mark = dokuinuse::LockValue("anna", dokuinuse::NowText());
    EXPECT_TRUE(dokuinuse::Store("55", "Bau", mark));
    EXPECT_EQ(rows().at(0).at("DK_INUSEFROM"), mark);
    EXPECT_TRUE(dokuinuse::Store("55", "Bau", ""));
    EXPECT_EQ(rows().at(0).at("DK_INUSEFROM"), "");  // the empty text, not blanks
    ASSERT_EQ(changes().size(), 2u);
    const auto parsed = JoxPCloud::ParseChange(changes()[0].statement, 14);
    ASSERT_TRUE(parsed.has_value()) << changes()[0].statement;
    EXPECT_EQ(parsed->values.at(0).text, mark);
}

TEST_F(DokuInUse, MissingRowOrAliasChangesNothing) {
    cloud();
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('55', 'Bau', 'A')");
    EXPECT_FALSE(dokuinuse::Store("56", "Bau", "x"));
    EXPECT_TRUE(changes().empty());
    Dokument().aAliasDoku = "";
    Doku_set_inUse(false);
    Dokument().aAliasDoku = "55";
    Dokument().aKBezOrdner = "Bau";
    Doku_set_inUse(false);  // no main window: no project label, nothing written
    EXPECT_EQ(Dokument().aKBezOrdner, "");
    EXPECT_TRUE(changes().empty());
    EXPECT_EQ(rows().at(0).at("DK_INUSEFROM"), "");
}

TEST_F(DokuInUse, TheHolderOfAMarkIsNamedAndTheOwnMarkCountsAsNoOthers) {
    const std::string when = "05.03.2024 09:07:04";
    const struct {
        std::string mark;
        std::optional<std::string> other, any;
    } cases[] = {
        {dokuinuse::LockValue("bob", when), "bob", "bob"},
        {dokuinuse::LockValue("anna", when), std::nullopt, "anna"},
        {"1", "1", "1"},
        {"", std::nullopt, std::nullopt},
    };
    exec("INSERT INTO JoxTable (DK_ALIASDOKU, DK_GRUPPE, DK_KBEZ) VALUES ('55', 'Bau', 'A')");
    for (const auto& c : cases) {
        exec("UPDATE JoxTable SET DK_INUSEFROM = '" + c.mark + "'");
        EXPECT_EQ(dokuinuse::OtherHolder("55", "Bau"), c.other) << c.mark;
        EXPECT_EQ(dokuinuse::MarkedBy("55", "Bau"), c.any) << c.mark;
    }
    EXPECT_EQ(dokuinuse::MarkedBy("55", "Umbau"), std::nullopt);  // no such row
}

}  // namespace
