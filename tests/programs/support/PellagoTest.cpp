#include "ModalAnswers.h"
#include "programs/support/ClientDownload.h"
#include "programs/support/TpFrmPellago.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <map>

#include "EditableWidgets.h"
#include "LocalHttpServer.h"
#include "TestEnv.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"

namespace fs = std::filesystem;

namespace {

// SHA-256 of "abc" and of the client body served below.
const std::string kAbcDigest = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
const std::string kClientBody = "abc";

using HttpServer = testenv::LocalHttpServer;

std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

class PellagoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = testenv::freshDir("prog");
        os::setProgramFolder(program_);
        testenv::writeFile(program_ / "Mandanten.ini", "[Muster]\r\nRududIniPfad=c:\\RududData\\Muster\r\n");
        const fs::path rudud = os::toHostPath(os::getEnv("APPDATA")) / "Rudud";
        fs::remove_all(rudud);
        testenv::writeFile(rudud / "AktMandant.jox", "[Mandant]\r\naktiv=Muster\r\n");
        fs::remove_all(pellago::ClientFolder());
        modals.answerMessagesWith([this](TpMessagefrm* m) {
            const JoxMessage::Request& r = m->request();
            messages_.push_back(r.text);
            return JoxMessage::kNo;
        });
    }
    void TearDown() override {
        modals.expectAnswered();
        os::setProgramFolder({});
    }
    static void Configure(const std::string& address, const std::string& digest) {
        JoxAppData().WriteString(pellago::kSection, pellago::kAddressKey, true, address);
        JoxAppData().WriteString(pellago::kSection, pellago::kDigestKey, true, digest);
    }

    // Whether the client ran: it leaves the folder it was started in beside itself (the shell
    // makes the file before it writes the line: wait for the line).
    static std::string startedIn(int patienceMs = 3000) {
        const fs::path marker = pellago::ClientFolder() / "started.txt";
        QElapsedTimer clock;
        clock.start();
        const auto written = [&] {
            const std::string text = testenv::readFile(marker);
            return !text.empty() && text.back() == '\n';
        };
        while (!written() && clock.elapsed() < patienceMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return fs::exists(marker) ? testenv::readFile(marker) : std::string();
    }

    fs::path program_;
    modal::Answers modals;
    std::vector<std::string> messages_;
};

// A client that shows it ran: a script that writes its working folder down.
const std::string kScript = "#!/bin/sh\npwd -P > started.txt\n";
std::string digestOf(const std::string& body) {
    const fs::path f = testenv::freshDir("digest") / "body";
    testenv::writeFile(f, body);
    return pellago::Sha256Hex(f);
}

}  // namespace

TEST(PellagoSettings, AddressesAndDigests) {
    struct Address {
        const char* url;
        bool allowed;
    } addresses[] = {
        {"https://support.example.ch/support/anydesk", true}, {"HTTPS://host/x", true},
        {"http://support.example.ch/support/anydesk", false}, {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true}, {"http://localhost.example.ch/x", false},
        {"ftp://host/x", false}, {"file:///etc/passwd", false}, {"", false}, {"https://", false},
    };
    for (const Address& a : addresses) EXPECT_EQ(pellago::IsAllowedAddress(a.url), a.allowed) << a.url;

    EXPECT_EQ(pellago::NormalizeDigest(" BA7816BF8F01CFEA414140DE5DAE2223 b00361a396177a9cb410ff61f20015ad "), kAbcDigest);
    EXPECT_EQ(pellago::NormalizeDigest(kAbcDigest.substr(1)), "");
    EXPECT_EQ(pellago::NormalizeDigest(kAbcDigest.substr(1) + "g"), "");
    EXPECT_EQ(pellago::NormalizeDigest(""), "");
}

TEST(PellagoDownload, ReplacesTheFileOnlyWithACompleteAnswer) {
    HttpServer server({{"/client", Ok(kClientBody)}});
    const fs::path target = testenv::freshDir("dl") / pellago::kClientFile;
    ASSERT_TRUE(pellago::DownloadTo(server.url("/client"), target).ok);
    EXPECT_EQ(testenv::readFile(target), kClientBody);

    const pellago::Download missing = pellago::DownloadTo(server.url("/gone"), target);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("404"), std::string::npos);
    EXPECT_EQ(testenv::readFile(target), kClientBody);
    EXPECT_FALSE(fs::exists(target.string() + ".part"));

    EXPECT_FALSE(pellago::DownloadTo("http://support.example.ch/x", target).ok);  // never asked
}

