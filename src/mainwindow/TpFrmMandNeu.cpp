/*
 * Takes a tenant's name and folder and either creates the tenant or changes an existing one,
 * depending on MandAenderung().AendernModus. The opener must set that record before the form is
 * shown, since FormActivate picks caption and field contents from it and pBBokClick reads it
 * again. Both modes pass through the same input check; creating then just closes the form, while
 * changing ends the whole program. Paths in the field are in Windows form and are converted only
 * around the folder dialog.
 */
#include "mainwindow/TpFrmMandNeu.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "foundation/JoxStrings.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TenantWindow.h"
#include "mainwindow/TenantOps.h"
#include "mainwindow/TpFrmMandEroeffnen.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FolderDialog.h"
#include "platform/widgets/WaitPanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
TpFrmMandNeu::FolderHook folderHook;
QString Tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }

// Returns the chosen folder in Windows form, or an empty string when the user cancels. The dialog
// itself works with host paths, so the start folder is converted on the way in and the result on
// the way out. A hook replaces all of this: it gets the start folder unconverted and its answer is
// returned as it is.
std::string ChooseFolder(QWidget* owner, const std::string& start) {
    if (folderHook) return folderHook(start);
    widgets::FolderDialog dlg;
    if (!start.empty()) dlg.setDirectory(QString::fromStdString(os::toHostPath(start).string()));
    if (!dlg.execute(owner)) return {};
    return os::toWindowsPath(dlg.directory().toStdString());
}
}  // namespace

void TpFrmMandNeu::SetFolderHook(FolderHook hook) { folderHook = std::move(hook); }

