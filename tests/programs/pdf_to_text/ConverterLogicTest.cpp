// The converter's options, paths, summary and tips, without windows (the runs go through the
// window: ConverterRunTest).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/pdf/PdfDocument.h"
#include "programs/pdf_to_text/CPathInfo.h"
#include "programs/pdf_to_text/ControlMath.h"
#include "programs/pdf_to_text/ConvertOptions.h"
#include "programs/pdf_to_text/PdfSummary.h"
#include "programs/pdf_to_text/TipOfDay.h"
#include "ConverterPaths.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

// Each row holds a path and the parts expected from it. Surrounding quotes are dropped, forward
// slashes come back as backslashes, and the last dot alone splits off the extension, so
// "Report.final.pdf" has the title "Report.final" and the extension "pdf", without its dot and
// with its case kept. A path that ends in a backslash is all folder, and a missing part is an
// empty string.
TEST(PathInfo, TakesPathsApart) {
    struct Case {
        const char* path;
        const char* drive;
        const char* folderPath;
        const char* title;
        const char* ext;
        const char* fileName;
    };
    const Case cases[] = {
        {"C:\\Docs\\Report.final.pdf", "C:", "C:\\Docs\\", "Report.final", "pdf", "Report.final.pdf"},
        {"docs/sub/a.PDF", "", "docs\\sub\\", "a", "PDF", "a.PDF"},
        {"\"C:\\Docs\\Report.final.pdf\"", "C:", "C:\\Docs\\", "Report.final", "pdf", "Report.final.pdf"},
        {"C:\\Docs\\archive", "C:", "C:\\Docs\\", "archive", "", "archive"},
        {"C:\\Docs\\", "C:", "C:\\Docs\\", "", "", ""},
        {"", "", "", "", "", ""},
        {"plain.txt", "", "", "plain", "txt", "plain.txt"},
    };
    for (const Case& c : cases) {
        const CPathInfo info(c.path);
        EXPECT_EQ(info.Drive(), c.drive) << c.path;
        EXPECT_EQ(info.FolderPath(), c.folderPath) << c.path;
        EXPECT_EQ(info.FileTitle(), c.title) << c.path;
        EXPECT_EQ(info.Extension(), c.ext) << c.path;
        EXPECT_EQ(info.FileName(), c.fileName) << c.path;
    }
    EXPECT_EQ(CPathInfo("C:\\Docs\\a.pdf").FullPath(), "C:\\Docs\\a.pdf");
}

TEST(PathInfo, ReadsSizeAndTimesOfTheFile) {
    const auto dir = testenv::freshDir("info");
    testenv::writeFile(dir / "a.pdf", std::string(1536000, 'x'));
    const CPathInfo info(win(dir / "a.pdf"));
    // The start value differs from both sizes expected below, so a FileSize that left it untouched
    // would be noticed.
    std::uint64_t size = 1;
    ASSERT_TRUE(info.FileSize(size));
    EXPECT_EQ(size, 1536000u);
    std::tm t{};
    EXPECT_TRUE(info.FileTime(t, 0));
    // tm_year counts from 1900, so more than 100 means a year after 2000; a zeroed time or one at
    // the 1970 epoch would fail here.
    EXPECT_GT(t.tm_year, 100);
    // The canonical form is compared because the test folder may itself be reached through a link.
    EXPECT_EQ(info.LongPath(), win(fs::canonical(dir / "a.pdf")));

    const CPathInfo missing(win(dir / "none.pdf"));
    EXPECT_FALSE(missing.FileSize(size));
    // A failed call sets the size to 0; it does not leave the 1536000 of the call before.
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(missing.FileTime(t, 1));
    EXPECT_EQ(missing.LongPath(), "");
}

