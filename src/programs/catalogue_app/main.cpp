// Brisolt: prepares a tenant's price catalogue as the catalogue file of the mobile app.
#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <memory>

#include "foundationui/MessagePresenter.h"
#include "programs/catalogue_app/TpFrmKatSuchen.h"
#include "programs/catalogue_app/TpMainfrm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);   // the command line is not used
    QApplication::setApplicationName("Orvel-Mobile");
    InstallMessagePresenter();
    try {
        TpMainfrm form;
        pMainfrm = &form;
        form.show();
        const int rc = app.exec();
        pMainfrm = nullptr;
        return rc;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Orvel-Mobile", QString::fromStdString(e.what()));
    } catch (...) {
        QMessageBox::critical(nullptr, "Orvel-Mobile", QString());
    }
    return 1;
}
