#include "mainwindow/RegionalCheck.h"

#include "../foundation/TenantFixture.h"
#include "foundation/JoxAppData.h"
#include "platform/os/Regional.h"

namespace {

class RegionalCheck : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        tenants("[Alpha]\r\nRududIniPfad=c:\\Daten\\Alpha\r\n");
        active("Alpha");
    }
    void TearDown() override {
        regional_check::SetRunSeparators("", "");
        os::setDefaultLanguageId(2055);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        TenantFixture::TearDown();
    }
    static bool apply(std::vector<std::string>* shown = nullptr) {
        return regional_check::Apply([shown](const std::string& t) {
            if (shown) shown->push_back(t);
        });
    }
};

}  // namespace

TEST_F(RegionalCheck, FrenchRunUsesPointAndBlankAndClosingPutsTheUsersFormatBack) {
    const std::pair<const char*, const char*> originals[] = {{",", " "}, {".", ","}, {".", "'"}};
    for (const auto& [decimal, thousands] : originals) {
        SCOPED_TRACE(std::string(decimal) + "|" + thousands);
        os::setDefaultLanguageId(1036);
        os::setDecimalSign(decimal);
        os::setThousandsSeparator(thousands);
        EXPECT_FALSE(apply());
        EXPECT_EQ(os::regional().decimalSign, ".");
        EXPECT_EQ(os::regional().thousandsSeparator, " ");
        EXPECT_EQ(os::processFormat().decimalSign, ".");
        EXPECT_EQ(os::processFormat().thousandsSeparator, " ");
        EXPECT_EQ(regional_check::ReplacedDecimalSign(), decimal);
        EXPECT_FALSE(JoxAppData().ValueExists("Ländereinstellung", "Komma"));

        regional_check::RestoreAtClosing();
        EXPECT_EQ(os::regional().decimalSign, decimal);
        EXPECT_EQ(os::regional().thousandsSeparator, thousands);
        EXPECT_EQ(os::processFormat().decimalSign, decimal);
        EXPECT_EQ(os::processFormat().thousandsSeparator, thousands);
    }
}

TEST_F(RegionalCheck, ClosingWithoutAFrenchStartSetsCommaAndBlankOnlyUnderFrench) {
    os::setDefaultLanguageId(1036);
    os::setDecimalSign(".");
    os::setThousandsSeparator("'");
    regional_check::RestoreAtClosing();
    EXPECT_EQ(os::regional().decimalSign, ",");
    EXPECT_EQ(os::regional().thousandsSeparator, " ");

    for (int language : {2055, 4108, 2064, 5125, 1031}) {
        SCOPED_TRACE(language);
        os::setDefaultLanguageId(language);
        os::setDecimalSign(".");
        os::setThousandsSeparator("'");
        regional_check::RestoreAtClosing();
        EXPECT_EQ(os::regional().decimalSign, ".");
        EXPECT_EQ(os::regional().thousandsSeparator, "'");
    }
}

TEST_F(RegionalCheck, SwissTwoStartCycle) {
    os::setDefaultLanguageId(2055);
    os::setDecimalSign(".");
    os::setThousandsSeparator(" ");
    JoxAppData().WriteFloat("Positionen", "PosAbstand", true, 15.0f);
    std::vector<std::string> shown;
    EXPECT_TRUE(apply(&shown));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(os::regional().thousandsSeparator, "'");
    EXPECT_TRUE(JoxAppData().ReadBool("Ländereinstellung", "Komma", false));
    // The program's own format is left to the next start.
    EXPECT_EQ(os::processFormat().thousandsSeparator, "'");

    shown.clear();
    EXPECT_FALSE(apply(&shown));
    EXPECT_TRUE(shown.empty());
    JoxAppData settings;
    EXPECT_FALSE(settings.ValueExists("Ländereinstellung", "Komma"));
    EXPECT_FLOAT_EQ(settings.ReadFloat("Positionen", "PosAbstand"), 1.5f);
    EXPECT_FLOAT_EQ(settings.ReadFloat("Positionen", "Breite"), 82.2f);
    EXPECT_EQ(settings.ReadInteger("Seitenrand", "links", 0), 20);
    EXPECT_EQ(settings.ReadInteger("Positionen", "BreiteTab", -1), 0);

    // A third start: nothing left to do.
    settings.WriteInteger("Positionen", "Meh", true, 30);
    EXPECT_FALSE(apply());
    EXPECT_EQ(settings.ReadInteger("Positionen", "Meh", 0), 30);
}
