#include "foundation/JoxAppData.h"
#include "foundation/TabEintrag.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class TabEintragTest : public ::testing::Test {
protected:
    void SetUp() override {
        os::setProgramFolder(testenv::freshDir("prog"));
        data_ = testenv::freshDir("data");
        JoxAppData().WriteString("Daten", "DatenPfad", true, os::toWindowsPath(data_));
        JoxAppData().DeleteKey("Orvel Rudud", "Sprache");
        sign_ = os::processFormat().decimalSign;
        os::setProcessDecimalSign(".");
    }
    void TearDown() override {
        os::setProcessDecimalSign(sign_);
        JoxAppData().DeleteKey("Orvel Rudud", "Sprache");
        os::setProgramFolder({});
    }
    fs::path file() const { return data_ / "Rudud2.ini"; }
    void store(const std::string& section, const std::string& key, const std::string& value) const {
        testenv::writeFile(file(), "[" + section + "]\r\n" + key + "=" + value + "\r\n");
    }
    fs::path data_;
    std::string sign_;
};

TEST_F(TabEintragTest, StringsLiveInTheGlobalSectionOfTheGroup) {
    TabEintrag t;
    EXPECT_EQ(t.ReadString("Dokument", "DokNr", false), "");
    EXPECT_FALSE(t.ValueExists("Dokument", "DokNr", false));
    t.WriteString("Dokument", "DokNr", false, "D-0041");
    EXPECT_EQ(t.ReadString("Dokument", "DokNr", false), "D-0041");
    EXPECT_EQ(ini::IniFile(file()).readString("globalDokument", "DokNr", "?"), "D-0041");
    EXPECT_EQ(testenv::readFile(file()), "[globalDokument]\r\nDokNr=D-0041\r\n");  // written without quotes
}

TEST_F(TabEintragTest, PerLanguageKeys) {
    struct Case {
        const char* setting;
        const char* key;
    };
    const Case cases[] = {{"fr", "DokNr-fr"}, {"de", "DokNr"}, {"", "DokNr-"}, {"it", "DokNr-it"}};
    for (const Case& c : cases) {
        JoxAppData().WriteString("Orvel Rudud", "Sprache", true, c.setting);
        std::error_code ec;
        fs::remove(file(), ec);
        TabEintrag t;
        t.WriteString("Dokument", "DokNr", true, "x");
        EXPECT_TRUE(ini::IniFile(file()).valueExists("globalDokument", c.key)) << c.setting;
        EXPECT_EQ(t.ReadString("Dokument", "DokNr", true), "x") << c.setting;
        EXPECT_TRUE(t.ValueExists("Dokument", "DokNr", true)) << c.setting;
    }
}

TEST_F(TabEintragTest, ReadFloat) {
    struct Case {
        const char* decimal;
        const char* stored;  // nullptr: key missing
        float expected;
    };
    const Case cases[] = {
        {".", "6", 6.0f},
        {".", nullptr, 0.0f},
        {".", "2.5", 2.5f},
        // Written by a workstation with the other decimal sign: read as what it says.
        {".", "4,5", 4.5f},
        {",", "4.5", 4.5f},
        {",", "4,5", 4.5f},
        {".", "1'250", 1250.0f},
        {".", "abc", 0.0f},
        {".", "", 0.0f},
        // Beyond what a float holds: 0, as a text that cannot be read; the text stays as it is.
        {".", "1e300", 0.0f},
        {".", "-1e300", 0.0f},
        {".", "3.5e38", 0.0f},
        {",", "1,5E300", 0.0f},
        {".", "1.5E300", 0.0f},
        {".", "1'000e300", 0.0f},
        {".", "inf", 0.0f},
        {".", "-nan", 0.0f},
        {".", "3.4e38", 3.4e38f},
        {".", "-3.4e38", -3.4e38f},
    };
    for (const Case& c : cases) {
        os::setProcessDecimalSign(c.decimal);
        if (c.stored) store("globalFaktura", "FakStellen", c.stored);
        else testenv::writeFile(file(), "[globalFaktura]\r\n");
        const std::string before = testenv::readFile(file());
        EXPECT_FLOAT_EQ(TabEintrag().ReadFloat("Faktura", "FakStellen"), c.expected) << c.decimal << " " << (c.stored ? c.stored : "-");
        // A read never rewrites the shared counter file.
        EXPECT_EQ(testenv::readFile(file()), before);
    }
}

TEST_F(TabEintragTest, WriteFloatUsesTheCurrentDecimalSign) {
    TabEintrag t;
    t.WriteFloat("Faktura", "FakStellen", 6.0f);
    EXPECT_EQ(ini::IniFile(file()).readString("globalFaktura", "FakStellen", ""), "6");
    t.WriteFloat("Faktura", "FakStellen", 0.1f);
    EXPECT_EQ(ini::IniFile(file()).readString("globalFaktura", "FakStellen", ""), "0.100000001490116");
    os::setProcessDecimalSign(",");
    t.WriteFloat("Faktura", "FakStellen", 2.5f);
    EXPECT_EQ(ini::IniFile(file()).readString("globalFaktura", "FakStellen", ""), "2,5");
    EXPECT_FLOAT_EQ(t.ReadFloat("Faktura", "FakStellen"), 2.5f);
}

TEST_F(TabEintragTest, AWriteIntoAMissingFolderReachesTheCaller) {
    JoxAppData().WriteString("Daten", "DatenPfad", true, os::toWindowsPath(data_ / "missing"));
    TabEintrag t;
    EXPECT_THROW(t.WriteString("Dokument", "DokNr", false, "1"), std::exception);
    EXPECT_EQ(t.ReadString("Dokument", "DokNr", false), "");
    EXPECT_FLOAT_EQ(t.ReadFloat("Dokument", "DokStellen"), 0.0f);
}

}  // namespace
