/*
 * Builds the small dialog in a grid, wires its buttons and fills the captions from the language
 * texts. The path field starts with the proposal of tenantops::ProposeRoot, and the refresh button
 * fetches that proposal again. OK passes the typed path to tenantops::RepointAll, whose answer
 * decides whether the dialog closes.
 */
#include "mainwindow/TpFrmRududDataOrdner.h"

#include "foundation/IniTexte.h"
#include "mainwindow/TenantWindow.h"
#include "mainwindow/TenantOps.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TpFrmRududDataOrdner::TpFrmRududDataOrdner(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmRududDataOrdner");
    auto* grid = new QGridLayout(this);
    pLIP = new QLabel("Laufwerk / IP-Adresse", this);
    pLIP->setObjectName("pLIP");
    pEPfad = new QLineEdit(this);
    pEPfad->setObjectName("pEPfad");
    pBRefresh = new QToolButton(this);
    pBRefresh->setObjectName("pBRefresh");
    pBRefresh->setText(QString::fromUtf8("\u21bb"));
    grid->addWidget(pLIP, 0, 0);
    grid->addWidget(pEPfad, 1, 0);
    grid->addWidget(pBRefresh, 1, 1);
    AddOkBackRow(this, grid, 2, 2, pBBok, pBBzurueck);
    resize(460, 120);
    connect(pBRefresh, &QToolButton::clicked, this, [this] { pBRefreshClick(); });
    connect(pBBok, &QPushButton::clicked, this, [this] { pBBokClick(); });
    // No action of its own was bound to the back button: it closes the dialog.
    connect(pBBzurueck, &QPushButton::clicked, this, &QDialog::reject);
    // Stays last: it writes to the label, the path field and the two buttons that AddOkBackRow
    // creates.
    FormCreate();
}

void TpFrmRududDataOrdner::FormCreate() {
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_1610", "", 99)));
    pBBok->setText(QString::fromStdString(IniTexte::Text("T_95", "", 99)));
    pBBzurueck->setText(QString::fromStdString(IniTexte::Text("T_7", "", 99)));
    pLIP->setText(QString::fromStdString(IniTexte::Text("T_1611", "", 99)));
    pBRefreshClick();
}

// Replaces whatever was typed in the field.
void TpFrmRududDataOrdner::pBRefreshClick() { pEPfad->setText(QString::fromStdString(tenantops::ProposeRoot())); }

void TpFrmRududDataOrdner::pBBokClick() {
    // When RepointAll returns false the dialog stays open with the typed path still in the field.
    if (tenantops::RepointAll(pEPfad->text().toStdString(), TenantWindow(this))) accept();
}
