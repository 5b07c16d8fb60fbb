/*
 * Takes catalogues through a full round trip: the backup dialogs write the article databases and
 * an index, Logfile.txt, into one zip, and the restore dialog lists that index and puts the ticked
 * catalogues back. The fixture starts with catalogues 12 and 3, both flagged as archived, and its
 * file dialog returns whatever path a test has stored in chosen before it clicks Browse. Results
 * are read from two places, the article file and the catalogue table, because a restore has to
 * change both. Further tests cover damaged or odd archives, the catalogue manager's own buttons
 * and the parsing of index lines.
 */
#include "exchange/CatalogueForms.h"

#include "ModalAnswers.h"
#include "exchange/RegisterExchange.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "platform/widgets/StringGrid.h"

#include "TenantSetup.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"
#include "TestShots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Leaves exactly one article row, however often it is called for the same file: the table is
// created only if missing and emptied before the insert. Tests therefore use it both to create a
// catalogue file and to change an existing one. A failed ASSERT ends only this helper, not the
// calling test.
void MakeArticles(const fs::path& file, const std::string& value) {
    db::Connection c;
    ASSERT_TRUE(c.open(file, db::OpenMode::CreateIfMissing));
    ASSERT_TRUE(c.exec("CREATE TABLE IF NOT EXISTS ART_JoxRudud (ARTNR1 TEXT)"));
    ASSERT_TRUE(c.exec("DELETE FROM ART_JoxRudud"));
    ASSERT_TRUE(c.exec("INSERT INTO ART_JoxRudud (ARTNR1) VALUES (?)", {{1, db::Value(value)}}));
}

std::string Article(const fs::path& file) {
    db::Connection c;
    if (!c.open(file)) return "<none>";
    db::Query q(c, "SELECT ARTNR1 FROM ART_JoxRudud");
    db::DataSet rows = q.select();
    return rows.eof() ? "<empty>" : rows.fieldByName("ARTNR1").asString();
}

class CatalogueArchivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        out = testenv::freshDir("out");
        // Each text is its own key, for example T_204=T_204, so the tests can recognise a message
        // by its key whatever the wording. A key used by a new test has to be added to this list.
        std::string texts = "[Texte]\r\n";
        for (const char* k : {"T_202", "T_204", "T_209", "T_225", "T_1273", "T_SIC01", "T_3130", "T_1274", "T_2750",
                              "T_574", "T_1275", "T_1"})
            texts += std::string(k) + "=" + k + "\r\n";
        testenv::writeFile(t.root / "prog" / "Sprache" / "Texte.de", texts);
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kYes);
        // The desktop's file dialog.
        TpFrmBackupFrame::SetFileDialogHook([this](bool, const std::string&) { return chosen; });
        // Gives catalogue 12 the article value "saved 12" and catalogue 3 "saved 3", each with the
        // archived flag at 1. A later "saved" value next to a flag of 0 is thus the sign of a
        // restored catalogue.
        for (const auto& [nr, name] : {std::pair{"12", "Malerarbeiten"}, {"3", "Gips"}}) {
            Insert(nr, name, 1);
            MakeArticles(t.data / "Kataloge" / ("ART_" + std::string(nr) + ".3db"), std::string("saved ") + nr);
        }
    }
    void TearDown() override {
        // The hook captures the fixture and is held statically, so it has to go before the fixture
        // does; otherwise a later call would read a destroyed chosen.
        TpFrmBackupFrame::SetFileDialogHook({});
        modal->expectAnswered();
        modal.reset();
        testenv::tearDownTenant();
    }
    void Insert(const std::string& nr, const std::string& name, int archived) {
        ASSERT_TRUE(TpSQLitefrm::JoxSqlConnect_DB(15, "", ""));
        TpSQLitefrm::CreateTable(15);
        SqlDataSet& ds = TpSQLitefrm::dataSet();
        ds.setCommandText(TpSQLitefrm::InsertSqlKatalog());
        ds.setParam("KT_KATNR", nr);
        ds.setParam("KT_KATNAME", name);
        ds.setParam("KT_KATTYP", 0);
        ds.setParam("KT_KATARCHIV", archived);
        ASSERT_TRUE(ds.execSql()) << ds.lastError();
        ds.close();
        TpSQLitefrm::CloseDataBase();
    }
    std::string Row(const std::string& nr) {
        std::string row = "<none>";
        if (TpSQLitefrm::JoxSqlConnect_DB(15, "", "") && TpSQLitefrm::SelectRecord("KT_KATNR", nr, "JoxTable") &&
            !TpSQLitefrm::dataSet().eof())
            row = TpSQLitefrm::dataSet().fieldByName("KT_KATNAME").asString() + ":" +
                  TpSQLitefrm::dataSet().fieldByName("KT_KATARCHIV").asString();
        TpSQLitefrm::CloseDataBase();
        return row;
    }
    bool Shown(const char* key) const {
        // rfind with start position 0 can match only at the beginning, so this is a prefix test
        // that tolerates whatever follows the key. A short key also matches longer ones: "T_1"
        // would accept "T_1273".
        return std::any_of(shown().begin(), shown().end(), [&](const std::string& s) { return s.rfind(key, 0) == 0; });
    }

    testenv::TenantFolders t;
    fs::path out;
    // The program's message windows, their questions answered yes.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& shown() const { return modal->texts(); }
    std::string chosen;
};

