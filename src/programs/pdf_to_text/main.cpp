// Lumvex: converts a queue of PDF files into text or simple HTML files.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QAbstractSpinBox>
#include <QTextEdit>

#include "platform/os/Environment.h"
#include "platform/os/WindowMessage.h"
#include "platform/widgets/EditEnding.h"
#include "platform/widgets/SingleInstance.h"
#include "programs/pdf_to_text/CMainFrame.h"
#include "programs/pdf_to_text/LumvexDialogs.h"

namespace {

// The splash takes the first press; keys that the editors need stay with them.
class LumvexApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* e) override {
        if (CSplashWnd::TakeAppMessage(e)) return true;
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            QWidget* focus = focusWidget();
            const bool editor = qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
                                qobject_cast<QTextEdit*>(focus);
            const bool plain = k->modifiers() == Qt::NoModifier &&
                               (k->key() == Qt::Key_Space || k->key() == Qt::Key_Delete);
            const bool ctrlEdit = k->modifiers() == Qt::ControlModifier &&
                                  (k->key() == Qt::Key_A || k->key() == Qt::Key_X);
            if (editor && (plain || ctrlEdit)) {
                e->accept();
                return true;
            }
        }
        return QApplication::notify(receiver, e);
    }
};

}  // namespace

int main(int argc, char** argv) {
    LumvexApplication app(argc, argv);
    // An option typed and not left is taken before the window closes or a button acts on it.
    widgets::InstallEditGuard();

    widgets::SingleInstance instance("Lumvex");
    if (!instance.acquire()) {
        os::sendWindowMessage("Lumvex", 1);
        return 0;
    }

    CConverterApp converter;
    converter.InitInstance(os::programFolder(), os::getEnv("APPDATA"));
    int rc = 0;
    {
        CMainFrame frame(converter);
        os::WindowMessageReceiver receiver("Lumvex");
        std::unique_ptr<QSocketNotifier> notifier;
        if (receiver.listening()) {
            notifier = std::make_unique<QSocketNotifier>(receiver.fd(), QSocketNotifier::Read);
            QObject::connect(notifier.get(), &QSocketNotifier::activated, &frame, [&] {
                while (receiver.receive()) {
                    frame.showNormal();
                    frame.raise();
                    frame.activateWindow();
                }
            });
        }
        frame.show();
        rc = app.exec();
    }
    converter.ExitInstance();
    return rc;
}
