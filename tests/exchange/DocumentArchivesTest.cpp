/*
 * Runs the backup and restore dialogs, and the functions behind them, against a throwaway tenant
 * and checks what ends up in the archives, the document folders and the index rows. Each fixture
 * test starts from one document that exists three times over: as the current document, as a folder
 * on disk and as an index row, and the three must agree. Paths typed into the dialogs are Windows
 * paths that land in a temporary drives folder, so archives are inspected through their host
 * paths. The dialogs get their answers from two things set before the click: the chosen file and
 * the queued message answers. The later tests kill or cancel a run midway and check that documents
 * are neither lost nor half removed.
 */
#include "exchange/DocumentArchives.h"
#include "exchange/DocumentForms.h"

#include "ChildSignals.h"
#include "QuestionAnswers.h"
#include "TenantSetup.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxFiles.h"
#include "foundation/JoxMessage.h"
#include "foundation/MainGlobals.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "exchange/BackupForms.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <random>
#include <thread>
#include <tuple>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The names come back sorted, so the expected lists below are written in sorted order and do not
// depend on the order in which the archive was packed. An archive that cannot be listed records a
// failure and the test goes on with whatever entries were read.
std::vector<std::string> Names(const fs::path& archive) {
    std::vector<ziparc::Entry> entries;
    EXPECT_TRUE(ziparc::listArchive(archive, entries));
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

// Leaves exactly one row in T, whether the file is new or was made by an earlier call, so a second
// call with another value marks the database as changed. A failed assertion here ends this helper
// and marks the test as failed, but the calling test runs on.
void MakeDatabase(const fs::path& file, const std::string& value) {
    db::Connection c;
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
    ASSERT_TRUE(c.exec("CREATE TABLE IF NOT EXISTS T (V TEXT)"));
    ASSERT_TRUE(c.exec("DELETE FROM T"));
    ASSERT_TRUE(c.exec("INSERT INTO T (V) VALUES (?)", {{1, db::Value(value)}}));
    c.close();
}

// The two markers keep a file that does not open apart from a table without rows, so a failed
// comparison shows which of the two happened.
std::string DatabaseValue(const fs::path& file) {
    db::Connection c;
    if (!c.open(file)) return "<none>";
    db::Query q(c, "SELECT V FROM T");
    db::DataSet rows = q.select();
    return rows.eof() ? "<empty>" : rows.fieldByName("V").asString();
}

// Gives each test a fresh tenant with the document "Offerte 1" in project "Bau", and the click
// paths that several tests share. A test sets chosen or queues its answers first and clicks
// afterwards, because the dialogs ask for both during the click.
class DocumentArchivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        drives = testenv::freshDir("drives");
        // The program's drives are looked up below this folder: its subfolder d stands for drive
        // d:, so "d:\doku.zip" typed in a dialog is the file out / "doku.zip" here.
        setenv("RUDUD_DRIVES", drives.c_str(), 1);
        fs::create_directories(drives / "d");
        out = drives / "d";
        std::string texts = "[Texte]\r\n";
        // Each key gets its own name as its text, so a message can be recognised by its key. A
        // message that a new test looks for needs its key in this list.
        for (const char* k : {"T_202", "T_204", "T_205", "T_209", "T_225", "T_1106", "T_1326", "T_1327", "T_1549",
                              "T_2750", "T_3130", "T_1058", "T_767", "T_SIC01", "T_SIC03", "T_1210", "T_2075", "T_1544", "T_2088", "T_2086", "T_JAHR01"})
            texts += std::string(k) + "=" + k + "\r\n";
        testenv::writeFile(t.root / "prog" / "Sprache" / "Texte.de", texts);
        modal = std::make_unique<modal::Answers>();
        // An unplanned question is answered with No. Tests that need another answer queue it with
        // answerQuestions before the click.
        modal->answerMessages(JoxMessage::kNo);
        // The desktop's file dialog.
        TpFrmBackupFrame::SetFileDialogHook([this](bool, const std::string&) { return chosen; });
        // The tenant's name becomes part of file names: the full backup is proposed as
        // RududFull_Firma_ and a stamp, and the settings are packed as RududAppData_Firma.jox.
        Tenant().aMandant = "Firma";
        Dokument() = OpenDocument{};
        Dokument().aKBezOrdner = "Bau";
        Dokument().aBezOrdner = "Baustelle Nord";
        Dokument().aAliasOrdner = "4711";
        Dokument().aAliasDoku = "45000123";
        Dokument().aKBezDoku = "Offerte 1";
        // A document's folder is Dokumente, then the project's short name, then the document's
        // alias. The index row below repeats "Bau" and "45000123"; if one of them differed, row
        // and folder would no longer belong together.
        docFolder = t.data / "Dokumente" / "Bau" / "45000123";
        fs::create_directories(docFolder / "Rapporte");
        MakeDatabase(docFolder / "Doku.3db", "original");
        // The subfolder matters to several tests: the single document backup packs it, the project
        // backup leaves it out, and the yearly run keeps a document whole because of it.
        testenv::writeFile(docFolder / "Rapporte" / "R1.txt", "Rapport eins");
        testenv::writeFile(docFolder / "Bild.jpg", "jpegdata");
        dokuindex::IndexRow row;
        row.gruppe = "Bau";
        row.kbez = "Offerte 1";
        row.bez = "Dach";
        row.status = 2;
        row.aliasint = "4711";
        row.aliasdoku = "45000123";
        // This date puts the document into the year 2024, which the yearly tests count on when
        // they archive 2018, 2019 or 2023 and expect this one to stay.
        row.fakdat = "2024.03.15";
        row.brutto = 1234.50;
        row.netto = -12.35;
        // The 30 comes back as the last part of what Rows() gives, "Bau:Offerte 1:30"; rows that
        // leave the field alone end in ":0".
        row.tage = 30;
        row.faknr = "F-7";
        row.katalog = "3";
        // The insert works on the connection opened here, and the connection is shared by the
        // whole program. It is closed again at once so that the dialogs can open their own.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        ASSERT_TRUE(dokuindex::InsertRow(row));
        TpSQLitefrm::CloseDataBase();
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to go before the fixture does.
        TpFrmBackupFrame::SetFileDialogHook({});
        // Checks the queued answers before the object that holds them is released; the tenant is
        // torn down last, after everything that works on it.
        modal->expectAnswered();
        modal.reset();
        unsetenv("RUDUD_DRIVES");
        testenv::tearDownTenant();
    }
    // Searches every text recorded since the last clearTexts(). A test that expects the same
    // message a second time has to clear first, or the earlier one would satisfy it.
    bool Shown(const char* key) const {
        for (const auto& r : modal->texts())
            if (r.find(IniTexte::Text(key)) != std::string::npos) return true;
        return false;
    }
    // The index rows of an alias as "group:short name:in use".
    std::vector<std::string> Rows(const std::string& alias) {
        // One alias can have a row in several projects, for example the original in "Bau" and its
        // restored copy in "TEMP", hence a sorted list. A connection or a query that fails also
        // gives an empty list, just as a missing row does.
        std::vector<std::string> rows;
        if (TpSQLitefrm::JoxSqlConnect_DB(14, "", "") && TpSQLitefrm::SelectRecord("DK_ALIASDOKU", alias, "JoxTable"))
            for (SqlDataSet& ds = TpSQLitefrm::dataSet(); !ds.eof(); ds.next())
                rows.push_back(ds.fieldByName("DK_GRUPPE").asString() + ":" + ds.fieldByName("DK_KBEZ").asString() +
                               ":" + ds.fieldByName("DK_TAGE").asString());
        TpSQLitefrm::CloseDataBase();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Backs the document up through the dialog as its user does; the archive's host path.
    fs::path BackupByClicks(const std::string& typed) {
        TpFrmDokuSichern f;
        f.show();
        f.pEPath->setText(QString::fromStdString(typed));
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        EXPECT_TRUE(Shown("T_204"));
        EXPECT_TRUE(f.pBBemail->isVisible());
        EXPECT_FALSE(f.pBBok->isVisible());
        // The dialog writes the final name back into its field, so the path is read after the
        // click: "d:\doku" typed gives the host path of doku.zip.
        return os::toHostPath(f.pEPath->text().toStdString());
    }
    // Chooses the archive in the restore dialog and restores every listed document.
    int RestoreByClicks(const fs::path& archive, int expectListed = 1) {
        TpFrmDokuAllEinlesen f(nullptr, 2);
        f.show();
        // Must be set before the click on browse, since the file dialog hook hands out whatever
        // chosen holds at that moment.
        chosen = os::toWindowsPath(archive);
        QTest::mouseClick(f.pSBBrowse, Qt::LeftButton);
        EXPECT_EQ(f.pLMDCLBox1->count(), expectListed);
        // A freshly listed archive has all its documents marked. The button therefore carries
        // T_1326 at first and T_1106 once a click has unmarked them.
        for (int i = 0; i < f.pLMDCLBox1->count(); ++i) EXPECT_EQ(f.pLMDCLBox1->item(i)->checkState(), Qt::Checked);
        EXPECT_EQ(f.pBBmarkieren->text().toStdString(), IniTexte::Text("T_1326"));
        QTest::mouseClick(f.pBBok, Qt::LeftButton);
        // QDialog::Accepted after a restore that went through; 0 means that the dialog was never
        // closed.
        return f.result();
    }

    testenv::TenantFolders t;
    fs::path drives, out, docFolder;
    // The program's message windows: questions no unless a test lists its answers.
    std::unique_ptr<modal::Answers> modal;
    // The Windows path that the file dialog hook returns, for opening and for saving alike.
    std::string chosen;
};

