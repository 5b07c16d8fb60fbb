#pragma once
// The program's application object: no exception leaves an event handler. What a handler throws
// is caught where Qt delivers the event, logged, and told to the user in their language ("T_9902"
// and the reason); the program keeps running and keeps its data.
#include <QApplication>

#include <functional>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery; an exception is caught, logged and told. False when the delivery threw.
bool DeliverGuarded(const std::function<bool()>& deliver);