TEST(PathInfo, SizesAndTimesAreWrittenAsTheGridShowsThem) {
    // Whole kilobytes, rounded down: 1536000 / 1024 = 1500, while 1023 bytes stay below the first
    // kilobyte and give 0.
    EXPECT_EQ(KilobyteText(1536000), "1,500 KB");
    EXPECT_EQ(KilobyteText(1023), "0 KB");
    EXPECT_EQ(GroupThousands(2048000), "2,048,000");
    // 5 x 1024^3 does not fit in 32 bits, so this fails if the parameter is narrowed.
    EXPECT_EQ(GroupThousands(5368709120ull), "5,368,709,120");
    EXPECT_EQ(GroupThousands(999), "999");
    std::tm t{};
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 are written as 01 and 2024. The day
    // differs from the month to show that the month comes first.
    t.tm_hour = 7, t.tm_min = 5, t.tm_sec = 9, t.tm_mon = 0, t.tm_mday = 2, t.tm_year = 124;
    EXPECT_EQ(FormatFileTime(t), "07:05:09 01/02/2024");
}

TEST(Options, FirstStartGivesDefaultsAndEndWritesElevenKeys) {
    const auto file = testenv::freshDir("opt") / "Settings.ini";
    // The folder is new, so there is no settings file to read and the defaults must come from the
    // code.
    const ConvertOptions o = LoadConvertOptions(file);
    EXPECT_EQ(o, ConvertOptions{});
    EXPECT_EQ(o.endPage, 1000);
    EXPECT_EQ(o.rawMode, 1);
    ASSERT_TRUE(SaveConvertOptions(file, o));
    const ini::IniFile f(file);
    // The vectors compare in order, so the sequence of sections and keys is fixed as well as their
    // names: four keys and then seven. The output folder is not among them.
    EXPECT_EQ(f.readSections(), (std::vector<std::string>{"Output General", "Output Options"}));
    EXPECT_EQ(f.readSection("Output General"),
              (std::vector<std::string>{"Page Range", "Start Page", "End Page", "Open Result"}));
    EXPECT_EQ(f.readSection("Output Options"),
              (std::vector<std::string>{"Output Mode", "Layout", "Raw Mode", "End-of-Line", "Page Breaks",
                                        "Html Meta", "TextEncoding"}));
}

TEST(Options, StoredValuesComeBackAndResetKeepsEncodingAndFolder) {
    const auto file = testenv::freshDir("opt") / "Settings.ini";
    // The values are filled in by position, so a field added or moved in ConvertOptions shifts
    // them. The last two are the encoding and the output folder, which the reset below has to
    // keep.
    ConvertOptions o{1, 3, 7, 1, 1, 1, 1, 0, 2, 1, 5, "C:\\Out"};
    ASSERT_TRUE(SaveConvertOptions(file, o));
    ConvertOptions back = LoadConvertOptions(file);
    EXPECT_EQ(back.outputDirectory, "");  // never stored
    // With the folder put back by hand, one comparison of the whole struct covers the stored
    // fields.
    back.outputDirectory = o.outputDirectory;
    EXPECT_EQ(back, o);

    ResetConvertOptions(o);
    ConvertOptions expected;
    expected.textEncoding = 5;
    expected.outputDirectory = "C:\\Out";
    EXPECT_EQ(o, expected);
}

TEST(Options, EncodingNamesAndProfileNumbers) {
    EXPECT_STREQ(GetEncodingName(0), "Latin1");
    EXPECT_STREQ(GetEncodingName(2), "UTF-8");
    // The list has 18 names, so 17 is the last valid index; 25 and -1 lie outside it and fall back
    // to Latin1.
    EXPECT_STREQ(GetEncodingName(17), "Windows-1255");
    EXPECT_STREQ(GetEncodingName(25), "Latin1");
    EXPECT_STREQ(GetEncodingName(-1), "Latin1");
    // The 9 passed below is the default, and it is used for the empty text alone. Text with no
    // leading digits gives 0, digits are read up to the first other character, and a number too
    // large for an int stops at 0x7fffffff.
    const std::pair<const char*, int> cases[] = {{"12", 12}, {"12abc", 12}, {"abc", 0}, {"", 9}, {"-3", -3},
                                                 {"99999999999", 0x7fffffff}};
    for (const auto& [text, value] : cases) EXPECT_EQ(ProfileInt(text, 9), value) << text;
}

