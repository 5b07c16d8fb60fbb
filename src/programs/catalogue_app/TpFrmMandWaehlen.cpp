/*
 * Shows the tenants in an inspector bar and writes the one double-clicked as the active tenant
 * into AktMandant.jox. The list is filled anew at each show, through showEvent and FormActivate. A
 * double click ends the dialog as accepted whether or not a tenant was stored, so the result of
 * exec() does not tell the caller if the tenant changed.
 */
#include "programs/catalogue_app/TpFrmMandWaehlen.h"

#include <QVBoxLayout>

#include <vector>

#include "foundation/IniMandant.h"
#include "programs/catalogue_app/BrisoltGlobals.h"
#include "foundation/IniTexte.h"
#include "foundation/JoxLogfile.h"
#include "foundation/JoxPfade.h"
#include "platform/ini/IniFile.h"
#include "platform/os/Paths.h"
#include "platform/widgets/FormSize.h"
#include "platform/widgets/InspectorBar.h"

TpFrmMandWaehlen::TpFrmMandWaehlen(QWidget* owner, int value) : QDialog(owner), value_(value) {
    setFont(QFont("Arial", 8));
    setFixedSize(292, 586);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pInspectorBar1 = new widgets::InspectorBar(this);
    layout->addWidget(pInspectorBar1);
    pInspectorBar1->addPanel("MANDANT");
    connect(pInspectorBar1, &widgets::InspectorBar::itemDoubleClicked, this,
            [this](int panel, int item) { pInspectorBar1ItemDblClick(panel, item); });
    pFormSize1 = new widgets::FormSize(this, "pFrmMandWaehlen");
    pFormSize1->setSaveName(os::toHostPath(JoxPfade().AppDataPath(true) + "\\RududForm.jox"));
    // The dialog has a fixed size, so a size from an earlier run is not to be applied.
    pFormSize1->setRestoreSize(false);
    pFormSize1->restore();
}

TpFrmMandWaehlen::~TpFrmMandWaehlen() { pFormSize1->save(); }

void TpFrmMandWaehlen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormActivate();
}

void TpFrmMandWaehlen::FormActivate() {
    JoxLogfile::WriteLog("TpFrmMandWaehlen::FormActivate", "", "");
    setWindowTitle(QString::fromStdString(IniTexte::Text("T_2065", "", 99)));
    // Emptied first, because FormActivate runs at each show and would otherwise add the tenants a
    // second time.
    pInspectorBar1->clearItems(0);
    IniMandant mandant;
    if (mandant.TenantCount() == 0) {
        // With no tenants the panel gets one item holding a message. It can be double-clicked too,
        // which is why the handler checks the caption against the tenant list.
        pInspectorBar1->addItem(0, QString::fromStdString(IniTexte::Text("T_2407", "", 99)));
        return;
    }
    std::vector<std::string> tenants;
    mandant.ReadTenants(tenants);
    for (const std::string& t : tenants)
        pInspectorBar1->addItem(0, QString::fromStdString(t), QString::fromStdString(mandant.TenantDataPath(t)));
}

void TpFrmMandWaehlen::pInspectorBar1ItemDblClick(int panel, int item) {
    JoxLogfile::WriteLog("TpFrmMandWaehlen::pInspectorBar1ItemDblClick", "", "");
    const std::string tenant = pInspectorBar1->itemCaption(panel, item).toStdString();
    // The item of an empty tenant list names no tenant: it is not made the active one.
    if (!TenantListed(tenant)) {
        accept();
        return;
    }
    try {
        ini::IniFile(os::toHostPath(JoxPfade().AppDataPath(true) + "\\AktMandant.jox")).writeString("Mandant", "aktiv", tenant);
    } catch (...) {
        // A failed write is only logged and the dialog still closes; the active tenant stored
        // before stays in force.
        JoxLogfile::WriteLog("TpFrmMandWaehlen::pInspectorBar1ItemDblClick", "write failed", tenant);
    }
    accept();
}
