/*
 * Checks the per-tenant settings store: which file it uses, how values look in it and what
 * unreadable or missing ones read as. The fixture makes Firma1 active; a test then writes through
 * JoxAppData and looks at the file by a plain INI read or as raw text, or lays down a file by hand
 * and reads it through the store. The objects share one current file, which a construction sets
 * from the active tenant, so changing the tenant takes effect only when the next object is made.
 * Values are read from disk each time, except that a batch holds its writes back until it ends.
 */
#include "foundation/JoxAppData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TenantFixture.h"
#include "TestEnv.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"

namespace fs = std::filesystem;

namespace {

// A program folder with a tenant list and the user's active-tenant file, both fresh.
class SettingsTest : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        tenants("[Firma1]\r\n[Firma2]\r\n");
        active("Firma1");
        // The decimal sign is set for the whole process; it is kept here and put back in TearDown,
        // so that a test which changes it does not affect the next.
        old_ = os::regional();
    }
    void TearDown() override {
        os::setDecimalSign(old_.decimalSign);
        TenantFixture::TearDown();
    }
    fs::path settingsFile(const std::string& tenant) const { return rudud_ / ("RududAppData_" + tenant + ".jox"); }
    // The stored text of a key, as a plain INI read gives it (quotes dropped).
    std::string raw(const std::string& section, const std::string& key, const std::string& tenant = "Firma1") {
        return ini::IniFile(settingsFile(tenant)).readString(section, key, "<none>");
    }
    // The text with its quotes, for the checks that raw() cannot make.
    std::string fileText(const std::string& tenant = "Firma1") { return testenv::readFile(settingsFile(tenant)); }

    os::RegionalSettings old_;
};

TEST_F(SettingsTest, FileOfTheActiveTenant) {
    JoxAppData s;
    EXPECT_EQ(os::toHostPath(JoxAppData::FilePath()), settingsFile("Firma1"));
    EXPECT_EQ(JoxAppData::FilePath().find('/'), std::string::npos);
    s.WriteString("A", "k", true, "v");
    EXPECT_TRUE(fs::exists(settingsFile("Firma1")));
}

// A batch gathers the writes into a file not yet there and lays it down at its end; a switch of
// the tenant within it sends the later writes to the new tenant's file.
TEST_F(SettingsTest, ABatchWritesItsFileAtItsEndAndFollowsATenantSwitch) {
    ASSERT_FALSE(fs::exists(settingsFile("Firma1")));
    {
        // The batch lasts as long as this object. Its end at the closing brace writes the files,
        // so what they hold is checked only after the block.
        const JoxAppData::Batch batch;
        JoxAppData s;
        s.WriteString("A", "k", true, "eins");
        s.WriteInteger("A", "n", true, 7);
        // Reads within the batch already see the held-back 7, although no file exists yet.
        EXPECT_EQ(s.ReadInteger("A", "n", 0), 7);
        EXPECT_FALSE(fs::exists(settingsFile("Firma1")));
        active("Firma2");
        // The new object moves the store to Firma2. The two values gathered before stay with
        // Firma1, as the checks after the block show.
        JoxAppData().WriteString("A", "k", true, "zwei");
    }
    EXPECT_EQ(raw("A", "k"), "eins");
    EXPECT_EQ(raw("A", "n"), "7");
    EXPECT_EQ(raw("A", "k", "Firma2"), "zwei");
}

TEST_F(SettingsTest, StringValueForms) {
    JoxAppData s;
    s.WriteString("S", "x", true, "x");
    // Texts are stored in quotes, and these keep the blanks at both ends of "  a b  " below. An
    // unquoted value edited by hand loses them.
    EXPECT_NE(fileText().find("x=\"x\""), std::string::npos);
    EXPECT_EQ(s.ReadString("S", "x", "d"), "x");
    s.WriteString("S", "blanks", true, "  a b  ");
    EXPECT_EQ(s.ReadString("S", "blanks", ""), "  a b  ");
    s.WriteString("S", "empty", true, "");
    EXPECT_NE(fileText().find("empty=\"\""), std::string::npos);
    // A value stored empty reads as the default, just like a missing one; only ValueExists tells
    // the two apart.
    EXPECT_EQ(s.ReadString("S", "empty", "d"), "d");
    EXPECT_EQ(s.ReadString("S", "missing", "d"), "d");
    EXPECT_TRUE(s.ValueExists("S", "empty"));
    EXPECT_TRUE(s.ValueExists("s", "EMPTY"));
    EXPECT_FALSE(s.ValueExists("S", "missing"));
    testenv::writeFile(settingsFile("Firma1"), "[H]\r\nhand=   edited   \r\n");
    EXPECT_EQ(s.ReadString("H", "hand", ""), "edited");
    s.WriteString("U", "umlaut", true, "M\xC3\xBCller \xE2\x82\xAC");
    EXPECT_EQ(s.ReadString("U", "umlaut", ""), "M\xC3\xBCller \xE2\x82\xAC");
}

