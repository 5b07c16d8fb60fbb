#include "foundation/IniTexte.h"
#include "mainwindow/TpMainfrm.h"

// Choosing another tenant from the menu or the tenant label takes effect in the running program.
void TpMainfrm::pMMenuMandantWaehlenClick(QObject*) {
    ShowTenantChoice();
    ActivateTenant();
    pTimerNachActivate->start();
    ShowNotice(0, IniTexte::Text("T_3067", "", 99));
}

void TpMainfrm::pAdvSLMandant1Click(QObject* sender) { pMMenuMandantWaehlenClick(sender); }
