// Dravin: the desktop calculator with memory and paper tape.
#include <QApplication>
#include <QMessageBox>

#include "platform/widgets/EditEnding.h"
#include "platform/widgets/SingleInstance.h"
#include "programs/calculators/DravinMain.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pennick Corvina");
    QApplication::setApplicationDisplayName("Pennick Corvina");
    QApplication::setApplicationVersion("1.1.0.0");
    // Closing the last window does not end the program; it runs on until the application is told
    // to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    widgets::InstallEditGuard();

    widgets::SingleInstance instance("PREVINST:Dravin");
    // Acquired before the main window is built, so a second start shows its message and returns
    // without creating one. The object lives until main returns and so covers the whole run.
    if (!instance.acquire()) {
        QMessageBox::information(nullptr, "Pennick Corvina",
                                 "Pennick Corvina is already running.\nCheck the Windows Taskbar and the\nSystem Tray.");
        return 0;
    }
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    dravin::TfrmMain window(args, os::Registry());
    if (!window.StartHidden()) window.show();
    return app.exec();
}
