/*
 * Lists the tenants in an inspector bar and records the one that is double-clicked as the active
 * tenant. The list is rebuilt on each show, and hasTenants_ carries over to the double click
 * whether the items are real tenants or just a notice.
 */
#include "mainwindow/TpFrmMandWaehlen.h"

#include "foundation/IniMandant.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxPfade.h"
#include "foundation/JoxStrings.h"
#include "mainwindow/TpMainfrm.h"
#include "foundation/MainGlobals.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/InspectorBar.h"

#include <QVBoxLayout>

#include <exception>
#include <vector>

TpFrmMandWaehlen::TpFrmMandWaehlen(QWidget* owner) : QDialog(owner) {
    setObjectName("pFrmMandWaehlen");
    auto* size = new widgets::FormSize(this, "pFrmMandWaehlen");
    size->setRestoreSize(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pInspectorBar1 = new widgets::InspectorBar(this);
    pInspectorBar1->setObjectName("pInspectorBar1");
    pInspectorBar1->setItemHeight(32);
    layout->addWidget(pInspectorBar1);
    resize(260, 320);
    connect(pInspectorBar1, &widgets::InspectorBar::itemDoubleClicked, this,
            [this](int panel, int item) { pInspectorBar1ItemDblClick(panel, item); });
}

void TpFrmMandWaehlen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Runs on every show, without a first-time flag, so tenants added or removed since the last
    // opening are taken into account.
    FormActivate();
}

void TpFrmMandWaehlen::FormActivate() {
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_2065", "", 99)));
    JoxPfade paths;
    pInspectorBar1->setToolTip(QString::fromStdString(JoxStrings::NormalizePath(paths.ProgramPath() + "\\Mandanten.ini")));
    pInspectorBar1->clear();
    const int panel = pInspectorBar1->addPanel("MANDANT");
    IniMandant tenants;
    // Remembered because the notice added below is an ordinary item: without the flag a double
    // click would record its text as a tenant name.
    hasTenants_ = tenants.TenantCount() > 0;
    if (!hasTenants_) {
        pInspectorBar1->addItem(panel, QString::fromStdString(IniTexte::Text("T_2407", "", 99)));
        return;
    }
    std::vector<std::string> list;
    tenants.ReadTenants(list);
    // The caption must be the plain tenant name, since the double click reads it back and stores
    // it; the data path goes in separately.
    for (const std::string& t : list)
        pInspectorBar1->addItem(panel, QString::fromStdString(t), QString::fromStdString(tenants.TenantDataPath(t)));
}

void TpFrmMandWaehlen::pInspectorBar1ItemDblClick(int panel, int item) {
    if (!hasTenants_) {
        close();
        return;
    }
    try {
        IniMandant().SetActiveTenant(pInspectorBar1->itemCaption(panel, item).toStdString());
    } catch (const std::exception&) {
        // The opener activates whatever the file names.
    }
    // Also reached when the write failed, so 1 means that a tenant was picked, not that it was
    // stored.
    DialogOk = 1;
    accept();
}