// Blanks around the name and every ".zip" at its end are taken off before one ".zip" is added, so
// "d:\a.zip.zip" gives "d:\a.zip". The comparison minds upper and lower case: ".ZIP" counts as
// part of the name and gives "d:\a.ZIP.zip".
TEST(DocumentArchiveIndex, ArchiveNamesAndProposals) {
    const struct {
        const char* typed;
        const char* archive;
    } names[] = {{"d:\\a", "d:\\a.zip"}, {"d:\\a.zip.zip", "d:\\a.zip"}, {"d:\\a.ZIP", "d:\\a.ZIP.zip"},
                 {"  d:\\a.zip ", "d:\\a.zip"}};
    for (const auto& c : names) EXPECT_EQ(docarchive::ArchiveFileName(c.typed), c.archive) << c.typed;

    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
    when.tm_year = 124, when.tm_mon = 2, when.tm_mday = 15, when.tm_hour = 14, when.tm_min = 5, when.tm_sec = 33;
    // The time part follows the regional long time format.
    const std::string stamp = JoxFiles::TimeStampOf(true, when);
    // Checks the date part alone; the complete stamp is then reused in the expected names instead
    // of a fixed time.
    ASSERT_EQ(stamp.rfind("_2024.03.15_", 0), 0u);
    // From the first path just the drive is used, and the "/" of the document's name becomes "_",
    // since it would otherwise split the file name.
    EXPECT_EQ(docarchive::ProposeDocumentArchive("C:\\Windows", "Offerte/1", when),
              "C:\\sicA_dok_Offerte_1" + stamp + ".zip");
    // An empty setting falls back to c:, a closing backslash is not doubled, and a setting that
    // ends in a zip file counts with its folder. "D:x.zip" has no backslash to cut at, so it is
    // taken whole as the folder.
    const struct {
        const char* setting;
        const char* proposal;
    } full[] = {{"", "c:\\RududFull_Firma_2024.03.15_14.05.33.zip"},
                {"D:\\Backup", "D:\\Backup\\RududFull_Firma_2024.03.15_14.05.33.zip"},
                {"D:\\Backup\\", "D:\\Backup\\RududFull_Firma_2024.03.15_14.05.33.zip"},
                {"D:\\Backup\\old.zip", "D:\\Backup\\RududFull_Firma_2024.03.15_14.05.33.zip"},
                {"D:x.zip", "D:x.zip\\RududFull_Firma_2024.03.15_14.05.33.zip"},
                {"E:", "E:\\RududFull_Firma_2024.03.15_14.05.33.zip"}};
    for (const auto& c : full) {
        std::string expected = c.proposal;
        // The 20 is the length of "_2024.03.15_14.05.33": two underscores, ten characters of date
        // and eight of time. The stamp made above takes its place, so the table holds under any
        // regional time format.
        expected.replace(expected.find("_2024.03.15_14.05.33"), 20, stamp);
        EXPECT_EQ(docarchive::ProposeFullBackup(c.setting, "Firma", when), expected) << c.setting;
    }
    // The result ends before the last backslash, so for a file in the root of a drive it is the
    // bare "E:".
    EXPECT_EQ(docarchive::FolderOfPath("E:\\x.zip"), "E:");
    EXPECT_EQ(docarchive::FolderOfPath("D:\\a\\b\\x.zip"), "D:\\a\\b");
}

