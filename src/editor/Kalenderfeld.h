#pragma once
// A date field whose calendar drops down: the arrow at the field's right end (or Alt+Down) opens
// it on the field's date, Monday first; the day picked goes into the field as "dd.mm.yyyy".
#include <QObject>

#include <functional>

class QAction;
class QCalendarWidget;
class QLineEdit;

namespace dokeditor {

class Kalenderfeld : public QObject {
    Q_OBJECT
public:
    // geoeffnet runs each time the calendar drops down, gewaehlt once a picked day is in the field.
    Kalenderfeld(QLineEdit* field, const char* name, std::function<void()> geoeffnet = {},
                 std::function<void()> gewaehlt = {});

    void Oeffnen();
    QAction* Knopf() const { return knopf_; }
    QCalendarWidget* Kalender() const { return kalender_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Uebernehmen();

    QLineEdit* field_;
    QAction* knopf_;
    QCalendarWidget* kalender_;
    std::function<void()> geoeffnet_, gewaehlt_;
};

}  // namespace dokeditor
