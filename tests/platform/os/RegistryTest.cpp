/*
 * Exercises os::Registry, a store of typed values under backslash-separated keys that lives in an
 * ini file. The fixture gives each test a file of its own in a fresh folder. Tests either write
 * through the registry and read back, or put raw bytes into the file behind the open object and
 * read those, which works only because reads follow the file as it stands. The last test does
 * without the fixture and covers the default place and a path that can't be created.
 */
#include "platform/os/Paths.h"
#include "platform/os/Registry.h"

#include "TestEnv.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kKey = "Software\\Orvel RUDUD\\Test";

struct RegistryTest : ::testing::Test {
    // Must stay ahead of reg, which is constructed from it.
    fs::path file = testenv::freshDir("reg") / "registry.ini";
    os::Registry reg{file};
};

TEST_F(RegistryTest, StringsComeBackExactly) {
    // Outer blanks, quotes, ";", "[", "%" and line breaks all mean something in an ini line, so
    // they survive only if they are escaped on writing.
    const std::string values[] = {"", "plain", "  blanks around  ", "\"quoted\"", "'", "50% = 1/2; [x]",
                                  "Zürich €", "zwei\nZeilen\r\n", "日本", std::string(300, 'x')};
    for (const auto& v : values) {
        ASSERT_TRUE(reg.writeString(kKey, "Wert", v));
        // The default differs from every value, so the empty string must really have been stored.
        EXPECT_EQ(reg.readString(kKey, "Wert", "def"), v);
    }
}

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