// The alias is the section's name and not one of its keys. Fields that the row leaves alone are
// still written, as an empty text or as 0, so a section always has the same shape.
TEST_F(DocumentArchivesTest, IndexSectionHasTheTwentyKeysInOrderAndReadsBackWithDefaults) {
    const fs::path index = out / "Logfile.jxt";
    dokuindex::IndexRow row;
    row.aliasdoku = "A1";
    row.gruppe = "Bau";
    row.brutto = 1234.50;
    row.netto = -12.35;
    row.sitrechnung = 1;
    docarchive::WriteIndexSection(os::toWindowsPath(index), row, "Baustelle");
    const std::string text = testenv::readFile(index);
    // Amounts are written with a point and without closing zeros: 1234.50 becomes 1234.5. The
    // whole text is compared, so a change in the order of the keys or in the line ends shows here
    // too.
    EXPECT_EQ(text,
              "[A1]\r\nDK_GRUPPE=Bau\r\nDK_GRUPPENAME=Baustelle\r\nDK_KBEZ=\r\nDK_BEZ=\r\nDK_STATUS=0\r\n"
              "DK_ALIASINT=\r\nDK_FAKDAT=\r\nDK_ERFDAT=\r\nDK_BEZDAT=\r\nDK_BRUTTO=1234.5\r\nDK_NETTO=-12.35\r\n"
              "DK_BRUTTO2=0\r\nDK_NETTO2=0\r\nDK_KATALOG=\r\nDK_TAGE=0\r\nDK_FAKNR=\r\nDK_REGIE=0\r\nDK_DOKUTYP=\r\n"
              "DK_SITRECHNUNG=1\r\nDK_PFAD=\r\n");

    // Two kinds of bad value are told apart: "zwei" in a whole number field reads as 0 and the
    // section is accepted, while "12,5x" in an amount makes the read fail with an error text.
    // Section C is listed all the same.
    testenv::writeFile(index, "[B]\r\nDK_KBEZ=K\r\nDK_STATUS=zwei\r\nDK_BRUTTO=10.5\r\n[C]\r\nDK_NETTO=12,5x\r\n");
    EXPECT_EQ(docarchive::IndexSections(os::toWindowsPath(index)), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(docarchive::ListCaption(os::toWindowsPath(index), "B"), "K ---");
    dokuindex::IndexRow back;
    std::string error;
    // Section B has three keys, and its missing ones must come back as defaults.
    ASSERT_TRUE(docarchive::ReadIndexSection(os::toWindowsPath(index), "B", back, error));
    EXPECT_EQ(back.aliasdoku, "B");
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.tage, 0);
    EXPECT_EQ(back.faknr, "");
    EXPECT_DOUBLE_EQ(back.brutto, 10.5);
    EXPECT_FALSE(docarchive::ReadIndexSection(os::toWindowsPath(index), "C", back, error));
    EXPECT_FALSE(error.empty());

    // A tiny amount goes out in the exponent form and comes back.
    row.netto = 0.0000015;
    // The file still holds sections B and C; without them the text searched below can come from
    // the new row alone.
    fs::remove(index);
    docarchive::WriteIndexSection(os::toWindowsPath(index), row, "Baustelle");
    EXPECT_NE(testenv::readFile(index).find("DK_NETTO=1.5E-6\r\n"), std::string::npos);
    ASSERT_TRUE(docarchive::ReadIndexSection(os::toWindowsPath(index), "A1", back, error)) << error;
    EXPECT_DOUBLE_EQ(back.netto, 0.0000015);
}

TEST_F(DocumentArchivesTest, OneDocumentBacksUpAndComesBackIntoTempByClicks) {
    // The typed path is resolved before use: "d:\sich\..\doku" becomes d:\doku, although no folder
    // sich exists, and then gets its ".zip".
    const fs::path archive = BackupByClicks("d:\\sich\\..\\doku");
    EXPECT_EQ(archive, out / "doku.zip");
    EXPECT_EQ(Names(archive), (std::vector<std::string>{"45000123/Bild.jpg", "45000123/Doku.3db",
                                                        "45000123/Rapporte/R1.txt", "Logfile.jxt"}));

    // The restore creates "TEMP", writes the row there and leaves the original alone.
    MakeDatabase(docFolder / "Doku.3db", "changed");
    EXPECT_EQ(RestoreByClicks(archive), QDialog::Accepted);
    // The restored row keeps alias, short name and use count; just the project differs. The alias
    // by itself therefore no longer names a single document.
    EXPECT_EQ(Rows("45000123"), (std::vector<std::string>{"Bau:Offerte 1:30", "TEMP:Offerte 1:30"}));
    const fs::path temp = t.data / "Dokumente" / "TEMP" / "45000123";
    EXPECT_EQ(DatabaseValue(temp / "Doku.3db"), "original");
    EXPECT_EQ(testenv::readFile(temp / "Rapporte" / "R1.txt"), "Rapport eins");
    EXPECT_EQ(DatabaseValue(docFolder / "Doku.3db"), "changed");
    // The restored document's project has become the current one.
    EXPECT_EQ(Dokument().aKBezOrdner, "TEMP");
    EXPECT_EQ(Dokument().aBezOrdner, docarchive::kTempProjectName);
    const std::string tempAlias = Dokument().aAliasOrdner;
    EXPECT_FALSE(tempAlias.empty());

    // Again while it is in "TEMP": No overwrites it there, Yes gives a second document a new alias.
    testenv::writeFile(temp / "Rapporte" / "R1.txt", "edited in TEMP");
    modal::answerQuestions(*modal, {JoxMessage::kNo});
    // Drops the messages of the first restore, so T_1549 must come from this one.
    modal->clearTexts();
    EXPECT_EQ(RestoreByClicks(archive), QDialog::Accepted);
    EXPECT_TRUE(Shown("T_1549"));
    EXPECT_EQ(testenv::readFile(temp / "Rapporte" / "R1.txt"), "Rapport eins");
    EXPECT_EQ(Dokument().aAliasOrdner, tempAlias);  // "TEMP" is made once

    testenv::writeFile(temp / "Rapporte" / "R1.txt", "kept");
    modal::answerQuestions(*modal, {JoxMessage::kYes});
    EXPECT_EQ(RestoreByClicks(archive), QDialog::Accepted);
    EXPECT_EQ(testenv::readFile(temp / "Rapporte" / "R1.txt"), "kept");
    // The second document's alias is made up during the restore and not known here, so the folders
    // are counted and compared by content instead of by name.
    std::vector<fs::path> folders;
    for (const auto& e : fs::directory_iterator(t.data / "Dokumente" / "TEMP")) folders.push_back(e.path());
    ASSERT_EQ(folders.size(), 2u);
    for (const fs::path& f : folders) EXPECT_EQ(testenv::readFile(f / "Bild.jpg"), "jpegdata");
}

