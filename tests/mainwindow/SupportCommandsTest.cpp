// The support and information commands: the about box's text, the maker's programs, the debug and
// update switches, window places, help pages and the checked start of a downloaded program.
#include "CommandFixture.h"

#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"

#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxUpdate.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLabel>

#include <thread>

namespace {

using maincommands::Web;

// Until the started program has written its line: the shell creates the file before it writes.
bool WaitForFile(const std::filesystem::path& p) {
    const auto written = [&] {
        const std::string text = std::filesystem::exists(p) ? testenv::readFile(p) : std::string();
        return !text.empty() && text.back() == '\n';
    };
    QElapsedTimer t;
    t.start();
    while (!written() && t.elapsed() < 3000) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return written();
}

TEST(AboutText, BackslashesBecomeCentsAndTheTwoEscapesTheirCharacters) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Zeile 1\\nZeile 2", "Zeile 1\nZeile 2"},
        {"gross \\N auch", "gross \n auch"},
        {"Sie sagte \\\"ja\\\"", "Sie sagte \"ja\""},
        {"Pfad c:\\Daten", "Pfad c:\xC2\xA2" "Daten"},
        {"am Ende \\", "am Ende \xC2\xA2"},
        // A cent already in the text counts as an escape sign too.
        {"Preis \xC2\xA2n", "Preis \n"},
        {"ohne", "ohne"},
    };
    for (const auto& c : cases) EXPECT_EQ(maincommands::DecodeAboutText(c.in), c.out) << c.in;
}

TEST(AboutText, PiecesOfTheTickedLanguageJoinWithoutSeparator) {
    const auto dir = testenv::freshDir("notes");
    const auto file = dir / "Hinweise.txt";
    testenv::writeFile(file, cp1252::fromUtf8("[RUDUD]\r\nDe1=Orvel \r\nDe2=RUDUD\\nfür Sie\r\nDe4=!\r\n"
                                              "Fr1=Orvel RUDUD\r\nFr9=\\\"pour vous\\\"\r\n"));
    const struct {
        bool german, french;
        const char* expected;
    } cases[] = {
        {true, false, "OrvelRUDUD\nfür Sie!"},  // blanks at the ends of a value are dropped on read
        {false, true, "Orvel RUDUD\"pour vous\""},
        {true, true, "Orvel RUDUD\"pour vous\""},
        {false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maincommands::AboutDescription(file.string(), c.german, c.french), c.expected)
            << c.german << c.french;
    EXPECT_EQ(maincommands::AboutDescription((dir / "fehlt.txt").string(), true, false), "");
}

TEST(AboutText, TheShippedNotesFileGivesBothLanguagesWholeLines) {
    const auto file = std::filesystem::path(TESSARO_FIXTURES).parent_path().parent_path() / "resources" / "Hinweise.txt";
    for (const auto& [german, french] : {std::pair{true, false}, {false, true}}) {
        const std::string text = maincommands::AboutDescription(file.string(), german, french);
        EXPECT_EQ(text.rfind("Orvel RUDUD", 0), 0u) << text;
        EXPECT_NE(text.find("\n\n"), std::string::npos);
        EXPECT_EQ(text.find('\\'), std::string::npos);  // every escape resolved
        EXPECT_EQ(text.find("\xC2\xA2"), std::string::npos);
    }
}

TEST(DownloadCheck, OnlyTheExpectedDigestMatches) {
    const auto file = testenv::freshDir("dl") / "prog.exe";
    testenv::writeFile(file, "payload");
    const std::string digest =
        QCryptographicHash::hash("payload", QCryptographicHash::Sha256).toHex().toStdString();
    std::string upper = digest;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(maincommands::DigestMatches(file.string(), digest));
    EXPECT_TRUE(maincommands::DigestMatches(file.string(), upper));
    EXPECT_FALSE(maincommands::DigestMatches(file.string(), ""));
    EXPECT_FALSE(maincommands::DigestMatches(file.string(), digest.substr(1) + "0"));
    EXPECT_FALSE(maincommands::DigestMatches((file.parent_path() / "none").string(), digest));
}

class SupportTest : public CommandFixture {};

TEST_F(SupportTest, InformationShowsTheTickedLanguagesTextAndTheVersion) {
    testenv::writeFile(prog_ / "Hinweise.txt", "[RUDUD]\r\nDe1=Erste\\nZweite\r\nFr1=Premier\r\n");
    const struct {
        QAction* TpMainfrm::*ticked;
        const char* description;
    } cases[] = {
        {&TpMainfrm::pMMenuSpracheDE, "Erste\nZweite"},
        {&TpMainfrm::pMMenuSpracheFR, "Premier"},
        {&TpMainfrm::pMMenuSpracheIT, ""},
    };
    for (const auto& c : cases) {
        for (QAction* a : {w_->pMMenuSpracheDE, w_->pMMenuSpracheFR, w_->pMMenuSpracheIT}) a->setChecked(false);
        (w_.get()->*c.ticked)->setChecked(true);
        std::string description, version;
        onShow_ = [&](QDialog* d) {
            description = d->findChild<QLabel*>("pLMDAboutDlgDescription")->text().toStdString();
            version = d->findChild<QLabel*>("pLMDAboutDlgVersion")->text().toStdString();
        };
        w_->pMMenuInfoClick(w_->pMMenuInfo);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(version, "Version: " + JoxCode::VersionText(2));
    }
    ASSERT_EQ(shown_.size(), 3u);
    EXPECT_EQ(shown_[0].name, "pLMDAboutDlg");
}

TEST_F(SupportTest, DebugSwitchTogglesItsTickPictureAndSetting) {
    JoxAppData settings;
    w_->pMMenuSupportDebugClick(w_->pMMenuSupportDebug);
    EXPECT_TRUE(settings.ReadBool("Debug", "EinAus", false));
    EXPECT_TRUE(w_->pMMenuSupportDebug->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuSupportDebug), 28);
    w_->pMMenuSupportDebug->trigger();  // through the menu as well
    EXPECT_FALSE(settings.ReadBool("Debug", "EinAus", true));
    EXPECT_FALSE(w_->pMMenuSupportDebug->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuSupportDebug), 10);
}

