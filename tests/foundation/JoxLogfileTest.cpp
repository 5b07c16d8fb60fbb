#include "foundation/JoxAppData.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Regional.h"
#include "platform/os/WindowMessage.h"

#include "TestEnv.h"

#include <gtest/gtest.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class JoxLogfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layouts below assume a time without blanks; other tests may have changed the formats.
        os::clearProcessFormat();
        savedTime_ = os::regional().longTimeFormat;
        os::setLongTimeFormat("HH:mm:ss");
        os::setProgramFolder(testenv::freshDir("prog"));
        data_ = testenv::freshDir("data");
        JoxAppData().WriteString("Daten", "DatenPfad", true, os::toWindowsPath(data_));
        JoxAppData().EraseSection("Allgemein");
        JoxAppData().EraseSection("Schulung");
        std::error_code ec;
        fs::remove(activityLog(), ec);
    }
    void TearDown() override {
        JoxAppData().EraseSection("Allgemein");
        JoxAppData().EraseSection("Aktiv");
        os::setProgramFolder({});
        os::setLongTimeFormat(savedTime_);
    }
    std::string savedTime_;
    static fs::path activityLog() { return os::toHostPath(JoxPfade().SystemTempPath() + "\\RududLog.txt"); }
    fs::path docLog() const { return data_ / "Log.jxt"; }
    fs::path data_;
};

std::string blanks(std::size_t n) { return std::string(n, ' '); }

TEST(JoxLogfileLines, ActivityColumns) {
    const std::string tag40 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    struct Case {
        std::string tag, key, value, expected;
    };
    const Case cases[] = {
        {"A", "B", "", "A" + blanks(34) + "B" + blanks(34)},
        {"A", "B", "C", "A" + blanks(34) + "B" + blanks(34) + "C"},
        {tag40, "xy", "", tag40.substr(0, 35) + "xy" + tag40.substr(37, 3) + blanks(30)},
        {"T", std::string(40, 'k'), "v", "T" + blanks(34) + std::string(35, 'k') + "v"},
        {"", "", "", blanks(70)},
        // Windows-1252 on disk: one byte per character, so the columns hold for umlauts.
        {"Ä", "ö", "ü", "\xC4" + blanks(34) + "\xF6" + blanks(34) + "\xFC"},
    };
    for (const Case& c : cases) EXPECT_EQ(JoxLogfile::ActivityLine(c.tag, c.key, c.value), c.expected) << c.tag;
    // A value past the 512-character buffer is kept whole.
    EXPECT_EQ(JoxLogfile::ActivityLine("a", "b", std::string(600, 'v')).size(), 670u);
}

TEST(JoxLogfileLines, MicroColumns) {
    const std::string stamp = "05.03.2024 09:07:04";
    EXPECT_EQ(JoxLogfile::MicroLine(stamp, "Tag", "Key", "Val"),
              stamp + blanks(23 - stamp.size()) + "Tag" + blanks(34) + "Key" + blanks(22) + "Val");
    EXPECT_EQ(JoxLogfile::MicroLine(stamp, "", "", "").size(), 85u);
}

TEST(JoxLogfileLines, MicroTimeStampSetsTheDateFormatAndLeavesIt) {
    os::setProcessDateSeparator("/");
    os::setProcessLongTimeFormat("HH:mm:ss");
    const os::RegionalSettings windows = os::regional();
    const std::string stamp = JoxLogfile::MicroTimeStamp();
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"([0-9]{2}\.[0-9]{2}\.[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2})"))) << stamp;
    EXPECT_EQ(os::processFormat().dateSeparator, ".");
    EXPECT_EQ(os::processFormat().shortDateFormat, "dd.MM.yyyy");
    // The workstation's own settings are not changed.
    EXPECT_EQ(os::regional().dateSeparator, windows.dateSeparator);
    EXPECT_EQ(os::regional().shortDateFormat, windows.shortDateFormat);
    os::setProcessLongTimeFormat("H.mm 'Uhr'");
    EXPECT_TRUE(std::regex_match(JoxLogfile::MicroTimeStamp(), std::regex(R"([0-9.]{10} [0-9]{1,2}\.[0-9]{2} Uhr)")));
    os::setProcessLongTimeFormat("HH:mm:ss");
}

TEST_F(JoxLogfileTest, AllSwitchesOffTouchNoFile) {
    JoxLogfile::WriteLog("a", "b", "c");
    JoxLogfile::WriteMicroLog("a", "b", "c");
    JoxLogfile::WriteDocLog("a", "b", "c");
    EXPECT_FALSE(fs::exists(activityLog()));
    EXPECT_FALSE(fs::exists(docLog()));
}

