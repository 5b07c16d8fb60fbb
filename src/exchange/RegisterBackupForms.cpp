/*
 * Registers the backup and restore dialogs, each under a text name together with a small function
 * that creates it. Offer supplies that function from the template type, so no dialog is built
 * during registration; one comes into being when its function is called with an owner.
 */
#include "exchange/BackupForms.h"
#include "exchange/CatalogueForms.h"
#include "exchange/DocumentForms.h"
#include "exchange/RegisterExchange.h"
#include "foundationui/DialogPlacement.h"

namespace {
// The compiler does not compare the quoted name with the template type; both have to be changed
// together.
template <typename Form>
void Offer(const char* formClass) {
    RegisterDialog(formClass, [](QWidget* owner) -> QDialog* { return new Form(owner); });
}
}  // namespace

void RegisterExchangeForms() {
    Offer<TpFrmAdrSicherung>("TpFrmAdrSicherung");
    Offer<TpFrmAdrEinlesen>("TpFrmAdrEinlesen");
    Offer<TpFrmBasisSichern>("TpFrmBasisSichern");
    Offer<TpFrmBasisEinlesen>("TpFrmBasisEinlesen");
    Offer<TpFrmIniSichern>("TpFrmIniSichern");
    Offer<TpFrmIniEinlesen>("TpFrmIniEinlesen");
    Offer<TpFrmDokuSichern>("TpFrmDokuSichern");
    Offer<TpFrmSichVoll>("TpFrmSichVoll");
    Offer<TpFrmEinlVoll>("TpFrmEinlVoll");
    Offer<TpFrmKatAllSichern1>("TpFrmKatAllSichern1");
    Offer<TpFrmKatSicherung1>("TpFrmKatSicherung1");
    Offer<TpFrmKatAllEinlesen1>("TpFrmKatAllEinlesen1");
    // The catalogue manager's restore: the same dialog under the manager's title.
    RegisterDialog("TpFrmKatAllEinlesen1Verwaltung",
                   [](QWidget* owner) -> QDialog* { return new TpFrmKatAllEinlesen1(owner, 2); });
    Offer<TpFrmSichernJahrgang>("TpFrmSichernJahrgang");
    Offer<TpFrmEinlesenJahrgang>("TpFrmEinlesenJahrgang");
    Offer<TpFrmDokuAllSichern>("TpFrmDokuAllSichern");
    // Only the owner is passed, so place keeps its default 1, the folder list.
    Offer<TpFrmDokuAllEinlesen>("TpFrmDokuAllEinlesen");
}
