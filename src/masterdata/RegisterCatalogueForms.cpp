/*
 * Enters the factories of the catalogue windows under their class names; each call of a factory
 * makes a new window for the given owner.
 */
#include "masterdata/RegisterMasterdata.h"

#include "foundation/JoxAppData.h"
#include "foundationui/DialogPlacement.h"
#include "masterdata/TpFrmKatHaupt.h"
#include "masterdata/TpFrmKatSuchen.h"
#include "masterdata/TpFrmKatVerwaltung.h"
#include "masterdata/TpFrmImportFremdKat.h"

void RegisterCatalogueForms() {
    RegisterDialog("TpFrmKatVerwaltung", [](QWidget* owner) -> QDialog* { return new TpFrmKatVerwaltung(owner); });
    RegisterDialog("TpFrmKatHaupt", [](QWidget* owner) -> QDialog* { return new TpFrmKatHaupt(owner); });
    // The article search opens its catalogue picker by this very text, so both must change
    // together.
    RegisterDialog("TpFrmKatSuchen", [](QWidget* owner) -> QDialog* { return new TpFrmKatSuchen(owner); });
    RegisterDialog("TpFrmImportFremdKat", [](QWidget* owner) -> QDialog* { return new TpFrmImportFremdKat(owner); });
}
