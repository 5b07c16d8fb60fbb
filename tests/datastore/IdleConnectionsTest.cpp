// A file closed by the executor may stay open for the next open of it; a restore and the deletion
// of a document let go of the old files, and the executor then reads the files now in place.
#include "TenantFixture.h"
#include "documents/MassDel.h"
#include "exchange/BackupArchives.h"
#include "platform/os/Paths.h"

namespace {

namespace fs = std::filesystem;
using Ex = TpSQLitefrm;

// Descriptors of this process that still lead to a file removed or replaced at this path.
int descriptorsOnAnOldFile(const fs::path& file) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/self/fd", ec))
        if (fs::read_symlink(e.path(), ec).string() == file.string() + " (deleted)" && !ec) ++n;
    return n;
}

// The document type its working file holds.
std::string documentType() {
    if (!Ex::JoxSqlConnectExisting_DB(20, "Bau", "1")) return "(no file)";
    const db::DataSet d = Ex::connection().select("SELECT DART FROM JoxBasis");
    Ex::CloseDataBase();
    return d.recordCount() == 1 ? d.fieldByName("DART").asString() : "(" + std::to_string(d.recordCount()) + " rows)";
}

class IdleConnections : public TenantTest {};

TEST_F(IdleConnections, ARestoredMasterFileIsReadAsRestored) {
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(6, "", ""));
    Ex::CreateTable(6);
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxTable (DT_BEZEICHNUNG, DT_PO) VALUES ('Offerte', 1)"));
    const fs::path file = Ex::connection().path();
    Ex::CloseDataBase();
    const std::string archive = os::toWindowsPath(testenv::freshDir("sicherung") / "Sic_Basis.zip");
    const std::string dataPath = os::toWindowsPath(data);
    ASSERT_EQ(backuparchives::BackupMasterData(archive, dataPath).status, backuparchives::Status::Done);

    ASSERT_TRUE(Ex::JoxSqlConnect_DB(6, "", ""));
    ASSERT_TRUE(Ex::connection().exec("UPDATE JoxTable SET DT_PO = 2"));
    Ex::CloseDataBase();
    EXPECT_EQ(Ex::GetDokTypPO("Offerte"), 2);

    const backuparchives::Outcome restored = backuparchives::RestoreMasterData(archive, dataPath);
    ASSERT_EQ(restored.status, backuparchives::Status::Done) << restored.error;
    ASSERT_TRUE(restored.failures.empty());
    EXPECT_EQ(descriptorsOnAnOldFile(file), 0);
    EXPECT_EQ(Ex::GetDokTypPO("Offerte"), 1);
}

TEST_F(IdleConnections, ADocumentDeletedAndCreatedAgainUnderItsNameIsTheNewOne) {
    const fs::path folder = data / "Dokumente" / "Bau" / "1";
    fs::create_directories(folder);
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(20, "Bau", "1"));
    Ex::CreateTable(21);
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxBasis (PKEY, DART) VALUES ('B01', 'Offerte')"));
    const fs::path file = Ex::connection().path();
    Ex::CloseDataBase();
    EXPECT_EQ(documentType(), "Offerte");

    EXPECT_TRUE(massdel::DeleteFolder("Bau", "1"));
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(descriptorsOnAnOldFile(file), 0);
    EXPECT_EQ(documentType(), "(no file)");  // its working file is gone for good

    fs::create_directories(folder);
    ASSERT_TRUE(Ex::JoxSqlConnect_DB(20, "Bau", "1"));
    Ex::CreateTable(21);
    EXPECT_EQ(Ex::CountAllRecordsInTable("JoxBasis"), 0);
    ASSERT_TRUE(Ex::connection().exec("INSERT INTO JoxBasis (PKEY, DART) VALUES ('B01', 'Rechnung')"));
    Ex::CloseDataBase();
    EXPECT_EQ(documentType(), "Rechnung");
}

}  // namespace