TEST_F(DocumentArchivesTest, AProjectFolderArchiveHoldsEveryIndexRowAndOnlyTheDatabases) {
    dokuindex::IndexRow second;
    second.gruppe = "Bau";
    second.kbez = "Rechnung 2";
    second.aliasdoku = "45000200";
    // A document of another project in the same index. Its alias 45000300 must not turn up among
    // the sections of the archive for "Bau".
    dokuindex::IndexRow elsewhere = second;
    elsewhere.gruppe = "Andere";
    elsewhere.aliasdoku = "45000300";
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
    ASSERT_TRUE(dokuindex::InsertRow(second));
    ASSERT_TRUE(dokuindex::InsertRow(elsewhere));
    TpSQLitefrm::CloseDataBase();
    fs::create_directories(docFolder.parent_path() / "45000200");
    MakeDatabase(docFolder.parent_path() / "45000200" / "DokWerte.3db", "zwei");
    // The name contains ".3db" but does not end in it, so the copy has to stay out of the archive,
    // as do Bild.jpg and the subfolder of the first document.
    testenv::writeFile(docFolder.parent_path() / "45000200" / "DokWerte.3db.bak", "snapshot");

    TpFrmDokuAllSichern f;
    EXPECT_TRUE(f.pEPath->text().startsWith("c:\\sicA_dokus_Bau_"));
    f.show();
    // A path that is refused with T_202; the dialog stays open and the next click tries again with
    // a better one.
    f.pEPath->setText("c:\\x.z");
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_202"));
    f.pEPath->setText("d:\\projekt");
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_204"));
    EXPECT_TRUE(f.pBBemail->isVisible());
    // Here the typed name is used as it stands: the file is "projekt" without ".zip", unlike in
    // the backup of a single document.
    EXPECT_EQ(Names(out / "projekt"), (std::vector<std::string>{"45000123/Doku.3db", "45000200/DokWerte.3db",
                                                                "Logfile.jxt"}));
    // The index that went into the archive can still be read in the temp folder after the backup.
    EXPECT_EQ(docarchive::IndexSections(JoxPfade().TempPath() + "\\Logfile.jxt"),
              (std::vector<std::string>{"45000123", "45000200"}));

    // Both come back into "TEMP" with their databases.
    EXPECT_EQ(RestoreByClicks(out / "projekt", 2), QDialog::Accepted);
    EXPECT_EQ(DatabaseValue(t.data / "Dokumente" / "TEMP" / "45000200" / "DokWerte.3db"), "zwei");
    EXPECT_EQ(Rows("45000200"), (std::vector<std::string>{"Bau:Rechnung 2:0", "TEMP:Rechnung 2:0"}));
}