TEST_F(SettingsTest, AlwaysFalseKeepsAStoredValueEvenAnEmptyOne) {
    JoxAppData s;
    s.WriteInteger("s", "k", true, 7);
    // With false as third argument a value is written only if the key is missing, so the 7 stays.
    // An empty text counts as present too, and a value of another type does not replace it either.
    s.WriteInteger("s", "k", false, 5);
    EXPECT_EQ(s.ReadInteger("s", "k", 0), 7);
    s.WriteInteger("s", "k", true, 5);
    EXPECT_EQ(s.ReadInteger("s", "k", 0), 5);
    s.WriteString("s", "e", true, "");
    s.WriteString("s", "e", false, "new");
    EXPECT_EQ(raw("s", "e"), "");
    s.WriteBool("s", "new", false, true);
    EXPECT_EQ(raw("s", "new"), "1");
    s.WriteFloat("s", "new", false, 2.5f);
    EXPECT_EQ(raw("s", "new"), "1");
}

TEST_F(SettingsTest, BoolAndIntegerReads) {
    JoxAppData s;
    struct Case {
        const char* stored;
        bool boolDefault;
        bool asBool;
        int32_t asInteger;  // with default -9
    };
    // The whole text has to be a number, decimal or hex with 0x, and fit into 32 bits: "0x1F"
    // gives 31, while "12abc" and "99999999999" give the default -9. As a bool any number but 0 is
    // true, and text that is no number gives the caller's default, hence "abc" in both directions.
    const Case cases[] = {
        {"1", false, true, 1},        {"0", true, false, 0},      {"2", false, true, 2},
        {"abc", true, true, -9},      {"abc", false, false, -9},  {"0x0", true, false, 0},
        {"0x1F", false, true, 31},    {"12abc", false, false, -9}, {"-3", false, true, -3},
        {"", true, true, -9},         {"99999999999", false, false, -9},
    };
    for (const auto& c : cases) {
        // Written by hand, as the store would put the text in quotes.
        testenv::writeFile(settingsFile("Firma1"), std::string("[v]\r\nk=") + c.stored + "\r\n");
        EXPECT_EQ(s.ReadBool("v", "k", c.boolDefault), c.asBool) << c.stored;
        EXPECT_EQ(s.ReadInteger("v", "k", -9), c.asInteger) << c.stored;
    }
    s.WriteBool("v", "b", true, true);
    EXPECT_EQ(raw("v", "b"), "1");
    s.WriteBool("v", "b", true, false);
    EXPECT_EQ(raw("v", "b"), "0");
    EXPECT_TRUE(s.ReadBool("v", "missing", true));
    EXPECT_EQ(s.ReadInteger("v", "missing", 42), 42);
}

