#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaro");
    QMainWindow w;
    w.setObjectName("pMainfrm");
    w.setWindowTitle("Orvel RUDUD");
    auto* label = new QLabel("Tessaro", &w);
    label->setAlignment(Qt::AlignCenter);
    w.setCentralWidget(label);
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
