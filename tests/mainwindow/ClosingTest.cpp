#include "WindowFixture.h"
#include "documents/OpenDocument.h"

#include "documents/Services.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/RegionalCheck.h"
#include "platform/db/Connection.h"
#include "platform/os/Paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A working database that holds one text, and the text it holds.
void database(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    db::closeIdleConnections();
    fs::remove(file);
    db::Connection c;
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
    ASSERT_TRUE(c.exec("CREATE TABLE V (T TEXT)") && c.exec("INSERT INTO V VALUES (?1)", {{1, text}}));
    c.close();
    db::closeIdleConnections();
}
std::string textOf(const fs::path& file) {
    db::Connection c;
    const db::DataSet d = c.open(file) ? c.select("SELECT T FROM V") : db::DataSet();
    return d.ok() && !d.rows().empty() ? d.rows()[0][0].toString() : "<none>";
}

// The closing steps that need no document or work on files the test lays down itself; the steps
// on an open document run on the program's own window in tests/wiring/ClosingWalkTest.cpp.
class Closing : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Dokument().RegieModus = false;
        Tenant().CloudModus = false;
    }
    void TearDown() override {
        Dokument().RegieModus = false;
        Tenant().CloudModus = false;
        Dokument().aAliasDoku.clear();
        Dokument().aKBezOrdner.clear();
        WindowFixture::TearDown();
    }
    // A window after its creation sequence; with a document open when asked.
    std::unique_ptr<TpMainfrm> window(bool documentOpen) {
        auto w = std::make_unique<TpMainfrm>();
        w->FormCreate(w.get());
        if (documentOpen) w->pPProjekt->show();
        return w;
    }
    static void close(TpMainfrm& w) {
        bool canClose = false;
        w.FormCloseQuery(&w, canClose);
        EXPECT_TRUE(canClose);
    }
};

}  // namespace

TEST_F(Closing, StoresTheOpenDocumentAndProjectInTheActiveSection) {
    auto w = window(true);
    OpenDocument& d = Dokument();
    d.aAliasDoku = "D0007";
    d.aKBezDoku = "Offerte 7";
    d.aBezDoku = "Malerarbeiten";
    d.aKBezOrdner = "Bau";
    d.aBezOrdner = "Neubau";
    d.aAliasOrdner = "11";
    w->SetProjectCaption("Bau");
    close(*w);
    const JoxAppData a;
    const struct {
        const char* key;
        const char* value;
    } rows[] = {{"AliasDoku", "D0007"}, {"KBezDoku", "Offerte 7"}, {"BezDoku", "Malerarbeiten"},
                {"KBezOrdner", "Bau"},   {"BezOrdner", "Neubau"},   {"AliasOrdner", "11"}};
    for (const auto& r : rows) EXPECT_EQ(a.ReadString("Aktiv", r.key, ""), r.value) << r.key;
}

TEST_F(Closing, SaveOpenDocumentCopiesTheCloudWorkingCopyBackOnlyWhenAsked) {
    const fs::path temp = dir_ / "drives" / "c" / "pOrvelSynch" / "Temp" / "D0001";
    const fs::path doc = data_ / "Dokumente" / "Muster" / "D0001";
    const struct {
        bool cloud;
        int flag;
        bool copied;
    } rows[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cloud) + " " + std::to_string(r.flag));
        fs::remove_all(doc);
        database(temp / "DokWerte.3db", "neu");
        database(doc / "DokWerte.3db", "alt");
        auto w = window(true);
        Dokument().aAliasDoku = "D0001";  // the creation sequence starts with no document named
        Dokument().aKBezOrdner = "Muster";
        w->SetProjectCaption("Muster");  // the status write takes the project from the label
        Tenant().CloudModus = r.cloud;
        w->SaveOpenDocument(r.flag);
        EXPECT_EQ(textOf(doc / "DokWerte.3db"), r.copied ? "neu" : "alt");
    }
    // No document open: nothing at all.
    database(doc / "DokWerte.3db", "alt");
    auto w = window(false);
    Tenant().CloudModus = true;
    w->SaveOpenDocument(1);
    EXPECT_EQ(textOf(doc / "DokWerte.3db"), "alt");
}

TEST_F(Closing, DropboxIsStartedAgainWhateverTheCaseOfTheSetting) {
    // A stand-in cloud client that leaves a mark when it runs.
    const fs::path client = os::toHostPath(os::getEnv("APPDATA")) / "Dropbox" / "bin" / "Dropbox.exe";
    const fs::path mark = dir_ / "dropbox-ran";
    testenv::writeFile(client, "#!/bin/sh\ntouch '" + mark.string() + "'\n");
    ::chmod(client.c_str(), 0755);
    const struct {
        const char* value;
        bool started;
    } rows[] = {{"dropbox.exe", true}, {"DROPBOX.EXE", true}, {"OneDrive.exe", false}, {"", false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value);
        fs::remove(mark);
        auto w = window(false);
        JoxAppData().WriteString("Allgemein", "CloudSW", true, r.value);
        close(*w);
        EXPECT_EQ(waitFor([&] { return fs::exists(mark); }, r.started ? 3000 : 300), r.started);
        if (r.started) {
            EXPECT_EQ(w->pLMDStarter1.program, os::getEnv("APPDATA") + "\\Dropbox\\bin\\Dropbox.exe");
            EXPECT_TRUE(w->pLMDStarter1.parameters.empty());
        }
    }
}

TEST_F(Closing, FrenchSeparatorsGoBackToThoseFoundAtTheStart) {
    const struct {
        int language;
        const char *decimal, *thousands;
        const char *atCloseDecimal, *atCloseThousands;
    } rows[] = {
        {1036, ",", " ", ",", " "},
        {1036, ".", ",", ".", ","},   // the user's own format, not a fixed one
        {2055, ".", "'", ".", "'"},   // the Swiss languages change nothing at closing
        {1031, ",", ".", ",", "."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.language);
        os::setDefaultLanguageId(r.language);
        os::setDecimalSign(r.decimal);
        os::setThousandsSeparator(r.thousands);
        auto w = window(false);
        ASSERT_FALSE(w->Ended());
        if (r.language == 1036) {
            EXPECT_EQ(os::regional().decimalSign, ".");
            EXPECT_EQ(os::processFormat().thousandsSeparator, " ");
        }
        close(*w);
        EXPECT_EQ(os::regional().decimalSign, r.atCloseDecimal);
        EXPECT_EQ(os::regional().thousandsSeparator, r.atCloseThousands);
        EXPECT_EQ(os::processFormat().decimalSign, r.atCloseDecimal);
        regional_check::SetRunSeparators("", "");
    }
}

TEST_F(Closing, CloudWorkingFolderIsEmptiedOnlyOnThe30thAnd31st) {
    const fs::path temp = dir_ / "drives" / "c" / "pOrvelSynch" / "Temp";
    const struct {
        bool cloud;
        int day;
        bool deleted;
    } rows[] = {{true, 29, false}, {true, 30, true}, {true, 31, true}, {true, 1, false}, {false, 30, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.cloud) + " " + std::to_string(r.day));
        testenv::writeFile(temp / "D0001" / "DokWerte.3db", "x");
        auto w = window(false);
        Tenant().CloudModus = r.cloud;
        TpMainfrm::SetDayOfMonthOverride(r.day);
        close(*w);
        EXPECT_EQ(!fs::exists(temp), r.deleted);
    }
}

