/*
 * Drives the backup and restore dialogs by filling in the path field and calling the OK handler
 * directly, then judges them by the messages shown, the dialog's result and the files on disk. The
 * fixture creates a fresh tenant for each test and answers yes to questions until a test switches
 * the answer. The round-trip tests save a file, overwrite it and restore it, so that a restore
 * shows up as the old content returning.
 */
#include "exchange/BackupForms.h"

#include "ModalAnswers.h"
#include "TenantSetup.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "platform/os/Paths.h"
#include "platform/zip/Zip.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

class BackupFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        t = testenv::setUpTenant();
        master = t.data / "Stammdaten";
        out = testenv::freshDir("out");
        modal = std::make_unique<modal::Answers>();
        modal->answerMessages(JoxMessage::kYes);
    }
    void TearDown() override {
        modal->expectAnswered();
        modal.reset();
        testenv::tearDownTenant();
    }
    // Texts and pictures are parallel lists, so both have to match at the same index: the right
    // text under another symbol does not count. The expected text goes through TextWithSign with
    // the same picture, which is why the picture is needed for building it as well as for
    // comparing.
    bool Shown(const char* key, int picture) const {
        const std::string text = JoxMessage::TextWithSign(IniTexte::Text(key), picture);
        for (std::size_t i = 0; i < modal->texts().size(); ++i)
            if (modal->texts()[i] == text && modal->pictures()[i] == picture) return true;
        return false;
    }
    std::string Win(const fs::path& p) const { return os::toWindowsPath(p); }

    testenv::TenantFolders t;
    fs::path master, out;
    // The program's message windows, their questions answered yes unless a test says otherwise.
    std::unique_ptr<modal::Answers> modal;
    const std::vector<std::string>& shown() const { return modal->texts(); }
};

TEST_F(BackupFormsTest, EmptyPathIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        std::function<TpFrmBackupFrame*()> make;
        const char* key;
        int picture;
    } cases[] = {
        {[] { return new TpFrmAdrSicherung; }, "T_202", 3}, {[] { return new TpFrmAdrEinlesen; }, "T_209", 3},
        {[] { return new TpFrmBasisSichern; }, "T_202", 0}, {[] { return new TpFrmBasisEinlesen; }, "T_209", 3},
        {[] { return new TpFrmIniSichern; }, "T_202", 2},   {[] { return new TpFrmIniEinlesen; }, "T_209", 3},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TpFrmBackupFrame> f(c.make());
        SCOPED_TRACE(f->objectName().toStdString());
        modal->clearTexts();
        f->pEPath->setText("  ");
        // The restore dialogs are tried with a truly empty path, while the backup dialogs keep the
        // two blanks and so show that a path of blanks counts as empty.
        if (f->objectName().endsWith("Einlesen")) f->pEPath->clear();
        f->pBBokClick();
        EXPECT_TRUE(Shown(c.key, c.picture));
        EXPECT_EQ(shown().size(), 1u);
        // 0 is both QDialog::Rejected and the value a new dialog starts with, so this proves only
        // that the dialog was not accepted.
        EXPECT_EQ(f->result(), 0);
    }
}

TEST_F(BackupFormsTest, AddressBackupNormalisesThePathAndRestoreAsksFirst) {
    testenv::writeFile(master / "Adressen.3db", "saved");
    TpFrmAdrSicherung backup;
    EXPECT_NE(backup.pEPath->text().indexOf("\\sic_Adressen_"), -1);
    // Turns the whole path to forward slashes and leaves a doubled one before adr.zip, so the
    // handler has to rewrite the field for the check below to find no slash.
    backup.pEPath->setText(QString::fromStdString(os::toWindowsPath(out) + "//adr.zip").replace('\\', '/'));
    backup.pBBokClick();
    EXPECT_EQ(backup.pEPath->text().indexOf('/'), -1);
    EXPECT_TRUE(Shown("T_204", 0));
    EXPECT_EQ(backup.result(), QDialog::Accepted);
    ASSERT_TRUE(fs::exists(out / "adr.zip"));

    // The live file now differs from the archived one; without this, a refused and a completed
    // restore would leave the same content.
    testenv::writeFile(master / "Adressen.3db", "changed");
    modal->answerMessages(JoxMessage::kNo);
    TpFrmAdrEinlesen no;
    no.pEPath->setText(QString::fromStdString(Win(out / "adr.zip")));
    no.pBBokClick();
    EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "changed");
    EXPECT_EQ(no.result(), QDialog::Rejected);

    modal->answerMessages(JoxMessage::kYes);
    TpFrmAdrEinlesen yes;
    yes.pEPath->setText(QString::fromStdString(Win(out / "adr.zip")));
    yes.pBBokClick();
    EXPECT_EQ(testenv::readFile(master / "Adressen.3db"), "saved");
    EXPECT_TRUE(Shown("T_225", 0));
    EXPECT_EQ(yes.result(), QDialog::Accepted);
}

