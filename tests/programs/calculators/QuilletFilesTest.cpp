/*
 * Checks the two files the calculator keeps: a binary state file of fixed size for registers,
 * stack and conversion selection, and an INI file for modes, view options and colours. The state
 * tests save a known engine, inspect or damage the bytes, and load them into another one. A wrong
 * size or header refuses the whole file, while a bad number inside a valid file becomes 0 by
 * itself. The settings tests feed in broken text and check that an exit write keeps the other
 * keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ini/IniFile.h"
#include "programs/calculators/QuilletSettings.h"
#include "programs/calculators/QuilletStateFile.h"
#include "TestEnv.h"

using namespace quillet;

namespace {

// Sets different fields in different cells, so that a shifted offset or a dropped field shows up
// after loading. 1/3 has no finite binary form and fills the whole significand, which a detour
// through double would cut short.
Engine sampleEngine() {
    Engine e;
    e.memory[3] = StackCell{42, 0, 0};
    e.memory[9] = StackCell{0, 0, -7};
    e.cells[0] = StackCell{1, 0, 0};
    e.cells[1] = StackCell{2, 0.5L, 0};
    e.cells[2] = StackCell{3, 0, 0};
    e.cells[Engine::kLastX] = StackCell{1.0L / 3, 0, 5};
    e.conversion.category = 412;
    e.conversion.fromUnit = 203;
    e.conversion.toUnit = 301;
    e.conversion.rememberedFrom[2] = 203;
    e.conversion.rememberedTo[4] = 309;
    return e;
}

}  // namespace

TEST(QuilletStateFile, RoundTripKeepsEveryBit) {
    const auto file = testenv::freshDir() / "TANSY.DAT";
    const Engine saved = sampleEngine();
    ASSERT_TRUE(saveRegisters(saved, file));
    const std::string bytes = testenv::readFile(file);
    ASSERT_EQ(bytes.size(), kStateFileSize);
    EXPECT_EQ(bytes.substr(0, 25), std::string("TANSY save state file\r\n\x1A", 24) + std::string(1, '\0'));
    // memory register 3 at 25 + 3*24: 42 as an x87 extended real (exponent 0x4004, significand 0xA8 << 56)
    EXPECT_EQ(static_cast<unsigned char>(bytes[25 + 72 + 7]), 0xA8);
    EXPECT_EQ(static_cast<unsigned char>(bytes[25 + 72 + 8]), 0x04);
    EXPECT_EQ(static_cast<unsigned char>(bytes[25 + 72 + 9]), 0x40);
    // The 25-byte header is followed by 19 slots of 24 bytes, the ten registers first. The
    // selection therefore starts at 25 + 19 * 24 = 481, with the low byte of the category first.
    EXPECT_EQ(static_cast<unsigned char>(bytes[481]), 412 & 0xFF);

    Engine loaded;
    bool warned = false;
    EXPECT_EQ(loadRegisters(loaded, file, [&] { warned = true; }), LoadResult::Loaded);
    EXPECT_FALSE(warned);
    EXPECT_EQ(loaded.memory, saved.memory);
    EXPECT_EQ(loaded.cells, saved.cells);
    EXPECT_EQ(loaded.conversion, saved.conversion);
}

TEST(QuilletStateFile, ValuesThatAreNotNumbersReadAsZero) {
    // A damaged file: memory register 3 a NaN, stack cell 0 infinite in its imaginary part, and a
    // pseudo-denormal encoding the processor does not accept; the display still shows them.
    const auto file = testenv::freshDir() / "TANSY.DAT";
    ASSERT_TRUE(saveRegisters(sampleEngine(), file));
    std::string bytes = testenv::readFile(file);
    // The length 10 is passed because the strings contain zero bytes and would otherwise end at
    // the first one.
    const std::string nan("\0\0\0\0\0\0\0\xC0\xFF\x7F", 10), inf("\0\0\0\0\0\0\0\x80\xFF\x7F", 10),
        unnormal("\x01\0\0\0\0\0\0\x00\x01\x40", 10);
    bytes.replace(25 + 3 * 24, 10, nan);
    // A slot holds re in bytes 0 to 9, im in 10 to 19 and the word in the last four. Adding 10
    // hits im alone, so the re of that cell must still load as 1.
    bytes.replace(25 + 10 * 24 + 10, 10, inf);
    bytes.replace(25 + 11 * 24, 10, unnormal);
    Engine e;
    ASSERT_EQ(loadRegistersFrom(e, bytes), LoadResult::Loaded);
    EXPECT_EQ(e.memory[3].re, 0);
    EXPECT_EQ(e.cells[0].im, 0);
    EXPECT_EQ(e.cells[0].re, 1);
    EXPECT_EQ(e.cells[1].re, 0);
    EXPECT_FALSE(e.memoryLineText(3).empty());
}

TEST(QuilletStateFile, OtherVersionsWarnAndChangeNothing) {
    const auto dir = testenv::freshDir();
    ASSERT_TRUE(saveRegisters(sampleEngine(), dir / "good.dat"));
    const std::string good = testenv::readFile(dir / "good.dat");
    struct Case { const char* name; std::string bytes; };
    std::string badHeader = good;
    badHeader[3] = 'X';
    // A valid file has 507 bytes. The cases stand one byte to either side, at no bytes at all, and
    // at the right size with one header byte changed.
    const Case cases[] = {
        {"header byte", badHeader},
        {"506 bytes", good.substr(0, 506)},
        {"508 bytes", good + '\0'},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testenv::writeFile(dir / "t.dat", c.bytes);
        Engine e;
        // The 8 is a marker: a load that stored registers before finding the fault would overwrite
        // it.
        e.memory[1] = StackCell{8, 0, 0};
        bool warned = false;
        EXPECT_EQ(loadRegisters(e, dir / "t.dat", [&] { warned = true; }), LoadResult::WrongVersion);
        EXPECT_TRUE(warned);
        EXPECT_EQ(e.memory[1].re, 8);
        EXPECT_TRUE(e.cells[0].isZero());
    }
    Engine e;
    // A missing file is no version fault, so the warning callback must not run. Saving into a
    // folder that does not exist reports false.
    EXPECT_EQ(loadRegisters(e, dir / "missing.dat", [] { FAIL(); }), LoadResult::Missing);
    EXPECT_FALSE(saveRegisters(e, dir / "no" / "such" / "folder.dat"));
}

TEST(QuilletStateFile, LivesInTheWindowsFolder) {
    const auto p = windowsFolderFile(kStateFileName);
    EXPECT_EQ(p.filename(), "TANSY.DAT");
    EXPECT_EQ(p.parent_path().filename(), "Windows");
}

TEST(QuilletSettings, DefaultsBrokenValuesAndExitWrite) {
    const auto dir = testenv::freshDir();
    const auto file = dir / "TANSY.INI";
    // The second argument is the decimal sign, which supplies the default for the comma settings
    // when the file has none.
    Settings d = readSettings(file, ",");
    EXPECT_EQ(d.mode, 529);
    EXPECT_EQ(d.fix, -1);
    EXPECT_EQ(d.saveRegs, 1);
    EXPECT_EQ(d.kUseComma, 1);
    EXPECT_EQ(d.colours, defaultColours());
    EXPECT_EQ(readSettings(file, ".").cUseComma, 0);

    testenv::writeFile(file,
                       "[TANSY]\r\nMode=junk\r\nFix=3x\r\nDisplayStkSiz=12\r\nSound=0\r\n"
                       "[Colours]\r\nDIGITS=1 2 3\r\nMESSAGE=green\r\nBORDER=300 20 20\r\n");
    // Numbers are read up to the first character that is no digit, so "junk" is 0 and "3x" is 3. A
    // stack size of 12 comes back as 4. A colour without three numbers keeps its default, while
    // 300 keeps its low byte, 300 - 256 = 44.
    Settings s = readSettings(file, ".");
    EXPECT_EQ(s.mode, 0) << "read as the Windows profile reads a number";
    EXPECT_EQ(s.fix, 3);
    EXPECT_EQ(s.normalView.displayStkSiz, 4);
    EXPECT_EQ(s.sound, 0);
    EXPECT_EQ(s.colours[10], (Rgb{1, 2, 3}));
    EXPECT_EQ(s.colours[7], defaultColours()[7]);
    EXPECT_EQ(s.colours[1], (Rgb{300 & 0xFF, 20, 20}));
    // readSettings passes the mode 0 on as it is; checkStartModes turns it into 0x111, changing
    // its arguments in place, hence the copies.
    int m = s.mode, dr = s.dr, fix = s.fix;
    Engine::checkStartModes(m, dr, fix);
    EXPECT_EQ(m, 0x111);

    s.mode = 0x123;
    s.fix = 4;
    ASSERT_TRUE(writeExitSettings(file, s));
    const Settings back = readSettings(file, ".");
    EXPECT_EQ(back.mode, 0x123);
    EXPECT_EQ(back.fix, 4);
    EXPECT_EQ(back.colours[10], (Rgb{1, 2, 3})) << "other keys are kept";
    // Reads the raw key with an empty default, so a lost key could not hide behind the default
    // that readSettings fills in.
    EXPECT_EQ(ini::IniFile(file).readString("TANSY", "Sound", ""), "0");
}
