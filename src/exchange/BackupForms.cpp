/*
 * Runs the six dialogs that back up or restore address files, master data and the settings file.
 * Each fills its labels and, for most, a proposed path, lets the user browse, and does its work in
 * pBBokClick. That handler checks the path, shows the busy state, calls the matching
 * backuparchives function and turns the Outcome into messages. Restores ask for a yes before they
 * touch anything. accept closes a dialog once the work has run; a missing path or an archive that
 * cannot be created leaves it open for another try.
 */
#include "exchange/BackupForms.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundationui/FormWindow.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "platform/os/Environment.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QToolButton>

#include <ctime>

namespace {

using backuparchives::Outcome;
using backuparchives::Status;

// Message kinds handed to TellKey and ReportFailures; the dialogs differ in which kind they use
// for the same text.
constexpr int kInformation = 0;
constexpr int kError = 2;
constexpr int kWarning = 3;

// localtime_r fills the caller's own struct, so no shared static buffer is involved.
std::tm Now() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// The file name without folder and extension, followed by ".zip".
std::string ZipBaseName(const std::string& path) {
    const std::string normal = JoxStrings::NormalizePath(path, 0);
    const std::size_t slash = normal.find_last_of('\\');
    std::string name = slash == std::string::npos ? normal : normal.substr(slash + 1);
    // Cuts at the last dot only, so the dots of a date survive:
    // "sic_Adressen_2024.05.03_14.07.09.zip" keeps its full stamp.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string::npos) name.resize(dot);
    return name + ".zip";
}

// In these six setups the second value is false for a backup and true for a restore.
TpFrmBackupFrame::Setup AddressBackup() { return {"pFrmAdrSicherung", false, 1010, true, true, 650, 295}; }
TpFrmBackupFrame::Setup AddressRestore() { return {"pFrmAdrEinlesen", true, 1110, true, true, 630, 310}; }
TpFrmBackupFrame::Setup MasterBackup() { return {"pFrmBasisSichern", false, 1030, true, true}; }
TpFrmBackupFrame::Setup MasterRestore() { return {"pFrmBasisEinlesen", true, 1120, true, false}; }
TpFrmBackupFrame::Setup SettingsBackup() { return {"pFrmIniSichern", false, 0, false, false, 0, 0, false}; }
TpFrmBackupFrame::Setup SettingsRestore() { return {"pFrmIniEinlesen", true, 0, true, true, 0, 0, false}; }

const QString kAddressFilter = "Sicherung (sic_adressen_*.zip)(sic_adressen_*.zip)";

}  // namespace

std::string ActiveSettingsFile() {
    // The object looks unused but must be built before FilePath is read.
    JoxAppData settings;  // points the shared accessor at the active tenant's file
    return JoxAppData::FilePath();
}

// --- address backup ---------------------------------------------------------------------------

TpFrmAdrSicherung::TpFrmAdrSicherung(QWidget* owner) : TpFrmBackupFrame(owner, AddressBackup()) {
    setMinimumSize(650, 295);
    FormCreate();
}

void TpFrmAdrSicherung::FormCreate() {
    SetLabels("T_558");
    pEPath->clear();
    pLSic->clear();
    // The time stamp is taken when the dialog is created, not when OK is pressed.
    SetPathText(backuparchives::DefaultAddressBackupPath(JoxPfade().DocumentsFolder(), Now()));
}

void TpFrmAdrSicherung::BrowseClick() { BrowseSave(kAddressFilter, ZipBaseName(PathText())); }

void TpFrmAdrSicherung::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kWarning, "T_202");
        return;
    }
    ShowBusy(true);
    const std::string archive = JoxStrings::NormalizePath(typed, 0);
    // Puts the normalised path back into the field, so the user sees the path that is really used,
    // also when creation fails.
    SetPathText(archive);
    const Outcome out = backuparchives::BackupAddresses(archive, JoxPfade().DataPath());
    // The path stays in the field and gets the focus, so it can be corrected and tried again.
    if (out.status == Status::CannotCreate) {
        ShowBusy(false);
        TellKey(kError, "T_2750");
        pEPath->setFocus();
        return;
    }
    // Left-out files do not undo the backup: they are reported, then the dialog finishes as usual.
    ReportFailures(out, false, kError);
    ShowBusy(false);
    TellKey(kInformation, "T_204");
    accept();
}