TEST_F(BackupFormsTest, MasterRestoreSaysNoStaysOpenAndBrokenArchiveIsTold) {
    TpFrmBasisEinlesen f;
    f.FormActivate();
    EXPECT_TRUE(f.pEPath->text().endsWith("\\Sic_Basis.zip"));
    testenv::writeFile(master / "Mwst.3db", "current");
    testenv::writeFile(out / "broken.zip", "not an archive at all");
    f.pEPath->setText(QString::fromStdString(Win(out / "broken.zip")));

    modal->answerMessages(JoxMessage::kNo);
    f.pBBokClick();
    // Answering no leaves the typed path in place, so the same dialog object can be used again for
    // the attempt answered yes.
    EXPECT_EQ(f.result(), 0);
    EXPECT_EQ(f.pEPath->text().toStdString(), Win(out / "broken.zip"));

    modal->answerMessages(JoxMessage::kYes);
    f.pBBokClick();
    EXPECT_TRUE(Shown("T_SIC01", 2));
    EXPECT_FALSE(Shown("T_255", 0));
    EXPECT_EQ(f.result(), 0);
    // The archive is read only after the yes, and its failure must leave the existing master file
    // as it was.
    EXPECT_EQ(testenv::readFile(master / "Mwst.3db"), "current");
}

TEST_F(BackupFormsTest, SettingsBackupAndRestoreThroughTheDialogs) {
    const fs::path settings = t.appdata / "RududAppData_Firma.jox";
    testenv::writeFile(settings, "[Sicherung]\r\nWert=\"alt\"\r\n");
    TpFrmIniSichern backup;
    EXPECT_NE(backup.pEPath->text().indexOf("/Sic_RududAppData_Firma_"), -1);
    backup.pEPath->setText(QString::fromStdString(Win(out / "ini.zip")));
    backup.pBBokClick();
    EXPECT_TRUE(Shown("T_204", 0));

    // Overwritten so that the comparison after the restore can succeed only if the archived bytes,
    // quotes and line ends included, came back.
    testenv::writeFile(settings, "changed");
    TpFrmIniEinlesen restore;
    restore.pEPath->setText(QString::fromStdString(Win(out / "ini.zip")));
    restore.pBBokClick();
    EXPECT_TRUE(Shown("T_225", 0));
    EXPECT_EQ(testenv::readFile(settings), "[Sicherung]\r\nWert=\"alt\"\r\n");

    // An archive without a settings file says so and keeps the dialog open.
    ASSERT_TRUE(ziparc::createArchive(out / "none.zip", {{master.parent_path() / "none", "x/"}}));
    TpFrmIniEinlesen none;
    none.pEPath->setText(QString::fromStdString(Win(out / "none.zip")));
    // Drops the messages of the backup and restore above, so the check that follows sees only what
    // this dialog says.
    modal->clearTexts();
    none.pBBokClick();
    EXPECT_TRUE(Shown("T_SIC02", 3));
    EXPECT_EQ(none.result(), 0);
    EXPECT_EQ(testenv::readFile(settings), "[Sicherung]\r\nWert=\"alt\"\r\n");
}

}  // namespace
