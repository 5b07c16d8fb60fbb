/*
 * Enters the accounting dialogs under the names by which they are requested. Each entry holds a
 * function that builds the dialog for a given owner, so registering creates no window.
 */
#include "accounting/RegisterAccounting.h"
#include "accounting/TpFrmAuswertKonto.h"
#include "accounting/TpFrmBankV11c.h"
#include "accounting/TpFrmFakKontrolle.h"
#include "accounting/TpFrmKostenanalyse1.h"
#include "accounting/TpFrmSchnittBuchhalt.h"
#include "accounting/TpFrmZugferdStamm.h"
#include "foundationui/DialogPlacement.h"

// Has to run before one of these dialogs is requested by name. The strings are lookup keys:
// renaming a class does not change them, and a changed key must also be changed wherever the
// dialog is requested.
void RegisterAccountingForms() {
    RegisterDialog("TpFrmBankV11c", [](QWidget* owner) -> QDialog* { return new TpFrmBankV11c(owner); });
    RegisterDialog("TpFrmZUGFeRDStamm", [](QWidget* owner) -> QDialog* { return new TpFrmZUGFeRDStamm(owner); });
    // The project window opens the list for the folder of aKBezOrdner (every folder when empty).
    RegisterDialog("TpFrmFakKontrolle", [](QWidget* owner) -> QDialog* { return new TpFrmFakKontrolle(owner, false); });
    RegisterDialog("TpFrmSchnittBuchhaltAbaDebi", [](QWidget* owner) -> QDialog* { return new TpFrmSchnittBuchhaltAbaDebi(owner); });
    RegisterDialog("TpFrmSchnittBuchhaltSageDebi", [](QWidget* owner) -> QDialog* { return new TpFrmSchnittBuchhaltSageDebi(owner); });
    RegisterDialog("TpFrmAuswertKonto", [](QWidget* owner) -> QDialog* { return new TpFrmAuswertKonto(owner); });
    RegisterDialog("TpFrmKostenanalyse1", [](QWidget* owner) -> QDialog* { return new TpFrmKostenanalyse1(owner); });
    RegisterDialog("TpFrmSchnittBuchhaltTopal", [](QWidget* owner) -> QDialog* { return new TpFrmSchnittBuchhaltTopal(owner); });
}
