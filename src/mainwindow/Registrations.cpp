#include "mainwindow/Registrations.h"

#include "accounting/RegisterAccounting.h"
#include "conditions/KondiService.h"
#include "conditions/RegisterConditions.h"
#include "documents/Register.h"
#include "exchange/RegisterExchange.h"
#include "mainwindow/TenantDialogs.h"
#include "masterdata/RegisterMasterdata.h"

void RegisterSubsystems() {
    RegisterTenantDialogs();
    RegisterDocumentForms();
    RegisterConditionForms();
    RegisterConditionServices();
    RegisterTextBlockForms();
    RegisterAddressForms();
    RegisterExchangeForms();
    RegisterAccountingForms();
}