TEST_F(CatalogueArchivesTest, AllCataloguesGoIntoOneArchiveAndTheTickedOnesComeBack) {
    TpFrmKatAllSichern1 backup;
    EXPECT_TRUE(backup.pEPath->text().startsWith("c:\\sic_kataloge_"));
    backup.pEPath->setText(QString::fromStdString(os::toWindowsPath(out) + "/kat.zip"));
    QTest::mouseClick(backup.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_204"));
    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(out / "kat.zip", entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Logfile.txt");
    EXPECT_EQ(entries[1].name, "ART_12.3db");  // "12" sorts before "3" as text
    EXPECT_EQ(entries[2].name, "ART_3.3db");

    // Name and article values are changed after the backup, so that anything matching the archive
    // again must have come from the restore.
    Insert("12", "Umbenannt", 1);
    MakeArticles(t.data / "Kataloge" / "ART_12.3db", "changed 12");
    MakeArticles(t.data / "Kataloge" / "ART_3.3db", "changed 3");
    TpFrmKatAllEinlesen1 restore;
    chosen = os::toWindowsPath(out / "kat.zip");
    QTest::mouseClick(restore.pSBBrowse, Qt::LeftButton);
    // Has to stop the test on a wrong count, because item() returns null for a row that does not
    // exist and the next lines dereference it.
    ASSERT_EQ(restore.pLMDCLBox1->count(), 2);
    EXPECT_EQ(restore.pLMDCLBox1->item(0)->text().toStdString(), "Malerarbeiten");
    // The list follows the index, so item 1 is Gips. Unticked, catalogue 3 must keep "changed 3"
    // while catalogue 12 goes back to "saved 12".
    restore.pLMDCLBox1->item(1)->setCheckState(Qt::Unchecked);
    QTest::mouseClick(restore.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_225"));
    EXPECT_EQ(Row("12"), "Malerarbeiten:0");
    EXPECT_EQ(Article(t.data / "Kataloge" / "ART_12.3db"), "saved 12");
    EXPECT_EQ(Article(t.data / "Kataloge" / "ART_3.3db"), "changed 3");
}

TEST_F(CatalogueArchivesTest, ArchivesWithoutIndexOrWithADamagedCatalogueChangeNothing) {
    // Holds a sound article file but no Logfile.txt, so the list stays empty: the dialog takes its
    // catalogues from the index, not from the file names in the zip.
    ASSERT_TRUE(ziparc::createArchive(out / "none.zip", {{t.data / "Kataloge" / "ART_3.3db", "ART_3.3db"}}));
    TpFrmKatAllEinlesen1 none;
    chosen = os::toWindowsPath(out / "none.zip");
    QTest::mouseClick(none.pSBBrowse, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_1273"));
    EXPECT_EQ(none.pLMDCLBox1->count(), 0);

    testenv::writeFile(out / "Logfile.txt", "3;Gips;0;\r\n");
    std::string damaged = testenv::readFile(t.data / "Kataloge" / "ART_3.3db");
    // Keeps the first 100 bytes and overwrites the rest with the low byte of i * 7; at i = 100
    // that is 700, stored as 188. The zip built from it is itself valid, so the restore can fail
    // only on the content of the catalogue file.
    for (std::size_t i = 100; i < damaged.size(); ++i) damaged[i] = static_cast<char>(i * 7);
    testenv::writeFile(out / "ART_3.3db", damaged);
    ASSERT_TRUE(ziparc::createArchive(out / "bad.zip", {{out / "Logfile.txt", "Logfile.txt"}, {out / "ART_3.3db", "ART_3.3db"}}));
    TpFrmKatAllEinlesen1 bad;
    chosen = os::toWindowsPath(out / "bad.zip");
    QTest::mouseClick(bad.pSBBrowse, Qt::LeftButton);
    ASSERT_EQ(bad.pLMDCLBox1->count(), 1);
    modal->clearTexts();
    QTest::mouseClick(bad.pBBok, Qt::LeftButton);
    EXPECT_TRUE(Shown("T_SIC01"));
    EXPECT_EQ(Article(t.data / "Kataloge" / "ART_3.3db"), "saved 3");
    // The flag is still 1, as SetUp wrote it. A restore that updated the table before checking the
    // file would show "Gips:0" here.
    EXPECT_EQ(Row("3"), "Gips:1");
}

TEST_F(CatalogueArchivesTest, AnIndexLineWhoseNumberIsNoPlainNameGetsNoRow) {
    // Two dots would name the parent folder if used as part of a path. The line is still listed,
    // giving two items, and is refused only when the restore runs.
    testenv::writeFile(out / "Logfile.txt", "..;Hinaus;0;\r\n3;Gips;0;\r\n");
    ASSERT_TRUE(ziparc::createArchive(out / "odd.zip", {{out / "Logfile.txt", "Logfile.txt"},
                                                        {t.data / "Kataloge" / "ART_3.3db", "ART_3.3db"}}));
    TpFrmKatAllEinlesen1 restore;
    chosen = os::toWindowsPath(out / "odd.zip");
    QTest::mouseClick(restore.pSBBrowse, Qt::LeftButton);
    ASSERT_EQ(restore.pLMDCLBox1->count(), 2);
    for (int i = 0; i < 2; ++i) restore.pLMDCLBox1->item(i)->setCheckState(Qt::Checked);
    modal->clearTexts();
    QTest::mouseClick(restore.pBBok, Qt::LeftButton);
    EXPECT_EQ(Row(".."), "<none>");
    EXPECT_EQ(Row("3"), "Gips:0");
    // The refused line is told as a blank, the code and the message, before the closing message.
    const std::string formA = " " + std::to_string(EINVAL) + "catalogue number ...";  // the message window ends it with "."
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_GE(shown().size(), 2u);
    EXPECT_NE(std::find(shown().begin(), shown().end(), formA), shown().end()) << shown().front();
    EXPECT_EQ(shown().back().rfind("T_225", 0), 0u);
}

// A catalogue file that cannot be put in place (a folder lies under its name) is told in form A,
// a blank, the code and the message, with the information symbol; the others are restored and the
// closing message follows.
TEST_F(CatalogueArchivesTest, ACatalogueThatCannotBeWrittenIsToldAsBlankCodeAndMessage) {
    TpFrmKatAllSichern1 backup;
    backup.pEPath->setText(QString::fromStdString(os::toWindowsPath(out) + "/kat.zip"));
    QTest::mouseClick(backup.pBBok, Qt::LeftButton);
    ASSERT_TRUE(fs::exists(out / "kat.zip"));
    MakeArticles(t.data / "Kataloge" / "ART_12.3db", "changed 12");
    // The file has to go first, because writing Notiz.txt beneath ART_3.3db needs a folder of that
    // name, and a file and a folder cannot share it. The folder is not empty either, so its
    // surviving note shows that the restore did not clear it away.
    fs::remove(t.data / "Kataloge" / "ART_3.3db");
    testenv::writeFile(t.data / "Kataloge" / "ART_3.3db" / "Notiz.txt", "bleibt");
    TpFrmKatAllEinlesen1 restore;
    chosen = os::toWindowsPath(out / "kat.zip");
    QTest::mouseClick(restore.pSBBrowse, Qt::LeftButton);
    ASSERT_EQ(restore.pLMDCLBox1->count(), 2);
    modal->clearTexts();
    QTest::mouseClick(restore.pBBok, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 3u);  // the question, the failure, the closing message
    EXPECT_EQ(shown()[1], " " + std::to_string(EACCES) + "cannot write ART_3.3db.");  // the window ends it with "."
    EXPECT_EQ(shown()[2].rfind("T_225", 0), 0u);
    EXPECT_EQ(Article(t.data / "Kataloge" / "ART_12.3db"), "saved 12");
    EXPECT_EQ(testenv::readFile(t.data / "Kataloge" / "ART_3.3db" / "Notiz.txt"), "bleibt");
    // One failed catalogue does not keep the dialog open: it is accepted after telling the
    // failure, and catalogue 12 is restored all the same.
    EXPECT_EQ(restore.result(), QDialog::Accepted);
}

TEST_F(CatalogueArchivesTest, TheManagersBackupButtonArchivesTheSelectedCatalogue) {
    RegisterExchangeForms();
    TpFrmKatVerwaltung manager(nullptr);
    manager.show();
    QApplication::processEvents();
    widgets::StringGrid* g = manager.pAdvSGKat;
    int gips = -1;
    // The search starts at 1 because grid row 0 is not a data row. It also explains the click
    // below: the model counts data rows from 0, so grid row gips is model row gips - 1.
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cell(1, r) == "3") gips = r;
    // gips stays at -1 if catalogue 3 is not in the grid, and the click position could not be
    // worked out from that.
    ASSERT_GT(gips, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(gips - 1, 2)).center());
    ASSERT_EQ(g->row(), gips);

    std::vector<std::string> opened;
    std::vector<std::string> help;
    // Records the target in place of opening a browser, and returns true to report success. It
    // refers to the local help vector, so it is removed again before the test ends.
    SetShellOpenHook([&](const std::string& target) {
        help.push_back(target);
        return true;
    });
    const fs::path missing = out / "no-such-folder" / "k.zip";
    // Registered before the click on the manager's button, because that click does not return
    // until the modal dialog has closed. The steps inside therefore run in the middle of it, and
    // an ASSERT there leaves only this callback, not the test.
    modal->when([&](QWidget* d) {
        opened.push_back(d->objectName().toStdString());
        auto* f = qobject_cast<TpFrmKatSicherung1*>(d);
        ASSERT_NE(f, nullptr) << d->metaObject()->className();
        f->grab().save(testenv::shot("masterdata", "katsicherung1.png"));
        EXPECT_EQ(f->pEPath->text().toStdString(), "c:\\sic_katalog_3_Gips.zip");
        EXPECT_EQ(f->pLTitel->text().toStdString(), "T_1274");
        // Browsing presets the save dialog with the name after the last "\\"; a cancel keeps the path.
        std::string preset;
        // Replaces the fixture's hook for one click, to catch the proposed name; the empty string
        // it returns counts as a cancel. The fixture's hook is put back straight afterwards, since
        // this one refers to a variable that ends with the callback.
        TpFrmBackupFrame::SetFileDialogHook([&](bool, const std::string& p) {
            preset = p;
            return std::string();
        });
        QTest::mouseClick(f->pSBBrowse, Qt::LeftButton);
        EXPECT_EQ(preset, "sic_katalog_3_Gips.zip");
        TpFrmBackupFrame::SetFileDialogHook([this](bool, const std::string&) { return chosen; });
        EXPECT_EQ(f->pEPath->text().toStdString(), "c:\\sic_katalog_3_Gips.zip");
        QTest::keyClick(f->pEPath, Qt::Key_F12, Qt::ShiftModifier);
        EXPECT_EQ(f->windowTitle().toStdString(), "Katsicherung1");
        QTest::mouseClick(f->LMDSpeedButton1, Qt::LeftButton);
        // A folder that does not exist: told, the dialog stays for a corrected path.
        f->pEPath->setText(QString::fromStdString(os::toWindowsPath(missing)));
        QTest::mouseClick(f->pBBok, Qt::LeftButton);
        EXPECT_TRUE(Shown("T_2750"));
        EXPECT_NE(f->result(), QDialog::Accepted);
        // With the old text selected, the typed characters replace it. Without this they would be
        // added to the path in the missing folder.
        f->pEPath->selectAll();
        QTest::keyClicks(f->pEPath, QString::fromStdString(os::toWindowsPath(out / "eins.zip")));
        QTest::mouseClick(f->pBBok, Qt::LeftButton);
        EXPECT_EQ(f->result(), QDialog::Accepted);
    });
    QTest::mouseClick(manager.pBBsichern, Qt::LeftButton);
    modal->expectAnswered();
    SetShellOpenHook(nullptr);
    ASSERT_EQ(opened, std::vector<std::string>{"pFrmKatSicherung1"});
    EXPECT_EQ(help.size(), 1u);  // the second help button
    EXPECT_TRUE(Shown("T_204"));
    // The refused first attempt must not have created the folder or the archive on its own.
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(g->row(), gips);  // the manager selects its row again

    std::vector<ziparc::Entry> entries;
    ASSERT_TRUE(ziparc::listArchive(out / "eins.zip", entries));
    // Two entries, the index and one article file: catalogue 12 is in the table too but was not
    // selected in the manager.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Logfile.txt");
    EXPECT_EQ(entries[1].name, "ART_3.3db");
    // Read back by the restore: the one catalogue, its article file over a changed one.
    MakeArticles(t.data / "Kataloge" / "ART_3.3db", "changed 3");
    TpFrmKatAllEinlesen1 restore(nullptr, 2);
    chosen = os::toWindowsPath(out / "eins.zip");
    QTest::mouseClick(restore.pSBBrowse, Qt::LeftButton);
    ASSERT_EQ(restore.pLMDCLBox1->count(), 1);
    EXPECT_EQ(restore.pLMDCLBox1->item(0)->text().toStdString(), "Gips");
    QTest::mouseClick(restore.pBBok, Qt::LeftButton);
    EXPECT_EQ(Article(t.data / "Kataloge" / "ART_3.3db"), "saved 3");
    EXPECT_EQ(Row("3"), "Gips:0");
}

// Needs no tenant or dialog, since both directions work on plain strings: a catalogue becomes one
// line with a semicolon after each field, and a line is split back into number, name and type.
TEST(CatalogueIndexLine, FieldsAndTheirReading) {
    EXPECT_EQ(catarchive::IndexLine({"12", "Malerarbeiten", 0}), "12;Malerarbeiten;0;");
    // The type is the third field, and anything that does not read as an int gives 0. In
    // "7;A;B;1;" the third field is B, so the type is 0 and the 1 after it is ignored. -3000000000
    // lies below -2147483648, the smallest 32-bit int, and gives 0 as well.
    const struct {
        const char* line;
        const char* number;
        const char* name;
        int type;
    } cases[] = {{"12;Malerarbeiten;2;", "12", "Malerarbeiten", 2}, {";;;", "", "", 0}, {"7;A;B;1;", "7", "A", 0},
                 {"5;Name;;", "5", "Name", 0},
                 // A type beyond an integer (a hostile archive's index) is unreadable, so 0.
                 {"9;Gross;1e300;", "9", "Gross", 0}, {"9;Gross;99999999999;", "9", "Gross", 0},
                 {"9;Klein;-3000000000;", "9", "Klein", 0}};
    for (const auto& c : cases) {
        const catarchive::Catalogue k = catarchive::ParseIndexLine(c.line);
        EXPECT_EQ(k.number, c.number) << c.line;
        EXPECT_EQ(k.name, c.name) << c.line;
        EXPECT_EQ(k.type, c.type) << c.line;
    }
    // Mixes both line endings and an empty line, which yields no catalogue, so two entries remain.
    // The index is read as single-byte text: the byte FC, an u with umlaut, comes out as the UTF-8
    // pair C3 BC.
    const std::vector<catarchive::Catalogue> listed = catarchive::ParseIndex("12;Gips;2;\r\n\r\n7;M\xfcller;1;\n");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[1].name, "M\xc3\xbcller");
    EXPECT_EQ(listed[1].type, 1);
}

}  // namespace

