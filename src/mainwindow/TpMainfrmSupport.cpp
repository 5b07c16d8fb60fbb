// The support and information commands: help pages, remote support, the maker's tools, the
// report engine's debug switch, forced update, window places, the cloud index copy, the about box
// and the per-user update permission; and the restart notice and help pages the other commands use.
#include "foundationui/DialogPlacement.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/TpMainfrm.h"

#include "foundation/IniTexte.h"
#include "foundation/JoxAppData.h"
#include "foundation/JoxCode.h"
#include "foundation/JoxForm.h"
#include "foundation/JoxHelp.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPCloud.h"
#include "datastore/TpSQLitefrm.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxProcess.h"
#include "foundation/JoxRegistry.h"
#include "foundation/JoxStrings.h"
#include "foundation/JoxUpdate.h"
#include "foundation/MainGlobals.h"
#include "datastore/SqlComponents.h"
#include "platform/os/Environment.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/web/Http.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

TpMainfrm::DownloadHook downloadHook;

std::string Text(const char* key) { return IniTexte::Text(key, "", 99); }

// Fetches a program into the target file; a half transfer never lies there under the target name.
bool Download(const std::string& url, const std::string& target, std::string& error) {
    web::GetOptions options;
    options.timeout = std::chrono::minutes(5);
    options.maxBody = std::size_t(512) << 20;
    const web::Response r = web::get(url, options);
    if (!r.ok) {
        error = r.error;
        return false;
    }
    if (r.status != 200) {
        error = "HTTP " + std::to_string(r.status);
        return false;
    }
    const std::string part = target + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(r.body.data(), static_cast<std::streamsize>(r.body.size()));
        if (!out) {
            error = "cannot write " + part;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(part, target, ec);
    if (!ec) std::filesystem::permissions(target, std::filesystem::perms::owner_all, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        error = "cannot place " + target;
        return false;
    }
    return true;
}

}  // namespace

void TpMainfrm::SetDownloadHook(DownloadHook hook) { downloadHook = std::move(hook); }

bool TpMainfrm::StartProgram(const ProgramStarter& starter) {
    if (starter.Execute()) return true;
    JoxLogfile::WriteLog("Programmstart", starter.program, "nicht gestartet");
    ShowNotice(2, Text("T_3501") + "\n" + starter.program);
    return false;
}

void TpMainfrm::QuitForRestart(bool dataReplaced) {
    if (dataReplaced) closingSavesNothing_ = true;
    QMessageBox box(QMessageBox::Information, QString::fromStdString(Text("T_24")),
                    QString::fromStdString(Text("T_839")), QMessageBox::Ok, this);
    box.setObjectName("pLMDMBoxDlg1");
    ShowPlacedDialog(&box);
    pTBEndeClick(this);
}

void TpMainfrm::OpenHelpTopic(int topic) { ::OpenHelpTopic(topic); }

void TpMainfrm::pMMenuSupportHilfeClick(QObject*) { OpenHelpTopic(3); }

void TpMainfrm::WaitPanelStopwatch() {
    if (pLMDStopWatch1Tag != 1) {
        pLMDStopWatch1.start();
        pLMDStopWatch1Tag = 1;
        return;
    }
    if (pLMDStopWatch1.elapsed() < 600) JoxCode::Delay(0.6);
    pLMDStopWatch1Tag = 0;
}

int TpMainfrm::OpenCatalogueDatabase(const std::string& catalogueNumber) {
    CloseCatalogueDatabase();
    // A catalogue number that names no file gets an empty one, as the catalogue lookups expect;
    // a number that is no plain name never reaches a path.
    if (JoxPCloud::IsPlainName(catalogueNumber) &&
        TpSQLitefrm::OpenCatalogueFile(*qSQLConnectArt1, catalogueNumber, db::OpenMode::CreateIfMissing))
        return 1;
    QMessageBox box(QMessageBox::Information, QString::fromStdString(Text("T_24")),
                    QString::fromStdString(Text("T_224") + " " + catalogueNumber), QMessageBox::Ok, this);
    box.setObjectName("pLMDMBoxDlg1");
    ShowPlacedDialog(&box);
    return 0;
}

