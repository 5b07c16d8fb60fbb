#include "mainwindow/TessaroProgram.h"

#include "foundationui/GuardedApplication.h"
#include "foundationui/MessagePresenter.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpFrmWerkzeug.h"
#include "mainwindow/TpMainfrm.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

int RunTessaro(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName("Orvel RUDUD");
    InstallMessagePresenter();
    RegisterSubsystems();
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
