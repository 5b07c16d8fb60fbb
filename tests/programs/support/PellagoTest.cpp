#include "programs/support/ClientDownload.h"
#include "programs/support/TpFrmPellago.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <map>

#include "LocalHttpServer.h"
#include "TestEnv.h"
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
        fs::remove_all(pellago::DownloadsFolder());
        JoxMessage::SetPresenter([this](const JoxMessage::Request& r) {
            messages_.push_back(r.text);
            return JoxMessage::kNo;
        });
    }
    void TearDown() override {
        JoxMessage::SetPresenter({});
        os::setProgramFolder({});
    }
    static void Configure(const std::string& address, const std::string& digest) {
        JoxAppData().WriteString(pellago::kSection, pellago::kAddressKey, true, address);
        JoxAppData().WriteString(pellago::kSection, pellago::kDigestKey, true, digest);
    }

    fs::path program_;
    std::vector<std::string> messages_;
};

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

TEST_F(PellagoFixture, UnconfiguredClientIsNeitherFetchedNorStarted) {
    TpFrmPellago form;
    int starts = 0;
    form.SetStarter([&starts](const fs::path&, const fs::path&) { return ++starts, true; });
    testenv::writeFile(pellago::ClientPath(), kClientBody);
    form.pAdvGlowButton1Click();
    EXPECT_FALSE(form.Downloading());
    form.pWebCopy1CopyDone();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(messages_.size(), 2u);
}

TEST_F(PellagoFixture, OnlyTheVerifiedClientStarts) {
    Configure("https://support.example.ch/support/anydesk", kAbcDigest);
    TpFrmPellago form;
    std::vector<std::pair<fs::path, fs::path>> starts;
    form.SetStarter([&starts](const fs::path& p, const fs::path& f) {
        starts.emplace_back(p, f);
        return true;
    });
    testenv::writeFile(pellago::ClientPath(), "not the client");  // already there, but not the published one
    form.pWebCopy1CopyDone();
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(messages_.size(), 1u);

    testenv::writeFile(pellago::ClientPath(), kClientBody);
    form.pWebCopy1CopyDone();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].first, pellago::ClientPath());
    EXPECT_EQ(starts[0].second, pellago::DownloadsFolder());
}

TEST_F(PellagoFixture, ButtonFetchesFromTheConfiguredAddressAndStarts) {
    HttpServer server({{"/support/anydesk", Ok(kClientBody)}, {"/other", Ok("tampered")}});
    struct Row {
        const char* path;
        int starts;
        int messages;
    } rows[] = {{"/support/anydesk", 1, 0}, {"/other", 0, 1}, {"/missing", 0, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        fs::remove_all(pellago::DownloadsFolder());
        messages_.clear();
        Configure(server.url(r.path), kAbcDigest);
        TpFrmPellago form;
        int starts = 0;
        form.SetStarter([&starts](const fs::path&, const fs::path&) { return ++starts, true; });
        form.pAdvGlowButton1Click();
        QElapsedTimer clock;
        clock.start();
        while ((form.Downloading() || clock.elapsed() < 100) && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(form.Downloading());
        EXPECT_EQ(starts, r.starts);
        EXPECT_EQ(static_cast<int>(messages_.size()), r.messages);
    }
}