TpFrmMandNeu::TpFrmMandNeu(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMandNeu");
    auto* grid = new QGridLayout(this);
    pLMandName = new QLabel(this);
    pLMandName->setObjectName("pLMandName");
    pEMandName = new QLineEdit(this);
    pEMandName->setObjectName("pEMandName");
    pLMandPfad = new QLabel(this);
    pLMandPfad->setObjectName("pLMandPfad");
    pEMandPfad = new QLineEdit(this);
    pEMandPfad->setObjectName("pEMandPfad");
    pLMDSpeedButton1 = new QToolButton(this);
    pLMDSpeedButton1->setObjectName("pLMDSpeedButton1");
    pLMDSpeedButton1->setText("...");
    pLPfaderklaerung = new QLabel(this);
    pLPfaderklaerung->setObjectName("pLPfaderklaerung");
    pLPfaderklaerung->setWordWrap(true);
    grid->addWidget(pLMandName, 0, 0);
    grid->addWidget(pEMandName, 0, 1, 1, 2);
    grid->addWidget(pLMandPfad, 1, 0);
    grid->addWidget(pEMandPfad, 1, 1);
    grid->addWidget(pLMDSpeedButton1, 1, 2);
    grid->addWidget(pLPfaderklaerung, 2, 1, 1, 2);
    AddOkBackRow(this, grid, 3, 3, pBBok, pBBzurueck);
    pAdvSmPanel = new widgets::WaitPanel(this);
    pAdvSmPanel->setObjectName("pAdvSmPanel");
    pAdvSmPanel->hide();
    resize(560, 190);

    connect(pLMDSpeedButton1, &QToolButton::clicked, this, [this] { pLMDSpeedButton1Click(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
}

void TpFrmMandNeu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_) FormActivate();
    activated_ = true;
}

// Enter moves on to the next control, as the form's key preview does.
void TpFrmMandNeu::keyPressEvent(QKeyEvent* event) {
    // The main Enter key and the one on the number pad have different codes, so both are tested.
    // Returning without the base call matters: QDialog would otherwise press the default button.
    // Other keys, such as Escape for cancelling, still reach it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TpFrmMandNeu::FormActivate() {
    // Only change mode fills the two fields; for a new tenant they stay as the constructor left
    // them, empty.
    if (MandAenderung().AendernModus == 1) {
        setWindowTitle(Tx("T_2901"));
        pEMandName->setText(QString::fromStdString(MandAenderung().aMandNameAlt));
        pEMandPfad->setText(QString::fromStdString(MandAenderung().aMandPfadAlt));
    } else {
        setWindowTitle(Tx("T_2055"));
    }
    pLMandName->setText(Tx("T_2056"));
    pLMandPfad->setText(Tx("T_474"));
    pBBok->setText(Tx("T_90"));
    pBBzurueck->setText(Tx("T_7"));
    pLPfaderklaerung->setText(Tx("T_2970"));
}

void TpFrmMandNeu::Notice(const char* key) {
    const tenantops::Window w = TenantWindow(this);
    JoxMessage::Show(1, 0, IniTexte::Text(key, "", 99), w.left, w.top, w.width, w.height);
}

void TpFrmMandNeu::pLMDSpeedButton1Click() {
    const std::string name = pEMandName->text().toStdString();
    // The name is needed first because the proposed folder is made from the chosen folder and the
    // name.
    if (name.empty()) {
        Notice("T_2407");
        pEMandName->setFocus();
        return;
    }
    const std::string start = tenantops::FolderDialogStart(IniMandant().TenantDataPath(Tenant().aMandant));
    const std::string chosen = ChooseFolder(this, start);
    // A cancelled dialog returns an empty string and keeps the path already in the field. The next
    // step normalizes the field in either case, so a path typed by hand is brought into shape as
    // well.
    if (!chosen.empty()) pEMandPfad->setText(QString::fromStdString(tenantops::ProposedTenantFolder(chosen, name)));
    pEMandPfad->setText(QString::fromStdString(JoxStrings::NormalizePath(pEMandPfad->text().toStdString())));
}

void TpFrmMandNeu::pBBokClick() {
    const std::string name = pEMandName->text().toStdString();
    const std::string path = pEMandPfad->text().toStdString();
    // The last argument tells the check whether a tenant is being created. An empty key in the
    // answer means the input passed; otherwise the key names the text to show, and focus says
    // which of the two fields gets the cursor.
    const tenantops::Check check = tenantops::CheckTenantInput(name, path, MandAenderung().AendernModus == 0);
    if (!check.key.empty()) {
        Notice(check.key.c_str());
        (check.focus == tenantops::Field::Name ? pEMandName : pEMandPfad)->setFocus();
        return;
    }
    const tenantops::Window w = TenantWindow(this);
    if (MandAenderung().AendernModus == 0) {
        const tenantops::Outcome r = tenantops::CreateTenant(name, path, tenantops::TemplateArchive());
        // On failure the form stays open with both entries kept, so the user can correct them and
        // press OK again.
        if (!r.ok) {
            JoxMessage::Show(1, 2, r.error, w.left, w.top, w.width, w.height);
            return;
        }
        Notice("T_2195");
        accept();
        return;
    }
    // The panel comes up before the change starts, because ChangeTenant holds this method until it
    // is finished. It is hidden before the result is examined, so the error path leaves no panel
    // behind.
    pAdvSmPanel->setText(Tx("T_3011"));
    pAdvSmPanel->showNow();
    // The old name and folder come from the shared record and not from the fields, which the user
    // may have edited since.
    const tenantops::Outcome r = tenantops::ChangeTenant(MandAenderung().aMandNameAlt, MandAenderung().aMandPfadAlt, name, path);
    pAdvSmPanel->hide();
    if (!r.ok) {
        JoxMessage::Show(1, 2, r.error, w.left, w.top, w.width, w.height);
        return;
    }
    // The message comes before the shutdown calls, so the user has confirmed the success by the
    // time the program ends.
    Notice("T_3123");
    // The running program still works with the old tenant: it ends at once, without the closing sequence.
    TpMainfrm::TerminateRudud();
    accept();
    TpMainfrm::EndProgram(0);
}

void TpFrmMandNeu::pBBzurueckClick() { reject(); }