TEST(Options, UserFolderIsCreatedBelowAppDataOrTheProgramFolder) {
    const auto app = testenv::freshDir("appdata");
    const std::string folder = PrepareUserDataFolder(win(app), win(app) + "\\");
    // The result ends in one backslash whether or not the application-data path did: the call
    // further down passes it with a backslash and must return the same folder.
    EXPECT_EQ(folder, win(app) + "\\Brevik\\Tallis\\");
    EXPECT_TRUE(fs::is_directory(app / "Brevik" / "Tallis"));
    // An existing folder is used unchanged; no application-data folder falls back to the program folder.
    EXPECT_EQ(PrepareUserDataFolder(win(app) + "\\", ""), folder);
    const auto prog = testenv::freshDir("prog");
    EXPECT_EQ(PrepareUserDataFolder("", win(prog) + "\\"), win(prog) + "\\Brevik\\Tallis\\");
}

TEST(Options, EngineConfigNamesTheProgramFolder) {
    const std::string text = EngineConfigText("C:\\Prog\\");
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at CR LF pairs only. After the loop start lies behind the last pair found, which the
    // check on text.size() uses to prove that the last line is terminated too.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    ASSERT_EQ(lines.size(), 28u);
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(lines[0], "cidToUnicode\tAdobe-GB1\tC:\\Prog\\Unicode\\Adobe-GB1.cidToUnicode");
    EXPECT_EQ(lines[2], "unicodeMap\tEUC-CN\t\tC:\\Prog\\Unicode\\EUC-CN.unicodeMap");
    EXPECT_EQ(lines[4], "cMapDir\t\tAdobe-GB1\tC:\\Prog\\Unicode\\CMap");
    EXPECT_EQ(lines[5], "toUnicodeDir\t\t\tC:\\Prog\\Unicode\\CMap");
    EXPECT_EQ(lines[27], "unicodeMap\tKOI8-R\t\tC:\\Prog\\Unicode\\KOI8-R.unicodeMap");
    const auto file = testenv::freshDir("cfg") / "CMapConfig.ini";
    // The file exists beforehand, so the comparison at the end shows that its content is replaced
    // and not added to.
    testenv::writeFile(file, "old content that is longer than nothing");
    ASSERT_TRUE(WriteEngineConfig(file, "D:\\Moved\\"));
    EXPECT_EQ(testenv::readFile(file), EngineConfigText("D:\\Moved\\"));
}

TEST(Summary, DescribesTheFileAndTheDocument) {
    const auto dir = testenv::freshDir("sum");
    fs::copy_file(testenv::fixture("pdf/text2.pdf"), dir / "Plan.pdf");
    const PdfSummary s = BuildPdfSummary(win(dir / "Plan.pdf"));
    ASSERT_TRUE(s.opened);
    // An opened document gives eight pieces. One that cannot be opened stops after five, as the
    // loop at the end checks, so pieces 5 to 7 may be read only after opened is known to be true.
    ASSERT_EQ(s.pieces.size(), 8u);
    EXPECT_EQ(s.pieces[0].text, win(fs::canonical(dir / "Plan.pdf")) + "\n");
    EXPECT_TRUE(s.pieces[0].bold && s.pieces[0].darkBlue);
    EXPECT_EQ(s.pieces[1].text, "Summary:\n");
    const auto size = fs::file_size(dir / "Plan.pdf");
    // The byte count is read from the disk but "1 KB" is fixed, so a fixture grown to 2048 bytes
    // or more would need a new text here.
    EXPECT_EQ(s.pieces[2].text, "\tFile Size: 1 KB (" + GroupThousands(size) + " Bytes)\n");
    // rfind from position 0 tests the start of the text only; the time after it changes with each
    // copy of the file.
    EXPECT_EQ(s.pieces[3].text.rfind("\tCreation Time: ", 0), 0u);
    EXPECT_EQ(s.pieces[5].text,
              "\tPDF Version: 1.4 (Acrobat 5.x) \n\tPage Size: 793 x 1123 Pixel\n\tNumber of Pages: 2\n");
    EXPECT_EQ(s.pieces[7].text,
              "\tPrinting: Allowed\n\tDocument Assembly: Allowed\n\tContent Copying or Extraction: Allowed\n"
              "\tCommenting: Allowed");
    EXPECT_EQ(s.pageCount, 2);

    fs::copy_file(testenv::fixture("pdf/nocopy.pdf"), dir / "NoCopy.pdf");
    const PdfSummary n = BuildPdfSummary(win(dir / "NoCopy.pdf"));
    ASSERT_TRUE(n.opened);
    EXPECT_NE(n.pieces[5].text.find("1.7 (Unknown Acrobat Version) "), std::string::npos);
    EXPECT_NE(n.pieces[7].text.find("Content Copying or Extraction: Not Allowed"), std::string::npos);

    // One file is damaged and the other asks for a password that is not given; both end the same
    // way, with opened false and the short list.
    for (const char* bad : {"broken.pdf", "userpw.pdf"}) {
        fs::copy_file(testenv::fixture(std::string("pdf/") + bad), dir / bad);
        const PdfSummary b = BuildPdfSummary(win(dir / bad));
        EXPECT_FALSE(b.opened) << bad;
        EXPECT_EQ(b.pieces.size(), 5u) << bad;
    }
}

