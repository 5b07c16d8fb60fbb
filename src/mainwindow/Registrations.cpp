#include "mainwindow/Registrations.h"

#include "accounting/RegisterAccounting.h"
#include "conditions/KondiService.h"
#include "conditions/RegisterConditions.h"
#include "documents/Register.h"
#include "exchange/RegisterExchange.h"
#include "exchange/RegisterImports.h"
#include "mainwindow/TenantDialogs.h"
#include "masterdata/RegisterMasterdata.h"
#include "printing/EzRegister.h"
#include "printing/RegisterPrinting.h"
#include "foundation/MainGlobals.h"
#include "foundationui/DialogPlacement.h"
#include "foundationui/WebAddresses.h"
#include "settings/TpFrmVoreinst2.h"

namespace {

// The settings window from the menu: a change that needs a restart answers as the other
// restart dialogs do, through DialogOk.
void RegisterSettingsWindow() {
    TpFrmVoreinst2::SetHelpOpener([](int topic) { OpenHelpTopic(topic); });
    RegisterDialog("TpFrmVoreinst2", [](QWidget* owner) -> QDialog* {
        voreinst2::RestartRequired = 0;
        auto* w = new TpFrmVoreinst2(owner);
        QObject::connect(w, &QDialog::finished, w, [](int) {
            if (voreinst2::RestartRequired == 1) DialogOk = 1;
        });
        return w;
    });
}

}  // namespace

void RegisterSubsystems() {
    RegisterTenantDialogs();
    RegisterDocumentForms();
    RegisterConditionForms();
    RegisterConditionServices();
    RegisterTextBlockForms();
    RegisterAddressForms();
    RegisterCatalogueForms();
    RegisterArticleForms();
    RegisterExchangeForms();
    RegisterImportForms();
    RegisterEzForms();
    RegisterAccountingForms();
    RegisterSettingsWindow();
    RegisterPrintingForms();
}
