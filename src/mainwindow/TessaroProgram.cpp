#include "mainwindow/TessaroProgram.h"

#include "documents/ServiceHooks.h"
#include "foundationui/GuardedApplication.h"
#include "foundationui/MessagePresenter.h"
#include "mainwindow/Registrations.h"
#include "mainwindow/TpFrmWerkzeug.h"
#include "mainwindow/TpMainfrm.h"
#include "platform/widgets/EditEnding.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <exception>

namespace {

// For start-up timing (bench/start): with TESSARO_QUIT_AFTER_PAINT set the event loop ends as soon
// as the main window has painted once, before the work that follows the paint or the closing.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace

TpMainfrm* OpenTessaroWindow() {
    QApplication::setApplicationName("Orvel RUDUD");
    InstallMessagePresenter();
    widgets::InstallEditGuard();
    RegisterSubsystems();
    auto* main = new TpMainfrm();
    if (main->Ended()) {
        delete main;
        return nullptr;
    }
    main->FormCreate(main);
    if (main->Ended()) {
        delete main;
        return nullptr;
    }
#ifndef NDEBUG
    // A hook left unset is a feature that silently does nothing.
    for (const std::string& hook : services::UnsetHooks())
        qWarning("%s is not set after the registrations", hook.c_str());
#endif
    new TpFrmWerkzeug(main);
    main->setObjectName("pMainfrm");
    main->show();
    return main;
}

int RunTessaro(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    try {
        TpMainfrm* main = OpenTessaroWindow();
        if (!main) return 0;
        if (qEnvironmentVariableIsSet("TESSARO_QUIT_AFTER_PAINT")) main->installEventFilter(new QuitAfterFirstPaint(main));
        const int rc = QApplication::exec();
        (void)rc;
        return 0;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Orvel RUDUD", QString::fromUtf8(e.what()));
        return 0;
    }
}
