// Pellago: fetches and starts the remote-support client.
#include <QApplication>

#include "foundationui/MessagePresenter.h"
#include "platform/widgets/EditEnding.h"
#include "programs/support/TpFrmPellago.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Online-Support starten");
    InstallMessagePresenter();
    widgets::InstallEditGuard();
    TpFrmPellago form;
    pFrmPellago = &form;
    form.show();
    const int rc = app.exec();
    pFrmPellago = nullptr;
    return rc;
}
