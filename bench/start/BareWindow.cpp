// The floor of the start-up benchmark: a bare Qt main window with a menu bar, a tool bar and a
// status bar, ending its event loop once it has painted, as Tessaro does with TESSARO_QUIT_AFTER_PAINT.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace {
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.menuBar()->addMenu("Datei")->addAction("Beenden");
    w.addToolBar("Werkzeuge")->addAction("Neu");
    w.statusBar()->showMessage("Bereit");
    w.resize(1024, 700);
    w.installEventFilter(new QuitAfterFirstPaint(&w));
    w.show();
    return QApplication::exec();
}
