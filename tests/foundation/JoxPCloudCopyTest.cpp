// The copies between the cloud drive, the local database folder and a document's working copy.
#include "TenantFixture.h"
#include "foundation/JoxPCloud.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class CloudCopy : public TenantFixture {
protected:
    void SetUp() override {
        TenantFixture::SetUp();
        tenants("[Muster]\r\nRududIniPfad=c:\\TessaroData\\Muster\r\n");
        active("Muster");
        doc_ = os::toHostPath("c:\\TessaroData\\Muster\\Dokumente\\P1\\D1");
        fs::remove_all(os::toHostPath("c:\\pOrvelSynch"));
        fs::remove_all(os::toHostPath("c:\\TempLocalSqlDB"));
    }
    fs::path doc_;
};

TEST_F(CloudCopy, SharedDatabasesGoToTheLocalFolderOfTheTenant) {
    testenv::writeFile(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Doku.3db"), "index");
    testenv::writeFile(os::toHostPath("p:\\pOrvelSynch\\SQL_DB\\Muster\\Projekt.3db"), "projects");
    testenv::writeFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db"), "stale");
    JoxPCloud::CopyDatabases("Muster");
    EXPECT_EQ(testenv::readFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Doku.3db")), "index");
    EXPECT_EQ(testenv::readFile(os::toHostPath("c:\\TempLocalSqlDB\\Muster\\Projekt.3db")), "projects");
}

TEST_F(CloudCopy, ADocumentGoesToItsWorkingCopyAndComesBack) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    testenv::writeFile(doc_ / "Bilder" / "logo.png", "png");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "P1");
    EXPECT_EQ(temp, "c:\\pOrvelSynch\\Temp\\D1");
    const fs::path work = os::toHostPath(temp);
    EXPECT_EQ(testenv::readFile(work / "DokWerte.3db"), "v1");
    EXPECT_EQ(testenv::readFile(work / "Bilder" / "logo.png"), "png");

    testenv::writeFile(work / "DokWerte.3db", "v2");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v2");
    EXPECT_EQ(testenv::readFile(doc_ / "Bilder" / "logo.png"), "png");
}

TEST_F(CloudCopy, NamesThatWouldLeaveTheirFolderCopyNothing) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    for (const char* alias : {"..", "D1\\..\\..", "a/b", ""}) {
        EXPECT_EQ(JoxPCloud::CopyDocumentToTemp(alias, "P1"), "") << alias;
        JoxPCloud::CopyDocumentFromTemp(alias, "P1");
    }
    EXPECT_FALSE(fs::exists(os::toHostPath("c:\\pOrvelSynch\\Temp")));
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v1");

    // A project folder with ".." stays one folder below "Dokumente": what lies above is never read.
    testenv::writeFile(os::toHostPath("c:\\TessaroData\\D1\\DokWerte.3db"), "other tenant");
    const std::string temp = JoxPCloud::CopyDocumentToTemp("D1", "..\\..");
    if (!temp.empty()) {
        EXPECT_FALSE(fs::exists(os::toHostPath(temp) / "DokWerte.3db"));
    }
}

TEST_F(CloudCopy, AMissingWorkingCopyLeavesTheDocumentAlone) {
    testenv::writeFile(doc_ / "DokWerte.3db", "v1");
    JoxPCloud::CopyDocumentFromTemp("D1", "P1");
    EXPECT_EQ(testenv::readFile(doc_ / "DokWerte.3db"), "v1");
}

}  // namespace
