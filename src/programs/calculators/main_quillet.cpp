// Quillet: the scientific stack calculator.
#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

#include "programs/calculators/QuilletSession.h"
#include "programs/calculators/QuilletStateFile.h"
#include "programs/calculators/QuilletWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillet::Session session;
    quillet::startSession(session, [] {
        QApplication::beep();
        QMessageBox::warning(nullptr, quillet::kWrongVersionCaption, quillet::kWrongVersionText);
    });
    quillet::QuilletWindow window(session.engine, session.settings);
    window.show();
    // The end of the desktop session saves the registers as the end of the program does.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [&](QSessionManager&) {
        if (session.settings.saveRegs) quillet::saveRegisters(session.engine, quillet::windowsFolderFile(quillet::kStateFileName));
    });
    const int rc = app.exec();
    quillet::endSession(session, window.x(), window.y());
    return rc;
}