TEST_F(DocumentArchivesTest, BrokenHostileAndUnmarkedArchivesChangeNothing) {
    const fs::path archive = BackupByClicks("d:\\doku.zip");
    std::string damaged = testenv::readFile(docFolder / "Doku.3db");
    // Starts at byte 100 because a SQLite file opens with a header of 100 bytes. The file still
    // looks like a database by its start, while what follows is scrambled, so looking at the
    // header alone would let it pass.
    for (std::size_t i = 100; i < damaged.size(); ++i) damaged[i] = static_cast<char>(0xA5 ^ i);
    testenv::writeFile(out / "damaged.3db", damaged);
    const struct {
        const char* name;
        std::vector<ziparc::Source> entries;
    } bad[] = {
        {"hostile", {{docFolder / "Bild.jpg", "45000123/../../../Stammdaten/Doku.3db"}}},
        {"damaged database", {{out / "damaged.3db", "45000123/Doku.3db"}}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        const fs::path file = out / (std::string(c.name) + ".zip");
        std::vector<ziparc::Source> entries = c.entries;
        entries.push_back({t.data / "temp" / "Logfile.jxt", "Logfile.jxt"});
        // The index has to exist before createArchive runs, since the list above names just the
        // path from which it is read.
        testenv::writeFile(t.data / "temp" / "Logfile.jxt", "[45000123]\r\nDK_KBEZ=X\r\n");
        // A hostile name cannot be written by our writer: the archive is made by hand from a good one.
        if (std::string(c.name) == "hostile") {
            // The long run of "a" holds the place for the hostile name and has exactly its length,
            // 43 characters.
            ASSERT_TRUE(ziparc::createArchive(file, {{docFolder / "Bild.jpg", "45000123/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                                                     {t.data / "temp" / "Logfile.jxt", "Logfile.jxt"}}));
            std::string bytes = testenv::readFile(file);
            // A zip file holds an entry's name twice, before its data and in the directory at the
            // end, hence the loop. With equal lengths no offset in the file moves, so the archive
            // stays readable and the name is its sole fault. The new name contains no such run, so
            // the loop ends.
            for (std::size_t at; (at = bytes.find("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")) != std::string::npos;)
                bytes.replace(at, 43, "../../../Stammdaten/Doku.3db_______________");
            testenv::writeFile(file, bytes);
        } else {
            ASSERT_TRUE(ziparc::createArchive(file, entries));
        }
        modal->clearTexts();
        TpFrmDokuAllEinlesen f(nullptr, 1);
        chosen = os::toWindowsPath(file);
        QTest::mouseClick(f.pSBBrowse, Qt::LeftButton);
        // An archive may be refused while it is listed or not until the restore; both are accepted
        // here, as long as T_SIC01 appears and nothing was written.
        if (f.pLMDCLBox1->count() > 0) QTest::mouseClick(f.pBBok, Qt::LeftButton);
        EXPECT_TRUE(Shown("T_SIC01"));
        EXPECT_EQ(f.result(), 0);
        EXPECT_FALSE(fs::exists(t.data / "Dokumente" / "TEMP" / "45000123"));
        EXPECT_EQ(Rows("45000123"), (std::vector<std::string>{"Bau:Offerte 1:30"}));
    }
    // The directory of a zip file stands at its end, so the first 200 bytes hold none, and the
    // list stays empty.
    testenv::writeFile(out / "truncated.zip", testenv::readFile(archive).substr(0, 200));
    modal->clearTexts();
    TpFrmDokuAllEinlesen f(nullptr, 1);
    chosen = os::toWindowsPath(out / "truncated.zip");
    QTest::mouseClick(f.pSBBrowse, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_SIC01"));
    EXPECT_EQ(f.pLMDCLBox1->count(), 0);

    // Nothing marked: told, nothing written.
    TpFrmDokuAllEinlesen g(nullptr, 1);
    chosen = os::toWindowsPath(archive);
    QTest::mouseClick(g.pSBBrowse, Qt::LeftButton);
    // One click takes away all the marks that the listing has set.
    QTest::mouseClick(g.pBBmarkieren, Qt::LeftButton);
    EXPECT_EQ(g.pBBmarkieren->text().toStdString(), IniTexte::Text("T_1106"));
    modal->clearTexts();
    QTest::mouseClick(g.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_1327"));
    // TEMP is created by a restore that goes through, so its absence covers the broken archives
    // above as well.
    EXPECT_FALSE(fs::exists(t.data / "Dokumente" / "TEMP"));
}

TEST_F(DocumentArchivesTest, FullBackupAndRestoreByClicks) {
    const fs::path settings = fs::path(os::toHostPath(ActiveSettingsFile()));
    // The folder setting from which the dialog makes its proposal, d:\RududFull_Firma_ and the
    // stamp.
    JoxAppData().WriteString("Rudud", "VollSichOrdner", true, "d:\\");
    MakeDatabase(t.data / "Stammdaten" / "Doku2.3db", "saved");
    testenv::writeFile(t.data / "top.txt", "top");

    TpFrmSichVoll backup;
    backup.show();
    EXPECT_TRUE(backup.pEPath->text().startsWith("d:\\RududFull_Firma_"));
    QTest::mouseClick(backup.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_204"));
    EXPECT_EQ(backup.result(), QDialog::Accepted);
    // The file name contains the time of the click, so the archive is found by the fixed start of
    // its name.
    fs::path archive;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().filename().string().rfind("RududFull_Firma_", 0) == 0) archive = e.path();
    ASSERT_FALSE(archive.empty());
    const std::vector<std::string> names = Names(archive);
    for (const char* n : {"Stammdaten/Doku2.3db", "Dokumente/Bau/45000123/Rapporte/R1.txt", "top.txt",
                          "RududAppData_Firma.jox"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // The folder of the archive is remembered without its closing backslash, so the "d:\" set
    // above has become "d:".
    EXPECT_EQ(JoxAppData().ReadString("Rudud", "VollSichOrdner", ""), "d:");
    EXPECT_FALSE(JoxAppData().ReadString("Rudud", "Sicherung", "").empty());

    // Changes after the backup; the restore asks twice and puts the archive back.
    MakeDatabase(t.data / "Stammdaten" / "Doku2.3db", "changed");
    // A file the archive does not know. A full restore puts back what it holds and deletes nothing
    // else, so this one must survive.
    testenv::writeFile(t.data / "new.txt", "stays");
    // An entry made after the backup. Its presence shows that the current settings are still in
    // use; its absence, at the end, that the saved ones are back.
    JoxAppData().WriteString("Rudud", "Marke", true, "neu");

    TpFrmEinlVoll no;
    no.pEPath->setText(QString::fromStdString(os::toWindowsPath(archive)));
    // No to the first question stops the restore before anything is touched, and the dialog stays
    // open.
    modal::answerQuestions(*modal, {JoxMessage::kNo});
    QTest::mouseClick(no.pBBok, Qt::LeftButton);
    EXPECT_EQ(no.result(), 0);
    EXPECT_EQ(DatabaseValue(t.data / "Stammdaten" / "Doku2.3db"), "changed");

    TpFrmEinlVoll restore;
    restore.pEPath->setText(QString::fromStdString(os::toWindowsPath(archive)));
    // The first answer lets the restore run, the second declines the saved settings. They are used
    // in this order.
    modal::answerQuestions(*modal, {JoxMessage::kYes, JoxMessage::kNo});
    QTest::mouseClick(restore.pBBok, Qt::LeftButton);
    EXPECT_EQ(restore.result(), QDialog::Accepted);
    EXPECT_EQ(DialogOk, 1);
    EXPECT_EQ(DatabaseValue(t.data / "Stammdaten" / "Doku2.3db"), "saved");
    EXPECT_EQ(testenv::readFile(t.data / "new.txt"), "stays");
    EXPECT_TRUE(fs::exists(t.data / "RududAppData_Firma.jox"));
    EXPECT_NE(testenv::readFile(settings).find("neu"), std::string::npos);  // No kept the settings

    const fs::path copy = out / "copy.zip";
    fs::copy_file(archive, copy);
    // Puts back the settings alone, without the tenant's data, and reports the one entry it took.
    const auto settingsBack = docarchive::RestoreFullSettings(os::toWindowsPath(copy), ActiveSettingsFile());
    EXPECT_EQ(settingsBack.entries, (std::vector<std::string>{"RududAppData_Firma.jox"}));
    EXPECT_EQ(testenv::readFile(settings).find("Marke"), std::string::npos);
}

TEST_F(DocumentArchivesTest, DialogsInTheUsersLanguageForALook) {
    // Replaces the key-as-text file of the fixture with the real texts. This has to happen before
    // the first dialog is made. Shown() keeps working, because it looks up the same texts that the
    // dialogs use.
    const fs::path texts = fs::path(TESSARO_FIXTURES) / ".." / ".." / "resources" / "Sprache";
    for (const char* f : {"Texte.de", "Hinweise.de"})
        fs::copy_file(texts / f, t.root / "prog" / "Sprache" / f, fs::copy_options::overwrite_existing);
    TpFrmSichVoll backup;
    backup.show();
    EXPECT_EQ(backup.windowTitle().toStdString(), IniTexte::Text("T_554"));
    // A title equal to the looked-up text proves little if the text is missing, so the placeholder
    // "xx-xx" is ruled out as well.
    EXPECT_NE(IniTexte::Text("T_554"), "xx-xx");
    backup.grab().save(testenv::shot("archives", "full-backup.png"));
    TpFrmEinlVoll restore;
    restore.show();
    restore.grab().save(testenv::shot("archives", "full-restore.png"));
    Dokument().aKBezDoku = "Offerte 1";
    TpFrmDokuAllEinlesen list(nullptr, 2);
    list.show();
    const fs::path archive = BackupByClicks("d:\\doku.zip");
    chosen = os::toWindowsPath(archive);
    QTest::mouseClick(list.pSBBrowse, Qt::LeftButton);
    list.grab().save(testenv::shot("archives", "document-restore.png"));
}

TEST_F(DocumentArchivesTest, AYearGoesIntoItsArchiveAndOnlyWhatTheArchiveHoldsLeavesTheTenant) {
    // The last day of 2018 and the first day of 2019: a run for 2018 has to take the one and leave
    // the other.
    for (const auto& [project, alias, date] : {std::tuple{"Alt", "A2018", "2018.12.31"}, {"Neu", "A2019", "2019.01.01"}}) {
        dokuindex::IndexRow row;
        row.gruppe = project;
        row.kbez = alias;
        row.aliasdoku = alias;
        row.fakdat = date;
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        ASSERT_TRUE(dokuindex::InsertRow(row));
        TpSQLitefrm::CloseDataBase();
        // The project rows are in another database than the index rows, so the index connection is
        // closed first and the table is created before the insert.
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
        TpSQLitefrm::CreateTable(12);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText(TpSQLitefrm::InsertSqlProjekt());
        for (const char* c : {"PR_ORDNER", "PR_STATUS"}) ds.setParam(c, std::string());
        ds.setParam("PR_ALIASINT", std::string("P") + alias);
        ds.setParam("PR_KBEZ", std::string(project));
        ds.setParam("PR_BEZ", std::string("Projekt ") + project);
        ASSERT_TRUE(ds.execSql()) << ds.lastError();
        ds.close();
        TpSQLitefrm::CloseDataBase();
        fs::create_directories(t.data / "Dokumente" / project / alias);
        MakeDatabase(t.data / "Dokumente" / project / alias / "DokWerte.3db", date);
        testenv::writeFile(t.data / "Dokumente" / project / alias / "Plan.pdf", "pdf");
        // A read-only file must go into the archive like the others, and must not keep the folder
        // from being removed.
        fs::permissions(t.data / "Dokumente" / project / alias / "Plan.pdf", fs::perms::owner_read);
    }

    TpFrmSichernJahrgang f;
    // 2018 and 2019 come from the rows above, 2024 from the fixture's document. The oldest year
    // stands first and is selected.
    ASSERT_EQ(f.pCBoxJahr->count(), 3);
    EXPECT_EQ(f.pCBoxJahr->itemText(0).toStdString(), "2018");
    EXPECT_EQ(f.pCBoxJahr->currentText().toStdString(), "2018");
    f.show();
    chosen = "d:\\jahr2018.zip";
    QTest::mouseClick(f.pSBBrowse, Qt::LeftButton);
    EXPECT_EQ(f.pEPath->text().toStdString(), chosen);
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Names(out / "jahr2018.zip"), (std::vector<std::string>{"Alt/A2018/DokWerte.3db", "Alt/A2018/Plan.pdf", "Logfile.jxt"}));
    EXPECT_FALSE(fs::exists(t.data / "Dokumente" / "Alt"));  // its only document left
    EXPECT_TRUE(Rows("A2018").empty());
    EXPECT_TRUE(fs::exists(t.data / "Dokumente" / "Neu" / "A2019" / "Plan.pdf"));
    EXPECT_EQ(Rows("A2019").size(), 1u);
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
    // The query may fail or find no row; either way no project "Alt" is left.
    EXPECT_FALSE(TpSQLitefrm::SelectRecord("PR_KBEZ", "Alt", "JoxTable") && !TpSQLitefrm::dataSet().eof());
    TpSQLitefrm::CloseDataBase();
    // The index in the archive names the project.
    std::vector<std::string> sections;
    // Has to come before the check below, as reading the index puts it into the temp folder, where
    // the file is then opened.
    ASSERT_EQ(docarchive::ReadArchiveIndex(os::toWindowsPath(out / "jahr2018.zip"), sections).status,
              backuparchives::Status::Done);
    EXPECT_EQ(ini::IniFile(os::toHostPath(JoxPfade().TempPath() + "\\Logfile.jxt")).readString("A2018", "DK_GRUPPENAME", ""),
              "Projekt Alt");

    // Read back: listed, all marked, restored with its project.
    {
        TpFrmEinlesenJahrgang back;
        back.show();
        chosen = os::toWindowsPath(out / "jahr2018.zip");
        QTest::mouseClick(back.pSBBrowse, Qt::LeftButton);
        back.grab().save(testenv::shot("archives", "year-readback.png"));
        ASSERT_EQ(back.pAdvSGDokuEinlesen->item(0, 1)->text().toStdString(), "Alt");
        EXPECT_EQ(back.pAdvSGDokuEinlesen->item(0, 2)->text().toStdString(), "Projekt Alt");
        // Stored as "2018.12.31", shown with the day first.
        EXPECT_EQ(back.pAdvSGDokuEinlesen->item(0, 6)->text().toStdString(), "31.12.2018");
        // Just the one archived document has a cell for its mark; the next row has none.
        EXPECT_EQ(back.pAdvSGDokuEinlesen->item(1, 3), nullptr);
        QTest::mouseClick(back.pBBalle, Qt::LeftButton);
        EXPECT_EQ(back.pAdvSGDokuEinlesen->item(0, 3)->checkState(), Qt::Checked);
        modal::answerQuestions(*modal, {JoxMessage::kYes});
        QTest::mouseClick(back.pBBok, Qt::LeftButton);
        EXPECT_TRUE(Shown("T_2088"));
        EXPECT_EQ(back.result(), QDialog::Accepted);
    }
    // Unlike the restore of single documents, this one goes back into the document's own project
    // and not into TEMP.
    EXPECT_EQ(DatabaseValue(t.data / "Dokumente" / "Alt" / "A2018" / "DokWerte.3db"), "2018.12.31");
    EXPECT_EQ(Rows("A2018"), (std::vector<std::string>{"Alt:A2018:0"}));
    // The archive's index is needed during the restore and must not be left behind among the
    // documents.
    EXPECT_FALSE(fs::exists(t.data / "Dokumente" / "Logfile.jxt"));
    ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
    EXPECT_TRUE(TpSQLitefrm::SelectRecord("PR_KBEZ", "Alt", "JoxTable") && !TpSQLitefrm::dataSet().eof());
    TpSQLitefrm::CloseDataBase();
    EXPECT_EQ(JoxAppData().ReadInteger("EinlesenJahrgang", "verlassen", 0), 1);

    // A document folder with a subfolder the archive does not take stays whole, with its row.
    const docarchive::YearResult r = docarchive::ArchiveYear(os::toWindowsPath(out / "jahr2024.zip"), "2024");
    EXPECT_EQ(r.archived, 1);
    EXPECT_EQ(r.removed, 0);
    EXPECT_TRUE(fs::exists(docFolder / "Doku.3db"));
    EXPECT_TRUE(fs::exists(docFolder / "Rapporte" / "R1.txt"));
    EXPECT_EQ(Rows("45000123").size(), 1u);

    // An archive that cannot be written removes nothing.
    EXPECT_NE(docarchive::ArchiveYear(os::toWindowsPath(out / "no" / "such" / "x.zip"), "2019").outcome.status,
              backuparchives::Status::Done);
    EXPECT_TRUE(fs::exists(t.data / "Dokumente" / "Neu" / "A2019" / "Plan.pdf"));
}

TEST_F(DocumentArchivesTest, TwoDocumentsOfOneAliasStayInTheTenantAndTheUserIsToldWhich) {
    // An original and its copy restored into TEMP share the alias; one more document is alone.
    for (const auto& [project, kbez, alias] :
         {std::tuple{"Alt", "Original", "A2018"}, {"TEMP", "Kopie", "A2018"}, {"Alt", "Einzel", "B2018"}}) {
        dokuindex::IndexRow row;
        row.gruppe = project;
        row.kbez = kbez;
        row.aliasdoku = alias;
        row.fakdat = "2018.06.01";
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
        ASSERT_TRUE(dokuindex::InsertRow(row));
        TpSQLitefrm::CloseDataBase();
        fs::create_directories(t.data / "Dokumente" / project / alias);
        MakeDatabase(t.data / "Dokumente" / project / alias / "DokWerte.3db", kbez);
    }
    TpFrmSichernJahrgang f;
    // No file dialog this time: the path goes straight into the field.
    f.show();
    f.pEPath->setText(QString::fromStdString(os::toWindowsPath(out / "jahr2018.zip")));
    QTest::mouseClick(f.pBBok, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Both documents of A2018 are left out of the archive, not just one of them, so neither can be
    // removed on the strength of the other's copy.
    EXPECT_EQ(Names(out / "jahr2018.zip"), (std::vector<std::string>{"Alt/B2018/DokWerte.3db", "Logfile.jxt"}));
    EXPECT_TRUE(Rows("B2018").empty());
    EXPECT_EQ(Rows("A2018"), (std::vector<std::string>{"Alt:Original:0", "TEMP:Kopie:0"}));
    EXPECT_EQ(DatabaseValue(t.data / "Dokumente" / "Alt" / "A2018" / "DokWerte.3db"), "Original");
    EXPECT_EQ(DatabaseValue(t.data / "Dokumente" / "TEMP" / "A2018" / "DokWerte.3db"), "Kopie");
    const auto& shown = modal->texts();
    // Looks for the one message with T_JAHR01, so that both documents are proved to be named in
    // the same text, each as project, short name and alias.
    const auto told = std::find_if(shown.begin(), shown.end(), [](const std::string& r) {
        return r.find(IniTexte::Text("T_JAHR01")) != std::string::npos;
    });
    ASSERT_NE(told, shown.end());
    EXPECT_NE(told->find("Alt / Original (A2018)"), std::string::npos);
    EXPECT_NE(told->find("TEMP / Kopie (A2018)"), std::string::npos);
    EXPECT_TRUE(Shown("T_2075"));
}

TEST_F(DocumentArchivesTest, ACancelledFullBackupLeavesTheOldArchive) {
    const fs::path archive = out / "full.zip";
    // Not a real archive; it just has to come back unchanged to show that nothing was written over
    // it.
    testenv::writeFile(archive, "old archive");
    std::atomic<bool> cancel{false};
    docarchive::Progress p;
    p.cancel = &cancel;
    p.onStep = [&](double, const std::string&) { cancel = true; };
    // Set before the start, so the run is cancelled from its first check on. A cancelled backup
    // reports the same status as one that cannot create its file.
    cancel = true;
    EXPECT_EQ(docarchive::BackupFull(os::toWindowsPath(archive), os::toWindowsPath(t.data), "", "", p).status,
              backuparchives::Status::CannotCreate);
    EXPECT_EQ(testenv::readFile(archive), "old archive");
    // A folder that cannot hold the archive: told, nothing left behind.
    EXPECT_EQ(docarchive::BackupFull(os::toWindowsPath(out / "missing" / "x.zip"), os::toWindowsPath(t.data), "", "").status,
              backuparchives::Status::CannotCreate);
    EXPECT_FALSE(fs::exists(out / "missing"));
}

TEST_F(DocumentArchivesTest, ACancelWhileOneLargeFileIsPackedStopsTheFullBackupAndKeepsTheOldArchive) {
    // 24 MiB, so that packing this one file takes long enough to be interrupted. The pattern runs
    // through 23 letters and shifts by one every 4096 bytes: byte 0 is "a", byte 1 is "h".
    std::string big(24u << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7 + (i >> 12)) % 23);
    testenv::writeFile(t.data / "Dokumente" / "Plaene.bin", big);
    const fs::path archive = out / "full.zip";
    testenv::writeFile(archive, "old archive");
    std::atomic<bool> cancel{false};
    docarchive::Progress p;
    p.cancel = &cancel;
    // Stays -1 unless the cancel really came during packing, which the two checks after the backup
    // then bring to light.
    double at = -1;
    p.onStep = [&](double fraction, const std::string&) {
        // The user presses cancel while the archive is being written.
        if (fraction > 0.02 && !cancel) {
            at = fraction;
            cancel = true;
        }
    };
    EXPECT_EQ(docarchive::BackupFull(os::toWindowsPath(archive), os::toWindowsPath(t.data), "", "", p).status,
              backuparchives::Status::CannotCreate);
    EXPECT_GT(at, 0.0);
    EXPECT_LT(at, 1.0);
    EXPECT_EQ(testenv::readFile(archive), "old archive");
    // The unfinished archive must be gone too, not just the old one kept.
    for (const auto& e : fs::directory_iterator(out)) EXPECT_EQ(e.path().filename(), "full.zip");
}

// Yearly runs killed at random moments while their archives are written: each left its temporary
// under its own stamped name; the next run sweeps those of every yearly archive (once their writers
// are gone and they are old) and writes its own whole.
TEST_F(DocumentArchivesTest, YearlyRunsKilledMidwayLeaveNothingOnceTheNextRunIsDone) {
    std::string big(24u << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + (i * 7 + (i >> 12)) % 23);
    // The folder of the fixture's document has a subfolder, so a yearly run archives it without
    // removing it. Each of the runs below therefore has the same large file to pack.
    testenv::writeFile(docFolder / "Plaene.bin", big);
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    // The hour is part of the stamp, so runs 1 to 4 and the last one, 9, each write under a name
    // of their own.
    const auto nameAt = [&](int hour) {
        when.tm_hour = hour;
        return docarchive::ProposeYearArchive("2024", when);
    };
    std::mt19937 random(std::random_device{}());
    int caught = 0;
    for (int run = 1; run <= 4; ++run) {
        const fs::path archive = out / nameAt(run);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child does nothing but the yearly run and leaves through _exit, so it neither goes
        // on with the test nor tears down the tenant that the parent still uses.
        if (child == 0) {
            docarchive::ArchiveYear(os::toWindowsPath(archive), "2024");
            ::_exit(0);
        }
        // Killed at a random moment once the archive is being written.
        bool writing = false;
        // Waits until a file whose name starts with a point appears beside the archives, which is
        // the temporary of the run. The loop is bounded, so a child that never writes cannot hang
        // the test.
        for (int i = 0; i < 20000 && !writing; ++i) {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(out, ec)) writing = writing || e.path().filename().string()[0] == '.';
            int status = 0;
            if (!writing && ::waitpid(child, &status, WNOHANG) == child) break;
            if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Counts a run just if its temporary was seen and its archive is not there, that is, if
        // the kill came before the archive got its final name.
        caught += writing && !fs::exists(archive) ? 1 : 0;
    }
    ASSERT_GT(caught, 0) << "no run was caught writing";
    // Two minutes later, as a writer on another machine would have touched its file by then.
    for (const auto& e : fs::directory_iterator(out))
        fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::minutes(3));

    const fs::path last = out / nameAt(9);
    const docarchive::YearResult r = docarchive::ArchiveYear(os::toWindowsPath(last), "2024");
    ASSERT_EQ(r.outcome.status, backuparchives::Status::Done) << r.outcome.error;
    for (const auto& e : fs::directory_iterator(out)) {
        const std::string name = e.path().filename().string();
        EXPECT_NE(name[0], '.') << name;
        // Names() records a failure for an archive that cannot be listed, so a torn file under a
        // final name would be noticed as well.
        const std::vector<std::string> entries = Names(e.path());  // any archive left is whole
        EXPECT_NE(std::find(entries.begin(), entries.end(), "Bau/45000123/Plaene.bin"), entries.end()) << name;
    }
    EXPECT_TRUE(fs::exists(last));
}

// A yearly run killed at a random moment while it takes the archived documents out: each document
// is listed with its folder whole, or unlisted and in the archive. The next run finishes what the
// killed one left, and a project goes with its last document.
TEST_F(DocumentArchivesTest, AYearlyRunKilledWhileItRemovesLeavesEveryDocumentListedAndWholeOrArchived) {
    // Spread over four projects in turn, so each project has six documents: P0 gets numbers 0, 4,
    // 8 and so on.
    constexpr int kDocuments = 24;
    // Kept apart from the generator so that a failure can name it and the same kill points can be
    // tried again.
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    const std::vector<std::string> projects{"P0", "P1", "P2", "P3"};
    for (int round = 0; round < 6; ++round) {
        std::vector<std::pair<std::string, std::string>> docs;  // project, alias
        for (int i = 0; i < kDocuments; ++i) {
            dokuindex::IndexRow row;
            row.gruppe = projects[static_cast<std::size_t>(i) % projects.size()];
            // The round is part of the alias, so documents of earlier rounds cannot be mistaken
            // for these. The leading "Y" is what the progress callback below looks for.
            row.aliasdoku = "Y" + std::to_string(round) + "_" + std::to_string(i);
            row.kbez = "RE-" + row.aliasdoku;
            row.fakdat = "2023.05.01";
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(14, "", ""));
            ASSERT_TRUE(dokuindex::InsertRow(row));
            TpSQLitefrm::CloseDataBase();
            const fs::path folder = t.data / "Dokumente" / row.gruppe / row.aliasdoku;
            fs::create_directories(folder);
            MakeDatabase(folder / "DokWerte.3db", row.aliasdoku);
            testenv::writeFile(folder / "Plan.pdf", "plan " + row.aliasdoku);
            docs.emplace_back(row.gruppe, row.aliasdoku);
        }
        // Each project also needs its own row, since the test checks at the end that this row goes
        // with the project's last document.
        for (const std::string& p : projects) {
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
            TpSQLitefrm::CreateTable(12);
            SqlDataSet& ds = TpSQLitefrm::dataSet();
            ds.setCommandText(TpSQLitefrm::InsertSqlProjekt());
            for (const char* column : {"PR_ALIASINT", "PR_KBEZ", "PR_BEZ"}) ds.setParam(column, p);
            ds.setParam("PR_ORDNER", std::string());
            ds.setParam("PR_STATUS", std::string());
            ASSERT_TRUE(ds.execSql());
            ds.close();
            TpSQLitefrm::CloseDataBase();
        }
        const fs::path archive = out / ("jahr2023-" + std::to_string(round) + ".zip");
        testenv::ChildProcess run([&](testenv::Signals& tell) {
            docarchive::Progress p;
            // The removal names each document as it takes it out.
            p.onStep = [&](double, const std::string& name) {
                // Packing reports names too, but those are paths such as "P0/Y0_0/Plan.pdf". A
                // bare alias with "Y" at its start marks the removal of a document, and one signal
                // is sent for it.
                if (name.rfind("Y", 0) == 0 && name.find('/') == std::string::npos) tell.send('r', 0);
            };
            docarchive::ArchiveYear(os::toWindowsPath(archive), "2023", p);
        });
        ASSERT_TRUE(run.started());
        // The number of removals to wait for is drawn from 1 to 24, so over the rounds the kill
        // can fall near the first document, the last one or between them.
        run.killAfter(std::uniform_int_distribution<int>(1, kDocuments)(random), std::chrono::milliseconds(3), random);

        // Removal starts after the archive is complete, so the archive has to be readable here
        // however early in the removal the kill came.
        const std::vector<std::string> archived = Names(archive);
        for (const auto& [project, alias] : docs) {
            const fs::path folder = t.data / "Dokumente" / project / alias;
            const std::string where = "round " + std::to_string(round) + ", " + alias + ", seed " + std::to_string(seed);
            // A row may remain just as long as its folder is whole. Once the row is gone the
            // folder no longer counts, but the document has to be in the archive.
            if (!Rows(alias).empty()) {
                EXPECT_EQ(DatabaseValue(folder / "DokWerte.3db"), alias) << where;
                EXPECT_TRUE(fs::exists(folder / "Plan.pdf")) << where;
            } else {
                EXPECT_NE(std::find(archived.begin(), archived.end(), project + "/" + alias + "/DokWerte.3db"),
                          archived.end())
                    << where;
            }
        }
        // Writes to a name of its own, so the archive of the killed run stays, and with it the
        // documents that exist nowhere else by now.
        const docarchive::YearResult next =
            docarchive::ArchiveYear(os::toWindowsPath(out / ("jahr2023-" + std::to_string(round) + "-next.zip")), "2023");
        ASSERT_EQ(next.outcome.status, backuparchives::Status::Done) << next.outcome.error;
        for (const auto& [project, alias] : docs) {
            EXPECT_TRUE(Rows(alias).empty()) << alias;
            EXPECT_FALSE(fs::exists(t.data / "Dokumente" / project / alias)) << alias;
        }
        for (const std::string& p : projects) {
            EXPECT_FALSE(fs::exists(t.data / "Dokumente" / p)) << p;
            ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(12, "", ""));
            EXPECT_FALSE(TpSQLitefrm::SelectRecord("PR_KBEZ", p, "JoxTable") && !TpSQLitefrm::dataSet().eof()) << p;
            TpSQLitefrm::CloseDataBase();
        }
        // This file among the documents must not outlast a run that ended well.
        EXPECT_FALSE(fs::exists(t.data / "Dokumente" / "Jahresarchiv.offen"));
    }
    EXPECT_TRUE(fs::exists(docFolder / "Doku.3db"));  // another year's document stays
}

TEST_F(DocumentArchivesTest, AKilledRestoreLeavesTheTenantAsItWas) {
    MakeDatabase(t.data / "Stammdaten" / "Doku2.3db", "saved");
    for (int i = 0; i < 20; ++i) testenv::writeFile(t.data / "Dokumente" / ("f" + std::to_string(i) + ".txt"), "old");
    const fs::path archive = out / "full.zip";
    ASSERT_EQ(docarchive::BackupFull(os::toWindowsPath(archive), os::toWindowsPath(t.data), "", "").status,
              backuparchives::Status::Done);
    // Everything is changed after the backup, so each file shows by its content whether the killed
    // restore got to it.
    MakeDatabase(t.data / "Stammdaten" / "Doku2.3db", "current");
    for (int i = 0; i < 20; ++i) testenv::writeFile(t.data / "Dokumente" / ("f" + std::to_string(i) + ".txt"), "new");

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        docarchive::Progress p;
        int seen = 0;
        p.onStep = [&seen](double, const std::string&) {
            // The child kills itself at the fifth step, so the restore is cut off at the same
            // place each time and the parent needs no timing.
            if (++seen == 5) ::kill(::getpid(), SIGKILL);
        };
        docarchive::RestoreFull(os::toWindowsPath(archive), os::toWindowsPath(t.data), p);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Proves that the kill took place: a restore with fewer than five steps would end through
    // _exit, and the checks below would then say nothing about an interruption.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The database and all 20 text files must still be the changed ones; a mix of "old" and "new"
    // would mean that the restore had begun to replace files before it was ready.
    EXPECT_EQ(DatabaseValue(t.data / "Stammdaten" / "Doku2.3db"), "current");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(testenv::readFile(t.data / "Dokumente" / ("f" + std::to_string(i) + ".txt")), "new");
    // A later restore is not confused by what the killed one left in the temp folder.
    EXPECT_EQ(docarchive::RestoreFull(os::toWindowsPath(archive), os::toWindowsPath(t.data)).status,
              backuparchives::Status::Done);
    EXPECT_EQ(DatabaseValue(t.data / "Stammdaten" / "Doku2.3db"), "saved");
}

}  // namespace