// --- address restore --------------------------------------------------------------------------

TpFrmAdrEinlesen::TpFrmAdrEinlesen(QWidget* owner) : TpFrmBackupFrame(owner, AddressRestore()) {
    setMinimumSize(630, 310);
    FormCreate();
}

void TpFrmAdrEinlesen::FormCreate() {
    SetLabels("T_571");
    pEPath->clear();
    pLSic->clear();
}

void TpFrmAdrEinlesen::BrowseClick() { BrowseOpen(kAddressFilter); }

void TpFrmAdrEinlesen::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kWarning, "T_209");
        return;
    }
    // Any answer but yes closes this dialog as rejected, before a file is touched.
    if (Ask("T_3130") != JoxMessage::kYes) {
        reject();
        return;
    }
    ShowBusy(true);
    const Outcome out = backuparchives::RestoreAddresses(PathText(), JoxPfade().DataPath());
    ShowBusy(false);
    // When this returns true the dialog stays open, and neither the success message nor accept
    // follows.
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kError);
    TellKey(kInformation, "T_225");
    accept();
}

// --- master-data backup -----------------------------------------------------------------------

TpFrmBasisSichern::TpFrmBasisSichern(QWidget* owner) : TpFrmBackupFrame(owner, MasterBackup()) {
    pBusy->setObjectName("pAdvSmoothCircularProgress1");
    pSBBrowse->setObjectName("pSBBasisdaten");
    setFixedSize(624, 251);
    FormCreate();
}

void TpFrmBasisSichern::FormCreate() {
    SetLabels("T_258");
    pEPath->clear();
    // False selects the backup form with a forward slash, such as "C:/Sic_Basis.zip".
    SetPathText(backuparchives::DefaultMasterDataPath(os::windowsFolder(), false));
}

void TpFrmBasisSichern::BrowseClick() {
    BrowseSave("Sicherung (RpSic_Basis.zip)(RpSic_Basis.zip)", ZipBaseName(PathText()));
}

void TpFrmBasisSichern::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kInformation, "T_202");
        return;
    }
    ShowBusy(true);
    // Done only after the path check, so an empty field deletes nothing, and before archiving,
    // because "*.zip" files in the temp folder are among those removed.
    TempDateien_loeschen();
    const Outcome out = backuparchives::BackupMasterData(JoxStrings::NormalizePath(typed, 0), JoxPfade().DataPath());
    if (out.status == Status::CannotCreate) {
        ShowBusy(false);
        TellKey(kWarning, "T_2750");
        pEPath->setFocus();
        return;
    }
    ReportFailures(out, true, kWarning);
    ShowBusy(false);
    TellKey(kInformation, "T_204");
    accept();
}

// --- master-data restore ----------------------------------------------------------------------

TpFrmBasisEinlesen::TpFrmBasisEinlesen(QWidget* owner) : TpFrmBackupFrame(owner, MasterRestore()) {
    pBusy->setObjectName("pAdvSmoothCircularProgress1");
    setFixedSize(624, 251);
}

void TpFrmBasisEinlesen::showEvent(QShowEvent* event) {
    TpFrmBackupFrame::showEvent(event);
    // Qt sends a show event each time the window is shown; without the flag a later one would
    // overwrite a path the user had typed.
    if (!setUp_) FormActivate();
}

void TpFrmBasisEinlesen::FormActivate() {
    // Set before the rest, so a show event during the setup cannot start it again.
    setUp_ = true;
    SetLabels("T_572");
    pEPath->setFocus();
    // True selects the restore form with a backslash, such as "C:\Sic_Basis.zip".
    SetPathText(backuparchives::DefaultMasterDataPath(os::windowsFolder(), true));
}

void TpFrmBasisEinlesen::BrowseClick() { BrowseOpen("Sicherung (Sic_Basis*.zip)(Sic_Basis*.zip)"); }

void TpFrmBasisEinlesen::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kWarning, "T_209");
        return;
    }
    if (Ask("T_3130") != JoxMessage::kYes) return;  // stays open with its path
    ShowBusy(true);
    const Outcome out = backuparchives::RestoreMasterData(PathText(), JoxPfade().DataPath());
    ShowBusy(false);
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kError);
    TellKey(kInformation, "T_255");
    accept();
}