TEST_F(JoxLogfileTest, ActivityLogAppendsCrLfLines) {
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, true);
    JoxLogfile::WriteLog("A", "B", "");
    JoxLogfile::WriteLog("Größe", "k", "v");
    EXPECT_EQ(testenv::readFile(activityLog()),
              "A" + blanks(34) + "B" + blanks(34) + "\r\n" + "Gr\xF6\xDF" "e" + blanks(30) + "k" + blanks(34) + "v\r\n");
    JoxAppData().WriteBool("Allgemein", "SchreibeLog", true, false);
    JoxLogfile::WriteLog("X", "Y", "Z");
    EXPECT_EQ(testenv::readFile(activityLog()).size(), 72u + 73u);
}

TEST_F(JoxLogfileTest, SwitchSetByAnotherProgramCountsAtTheNextEntry) {
    JoxLogfile::WriteLog("vorher", "", "");
    const fs::path settings = os::toHostPath(JoxAppData::FilePath());
    auto setFromOutside = [&](const char* value) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ini::IniFile(settings).writeString("Allgemein", "SchreibeLog", value);
            ::_exit(0);
        }
        ::waitpid(pid, nullptr, 0);
    };
    setFromOutside("1");
    JoxLogfile::WriteLog("an", "", "");
    setFromOutside("0");
    JoxLogfile::WriteLog("aus", "", "");
    EXPECT_EQ(testenv::readFile(activityLog()), JoxLogfile::ActivityLine("an", "", "") + "\r\n");
}

TEST_F(JoxLogfileTest, MicroLogGoesToTheOpenDocumentsFolder) {
    JoxAppData().WriteBool("Allgemein", "MikroDebugPosiTabelle", true, true);
    JoxAppData().WriteString("Aktiv", "KBezOrdner", true, "Projekt A");
    JoxAppData().WriteString("Aktiv", "AliasDoku", true, "D0001");
    JoxLogfile::WriteMicroLog("lost", "", "");  // the folder does not exist: the entry is lost
    const fs::path folder = data_ / "Dokumente" / "Projekt A" / "D0001";
    fs::create_directories(folder);
    JoxLogfile::WriteMicroLog("pCBDokTyp", "Enter", "Offerte");
    const std::string text = testenv::readFile(folder / "MikroLog.txt");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"([0-9]{2}\.[0-9]{2}\.[0-9]{4} [^ ]+ +pCBDokTyp {28}Enter {20}Offerte\r\n)")))
        << text;
}

TEST_F(JoxLogfileTest, DocLogNumbersEntriesAndStartsAgainAfter5000) {
    JoxAppData().WriteFloat("Allgemein", "DebugDokNr", true, 0.5f);  // any value but 0 switches it on
    JoxLogfile::WriteDocLog("Kopie", "D0001", "ok");
    ini::IniFile log(docLog());
    ASSERT_EQ(log.readSection("LogZeile").size(), 1u);
    const std::string entry = log.readSectionValues("LogZeile").front().second;
    EXPECT_TRUE(std::regex_match(entry, std::regex(R"(_[0-9]{2}\.[0-9]{2}\.[0-9]{4}_[^:]+   Kopie   D0001   ok)")))
        << entry;
    EXPECT_EQ(log.readSection("LogZeile").front().substr(0, 2), "1)");

    std::string big = "[LogZeile]\r\n";
    for (int i = 1; i <= 4999; ++i) big += std::to_string(i) + ") =x\r\n";
    testenv::writeFile(docLog(), big);
    JoxLogfile::WriteDocLog("t", "k", "v");
    auto keys = log.readSection("LogZeile");
    ASSERT_EQ(keys.size(), 5000u);
    EXPECT_EQ(keys.back().substr(0, 5), "5000)");
    JoxLogfile::WriteDocLog("t", "k", "again");
    keys = log.readSection("LogZeile");
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys.front().substr(0, 2), "1)");
    EXPECT_NE(log.readSectionValues("LogZeile").front().second.find("again"), std::string::npos);
}

TEST_F(JoxLogfileTest, VideoTopicOnlyWhenThePlayerIsOpen) {
    JoxLogfile::ShowVideoTopic("ADRE02");
    EXPECT_FALSE(JoxAppData().ValueExists("Schulung", "Point"));

    os::WindowMessageReceiver player(JoxLogfile::kVideoTitle);
    ASSERT_TRUE(player.listening());
    JoxLogfile::ShowVideoTopic("GRUND01");
    EXPECT_EQ(JoxAppData().ReadString("Schulung", "Point", ""), "GRUND01");
    const auto msg = player.receive(std::chrono::milliseconds(2000));
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->number, 0x17271u);
    EXPECT_EQ(msg->text, "1");
}

}  // namespace