TEST_F(SettingsTest, FloatTextIsTheWidenedSinglePrecisionValue) {
    os::setDecimalSign(".");
    JoxAppData s;
    // A float is widened to double and written with up to 15 significant digits: 0.1f is really
    // 0.10000000149011612, so 0.100000001490116 is stored. That is enough to get the same float
    // back, which the loop checks with an exact comparison.
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.100000001490116"}, {1.15f, "1.14999997615814"}, {2.5f, "2.5"}, {0.0f, "0"},
        {-3.0f, "-3"},               {100.0f, "100"},             {1e20f, "1.00000002004088E20"},
    };
    for (const auto& [value, text] : cases) {
        s.WriteFloat("f", "k", true, value);
        EXPECT_EQ(raw("f", "k"), text);
        EXPECT_EQ(s.ReadFloat("f", "k"), value) << text;
    }
    os::setDecimalSign(",");
    // The stored text follows the decimal sign of the moment. "2,5" reads as 2.5 while the comma
    // is in force and as 0 once the point is back, so a file written under one region may not read
    // under another.
    s.WriteFloat("f", "comma", true, 2.5f);
    EXPECT_EQ(raw("f", "comma"), "2,5");
    EXPECT_EQ(s.ReadFloat("f", "comma"), 2.5f);
    os::setDecimalSign(".");
    EXPECT_EQ(s.ReadFloat("f", "comma"), 0.0f);
    EXPECT_EQ(s.ReadFloat("f", "missing"), 0.0f);
    testenv::writeFile(settingsFile("Firma1"), "[f]\r\nx=abc\r\n");
    EXPECT_EQ(s.ReadFloat("f", "x"), 0.0f);
}

// A stored value beyond float reads as the default; the largest floats still read as themselves.
TEST_F(SettingsTest, AFloatBeyondSinglePrecisionReadsAsTheDefault) {
    os::setDecimalSign(".");
    JoxAppData s;
    // The largest float is about 3.4028e38, so 3.4e38 still fits and 3.5e38 does not. 1e-300 is
    // too small for a float and gives 0 as well.
    const std::pair<const char*, float> cases[] = {
        {"1e300", 0.0f},         {"-1e300", 0.0f},        {"3.5e38", 0.0f},           {"1e39", 0.0f},
        {"3.4e38", 3.4e38f},     {"-3.4e38", -3.4e38f},   {"1e-300", 0.0f},           {"2.5", 2.5f},
    };
    for (const auto& [text, value] : cases) {
        testenv::writeFile(settingsFile("Firma1"), std::string("[f]\r\nk=") + text + "\r\n");
        EXPECT_EQ(s.ReadFloat("f", "k"), value) << text;
    }
}

TEST_F(SettingsTest, EraseAndDelete) {
    JoxAppData s;
    s.WriteInteger("a", "k1", true, 1);
    s.WriteInteger("a", "k2", true, 2);
    s.WriteInteger("b", "k", true, 3);
    s.DeleteKey("a", "k1");
    EXPECT_FALSE(s.ValueExists("a", "k1"));
    EXPECT_TRUE(s.ValueExists("a", "k2"));
    // Written as "a" and erased as "A": the section is found without regard to case, and section b
    // stays.
    s.EraseSection("A");
    EXPECT_FALSE(s.ValueExists("a", "k2"));
    EXPECT_EQ(s.ReadInteger("b", "k", 0), 3);
}

TEST_F(SettingsTest, GridRowHeight) {
    JoxAppData s;
    EXPECT_EQ(s.GridRowHeight(), 18);
    // The height is held between 18 and 25: 17 is raised to 18, 21 stays, 26 is lowered to 25.
    // With nothing stored it is 18.
    const std::pair<int, int> cases[] = {{0, 18}, {17, 18}, {18, 18}, {21, 21}, {25, 25}, {26, 25}, {40, 25}};
    for (const auto& [stored, height] : cases) {
        s.WriteInteger("RowHight", "Hoehe", true, stored);
        EXPECT_EQ(s.GridRowHeight(), height) << stored;
    }
}

TEST_F(SettingsTest, DataPath) {
    JoxAppData s;
    EXPECT_EQ(s.DataPath(), "c:\\TessaroData");
    // The first read stores the default it returns, so asking for the path already changes the
    // file.
    EXPECT_EQ(raw("Daten", "DatenPfad"), "c:\\TessaroData");
    EXPECT_NE(fileText().find("DatenPfad=\"c:\\TessaroData\""), std::string::npos);
    s.WriteString("Daten", "DatenPfad", true, "d:/Daten/");
    // Slashes are turned in the answer only, and a closing one is kept, unlike the tenant's data
    // path in IniMandant.
    EXPECT_EQ(s.DataPath(), "d:\\Daten\\");
    EXPECT_EQ(raw("Daten", "DatenPfad"), "d:/Daten/");  // not rewritten
}

