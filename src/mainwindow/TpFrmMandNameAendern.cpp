/*
 * Lets the user pick a tenant from a combo box and type a new name, then leaves the renaming to
 * tenantops::RenameTenant. The first show fills texts and names; OK evaluates the outcome and
 * either keeps the dialog open or closes it with DialogOk at 1.
 */
#include "mainwindow/TpFrmMandNameAendern.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "mainwindow/TenantWindow.h"
#include "mainwindow/TenantOps.h"
#include "mainwindow/TpMainfrm.h"
#include "foundation/MainGlobals.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace {
QString Tx(const char* key) { return QString::fromStdString(IniTexte::Text(key, "", 99)); }
}  // namespace

TpFrmMandNameAendern::TpFrmMandNameAendern(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMandNameAendern");
    auto* grid = new QGridLayout(this);
    pLNameAlt = new QLabel(this);
    pLNameAlt->setObjectName("pLNameAlt");
    pCBoxMandant = new QComboBox(this);
    pCBoxMandant->setObjectName("pCBoxMandant");
    pCBoxMandant->setEditable(false);
    pLNameNeu = new QLabel(this);
    pLNameNeu->setObjectName("pLNameNeu");
    pENameNeu = new QLineEdit(this);
    pENameNeu->setObjectName("pENameNeu");
    grid->addWidget(pLNameAlt, 0, 0);
    grid->addWidget(pCBoxMandant, 0, 1);
    grid->addWidget(pLNameNeu, 1, 0);
    grid->addWidget(pENameNeu, 1, 1);
    AddOkBackRow(this, grid, 2, 2, pBBok, pBBzurueck);
    resize(420, 130);
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    connect(pBBzurueck, &QPushButton::clicked, this, [this] { pBBzurueckClick(); });
}

void TpFrmMandNameAendern::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Filling runs on the first show only, so showing the same dialog again keeps the choice and
    // the typed name.
    if (!activated_) FormActivate();
    activated_ = true;
}

void TpFrmMandNameAendern::FormActivate() {
    // Reset before the user can act, so leaving through the back button ends with 0.
    DialogOk = 0;
    setWindowTitle(Tx("T_1088"));
    pLNameNeu->setText(Tx("T_1090"));
    pLNameAlt->setText(Tx("T_1089"));
    pBBok->setText(Tx("T_95"));
    pBBzurueck->setText(Tx("T_7"));
    std::vector<std::string> names;
    IniMandant().ReadTenants(names);
    pCBoxMandant->clear();
    for (const std::string& n : names) pCBoxMandant->addItem(QString::fromStdString(n));
    // With an empty tenant list nothing is selected, and currentText() in pBBokClick is then an
    // empty string.
    if (pCBoxMandant->count() > 0) pCBoxMandant->setCurrentIndex(0);
}

void TpFrmMandNameAendern::pBBokClick() {
    // Not const, because the variable goes into RenameTenant and its content afterwards is written
    // back to the field.
    std::string name = pENameNeu->text().toStdString();
    const tenantops::RenameOutcome outcome =
        tenantops::RenameTenant(pCBoxMandant->currentText().toStdString(), name, TenantWindow(this));
    // Declined leaves the dialog open with the text exactly as typed. Refused also keeps it open,
    // but shows the name as it stands after the call and puts the cursor there. Any other outcome
    // counts as done.
    if (outcome == tenantops::RenameOutcome::Declined) return;
    pENameNeu->setText(QString::fromStdString(name));
    if (outcome == tenantops::RenameOutcome::Refused) {
        pENameNeu->setFocus();
        return;
    }
    DialogOk = 1;
    accept();
}

void TpFrmMandNameAendern::pBBzurueckClick() { reject(); }
