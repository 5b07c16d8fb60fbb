#include "foundation/IniTexte.h"
#include "foundation/JoxMessage.h"
#include "mainwindow/TpMainfrm.h"

// Choosing another tenant from the menu or the tenant label takes effect in the running program.
void TpMainfrm::pMMenuMandantWaehlenClick(QObject*) {
    ShowTenantChoice();
    ActivateTenant();
    pTimerNachActivate->start();
    JoxMessage::Show(1, 0, IniTexte::Text("T_3067", "", 99), x(), y(), width(), height());
}

void TpMainfrm::pAdvSLMandant1Click(QObject* sender) { pMMenuMandantWaehlenClick(sender); }
