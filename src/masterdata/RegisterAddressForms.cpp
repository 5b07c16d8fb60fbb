#include "masterdata/RegisterMasterdata.h"

#include "mainwindow/DialogPlacement.h"
#include "masterdata/Adresstyp.h"
#include "masterdata/TpFrmAdressen.h"

void RegisterAddressForms() {
    RegisterDialog("TpFrmAdressen", [](QWidget* owner) -> QDialog* { return new TpFrmAdressen(owner); });
    RegisterDialog("TpFrmAdressTyp", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTyp(owner); });
    RegisterDialog("TpFrmAdressTypAuswahl", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTypAuswahl(owner); });
    RegisterDialog("TpFrmAdressTypSelect", [](QWidget* owner) -> QDialog* { return new TpFrmAdressTypSelect(owner); });
}