// An open data set is closed, so that it opens again with its new SQL.
void TpMainfrm::pSQLDSArt1BeforeOpen(QObject*) {
    if (pSQLDSArt1->active()) pSQLDSArt1->close();
}

bool TpMainfrm::OpenCatalogueDataSet() {
    pSQLDSArt1BeforeOpen(this);
    return qSQLConnectArt1->isOpen() && pSQLDSArt1->open();
}

void TpMainfrm::CloseCatalogueDatabase() {
    pSQLDSArt1->close();
    pSQLQueryArt1->close();
    qSQLConnectArt1->close();
}

void TpMainfrm::pMMenuSupportPellagoClick(QObject*) {
    // A support client still running would hold the connection; none running is no error.
    JoxProcess::TerminateProcessByName("TeamViewer_Service.exe");
    JoxProcess::TerminateProcessByName("TeamViewer.exe");
    pLMDStarterUpdata.defaultDir = JoxPfade().ProgramPath();
    pLMDStarterUpdata.program = JoxPfade().ProgramPath() + "\\" + maincommands::kPellago;
    pLMDStarterUpdata.parameters.clear();
    StartProgram(pLMDStarterUpdata);
}

void TpMainfrm::pMMEinstiegClick(QObject*) {
    pLMDVersionAnzeigen.program = maincommands::kStartHelp;
    pLMDVersionAnzeigen.defaultDir = JoxPfade().ProgramPath();
    pLMDVersionAnzeigen.wait = false;
    StartProgram(pLMDVersionAnzeigen);
}

void TpMainfrm::pMMenuSupportInianzeigenClick(QObject*) {
    OpenPlacedDialog(this, "TpFrmAnzeigenIni", "pFrmAnzeigenIni", true);
}

void TpMainfrm::pMMenuSupportUpdateInfosClick(QObject*) {
    JoxRegistry::WriteString("RUDUD", "FilmURL", maincommands::WebAddress(maincommands::Web::UpdateInfo), true);
    pLMDVersionAnzeigen.program = maincommands::kFilmViewer;
    pLMDVersionAnzeigen.defaultDir = JoxPfade().ProgramPath();
    pLMDVersionAnzeigen.wait = true;
    StartProgram(pLMDVersionAnzeigen);
}

void TpMainfrm::pMMenuSupportJoxLogClick(QObject*) {
    pLMDStarter1.defaultDir.clear();
    pLMDStarter1.program = JoxPfade().ProgramPath() + "\\" + maincommands::kLogViewer;
    StartProgram(pLMDStarter1);
}

void TpMainfrm::pMMenuDllRegClick(QObject*) {
    pLMDStarter1.defaultDir.clear();
    pLMDStarter1.program = JoxPfade().ProgramPath() + "\\" + maincommands::kDllRegistration;
    StartProgram(pLMDStarter1);
}

void TpMainfrm::pMMenuSupportVersionsinfoClick(QObject*) {
    DialogOk = 0;
    OpenPlacedDialog(this, "TpFrmVersionsinfo", "pFrmVersionsinfo", DialogOpening{});
}

void TpMainfrm::pImageOrvelSWDblClick(QObject* sender) { pMMenuSupportVersionsinfoClick(sender); }

void TpMainfrm::pMMenuSupportPcInfoClick(QObject*) {
    DialogOk = 0;
    OpenPlacedDialog(this, "TpFrmPcInfo", "pFrmPcInfo", DialogOpening{});
}

void TpMainfrm::pMMenuSupportDebugClick(QObject*) {
    QAction* item = pMMenuSupportDebug;
    item->setCheckable(true);
    item->setChecked(!item->isChecked());
    SetMenuImage(item, item->isChecked() ? 28 : 10);
    JoxAppData().WriteBool("Debug", "EinAus", true, item->isChecked());
}

void TpMainfrm::pMMenuSupportUpdateerzwingenClick(QObject* sender) {
    UpdateErzwingen = true;
    pTBUpdateClick(sender);
}