TEST(Summary, VersionSuffixAndPixelSize) {
    // The Acrobat number is the PDF minor version plus one, so 1.3 gives 4.x. From 1.7 on no
    // number is named.
    const std::pair<const char*, const char*> cases[] = {
        {"1.0", " (Acrobat 1.x) "}, {"1.3", " (Acrobat 4.x) "}, {"1.6", " (Acrobat 7.x) "},
        {"1.7", " (Unknown Acrobat Version) "}, {"2.0", " (Unknown Acrobat Version) "}};
    for (const auto& [v, s] : cases) EXPECT_EQ(VersionSuffix(v), s) << v;
    // Points are turned into pixels at 96 to the inch and rounded to the nearest: 595 x 96 / 72 =
    // 793.3 gives 793, and 842 x 96 / 72 = 1122.7 gives 1123.
    EXPECT_EQ(PixelSizeText(595, 842), "793 x 1123");
    EXPECT_EQ(PixelSizeText(612, 792), "816 x 1056");
}

// GoogleTest builds a new fixture for each test, so the folder and the error list start empty. The
// callback given to TipOfDay holds this, so a tip object must not outlive the fixture.
struct TipsFixture : ::testing::Test {
    fs::path dir = testenv::freshDir("tips");
    std::vector<std::string> errors;
    std::unique_ptr<TipOfDay> make() {
        return std::make_unique<TipOfDay>(dir, [this](const std::string& e) { errors.push_back(e); });
    }
};

TEST_F(TipsFixture, TipsFollowOneAnotherAcrossShowings) {
    // Blank lines and lines that begin with a semicolon, a space or a tab are passed over, which
    // leaves three tips.
    testenv::writeFile(dir / "tips.txt", "; comment\n\nTip one\n  indented\nTip two\n\tx\nTip three\n");
    {
        auto t = make();
        EXPECT_EQ(t->TipText(), "Tip one\n");
        t->NextTip();
        EXPECT_EQ(t->TipText(), "Tip two\n");
    }
    {
        // A second object on the same folder goes on where the first one stopped, at the third
        // tip. The step after that reaches the end of the file and comes round to the first.
        auto t = make();
        EXPECT_EQ(t->TipText(), "Tip three\n");
        t->NextTip();
        EXPECT_EQ(t->TipText(), "Tip one\n");
    }
    EXPECT_TRUE(errors.empty());
    const ini::IniFile f(dir / "Settings.ini");
    EXPECT_EQ(f.readString("Tips", "TimeStamp", ""), CreationStamp(dir / "tips.txt"));
    // Showing tips stores the position and the time stamp, but not the startup flag.
    EXPECT_FALSE(f.valueExists("Tips", "TipOfDay"));
}