TEST_F(SupportTest, AutomaticUpdateStoresThePermissionOfTheUser) {
    JoxUpdate update;
    update.SetUpdateAllowed(1);
    w_->pMMenuVoreinstAutoUpdate->setChecked(true);
    w_->pMMenuVoreinstAutoUpdateClick(w_->pMMenuVoreinstAutoUpdate);
    EXPECT_FALSE(update.IsUpdateAllowed());
    EXPECT_FALSE(w_->pMMenuVoreinstAutoUpdate->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuVoreinstAutoUpdate), 11);
    w_->pMMenuVoreinstAutoUpdateClick(w_->pMMenuVoreinstAutoUpdate);
    EXPECT_TRUE(update.IsUpdateAllowed());
    EXPECT_TRUE(w_->pMMenuVoreinstAutoUpdate->isChecked());
    EXPECT_EQ(MenuImage(w_->pMMenuVoreinstAutoUpdate), 32);
}

TEST_F(SupportTest, DefaultPositionsDeleteTheWindowPlaceFile) {
    savePlace("pFrmArtSuchenCloud", 300, 200, 400, 300);
    const auto file = os::toHostPath(JoxForm::FilePath());
    ASSERT_TRUE(std::filesystem::exists(file));
    w_->pMMenuSupportArtSuchKillenClick(w_->pMMenuSupportArtSuchKillen);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(JoxForm().Left("pFrmArtSuchenCloud"), 0);
    w_->pMMenuSupportArtSuchKillenClick(w_->pMMenuSupportArtSuchKillen);  // no file: no error
}

