/*
 * Enters a factory for each address window under its class name. No window is made here: each
 * factory builds a new one with the owner it is handed, when it is called.
 */
#include "masterdata/RegisterMasterdata.h"

#include "foundationui/DialogPlacement.h"
#include "masterdata/Adresstyp.h"
#include "masterdata/TpAdrNummerieren.h"
#include "masterdata/TpFrmAdrExport.h"
#include "masterdata/TpFrmAdressen.h"
#include "masterdata/TpFrmSuchAdresse.h"

void RegisterAddressForms() {
    RegisterDialog("TpFrmAdressen", [](QWidget* owner) -> QDialog* { return new TpFrmAdressen(owner); });
    RegisterDialog("TpFrmAdressTyp", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTyp(owner); });
    RegisterDialog("TpFrmAdressTypAuswahl", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTypAuswahl(owner); });
    RegisterDialog("TpFrmAdressTypSelect", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTypSelect(owner); });
    RegisterDialog("TpFrmAdrExport", [](QWidget* owner) -> QDialog* { return new TpFrmAdrExport(owner); });
    RegisterDialog("TpAdrNummerieren", [](QWidget* owner) -> QDialog* { return new TpAdrNummerieren(owner); });
    // A factory receives nothing but the owner, so the other arguments are fixed here: an empty
    // text and 'n'.
    RegisterDialog("TpFrmSuchAdresse", [](QWidget* owner) -> QDialog* { return new TpFrmSuchAdresse(owner, "", 'n'); });
}