TEST_F(TipsFixture, ANewFileOrAPositionPastTheEndStartsAtTheFirstTip) {
    testenv::writeFile(dir / "tips.txt", "First\nSecond\n");
    ini::IniFile f(dir / "Settings.ini");
    f.writeString("Tips", "TimeStamp", "Mon Jan  1 00:00:00 2001");
    // "First" and its line feed take 6 bytes, so this position points at "Second". Getting "First"
    // shows that the position was dropped because of the stamp.
    f.writeString("Tips", "FilePos", "6");
    EXPECT_EQ(make()->TipText(), "First\n");  // other time stamp: position 0

    f.writeString("Tips", "FilePos", "5000");
    EXPECT_EQ(make()->TipText(), "First\n");  // past the end: wraps
}

TEST_F(TipsFixture, MissingOrEmptyFileAndTheStartupFlag) {
    {
        auto t = make();
        EXPECT_FALSE(t->HasTips());
        EXPECT_EQ(t->TipText(), kTipsMissing);
        EXPECT_EQ(t->StartupFlag(), 1);
    }
    // Without a tips file nothing is saved, not even when the object is destroyed.
    EXPECT_FALSE(fs::exists(dir / "Settings.ini"));

    // The file exists but holds no tip, so the text is empty and not the kTipsMissing message. The
    // search must stop after one round, or it would go on for ever.
    testenv::writeFile(dir / "tips.txt", "; only comments\n\n");
    auto t = make();
    EXPECT_EQ(t->TipText(), "");  // one pass, then it gives up
    t->SetStartupFlag(0);
    t->StoreStartupFlag();
    // Read through a new IniFile while t is still alive, so the value was written by
    // StoreStartupFlag and not by the destructor.
    EXPECT_EQ(ini::IniFile(dir / "Settings.ini").readString("Tips", "TipOfDay", ""), "0");
}

TEST(Controls, ColoursProgressAndLaunchTexts) {
    // Each channel loses a quarter: 0x80, 0x40 and 0x20 become 0x60, 0x30 and 0x18. A factor of
    // 1.5 is out of range and leaves the colour alone.
    EXPECT_EQ(DarkenColour(0x804020, 0.25), 0x603018u);
    EXPECT_EQ(DarkenColour(0x804020, 0), 0x804020u);
    EXPECT_EQ(DarkenColour(0x804020, 1.5), 0x804020u);
    // About 0.3 x 255 = 76 = 0x4C, the usual weight of red in a grey value, so the highest byte
    // counts as red here.
    EXPECT_EQ(GreyColour(0xFF0000), 0x4C4C4Cu);
    EXPECT_EQ(ProgressFillWidth(50, 0, 100, 300), 150);
    // 1000 and 1002 of 10000 give 30 and 30.06 pixels out of 300, so both fill 30. The progress
    // bar relies on this to save repaints.
    EXPECT_EQ(ProgressFillWidth(1000, 0, 10000, 300), ProgressFillWidth(1002, 0, 10000, 300));
    // An empty range must give 0 and not divide by zero.
    EXPECT_EQ(ProgressFillWidth(5, 5, 5, 300), 0);
    // The percentage is written only when no text is given; a text takes its place.
    EXPECT_EQ(ProgressText(33, 0, 100, ""), "33%");
    EXPECT_EQ(ProgressText(0, 0, 100, "Waiting for converting."), "Waiting for converting.");
    EXPECT_EQ(LaunchErrorText(2), "Unable to open hyperlink:\n\nThe specified file was not found.");
    EXPECT_EQ(LaunchErrorText(99), "Unable to open hyperlink:\n\nUnknown Error (99) occurred.");
    // The command is cut before %1, together with the quote that opens it, so that the address can
    // follow. A command without %1 stays whole.
    EXPECT_EQ(BrowserCommandPrefix("\"C:\\b.exe\" -n \"%1\""), "\"C:\\b.exe\" -n ");
    EXPECT_EQ(BrowserCommandPrefix("b.exe %1"), "b.exe ");
    EXPECT_EQ(BrowserCommandPrefix("b.exe"), "b.exe");
    // Half of the 5 left over, rounded down.
    EXPECT_EQ(CentredOffset(37, 32), 2);
}

}  // namespace
