#pragma once
// Settings writes that failed where no caller could be told (the settings store reports no error,
// a window place is saved as a dialog closes): told to the user in the window they are in, as soon
// as the program is idle again, once for the failures of one action.
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <string>

class QWidget;

class UntoldWrites : public QObject {
public:
    // Looks for untold failures while `main` lives.
    explicit UntoldWrites(QWidget* main);

    // Tells what is untold now, at once (the closing sequence); false when there was nothing.
    bool TellNow();

private:
    void Poll();

    QWidget* main_;
    QTimer poll_;
    bool telling_ = false;
    // When each failure was last told: a window that writes at every activation would otherwise
    // bring the message back as soon as it closes.
    std::map<std::string, std::chrono::steady_clock::time_point> told_;
};
