#include "datastore/TpSQLitefrm.h"
#include "documents/OpenDocument.h"
#include "foundation/JoxAppData.h"
#include "foundation/MainGlobals.h"
#include "foundation/IniTexte.h"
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
    const std::string before = Tenant().aMandant;
    ShowTenantChoice();
    ActivateTenant();
    // The names of the document left belong to the tenant left: closing would write them into the
    // new tenant's settings, naming a document it does not have. The new tenant's own stand.
    if (Tenant().aMandant != before) {
        OpenDocument& d = Dokument();
        d.ClearSelection();
        d.ClearChangeFlags();
        const JoxAppData a;
        d.aKBezOrdner = a.ReadString("Aktiv", "KBezOrdner", "");
        d.aBezOrdner = a.ReadString("Aktiv", "BezOrdner", "");
        d.aAliasOrdner = a.ReadString("Aktiv", "AliasOrdner", "");
        d.aAliasDoku = a.ReadString("Aktiv", "AliasDoku", "");
        d.aBezDoku = a.ReadString("Aktiv", "BezDoku", "");
        d.aKBezDoku = a.ReadString("Aktiv", "KBezDoku", "");
    }
    // The header's lists are the new tenant's before a document can open in them.
    TpSQLitefrm::CloseDataBase();
    RefillHeaderLists();
    pTimerNachActivate->start();
    ShowNotice(0, IniTexte::Text("T_3067", "", 99));
}

void TpMainfrm::pAdvSLMandant1Click(QObject* sender) { pMMenuMandantWaehlenClick(sender); }