TEST_F(SettingsTest, EveryObjectWorksOnTheFileOfTheLatestConstruction) {
    JoxAppData first;
    active("Firma2");
    JoxAppData second;
    // Made under Firma1, first still writes to Firma2's file, because constructing second has
    // moved the file for both. No file for Firma1 ever comes into being.
    first.WriteInteger("x", "k", true, 1);
    second.WriteInteger("x", "k2", true, 2);
    EXPECT_FALSE(fs::exists(settingsFile("Firma1")));
    EXPECT_EQ(raw("x", "k", "Firma2"), "1");
    EXPECT_EQ(raw("x", "k2", "Firma2"), "2");
    EXPECT_EQ(first.ReadInteger("x", "k2", 0), 2);
}

// The shared store reads the file of the tenant active at the latest construction: a switch of the
// tenant moves its reads and writes, and a switch back finds the first file's values again.
TEST_F(SettingsTest, TheSharedStoreFollowsATenantSwitch) {
    JoxAppData().WriteString("A", "k", true, "eins");
    EXPECT_EQ(JoxAppData::Current().ReadString("A", "k", "-"), "eins");
    active("Firma2");
    // Made only for its effect: constructing an object lets the store take up the tenant now
    // active. Current() alone is not shown to do so.
    JoxAppData();
    EXPECT_EQ(JoxAppData::Current().ReadString("A", "k", "-"), "-");
    JoxAppData::Current().WriteString("A", "k", true, "zwei");
    EXPECT_EQ(raw("A", "k", "Firma2"), "zwei");
    active("Firma1");
    JoxAppData();
    EXPECT_EQ(JoxAppData::Current().ReadString("A", "k", "-"), "eins");
    EXPECT_EQ(raw("A", "k"), "eins");
}

TEST_F(SettingsTest, NoCacheBetweenProcessesSharingTheFile) {
    JoxAppData s;
    s.WriteInteger("x", "k", true, 1);
    // Changes the file past the store; a remembered 1 would show in the next read.
    ini::IniFile(settingsFile("Firma1")).writeString("x", "k", "9");  // another program writes
    EXPECT_EQ(s.ReadInteger("x", "k", 0), 9);
}

TEST_F(SettingsTest, FirstTenantBecomesActiveAndNoActiveTenantGivesTheBareName) {
    // With no choice stored, the first tenant of the list is taken. Further down the list is
    // emptied as well, and the file's name is then left with nothing after the underscore:
    // RududAppData_.jox.
    fs::remove(rudud_ / "AktMandant.jox");
    JoxAppData s;
    EXPECT_EQ(os::toHostPath(JoxAppData::FilePath()), settingsFile("Firma1"));
    fs::remove(rudud_ / "AktMandant.jox");
    testenv::writeFile(program_ / "Mandanten.ini", "");
    JoxAppData none;
    EXPECT_EQ(os::toHostPath(JoxAppData::FilePath()), settingsFile(""));
}

TEST_F(SettingsTest, ATenantNameCannotPointTheFileElsewhere) {
    // The name goes into a file name, so the separators and dots in it must not lead out of the
    // settings folder. Only the folder is checked here, not the name that results.
    active("..\\..\\evil");
    JoxAppData s;
    EXPECT_EQ(os::toHostPath(JoxAppData::FilePath()).parent_path(), rudud_);
}

TEST_F(SettingsTest, WriteErrorsAreSwallowedAndChangeNothing) {
    JoxAppData s;
    // Stored while the folder can still be written, so that the last check has an old value to
    // find.
    s.WriteInteger("x", "k", true, 1);
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    fs::permissions(rudud_, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    // Unlike IniMandant, whose writes throw IniError, the store reports nothing: a caller that has
    // to know whether a value was kept must read it back.
    EXPECT_NO_THROW(s.WriteInteger("x", "k", true, 2));
    EXPECT_NO_THROW(s.EraseSection("x"));
    // Put back before the last read, so that TearDown can also clear the folder away.
    fs::permissions(rudud_, fs::perms::owner_all, fs::perm_options::replace);
    EXPECT_EQ(s.ReadInteger("x", "k", 0), 1);
}

}  // namespace
