#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/IniTexte.h"
#include "foundation/MainGlobals.h"
#include "mainwindow/TpMainfrm.h"

// Choosing another tenant from the menu or the tenant label takes effect in the running program.
void TpMainfrm::pMMenuMandantWaehlenClick(QObject*) {
    // The open document belongs to the tenant active now: it is stored and left before another
    // tenant's folders take the place of its own.
    if (!pPProjekt->isHidden()) {
        // A value refused keeps the tenant and the document.
        if (!LeaveDocument(true)) return;
        pPCDokument->hide();
        pPProjekt->hide();
        pTBFormular->hide();
        pTBDruckenRegie->hide();
    }
    const std::string left = Tenant().aMandant;
    ShowTenantChoice();
    ActivateTenant();
    // No document of the tenant left stays named: the closing would write its names into the new
    // tenant's settings, for that tenant's next start.
    if (Tenant().aMandant != left) Dokument().ClearSelection();
    // The header's lists are the new tenant's before a document can open in them.
    TpSQLitefrm::CloseDataBase();
    RefillHeaderLists();
    pTimerNachActivate->start();
    ShowNotice(0, IniTexte::Text("T_3067", "", 99));
}

void TpMainfrm::pAdvSLMandant1Click(QObject* sender) { pMMenuMandantWaehlenClick(sender); }
