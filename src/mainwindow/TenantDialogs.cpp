/*
 * Ties a name to a function that builds the matching form, so that nothing is constructed until a
 * dialog is asked for.
 */
#include "mainwindow/TenantDialogs.h"

#include "foundationui/DialogPlacement.h"
#include "mainwindow/TpFrmMandEroeffnen.h"
#include "mainwindow/TpFrmMandNameAendern.h"
#include "mainwindow/TpFrmPcInfo.h"
#include "mainwindow/TpFrmPcWechselEinl.h"
#include "mainwindow/TpFrmPcWechselSich.h"
#include "mainwindow/TpFrmRududDataOrdner.h"

template <class Form>
static void Offer(const char* formClass) {
    // The lambda captures nothing: the form type comes from the template argument, so name and
    // type must be kept in step by hand.
    RegisterDialog(formClass, [](QWidget* owner) -> QDialog* { return new Form(owner); });
}

void RegisterTenantDialogs() {
    Offer<TpFrmMandEroeffnen>("TpFrmMandEroeffnen");
    Offer<TpFrmMandNameAendern>("TpFrmMandNameAendern");
    Offer<TpFrmRududDataOrdner>("TpFrmRududDataOrdner");
    Offer<TpFrmPcInfo>("TpFrmPcInfo");
    Offer<TpFrmPcWechselSich>("TpFrmPcWechselSich");
    Offer<TpFrmPcWechselEinl>("TpFrmPcWechselEinl");
}