TEST_F(RegistryTest, LongStringsAreCutAtAWholeCharacter) {
    struct Case { std::string written; std::string read; };
    // There is room for 2045 units of the written form, not of the text. "ä" takes one unit and
    // "日" nine, so 2045 / 9 = 227 of the latter fit and the two units left over stay unused. "%"
    // needs more than one, so after 2044 x's none of it is kept.
    const Case cases[] = {
        {repeat("ä", 3000), repeat("ä", 2045)},
        {repeat("日", 1000), repeat("日", 2045 / 9)},
        {repeat("x", 2044) + "%%", repeat("x", 2044)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(reg.writeString(kKey, "lang", c.written));
        EXPECT_EQ(reg.readString(kKey, "lang"), c.read);
    }
}

TEST_F(RegistryTest, TypesAreKept) {
    // Spelled as a difference because 2147483648 alone doesn't fit an int.
    ASSERT_TRUE(reg.writeInteger(kKey, "Zahl", -2147483647 - 1));
    ASSERT_TRUE(reg.writeBool(kKey, "Schalter", true));
    ASSERT_TRUE(reg.writeString(kKey, "Text", "12"));
    EXPECT_EQ(reg.readInteger(kKey, "Zahl", 7), -2147483647 - 1);
    EXPECT_TRUE(reg.readBool(kKey, "Schalter", false));
    EXPECT_EQ(reg.valueType(kKey, "Zahl"), os::RegType::Integer);
    EXPECT_EQ(reg.valueType(kKey, "Schalter"), os::RegType::Bool);
    EXPECT_EQ(reg.valueType(kKey, "Text"), os::RegType::String);
    EXPECT_EQ(reg.valueType(kKey, "Fehlt"), std::nullopt);
    // A value of another type reads as the default.
    EXPECT_EQ(reg.readInteger(kKey, "Text", 7), 7);
    EXPECT_EQ(reg.readString(kKey, "Zahl", "d"), "d");
    EXPECT_FALSE(reg.readBool(kKey, "Zahl", false));
    EXPECT_EQ(reg.readInteger("Software\\Fehlt", "Zahl", 3), 3);
    EXPECT_FALSE(reg.readBool("Software\\Fehlt", "Schalter"));
}

TEST_F(RegistryTest, KeyAndValueNamesIgnoreCaseAndSeparators) {
    ASSERT_TRUE(reg.writeString("Software\\Orvel RUDUD\\Fenster", "Höhe", "1"));
    // Outer separators are dropped, "/" counts as "\\", and case is folded beyond ASCII, as with
    // ö.
    EXPECT_EQ(reg.readString("\\software/orvel rudud\\FENSTER\\", "HÖHE"), "1");
    EXPECT_TRUE(reg.keyExists("SOFTWARE\\Orvel RUDUD"));
    EXPECT_TRUE(reg.valueExists("Software\\Orvel RUDUD\\Fenster", "höhe"));
    // Keys match by whole parts: this is only the beginning of the part "Orvel RUDUD".
    EXPECT_FALSE(reg.keyExists("Software\\Orvel"));
}

TEST_F(RegistryTest, ValueNamesWithFileSyntaxRoundTrip) {
    const std::string names[] = {"", "a=b", "[x]", ";kommentar", " vorne", "hinten ", "@", "LSConfig.LastChoice.SaveAs.Format"};
    // All names are written before the first is read, so two that ended up as the same entry, such
    // as "" and "@", would show as a wrong value.
    for (const auto& n : names) ASSERT_TRUE(reg.writeString(kKey, n, "v:" + n)) << n;
    for (const auto& n : names) EXPECT_EQ(reg.readString(kKey, n), "v:" + n) << "[" << n << "]";
    std::vector<std::string> expected(std::begin(names), std::end(names));
    // Names come back in the order they were written.
    EXPECT_EQ(reg.valueNames(kKey), expected);
}

TEST_F(RegistryTest, DeletesValuesAndKeysWithTheirSubkeys) {
    reg.writeString("A\\B", "v", "1");
    reg.writeString("A\\B\\C", "w", "2");
    // A neighbour whose name merely begins like A\B; deleting A\B must leave it alone.
    reg.writeString("A\\Bx", "z", "3");
    reg.writeString("A", "top", "4");
    EXPECT_EQ(reg.subkeyNames("A"), (std::vector<std::string>{"B", "Bx"}));

    EXPECT_TRUE(reg.deleteValue("A", "top"));
    EXPECT_FALSE(reg.deleteValue("A", "top"));
    EXPECT_FALSE(reg.valueExists("A", "top"));
    EXPECT_TRUE(reg.keyExists("A"));  // still has subkeys

    EXPECT_TRUE(reg.deleteKey("a\\b"));
    EXPECT_FALSE(reg.keyExists("A\\B"));
    EXPECT_FALSE(reg.keyExists("A\\B\\C"));
    EXPECT_EQ(reg.readString("A\\Bx", "z"), "3");
    EXPECT_FALSE(reg.deleteKey("A\\B"));
    // An empty key would mean the whole registry and is refused.
    EXPECT_FALSE(reg.deleteKey(""));
}

TEST_F(RegistryTest, ValuesWrittenByHandAreStrings) {
    // Without a type prefix a value is a string. "i:" alone makes the type Integer, but "x" is no
    // number, so reading it gives the default 9.
    testenv::writeFile(file, "[Software\\Orvel RUDUD\\Hand]\r\nPfad=c:\\Daten\r\nLeer=\r\nZahl=i:x\r\n");
    const char* key = "Software\\Orvel RUDUD\\Hand";
    EXPECT_EQ(reg.readString(key, "Pfad"), "c:\\Daten");
    EXPECT_TRUE(reg.valueExists(key, "Leer"));
    EXPECT_EQ(reg.readString(key, "Leer", "d"), "");
    EXPECT_EQ(reg.valueType(key, "Zahl"), os::RegType::Integer);
    EXPECT_EQ(reg.readInteger(key, "Zahl", 9), 9);
}

TEST_F(RegistryTest, ABrokenFileReadsAsDefaultsAndStaysWritable) {
    // Incomplete escapes such as "%4" stay as they stand. "b:2" is no bool and 99999999999 exceeds
    // an int, so both read as the default.
    static const char bytes[] = "\xff\xfe[\x00]\n[K]\n=s:%\nx=s:%4\n\x80\x81=\ny=s:%zz%\n[L]\nb=b:2\ni=i:99999999999\nohne\n";
    // The length is passed because the bytes contain a zero, at which a plain C string would end;
    // the 1 taken off is the terminator.
    testenv::writeFile(file, std::string(bytes, sizeof bytes - 1));
    EXPECT_EQ(reg.readString("K", "x"), "%4");
    EXPECT_EQ(reg.readString("K", "y"), "%zz%");
    EXPECT_TRUE(reg.readBool("L", "b", true));
    EXPECT_EQ(reg.readInteger("L", "i", -1), -1);
    EXPECT_EQ(reg.readString("K", "fehlt", "d"), "d");
    ASSERT_TRUE(reg.writeInteger("K", "neu", 5));
    EXPECT_EQ(reg.readInteger("K", "neu"), 5);
}

TEST_F(RegistryTest, TwoInstancesSeeEachOthersWrites) {
    os::Registry other(file);
    reg.writeInteger(kKey, "n", 1);
    EXPECT_EQ(other.readInteger(kKey, "n"), 1);
    other.writeInteger(kKey, "n", 2);
    EXPECT_EQ(reg.readInteger(kKey, "n"), 2);
}

TEST(RegistryFileTest, LivesInTheConfigurationFolderAndFailsSoftly) {
    const fs::path base = testenv::freshDir("regcfg");
    // The folder "neu" doesn't exist yet; the first write creates it.
    testenv::ScopedEnv cfg("XDG_CONFIG_HOME", (base / "neu").string());
    os::Registry reg;
    EXPECT_EQ(reg.file(), os::configFolder() / "registry.ini");
    EXPECT_TRUE(reg.writeBool("K", "b", true));
    EXPECT_TRUE(fs::exists(base / "neu/Rudud/registry.ini"));

    testenv::writeFile(base / "datei", "x");
    os::Registry blocked(base / "datei/registry.ini");
    EXPECT_FALSE(blocked.writeString("K", "s", "v"));
    EXPECT_EQ(blocked.readString("K", "s", "d"), "d");
}

}  // namespace
