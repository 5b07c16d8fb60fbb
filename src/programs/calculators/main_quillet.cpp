// Quillet: the scientific stack calculator.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSessionManager>
#include <QStyle>

#include "platform/widgets/EditEnding.h"
#include "programs/calculators/QuilletSession.h"
#include "programs/calculators/QuilletStateFile.h"
#include "programs/calculators/QuilletWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    widgets::InstallEditGuard();
    quillet::ScreenInfo screen;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        screen.width = s->geometry().width();
        screen.height = s->geometry().height();
    }
    screen.captionButtonWidth = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    quillet::Session session;
    quillet::startSession(session, [] {
        QApplication::beep();
        QMessageBox::warning(nullptr, quillet::kWrongVersionCaption, quillet::kWrongVersionText);
    }, screen);
    quillet::QuilletWindow window(session.engine, session.settings);
    // Every rebuilt window set ends as the program does: registers and window keys written.
    window.windowSetEnded = [&] { quillet::endWindowSet(session); };
    window.showFirst();
    // The end of the desktop session saves the registers as the end of the program does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) {
        if (session.settings.saveRegs) quillet::saveRegisters(session.engine, quillet::windowsFolderFile(quillet::kStateFileName));
    });
    const int rc = app.exec();
    quillet::endWindowSet(session);
    return rc;
}
