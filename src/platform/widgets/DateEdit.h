#pragma once
// A date field in the form "dd.mm.yyyy" with a calendar that drops down.
#include <QDateEdit>
#include <QString>

namespace widgets {

class DateEdit : public QDateEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // "dd.mm.yyyy".
    QString dateText() const;
    // Takes "d.m.yyyy" with one- or two-digit day and month; anything else leaves the date
    // as it is and gives false.
    bool setDateText(const QString& text);
};

}  // namespace widgets