// --- settings-file backup ---------------------------------------------------------------------

TpFrmIniSichern::TpFrmIniSichern(QWidget* owner) : TpFrmBackupFrame(owner, SettingsBackup()) {
    pBusy->setObjectName(QString());
    FormCreate();
}

void TpFrmIniSichern::FormCreate() {
    // The tenant read here goes into both the caption and the proposed file name, so the two
    // agree.
    const std::string tenant = IniMandant().ActiveTenant();
    SetLabels("T_2960");
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_1") + IniTexte::Text("T_569")));
    // Has to follow SetLabels, so that the caption with the tenant is the one that remains.
    pLTitel->setText(QString::fromStdString(TenantCaption(IniTexte::Text("T_2960"), tenant)));
    pEPath->clear();
    SetPathText(backuparchives::DefaultSettingsBackupPath(os::windowsFolder(), tenant, Now()));
}

void TpFrmIniSichern::BrowseClick() {
    // Unlike the other backup dialogs, this one offers the whole normalised path in the save
    // dialog, not just the file name.
    SetPathText(JoxStrings::NormalizePath(PathText(), 0));
    BrowseSave("Sicherung (*.zip)(*.zip)", PathText());
}

void TpFrmIniSichern::pBBokClick() {
    const std::string typed = JoxStrings::Trim(PathText());
    if (typed.empty()) {
        TellKey(kError, "T_202");
        return;
    }
    ShowBusy(true);
    const std::string archive = JoxStrings::NormalizePath(typed, 0);
    SetPathText(archive);
    const Outcome out = backuparchives::BackupSettings(archive, ActiveSettingsFile());
    // Ends the busy state before the status is looked at, so it is over on both ways out.
    ShowBusy(false);
    if (out.status == Status::CannotCreate) {
        TellKey(kError, "T_2750");
        pEPath->setFocus();
        return;
    }
    ReportFailures(out, false, kInformation);
    TellKey(kInformation, "T_204");
    accept();
}

// --- settings-file restore --------------------------------------------------------------------

TpFrmIniEinlesen::TpFrmIniEinlesen(QWidget* owner) : TpFrmBackupFrame(owner, SettingsRestore()) {
    pBusy->setObjectName(QString());
    pSBBrowse->setObjectName("SpeedButton1");
    FormCreate();
}

void TpFrmIniEinlesen::FormCreate() {
    const std::string tenant = IniMandant().ActiveTenant();
    SetLabels("T_85");
    std::string caption = IniTexte::Text("T_85") + " " + TenantCaption(IniTexte::Text("T_2960"), tenant);
    std::string named;
    // Each lower-case "x" of the caption becomes the tenant: "Datei x" with tenant "Nord" gives
    // "Datei Nord". Building a new text keeps an "x" inside the tenant's name from being replaced
    // in turn.
    for (char c : caption) named += c == 'x' ? tenant : std::string(1, c);
    setWindowTitle(QString::fromStdString(named));
    pEPath->clear();
}

void TpFrmIniEinlesen::BrowseClick() { BrowseOpen("Sic_RududAppData (sic_RududAppData*.zip);;*.zip;;Alle (*)"); }

void TpFrmIniEinlesen::pBBokClick() {
    if (PathText().empty()) {
        TellKey(kWarning, "T_209");
        return;
    }
    // A no leaves the dialog open with its path, as in the master-data restore.
    if (Ask("T_557") != JoxMessage::kYes) return;
    ShowBusy(true);
    const Outcome out =
        backuparchives::RestoreSettings(PathText(), JoxPfade().TempPath(), ActiveSettingsFile());
    ShowBusy(false);
    if (ReportUnreadable(out)) return;
    ReportFailures(out, false, kError);
    // Both lists empty means the archive was readable but held no settings file. The current one
    // is unchanged, and the dialog stays open so another archive can be chosen.
    if (out.entries.empty() && out.failures.empty()) {
        TellKey(kWarning, "T_SIC02");
        return;
    }
    TellKey(kInformation, "T_225");
    accept();
}