// The manager's restore button opens the restore under the manager's title; the main menu's under its own.
TEST_F(CatalogueArchivesTest, TheManagersRestoreCarriesTheManagersTitle) {
    RegisterExchangeForms();
    TpFrmKatVerwaltung manager(nullptr);
    manager.show();
    QApplication::processEvents();
    // Copied out inside the callback, because the dialog may be gone once the click on the
    // manager's button returns.
    std::string title, caption;
    modal->when([&](QWidget* m) {
        auto* d = qobject_cast<TpFrmKatAllEinlesen1*>(m);
        ASSERT_NE(d, nullptr) << m->metaObject()->className();
        title = d->pLTitel->text().toStdString();
        caption = d->windowTitle().toStdString();
        // Closes the dialog from within; without it the modal call would not end and the click
        // below would not return.
        QTest::mouseClick(d->pBBzurueck, Qt::LeftButton);
    });
    QTest::mouseClick(manager.pBBeinlesen, Qt::LeftButton);
    modal->expectAnswered();
    EXPECT_EQ(title, "T_1275");
    // The window caption is the text of T_1 followed directly by the title. As each text equals
    // its key here, the two join to "T_1T_1275".
    EXPECT_EQ(caption, "T_1T_1275");
    EXPECT_EQ(TpFrmKatAllEinlesen1(nullptr).pLTitel->text().toStdString(), "T_574");
}