TEST(PellagoDownload, VerifyAgainstTheConfiguredDigest) {
    const fs::path dir = testenv::freshDir("verify");
    testenv::writeFile(dir / "good.exe", kClientBody);
    testenv::writeFile(dir / "bad.exe", "abd");
    struct Row {
        const char* file;
        std::string digest;
        pellago::Check check;
    } rows[] = {
        {"good.exe", kAbcDigest, pellago::Check::Verified},
        {"good.exe", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD", pellago::Check::Verified},
        {"bad.exe", kAbcDigest, pellago::Check::Mismatch},
        {"none.exe", kAbcDigest, pellago::Check::Missing},
        {"good.exe", "", pellago::Check::NotConfigured},
    };
    for (const Row& r : rows) EXPECT_EQ(pellago::VerifyClient(dir / r.file, r.digest), r.check) << r.file;
}

// The window has no field a user types into: its buttons start the download and the client. A
// field added later fails here until the walk of what it stores is written.
TEST_F(PellagoFixture, NoFieldTakesTyping) {
    TpFrmPellago form;
    form.show();
    EXPECT_EQ(editwalk::Unlisted(&form, {}), std::vector<std::string>{});
}

TEST_F(PellagoFixture, UnconfiguredClientIsNeitherFetchedNorStarted) {
    TpFrmPellago form;
    testenv::writeFile(pellago::ClientPath(), kScript);
    form.pAdvGlowButton1Click();
    EXPECT_FALSE(form.Downloading());
    form.pWebCopy1CopyDone();
    EXPECT_EQ(startedIn(300), "");
    EXPECT_EQ(messages_.size(), 2u);
}

TEST_F(PellagoFixture, OnlyTheVerifiedClientStarts) {
    Configure("https://support.example.ch/support/anydesk", digestOf(kScript));
    TpFrmPellago form;
    testenv::writeFile(pellago::ClientPath(), "#!/bin/sh\ntouch started.txt\n");  // there already, not the published one
    form.pWebCopy1CopyDone();
    EXPECT_EQ(startedIn(300), "");
    EXPECT_FALSE(fs::exists(pellago::ClientFolder() / "started.txt"));  // the unverified one did not run
    EXPECT_EQ(messages_.size(), 1u);

    testenv::writeFile(pellago::ClientPath(), kScript);
    form.pWebCopy1CopyDone();
    EXPECT_EQ(startedIn(), fs::canonical(pellago::ClientFolder()).string() + "\n");
    EXPECT_EQ(messages_.size(), 1u);
    // The folder is the user's alone, and not the Downloads folder.
    EXPECT_EQ(fs::status(pellago::ClientFolder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(pellago::ClientFolder().filename(), "Pellago");
}

// What is refused before anything runs: a link in the client's place (even to the published
// client), a folder that is a link, and a verified file that cannot run.
TEST_F(PellagoFixture, LinksAndClientsThatCannotRunAreNotStarted) {
    Configure("https://support.example.ch/support/anydesk", digestOf(kScript));
    const fs::path elsewhere = testenv::freshDir("elsewhere");
    testenv::writeFile(elsewhere / pellago::kClientFile, kScript);
    struct Row {
        const char* what;
        std::function<void()> lay;
        const char* told;
    } rows[] = {
        {"link to the client",
         [&] {
             fs::create_directories(pellago::ClientFolder());
             fs::create_symlink(elsewhere / pellago::kClientFile, pellago::ClientPath());
         },
         "T_2732"},
        {"folder is a link",
         [&] {
             fs::create_directories(pellago::ClientFolder().parent_path());
             fs::create_directory_symlink(elsewhere, pellago::ClientFolder());
         },
         "T_2732"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        fs::remove_all(pellago::ClientFolder());
        fs::remove(pellago::ClientFolder());
        messages_.clear();
        r.lay();
        TpFrmPellago form;
        form.pWebCopy1CopyDone();
        EXPECT_FALSE(fs::exists(elsewhere / "started.txt"));
        EXPECT_EQ(startedIn(300), "");
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].rfind(IniTexte::Text(r.told), 0), 0u) << messages_[0];
    }
    fs::remove(pellago::ClientFolder());

    // The published file is no program: the user is told that it did not start.
    Configure("https://support.example.ch/support/anydesk", kAbcDigest);
    testenv::writeFile(pellago::ClientPath(), kClientBody);
    messages_.clear();
    TpFrmPellago form;
    form.pWebCopy1CopyDone();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].rfind(IniTexte::Text("T_2734"), 0), 0u) << messages_[0];
}

TEST_F(PellagoFixture, ButtonFetchesFromTheConfiguredAddressAndStarts) {
    HttpServer server({{"/support/anydesk", Ok(kScript)}, {"/other", Ok("#!/bin/sh\ntouch started.txt\n")}});
    struct Row {
        const char* path;
        bool starts;
        int messages;
    } rows[] = {{"/support/anydesk", true, 0}, {"/other", false, 1}, {"/missing", false, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        fs::remove_all(pellago::ClientFolder());
        messages_.clear();
        Configure(server.url(r.path), digestOf(kScript));
        TpFrmPellago form;
        form.show();
        QTest::mouseClick(form.pAdvGlowButton1, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        while ((form.Downloading() || clock.elapsed() < 100) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(form.Downloading());
        EXPECT_EQ(!startedIn(r.starts ? 3000 : 300).empty(), r.starts);
        EXPECT_EQ(static_cast<int>(messages_.size()), r.messages);
    }
}