TEST_F(SupportTest, OnlineSupportStartsPellagoInTheProgramFolderWithoutParameters) {
    const auto marker = fakeProgram("Pellago");
    w_->pLMDStarterUpdata.parameters = {"/alt"};
    w_->pMMenuSupportPellagoClick(w_->pMMenuSupportPellago);
    ASSERT_TRUE(WaitForFile(marker));
    EXPECT_EQ(testenv::readFile(marker), std::filesystem::canonical(prog_).string() + "|\n");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SupportTest, AProgramThatCannotStartIsReported) {
    texts("de", "T_3501=Das Programm kann nicht gestartet werden\r\n");
    const struct {
        void (TpMainfrm::*click)(QObject*);
        const char* program;
    } cases[] = {
        {&TpMainfrm::pMMenuSupportPellagoClick, maincommands::kPellago},
        {&TpMainfrm::pMMEinstiegClick, maincommands::kStartHelp},
        {&TpMainfrm::pMMenuSupportJoxLogClick, maincommands::kLogViewer},
        {&TpMainfrm::pMMenuDllRegClick, maincommands::kDllRegistration},
        {&TpMainfrm::pMMenuDateiXLSXClick, maincommands::kBrisolt},
        {&TpMainfrm::pTBSchulungClick, maincommands::kTrainingProgram},
    };
    for (const auto& c : cases) {
        messages_.clear();
        (w_.get()->*c.click)(nullptr);
        ASSERT_EQ(messages_.size(), 1u) << c.program;
        EXPECT_NE(messages_[0].text.find("Das Programm kann nicht gestartet werden"), std::string::npos);
        EXPECT_NE(messages_[0].text.find(c.program), std::string::npos);
    }
}

TEST_F(SupportTest, LogViewerKeepsTheStartersLastParameters) {
    w_->pLMDStarter1.parameters = {"sto"};
    w_->pLMDStarter1.defaultDir = "c:\\irgendwo";
    w_->pMMenuSupportJoxLogClick(w_->pMMenuSupportJoxLog);
    EXPECT_EQ(w_->pLMDStarter1.parameters, std::vector<std::string>{"sto"});
    EXPECT_TRUE(w_->pLMDStarter1.defaultDir.empty());
    EXPECT_EQ(w_->pLMDStarter1.program, os::programFolderWin() + "\\" + maincommands::kLogViewer);
}

TEST_F(SupportTest, UpdateInfoNamesThePageInTheRegistryAndWaitsForTheViewer) {
    JoxAppData().WriteString(maincommands::kWebSection, maincommands::WebKey(Web::UpdateInfo), true,
                             "https://example.org/info");
    const auto marker = fakeProgram("RududFilme");
    w_->pMMenuSupportUpdateInfosClick(w_->pMMenuSupportUpdateInfos);
    EXPECT_EQ(JoxRegistry::ReadString("RUDUD", "FilmURL"), "https://example.org/info");
    EXPECT_TRUE(w_->pLMDVersionAnzeigen.wait);
    EXPECT_TRUE(std::filesystem::exists(marker));  // the call returned after the viewer ended
}

TEST_F(SupportTest, ForcedUpdateRunsTheUpdaterWithTheForcedChannel) {
    testenv::writeFile(prog_ / "Mandanten.ini", "[" + Tenant().aMandant + "]\r\nUpdate=1\r\n");
    w_->pMMenuSupportUpdateerzwingenClick(w_->pMMenuSupportUpdateerzwingen);
    EXPECT_TRUE(w_->UpdateErzwingen);
    EXPECT_EQ(w_->pLMDStarter1.parameters, (std::vector<std::string>{"/0", "/6101.0.0"}));
}

TEST_F(SupportTest, HelpPagesComeFromTheHelpMapBelowTheHelpAddress) {
    testenv::writeFile(prog_ / "MapID.ini", "[ID]\r\n3=start.html\r\n67=rapport.html\r\n");
    JoxAppData().WriteString(maincommands::kWebSection, maincommands::WebKey(Web::Help), true, "https://h.example/");
    w_->pMMenuSupportHilfeClick(w_->pMMenuSupportHilfe);
    w_->pLMDHilfeRapKopfClick(nullptr);
    w_->pLMDHilfeKondiClick(nullptr);  // no entry in the map
    EXPECT_EQ(opened_, (std::vector<std::string>{"https://h.example/start.html", "https://h.example/rapport.html",
                                                  "https://h.example/0.html"}));
}

TEST_F(SupportTest, WebAddressesHaveDefaultsInOneSection) {
    JoxAppData().EraseSection(maincommands::kWebSection);
    w_->WendorClick(nullptr);
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0], maincommands::WebDefault(Web::Maker));
    JoxAppData().WriteString(maincommands::kWebSection, maincommands::WebKey(Web::Maker), true, "https://m.example");
    w_->WendorClick(nullptr);
    EXPECT_EQ(opened_.back(), "https://m.example");
}

