#include "accounting/RegisterAccounting.h"
#include "conditions/KondiService.h"
#include "conditions/RegisterConditions.h"
#include "documents/Register.h"
#include "exchange/RegisterExchange.h"
#include "foundationui/MessagePresenter.h"
#include "mainwindow/TenantDialogs.h"
#include "masterdata/RegisterMasterdata.h"
#include "mainwindow/TpFrmWerkzeug.h"
#include "mainwindow/TpMainfrm.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvel RUDUD");
    InstallMessagePresenter();
    // Forms of the libraries above the main window, which it opens by class name.
    RegisterTenantDialogs();
    RegisterDocumentForms();
    RegisterConditionForms();
    RegisterConditionServices();
    RegisterTextBlockForms();
    RegisterAddressForms();
    RegisterExchangeForms();
    RegisterAccountingForms();
    try {
        auto* main = new TpMainfrm();
        if (main->Ended()) return 0;
        main->FormCreate(main);
        if (main->Ended()) return 0;
        new TpFrmWerkzeug(main);
        main->setObjectName("pMainfrm");
        main->show();
        const int rc = QApplication::exec();
        (void)rc;
        return 0;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Orvel RUDUD", QString::fromUtf8(e.what()));
        return 0;
    }
}