void TpMainfrm::pMMenuSupportArtSuchKillenClick(QObject*) { JoxForm().ResetAll(); }

void TpMainfrm::pMMenupCloudClick(QObject*) {
    // The program closes also when the shell could not start the set-up.
    ShellOpen(maincommands::kCloudSetup);
    close();
}

void TpMainfrm::LokaleeDBp1Click(QObject*) { JoxPCloud::CopyDatabases(Tenant().aMandant); }

void TpMainfrm::pMMenuVoreinstAutoUpdateClick(QObject*) {
    QAction* item = pMMenuVoreinstAutoUpdate;
    item->setCheckable(true);
    const bool allow = !item->isChecked();
    item->setChecked(allow);
    SetMenuImage(item, allow ? 32 : 11);
    JoxUpdate().SetUpdateAllowed(allow ? 1 : 0);
}

void TpMainfrm::pMMenuInfoClick(QObject*) {
    const std::string notes = (os::programFolder() / "Hinweise.txt").string();
    const std::string description = maincommands::AboutDescription(
        notes, pMMenuSpracheDE && pMMenuSpracheDE->isChecked(), pMMenuSpracheFR && pMMenuSpracheFR->isChecked());
    const std::string version = "Version: " + JoxCode::VersionText(2);

    QDialog box(this);
    box.setObjectName("pLMDAboutDlg");
    box.setWindowTitle("Orvel Auftragsbearbeitung");
    auto* layout = new QVBoxLayout(&box);
    auto* name = new QLabel("<b>Orvel RUDUD</b>", &box);
    name->setObjectName("pLMDAboutDlgName");
    auto* text = new QLabel(QString::fromStdString(description), &box);
    text->setObjectName("pLMDAboutDlgDescription");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    auto* versionLabel = new QLabel(QString::fromStdString(version), &box);
    versionLabel->setObjectName("pLMDAboutDlgVersion");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(text), static_cast<QWidget*>(versionLabel),
                       static_cast<QWidget*>(buttons)})
        layout->addWidget(w);
    box.adjustSize();
    box.move(x() + (width() - box.width()) / 2, y() + (height() - box.height()) / 2);
    ShowPlacedDialog(&box);
}

void TpMainfrm::pMMeunLiveSchulungInfoClick(QObject*) { ShellOpen(Text("T_2628")); }

void TpMainfrm::pMMeunLiveSchulungStartenClick(QObject* sender) {
    const std::filesystem::path temp = os::toHostPath(os::getEnv("TEMP"));
    pWebCopy1Target = (temp / maincommands::kRemoteTraining).string();
    const std::string url = maincommands::WebAddress(maincommands::Web::RemoteTraining);
    std::string error;
    const bool done = downloadHook ? downloadHook(url, pWebCopy1Target, error) : Download(url, pWebCopy1Target, error);
    if (done) pWebCopy1FileDone(sender, 0);
    else pWebCopy1ErrorInfo(sender, -1, error);
}

void TpMainfrm::pWebCopy1FileDone(QObject*, int) {
    // Downloaded code runs only when it is the published program.
    if (!maincommands::DigestMatches(pWebCopy1Target,
                                     maincommands::WebAddress(maincommands::Web::RemoteTrainingSha256))) {
        std::error_code ec;
        std::filesystem::remove(pWebCopy1Target, ec);
        JoxLogfile::WriteLog("LiveSchulung", pWebCopy1Target, "Prüfung fehlgeschlagen");
        ShowNotice(2, Text("T_2625"));
        return;
    }
    pLMDStarterUpdata.defaultDir.clear();
    pLMDStarterUpdata.program = pWebCopy1Target;
    pLMDStarterUpdata.parameters.clear();
    StartProgram(pLMDStarterUpdata);
}

void TpMainfrm::pWebCopy1ErrorInfo(QObject*, int code, const std::string& text) {
    JoxLogfile::WriteLog("LiveSchulung", std::to_string(code), text);
    ShowNotice(2, Text("T_2625"));
}