TEST_F(SupportTest, InformationWindowsStartWithTheRestartFlagCleared) {
    const struct {
        void (TpMainfrm::*click)(QObject*);
        const char* form;
    } cases[] = {
        {&TpMainfrm::pMMenuSupportVersionsinfoClick, "TpFrmVersionsinfo"},
        {&TpMainfrm::pImageOrvelSWDblClick, "TpFrmVersionsinfo"},
        {&TpMainfrm::pMMenuSupportPcInfoClick, "TpFrmPcInfo"},
    };
    for (const auto& c : cases) {
        if (HasDialog(c.form)) continue;  // a registered window shows its own name
        DialogOk = 1;
        shown_.clear();
        (w_.get()->*c.click)(nullptr);
        EXPECT_EQ(DialogOk, 0);
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].name, c.form);
        EXPECT_EQ(shown_[0].pos, QPoint(210, 160));
    }
}

TEST_F(SupportTest, ADownloadedProgramStartsOnlyWithTheExpectedDigest) {
    texts("de", "T_2625=Die Live-Schulung kann nicht gestartet werden\r\n");
    const std::string script = "#!/bin/sh\necho lief > \"$(dirname \"$0\")/lief.txt\"\n";
    TpMainfrm::SetDownloadHook([&](const std::string& url, const std::string& target, std::string&) {
        EXPECT_EQ(url, maincommands::WebDefault(Web::RemoteTraining));
        testenv::writeFile(target, script);
        std::filesystem::permissions(target, std::filesystem::perms::owner_all);
        return true;
    });
    // No digest known: deleted, told, nothing started.
    w_->pMMeunLiveSchulungStartenClick(nullptr);
    const std::filesystem::path target = w_->pWebCopy1Target;
    const auto ran = target.parent_path() / "lief.txt";
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Die Live-Schulung kann nicht gestartet werden."});
    EXPECT_FALSE(std::filesystem::exists(ran));

    // A wrong digest does the same.
    JoxAppData settings;
    settings.WriteString(maincommands::kWebSection, maincommands::WebKey(Web::RemoteTrainingSha256), true,
                         std::string(64, 'a'));
    w_->pMMeunLiveSchulungStartenClick(nullptr);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(messages_.size(), 2u);

    // The published program starts.
    settings.WriteString(maincommands::kWebSection, maincommands::WebKey(Web::RemoteTrainingSha256), true,
                         QCryptographicHash::hash(QByteArray::fromStdString(script), QCryptographicHash::Sha256)
                             .toHex()
                             .toStdString());
    w_->pMMeunLiveSchulungStartenClick(nullptr);
    EXPECT_TRUE(WaitForFile(ran));
    EXPECT_EQ(messages_.size(), 2u);
    std::filesystem::remove(ran);
    std::filesystem::remove(target);
}

TEST_F(SupportTest, AFailedDownloadIsToldAndStartsNothing) {
    texts("de", "T_2625=Die Live-Schulung kann nicht gestartet werden\r\n");
    w_->pLMDStarterUpdata.program = "vorher";
    // Nothing listens there: the download fails at once, without leaving this machine.
    JoxAppData().WriteString(maincommands::kWebSection, maincommands::WebKey(Web::RemoteTraining), true,
                             "http://127.0.0.1:9/RududLiveSchulung.exe");
    w_->pMMeunLiveSchulungStartenClick(nullptr);
    EXPECT_FALSE(std::filesystem::exists(w_->pWebCopy1Target));
    // Back to the built-in address for the tests that follow.
    JoxAppData().DeleteKey(maincommands::kWebSection, maincommands::WebKey(Web::RemoteTraining));
    TpMainfrm::SetDownloadHook([](const std::string&, const std::string&, std::string& error) {
        error = "404";
        return false;
    });
    w_->pMMeunLiveSchulungStartenClick(nullptr);
    EXPECT_EQ(messageTexts().size(), 2u);
    EXPECT_EQ(messages_[0].picture, 2);
    EXPECT_EQ(w_->pLMDStarterUpdata.program, "vorher");
}

TEST_F(SupportTest, CloudSetUpOpensTheSetUpProgramEvenWhenTheShellFails) {
    shellResult_ = false;
    w_->pMMenupCloudClick(w_->pMMenupCloud);
    EXPECT_EQ(opened_, std::vector<std::string>{maincommands::kCloudSetup});
}

}  // namespace
